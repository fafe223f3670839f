/*
 * Gives a UI test a running engine with one canvas in it, so the test only places nodes and asks
 * where they land. Nodes go under the canvas unless a parent is given, and the point helpers map
 * through the main camera. Draw runs one frame first, so its list shows the changes made just
 * before the call.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/gfx/DrawList.h"
#include "engine/sprite/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"
#include "tests/support/TestEngine.h"

namespace casebook::test {

// An engine with one screen canvas, and helpers to place nodes and find them on screen.
struct UiScene {
    explicit UiScene(engine::Vec2i screen = {1080, 1920}) : te(screen) {
        canvasNode = engine::GameObject::Create("Canvas");
        canvas = canvasNode->AddComponent<engine::Canvas>();
    }

    engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                             engine::Vec2 anchor = {0.5f, 0.5f}, engine::Vec2 pivot = {0.5f, 0.5f}) {
        engine::GameObject* g = engine::GameObject::Create(name, parent ? parent : canvasNode);
        auto& rt = g->transform();
        // Equal anchors pin the node to one point of its parent, which makes sizeDelta its full
        // size instead of a difference from a stretched area.
        rt.anchorMin = rt.anchorMax = anchor;
        rt.pivot = pivot;
        rt.anchoredPosition = pos;
        rt.sizeDelta = size;
        return g;
    }
    engine::Image* ImageNode(const char* name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size) {
        return Node(name, parent, pos, size)->AddComponent<engine::Image>();
    }

    // Screen point (pixels, origin lower-left) of a local point of a node.
    static engine::Vec2 ScreenPoint(const engine::GameObject* g, engine::Vec2 local) {
        return engine::Camera::main()->WorldToScreenPoint(g->transform().TransformPoint(local));
    }
    static engine::Vec2 ScreenCenter(const engine::GameObject* g) {
        return ScreenPoint(g, g->transform().rect().center());
    }

    const engine::DrawList& Draw() {
        te->RunFrames(1);
        return te->Get<engine::RenderSystem>().lastDrawList();
    }

    // Set up in the initializer list because the constructor body already creates objects in the
    // engine.
    TestEngine te;
    engine::GameObject* canvasNode = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace casebook::test
