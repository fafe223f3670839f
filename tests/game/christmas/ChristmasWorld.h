#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/sprite/Animator.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "game/GameComponents.h"
#include "game/levelplay/MouseDispatcher.h"
#include "tests/support/TestEngine.h"

namespace casebook::test {

// A sprite scene on a 1080 × 1920 screen: a main camera at the origin (9.6 half height)
// with the pointer dispatcher, and helpers that add 1 × 1 objects and tap them.
class ChristmasWorld {
public:
    ChristmasWorld() {
        game::RegisterGameComponents();
        sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(100, 100));
        cameraNode = engine::GameObject::Create("Camera");
        camera = cameraNode->AddComponent<engine::Camera>();
        dispatcher = cameraNode->AddComponent<game::MouseDispatcher>();
        te->RunFrames(1);
    }

    // A 1 × 1 object at a world point with a picture and a collider, carrying component T.
    template <class T>
    T* Add(const std::string& name, engine::Vec2 at, int sortingOrder = 0) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform().anchoredPosition = at;
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = sortingOrder;
        g->AddComponent<engine::BoxCollider2D>();
        return g->AddComponent<T>();
    }

    // An animator with a state per value of "ClueStatus" (0 … states - 1) and an "isEnd" trigger.
    engine::Animator* AddStates(engine::GameObject& node, int states) {
        auto* a = node.AddComponent<engine::Animator>();
        a->parameters = {{"ClueStatus", engine::AnimatorParameterType::Int, 0},
                         {"isEnd", engine::AnimatorParameterType::Trigger, 0}};
        for (int i = 0; i < states; ++i) {
            engine::AnimatorState s;
            s.name = "s" + std::to_string(i);
            s.frames = {sprite};
            a->states.push_back(s);
            engine::AnimatorTransition t;
            t.from = "any";
            t.to = s.name;
            t.conditions = {{"ClueStatus", engine::AnimatorConditionMode::Equals, static_cast<float>(i)}};
            a->transitions.push_back(t);
        }
        return a;
    }

    // Screen pixels (y up) of a world point.
    engine::Vec2 Screen(engine::Vec2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0}); }

    // A finger down and up at a world point, and the frames to deliver it.
    void TapWorld(engine::Vec2 world) {
        te->injector().Tap(Screen(world));
        te->RunFrames(3);
    }

    TestEngine te;
    std::shared_ptr<engine::Sprite> sprite;
    engine::GameObject* cameraNode = nullptr;
    engine::Camera* camera = nullptr;
    game::MouseDispatcher* dispatcher = nullptr;
};

}  // namespace casebook::test
