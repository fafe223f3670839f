#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace game {

// The live instance of each single-instance scene service (the long-lived components
// that the game reaches as X::Instance()). One table per engine.
class SceneInstances final : public engine::EngineModule {
public:
    explicit SceneInstances(engine::Engine&) {}

    void Set(std::type_index type, engine::Component* instance) { instances_[type] = instance; }
    // Clears the entry only when it still names `instance`.
    void Clear(std::type_index type, const engine::Component* instance);
    engine::Component* Get(std::type_index type) const;

private:
    std::unordered_map<std::type_index, engine::Ref<engine::Component>> instances_;
};

// Base of a scene service of which one instance is live at a time: the newest one
// created registers itself as Instance(); destroying it clears the registration.
// Subclasses that override Awake or OnDestroy call these versions too.
template <class T>
class SceneSingleton : public engine::Component {
public:
    // The live instance in the current engine, or null.
    static T* Instance() {
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) return nullptr;
        SceneInstances* table = engine->Find<SceneInstances>();
        return table ? static_cast<T*>(table->Get(typeid(T))) : nullptr;
    }

protected:
    void Awake() override { engine().template Get<SceneInstances>().Set(typeid(T), this); }
    void OnDestroy() override {
        if (auto* table = engine().template Find<SceneInstances>()) table->Clear(typeid(T), this);
    }
};

}  // namespace game
