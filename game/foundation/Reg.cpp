/*
 * Looks up the event dispatcher once, at construction, and keeps a reference that EventDispatcher
 * hands out through the current instance.
 */
#include "game/foundation/Reg.h"

#include "game/foundation/AppEventDispatcher.h"
#include "game/foundation/CurrentEngine.h"

namespace game {

Reg::Reg(engine::Engine& engine) : eventDispatcher_(engine.Get<AppEventDispatcher>()) {}

Reg& Reg::Instance() { return CurrentModule<Reg>(); }

AppEventDispatcher& Reg::EventDispatcher() { return Instance().eventDispatcher_; }

}  // namespace game
