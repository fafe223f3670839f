/*
 * Builds a full-screen test ad from engine UI nodes and runs it to its end or to the player's tap
 * on the close button. Show sets the fields and then calls Build, which lays out the nodes and
 * starts the clock. From then on Update works out the time left from that start, marks the ad
 * finished once and rewrites the label. Close reports that finished mark to the caller and
 * destroys the root node, which carries the view itself.
 */
#include "host/TestAdView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace host {

namespace {
// Above dialogs, below the toast (1000), so an "ads not available" toast stays readable.
constexpr int OVERLAY_ORDER = 900;

// Both anchors are the same point, so position is an offset from that point of the parent and size
// is the node's own size.
engine::GameObject* Child(const char* name, engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    auto& rt = node->transform();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return node;
}

engine::Text* AddText(engine::GameObject* node, engine::Engine& engine, const char* font, float size,
                      std::string text) {
    auto* t = node->AddComponent<engine::Text>();
    t->font = engine.Get<engine::Resources>().LoadFont(font);
    t->text = std::move(text);
    t->richText = false;
    t->fontSize = size;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = {0.984f, 0.965f, 0.918f, 1};  // paper light
    // Labels do not take taps; the backdrop and the close button do.
    t->raycastTarget = false;
    return t;
}
}  // namespace

TestAdView* TestAdView::Show(engine::Engine& engine, int viewId, bool rewarded, Finished onFinished, Closed onClosed) {
    // Only one test ad stays up. A node already on its way out can still turn up in the search, so
    // it is skipped and not destroyed twice.
    for (engine::GameObject* old : engine.scenes().persistent().FindAllByName(NODE_NAME))
        if (!old->isDestroying()) engine::GameObject::Destroy(old);
    engine::GameObject* root = engine::GameObject::Create(NODE_NAME);
    engine::GameObject::DontDestroyOnLoad(root);
    auto* view = root->AddComponent<TestAdView>();
    // The fields must be set before Build, which reads viewId_ and rewarded_ for its texts.
    view->viewId_ = viewId;
    view->rewarded_ = rewarded;
    view->onFinished_ = std::move(onFinished);
    view->onClosed_ = std::move(onClosed);
    view->Build();
    return view;
}

void TestAdView::Build() {
    // Taken before the rest because the RefreshLabel call at the end of Build already measures
    // from it.
    shownAt_ = engine().time().realtimeSinceStartup();
    engine::Engine& eng = engine();
    auto& resources = eng.Get<engine::Resources>();

    engine::GameObject* root = gameObject();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortLayer = engine::SortLayer::Overlay;
    canvas->sortingOrder = OVERLAY_ORDER;

    // The backdrop takes every tap, as a real full-screen ad does.
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", root);
    auto& bt = backdrop->transform();
    bt.anchorMin = {0, 0};
    bt.anchorMax = {1, 1};
    bt.sizeDelta = {0, 0};
    auto* back = backdrop->AddComponent<engine::Image>();
    back->sprite = resources.LoadSprite("UI/ad_backdrop");
    back->type = engine::ImageType::Sliced;
    back->raycastTarget = true;

    const engine::Vec2 centre{0.5f, 0.5f};
    auto* tag = Child("Tag", root, centre, {0, 330}, {280, 84})->AddComponent<engine::Image>();
    tag->sprite = resources.LoadSprite("UI/ad_label");
    tag->raycastTarget = false;

    AddText(Child("Title", root, centre, {0, 160}, {900, 150}), eng, "Fonts/RobotoSlab-Bold", 110, "Test ad");
    AddText(Child("Kind", root, centre, {0, 20}, {900, 60}), eng, "Fonts/OpenSans-Regular", 38,
            (rewarded_ ? "Rewarded video, placement " : "Interstitial, placement ") + std::to_string(viewId_));
    // Created empty; RefreshLabel fills it at the end of Build and again on later updates.
    countdown_ = AddText(Child("Countdown", root, centre, {0, -120}, {900, 80}), eng, "Fonts/OpenSans-Bold", 48, "");

    engine::GameObject* close = Child("CloseButton", root, {1, 1}, {-100, -110}, {104, 112});
    auto* closeImage = close->AddComponent<engine::Image>();
    closeImage->sprite = resources.LoadSprite("UI/button_close");
    auto* button = close->AddComponent<engine::Button>();
    button->transition = engine::ButtonTransition::Scale;
    // The listener holds a bare this; the button sits on a child of the view's own node.
    button->onClick.AddListener([this] { Close(); });
    RefreshLabel();
}

int TestAdView::secondsLeft() const {
    const double left = COUNTDOWN_SECONDS - (engine().time().realtimeSinceStartup() - shownAt_);
    // Rounding up shows 5 when 4.8 seconds are left. The tiny margin absorbs floating-point noise,
    // so 3.0000000005 counts as 3 and not as 4.
    return left <= 0 ? 0 : static_cast<int>(std::ceil(left - 1e-9));
}

void TestAdView::RefreshLabel() {
    if (!countdown_) return;
    const int left = secondsLeft();
    if (left > 0) {
        countdown_->text = (rewarded_ ? "Reward in " : "Ad ends in ") + std::to_string(left) + " s";
    } else {
        countdown_->text = rewarded_ ? "Reward earned: close the ad" : "Ad finished: close it";
    }
}

void TestAdView::Update() {
    if (closed_) return;
    if (!finished_ && secondsLeft() == 0) {
        // Set before the callback, so it runs once however many updates follow. Close passes on
        // this same flag.
        finished_ = true;
        if (onFinished_) onFinished_();
    }
    RefreshLabel();
}

void TestAdView::Close() {
    if (closed_) return;
    // Set before the callback, so a callback that calls Close again returns at once. The node is
    // destroyed last, after the callback stored in this view has run.
    closed_ = true;
    if (onClosed_) onClosed_(finished_);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace host
