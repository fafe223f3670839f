/*
 * Checks the key-value store at the end of each frame and shows, rewords or removes a strip of
 * text to match. A due retry comes first, then the saving state is read, and a failure to save
 * takes precedence over the start-up notice. The overlay is created when there is something to say
 * and destroyed afterwards, so an ordinary session carries no banner nodes.
 */
#include "game/ui/SaveStatusBanner.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/WalletManager.h"
#include "game/ui/PassThroughOverlay.h"

namespace game {

namespace {
constexpr int OVERLAY_ORDER = 1100;  // above dialogs and the host's toasts
// A slim strip along the bottom edge: under the top bar it hid the home screen's event entry and the
// top of a level's upper picture, where a difference may be; down here the counters, both pictures and
// every screen's main buttons stay in view.
constexpr engine::Vec2 BANNER_SIZE{1016, 112};
constexpr float BANNER_FROM_BOTTOM = 12;
}  // namespace

SaveStatusBanner::SaveStatusBanner(engine::Engine& engine) : engine_(engine) {
    // The engine holds a pointer to this object from here on, so the destructor has to remove it
    // again.
    engine_.AddSystem(engine::FramePhase::EndOfFrame, this);
    const engine::KeyValueStore& store = engine_.Get<engine::KeyValueStore>();
    if (!store.MovedAside().empty()) {
        const std::string notice =
            fmt::format("Your saved game was damaged and could not be read. It is kept as \"{}\"; a new game starts.",
                        store.MovedAside().filename().string());
        std::fprintf(stderr, "casebook: %s\n", notice.c_str());
        // This is a point on the realtimeSinceStartup clock, not a duration from now: the notice
        // ends when that clock reaches 8 seconds, however late this constructor ran.
        noticeUntil_ = NOTICE_SECONDS;
        message_ = notice;
    }
}

SaveStatusBanner::~SaveStatusBanner() { engine_.RemoveSystem(this); }

std::string SaveStatusBanner::NotSavingMessage(const std::string& problem, bool willResume) {
    return willResume ? fmt::format("Progress is not being saved: {}. Retrying…", problem)
                      : fmt::format("Progress is not being saved: {}. Your saved game is left untouched.", problem);
}

void SaveStatusBanner::OnFramePhase(engine::FramePhase) {
    engine::KeyValueStore& store = engine_.Get<engine::KeyValueStore>();
    const double now = engine_.time().realtimeSinceStartup();
    // Retries are spaced by real time and stop when the store says it cannot resume. The state is
    // read after the retry, so one that succeeds at once takes effect in this same frame.
    if (!store.IsSaving() && store.CanResume() && now - lastRetry_ >= RETRY_SECONDS) {
        lastRetry_ = now;
        store.Retry();
    }
    const bool saving = store.IsSaving();
    // Only the change from not saving to saving counts. wasSaving_ starts as true, so a store that
    // works from the start announces nothing.
    if (saving && !wasSaving_) {
        engine::log::Info("Progress is saved again");
        if (WalletManager* wallet = engine_.Find<WalletManager>()) wallet->AnnounceStored();
    }
    wasSaving_ = saving;
    if (!saving) {
        const std::string text = NotSavingMessage(store.SaveProblem(), store.CanResume());
        // The banner is refreshed each frame, but standard error gets a line only when the wording
        // changes. Clearing reported_ once saving works lets the same problem be logged again if
        // it returns.
        if (text != reported_) {
            reported_ = text;
            std::fprintf(stderr, "casebook: %s\n", text.c_str());
        }
        Show(text);
        return;
    }
    reported_.clear();
    if (noticeUntil_ >= 0 && now < noticeUntil_) {
        Show(message_);
        return;
    }
    noticeUntil_ = -1;
    Hide();
}

void SaveStatusBanner::Show(const std::string& text) {
    if (!banner_) {
        engine::GameObject* root = CreatePassThroughOverlay(NODE_NAME, OVERLAY_ORDER);  // the game stays playable

        engine::GameObject* panel = engine::GameObject::Create("Banner", root);
        auto& rt = panel->transform();
        // Anchors and pivot sit at the bottom centre, so the position is the gap under the strip:
        // it covers heights 12 to 124.
        rt.anchorMin = rt.anchorMax = {0.5f, 0};
        rt.pivot = {0.5f, 0};
        rt.anchoredPosition = {0, BANNER_FROM_BOTTOM};
        rt.sizeDelta = BANNER_SIZE;
        auto* background = panel->AddComponent<engine::Image>();
        background->sprite = engine_.Get<engine::Resources>().LoadSprite("UI/toast");
        background->type = engine::ImageType::Sliced;
        background->color = {0.55f, 0.12f, 0.08f, 0.94f};
        background->raycastTarget = false;

        auto* caption = AddFillingLabel(*panel, {72, 28}, engine_.Get<engine::Resources>().LoadFont(FONT));
        caption->alignment = engine::TextAnchor::MiddleCenter;
        caption->bestFit = true;
        caption->minSize = 22;
        caption->maxSize = 32;
        banner_ = root;
        text_ = caption;
    }
    if (text_ && text_->text != text) text_->text = text;
    message_ = text;
}

void SaveStatusBanner::Hide() {
    if (banner_) engine::GameObject::Destroy(banner_.Get());
    banner_.Reset();
    text_.Reset();
    message_.clear();
}

}  // namespace game
