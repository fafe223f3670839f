/*
 * Shows one short message as a banner under a persistent root and removes it by itself. Show
 * clears earlier toasts, creates the root and hands the message to Build, which notes the start
 * time and lays out the nodes. Update then compares real time with that start and drives the alpha
 * of the one CanvasGroup, so banner and text fade together.
 */
#include "host/ToastView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace host {

namespace {
// Higher than the test ad's 900, so a toast is drawn over an open ad.
constexpr int OVERLAY_ORDER = 1000;
constexpr engine::Vec2 BANNER_SIZE{920, 140};
constexpr float BANNER_FROM_BOTTOM = 260;
}  // namespace

ToastView* ToastView::Show(engine::Engine& engine, const std::string& message) {
    for (engine::GameObject* old : engine.scenes().persistent().FindAllByName(NODE_NAME))
        if (!old->isDestroying()) engine::GameObject::Destroy(old);
    engine::GameObject* root = engine::GameObject::Create(NODE_NAME);
    engine::GameObject::DontDestroyOnLoad(root);
    auto* view = root->AddComponent<ToastView>();
    view->Build(message);
    return view;
}

void ToastView::Build(const std::string& message) {
    message_ = message;
    shownAt_ = engine().time().realtimeSinceStartup();

    engine::GameObject* root = gameObject();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortLayer = engine::SortLayer::Overlay;
    canvas->sortingOrder = OVERLAY_ORDER;
    group_ = root->AddComponent<engine::CanvasGroup>();
    group_->interactable = false;
    group_->blocksRaycasts = false;  // taps go through to the game

    engine::GameObject* banner = engine::GameObject::Create("Banner", root);
    auto& rt = banner->transform();
    rt.anchorMin = rt.anchorMax = {0.5f, 0};
    // With the pivot on the lower edge, the offset measures to the banner's bottom: it spans 260
    // to 400 units above the screen's edge.
    rt.pivot = {0.5f, 0};
    rt.anchoredPosition = {0, BANNER_FROM_BOTTOM};
    rt.sizeDelta = BANNER_SIZE;
    auto* background = banner->AddComponent<engine::Image>();
    background->color = {0.1f, 0.1f, 0.1f, 0.85f};
    background->raycastTarget = false;

    engine::GameObject* label = engine::GameObject::Create("Text", banner);
    auto& lt = label->transform();
    lt.anchorMin = {0, 0};
    lt.anchorMax = {1, 1};
    // With stretched anchors a negative sizeDelta is a margin: the text gets 872 x 116 of the 920
    // x 140 banner.
    lt.sizeDelta = {-48, -24};
    text_ = label->AddComponent<engine::Text>();
    text_->font = engine().Get<engine::Resources>().LoadFont(FONT);
    text_->text = message;
    text_->richText = false;
    text_->alignment = engine::TextAnchor::MiddleCenter;
    text_->bestFit = true;
    text_->minSize = 20;
    text_->maxSize = 42;
    text_->color = engine::Color::White();
    text_->raycastTarget = false;
}

float ToastView::alpha() const { return group_ ? group_->alpha : 0; }

// Nothing changes through 2.0 s. At 2.25 s fade is 0.5 and so is alpha; from 2.5 s on the root is
// destroyed, and this component with it.
void ToastView::Update() {
    const double shown = engine().time().realtimeSinceStartup() - shownAt_;
    if (shown <= SHOW_SECONDS) return;
    const double fade = (shown - SHOW_SECONDS) / FADE_SECONDS;
    if (fade >= 1) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    if (group_) group_->alpha = static_cast<float>(std::clamp(1.0 - fade, 0.0, 1.0));
}

}  // namespace host
