/*
 * Builds labels drawn over the game that let every touch through: one function makes the
 * persistent root, the other adds a text stretched over a parent.
 */
#include "game/ui/PassThroughOverlay.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

engine::GameObject* CreatePassThroughOverlay(const char* name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortLayer = engine::SortLayer::Overlay;
    canvas->sortingOrder = sortingOrder;
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // Set on the root's group, so children added later are covered as well.
    group->interactable = false;
    group->blocksRaycasts = false;
    return root;
}

engine::Text* AddFillingLabel(engine::GameObject& parent, engine::Vec2 inset, std::shared_ptr<engine::Font> font) {
    engine::GameObject* label = engine::GameObject::Create("Text", &parent);
    auto& lt = label->transform();
    lt.anchorMin = {0, 0};
    lt.anchorMax = {1, 1};
    // With the anchors at opposite corners this is a difference from the parent's size: a 200 by
    // 80 parent and an inset of 20 by 10 give a 180 by 70 label.
    lt.sizeDelta = {-inset.x, -inset.y};
    auto* text = label->AddComponent<engine::Text>();
    text->font = std::move(font);
    text->richText = false;
    text->color = engine::Color::White();
    text->raycastTarget = false;
    return text;
}

}  // namespace game
