#include "app/FrameTimeOverlay.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {

namespace {
constexpr int OVERLAY_ORDER = 1200;  // above dialogs, toasts and the save banner
constexpr engine::Vec2 BOX_SIZE{330, 96};
constexpr float MARGIN = 12;
constexpr const char* FONT = "Fonts/OpenSans-Regular";
using Ms = std::chrono::duration<double, std::milli>;
}  // namespace

FrameTimeOverlay::FrameTimeOverlay(engine::Engine& engine) : engine_(engine) {
    engine::GameObject* root = engine::GameObject::Create(NODE_NAME);
    engine::GameObject::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortLayer = engine::SortLayer::Overlay;
    canvas->sortingOrder = OVERLAY_ORDER;
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;  // every touch reaches the game underneath

    engine::GameObject* box = engine::GameObject::Create("Box", root);
    auto& rt = box->transform();
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    rt.anchoredPosition = {MARGIN, -MARGIN};
    rt.sizeDelta = BOX_SIZE;
    auto* background = box->AddComponent<engine::Image>();
    background->color = {0, 0, 0, 0.6f};
    background->raycastTarget = false;

    engine::GameObject* label = engine::GameObject::Create("Text", box);
    auto& lt = label->transform();
    lt.anchorMin = {0, 0};
    lt.anchorMax = {1, 1};
    lt.sizeDelta = {-20, -12};
    auto* text = label->AddComponent<engine::Text>();
    text->font = engine_.Get<engine::Resources>().LoadFont(FONT);
    text->richText = false;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->fontSize = 30;
    text->lineSpacing = 1.0f;
    text->color = engine::Color::White();
    text->raycastTarget = false;
    label_ = text;
    Show("frame time: waiting");
}

std::string FrameTimeOverlay::Describe(double meanMs, double maxMs, double fps) {
    return fmt::format("{:.1f} ms, max {:.1f} ms\n{:.0f} frames/s", meanMs, maxMs, fps);
}

void FrameTimeOverlay::Record(Clock::duration work, Clock::time_point end) {
    if (!started_) {
        // The first frame ends the start-up; the count begins after it.
        started_ = true;
        periodStart_ = end;
        return;
    }
    ++frames_;
    total_ += work;
    longest_ = std::max(longest_, work);
    const Clock::duration elapsed = end - periodStart_;
    if (elapsed < PERIOD) return;
    const double mean = Ms(total_).count() / frames_;
    const double fps = frames_ / std::chrono::duration<double>(elapsed).count();
    Show(Describe(mean, Ms(longest_).count(), fps));
    engine::log::Info("frame time: mean {:.2f} ms, longest {:.2f} ms, {:.1f} frames/s", mean, Ms(longest_).count(),
                      fps);
    periodStart_ = end;
    frames_ = 0;
    total_ = {};
    longest_ = {};
}

void FrameTimeOverlay::Show(const std::string& text) {
    shown_ = text;
    if (engine::Text* label = label_.Get()) label->text = text;
}

}  // namespace app
