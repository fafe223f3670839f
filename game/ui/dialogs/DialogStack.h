#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace game {

class Dialog;

// The open dialogs of a run, most recent last, and the wait overlay if one is up. One per
// engine, so every test starts with an empty stack.
class DialogStack final : public engine::EngineModule {
public:
    explicit DialogStack(engine::Engine&) {}

    // The current engine's stack.
    static DialogStack& Current();

    std::vector<engine::Ref<Dialog>> entries;
    engine::Ref<Dialog> loadingPanel;
    // Every dialog shown in this run that may still slide; dead ones are dropped as they are read.
    std::vector<engine::Ref<Dialog>> slides;

    // A drawing order above every dialog shown so far.
    int NextSortingOrder() { return ++lastSortingOrder_; }

private:
    int lastSortingOrder_ = 0;
};

}  // namespace game
