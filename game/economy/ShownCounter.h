#pragma once

#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace game {

// The shown component of type T drawn on top (by its root canvas's layer, order and
// enabling), searched in the active and the persistent scene; null when none is shown.
template <class T>
T* TopmostShownComponent(engine::Engine& engine) {
    T* best = nullptr;
    std::tuple<int, int, uint64_t> bestKey{-1, 0, 0};
    const auto visit = [&](engine::GameObject& node) {
        if (!node.activeInHierarchy()) return;
        T* found = node.GetComponent<T>();
        if (!found || !found->isActiveAndEnabled()) return;
        engine::Canvas* canvas = node.GetComponentInParent<engine::Canvas>();
        if (canvas) canvas = canvas->rootCanvas();
        const std::tuple<int, int, uint64_t> key =
            canvas ? std::tuple<int, int, uint64_t>{static_cast<int>(canvas->sortLayer), canvas->sortingOrder,
                                                    canvas->enableSequence()}
                   : std::tuple<int, int, uint64_t>{0, 0, 0};
        if (!best || key >= bestKey) {
            best = found;
            bestKey = key;
        }
    };
    engine.scenes().persistent().ForEachNode(visit);
    engine.scenes().active().ForEachNode(visit);
    return best;
}

}  // namespace game
