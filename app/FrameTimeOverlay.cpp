/*
 * Averages the time frames take and shows the result in a corner label. The constructor builds the
 * box and keeps a handle to its label; Record then takes one call per frame, adds up until PERIOD
 * has passed, passes the new text to Show, logs it and starts the sums again.
 */
#include "app/FrameTimeOverlay.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PassThroughOverlay.h"

namespace app {

namespace {
constexpr int OVERLAY_ORDER = 1200;  // above dialogs, toasts and the save banner
constexpr engine::Vec2 BOX_SIZE{330, 96};
constexpr float MARGIN = 12;
constexpr const char* FONT = "Fonts/OpenSans-Regular";
using Ms = std::chrono::duration<double, std::milli>;
}  // namespace

FrameTimeOverlay::FrameTimeOverlay(engine::Engine& engine) : engine_(engine) {
    // Every touch reaches the game underneath.
    engine::GameObject* root = game::CreatePassThroughOverlay(NODE_NAME, OVERLAY_ORDER);

    engine::GameObject* box = engine::GameObject::Create("Box", root);
    auto& rt = box->transform();
    // Anchors and pivot all sit in the top-left corner, so the position is the margin inwards; y
    // is negative because it points up.
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    rt.anchoredPosition = {MARGIN, -MARGIN};
    rt.sizeDelta = BOX_SIZE;
    auto* background = box->AddComponent<engine::Image>();
    background->color = {0, 0, 0, 0.6f};
    background->raycastTarget = false;

    auto* text = game::AddFillingLabel(*box, {20, 12}, engine_.Get<engine::Resources>().LoadFont(FONT));
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->fontSize = 30;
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
    // Checked only at the end of a frame, so a period runs slightly over: frames 16 ms apart close
    // it after 32 frames, at 512 ms.
    if (elapsed < PERIOD) return;
    // The mean counts work alone, the rate counts all time passed: 25 frames of 4 ms work within
    // 500 ms give 4.0 ms and 50 frames/s, not 250.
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
    // The label may be gone by now; `shown_` is set regardless, so text() still answers.
    if (engine::Text* label = label_.Get()) label->text = text;
}

}  // namespace app
