/*
 * Plays Christmas levels with injected touches, taking what to touch and where from
 * ChristmasQuery. Run enters through both home screens, has PlayLevel pan to and tap the targets,
 * and moves on through the win dialog; WriteScreenshots takes the same way in but stops at chosen
 * moments to capture a frame. Touches are only queued by the injector, so frames must run until
 * its queue is empty before the result can be looked at. Query points count y from the top edge
 * and injector points from the bottom, so y is flipped between the two.
 */
#include "app/ChristmasAutoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>

#include "app/ScreenshotRenderer.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Texture.h"
#include "engine/sprite/Camera.h"
#include "game/christmas/ChristmasController.h"
#include "game/christmas/ChristmasLevelInfo.h"
#include "game/christmas/ChristmasQuery.h"
#include "game/ui/dialogs/Dialog.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "game/ui/navigation/TransitionHelper.h"

namespace app {

namespace fs = std::filesystem;

namespace {
constexpr double OPEN_TIMEOUT_SECONDS = 30;
constexpr double TAP_GAP_SECONDS = 0.15;
constexpr double GLIDE_SECONDS = 1.2;  // the camera's glide after a drag
constexpr double DIALOG_SLIDE_SECONDS = 0.7;
constexpr double WIN_WAIT_SECONDS = 2.3;  // the win dialog opens 2 s after the last find
constexpr int PAN_ATTEMPTS = 12;
constexpr float FREE_RADIUS = 170;  // pixels a drag's start keeps from every object

// A point near `wanted` (top-left pixels) that no object covers, so a drag from it presses nothing.
engine::Vec2 FreeSpot(const nlohmann::json& objects, engine::Vec2 wanted, engine::Vec2 screen) {
    // Rings of eight points, each 60 pixels further out, reach 660 pixels from `wanted`. Ring 0
    // has no radius, so the wanted point itself is tried first.
    for (int ring = 0; ring < 12; ++ring) {
        for (int k = 0; k < 8; ++k) {
            // 0.785 rad is about an eighth of a turn. As y grows downwards here, k = 2 lies almost
            // straight below `wanted`.
            const float a = static_cast<float>(k) * 0.785f;
            // Clamping keeps the start 20 pixels from the side edges and between 10% and 86% of
            // the height: y 100 to 860 on a screen 1000 pixels high.
            const engine::Vec2 p{
                std::clamp(wanted.x + 60.0f * static_cast<float>(ring) * std::cos(a), 20.0f, screen.x - 20),
                std::clamp(wanted.y + 60.0f * static_cast<float>(ring) * std::sin(a), screen.y * 0.1f,
                           screen.y * 0.86f)};
            bool clear = true;
            // The distance runs to an object's reported point, not to its outline, so FREE_RADIUS
            // has to cover the object's extent as well.
            for (const auto& o : objects)
                clear = clear && std::hypot(o["x"].get<float>() - p.x, o["y"].get<float>() - p.y) > FREE_RADIUS;
            if (clear) return p;
        }
    }
    // With no clear point found, the drag still gets a start. BringOnScreen asks for points that
    // are on the screen, so the unclamped value is usable.
    return wanted;
}
}  // namespace

// Takes a point as the query reports it. On a screen 1920 pixels high, y 500 is tapped at 1420.
void ChristmasAutoplay::TapTopLeft(engine::Vec2 point) {
    const float height = static_cast<float>(engine_.backend().ScreenSize().y);
    engine_.injector().Tap({point.x, height - point.y});
    engine_.RunFrames(engine_.injector().PendingFrames() + 1);
}

// Runs single frames until a Christmas screen has its level info and no transition covers it. Run
// dereferences both the screen and its info without a check, relying on this. The chapter and
// level passed in serve only the error text.
bool ChristmasAutoplay::WaitForLevel(int chapterBefore, int levelBefore, bool fresh, std::string& error) {
    game::ChristmasController* before = game::ChristmasController::Current();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(OPEN_TIMEOUT_SECONDS);
    for (;;) {
        engine_.RunFrames(1);
        game::ChristmasController* now = game::ChristmasController::Current();
        if (now && (fresh || now != before) && now->levelInfo() && !game::TransitionHelper::IsTransitioning())
            return true;
        // The limit is real time, not game time or a number of frames, so it holds however fast
        // the frames run.
        if (std::chrono::steady_clock::now() > deadline) {
            error = fmt::format("the Christmas level after {}-{} did not come up (see the log)", chapterBefore,
                                levelBefore);
            return false;
        }
        // Leaves the processor to other threads between polls instead of spinning until the
        // deadline.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool ChristmasAutoplay::OpenFromHome(std::string& error) {
    // The main home is where a run starts: its loader makes the long-lived services.
    engine_.scenes().LoadSceneNow(game::SceneNavigator::HOME);
    engine_.RunFrames(1);
    game::SceneNavigator::GoChristmasHome();
    // Allows the scene change at most 600 frames and goes on either way; the button lookup below
    // has to notice when the change did not come.
    for (int i = 0; i < 600 && engine_.scenes().activeName() != game::SceneNavigator::CHRISTMAS_HOME; ++i)
        engine_.RunFrames(1);
    engine_.Advance(0.5);
    engine::GameObject* start = engine_.scenes().active().FindByPath("Canvas/Panel/StartButton");
    if (!start) {
        error = "the Christmas home has no start button";
        return false;
    }
    const auto& rt = start->transform();
    // This point needs no flip, unlike those of the query: camera and injector both count y from
    // the bottom.
    const engine::Vec2 p = engine::Camera::main()->WorldToScreenPoint(rt.TransformPoint(rt.rect().center()));
    engine_.injector().Tap(p);
    engine_.RunFrames(engine_.injector().PendingFrames() + 1);
    return WaitForLevel(0, 0, true, error);
}

// Queries afresh before each drag, because a pan moves the objects on the screen. On success
// `object` holds the newest record, so the caller taps where the object is now. `pans` is added to
// and never reset, which lets one counter run through a whole level.
bool ChristmasAutoplay::BringOnScreen(size_t index, nlohmann::json& object, int& pans) {
    const engine::Vec2i size = engine_.backend().ScreenSize();
    const engine::Vec2 screen{static_cast<float>(size.x), static_cast<float>(size.y)};
    const engine::Vec2 aim{screen.x * 0.5f, screen.y * 0.47f};
    for (int attempt = 0; attempt < PAN_ATTEMPTS; ++attempt) {
        const nlohmann::json all = game::ChristmasQuery::Take(engine_)["objects"];
        // Relies on the query listing the objects in the same order each time, since the index
        // comes from an earlier query.
        object = all.at(index);
        if (object["onScreen"] == true) return true;
        // One drag covers at most 80% of the width and 65% of the height, so a far object takes
        // several. On a screen 1000 pixels wide, an object at x 2500 is 2000 from the aim at 500,
        // and this drag covers 800 of that.
        const float dx = std::clamp(object["x"].get<float>() - aim.x, -screen.x * 0.8f, screen.x * 0.8f);
        const float dy = std::clamp(object["y"].get<float>() - aim.y, -screen.y * 0.65f, screen.y * 0.65f);
        // Starting half the distance towards the object and dragging back the full distance
        // centres the stroke on the aim. With dx 800 and the aim at 500 it runs from x 900 to x
        // 100, so both ends stay on the screen.
        const engine::Vec2 from = FreeSpot(all, {aim.x + dx / 2, aim.y + dy / 2}, screen);
        const engine::Vec2 to{std::clamp(from.x - dx, 2.0f, screen.x - 2), std::clamp(from.y - dy, 2.0f, screen.y - 2)};
        engine_.injector().Drag({from.x, screen.y - from.y}, {to.x, screen.y - to.y}, 60);
        engine_.RunFrames(engine_.injector().PendingFrames() + 1);
        // The glide has to end before the next query, or the object would move on from the
        // position just read.
        engine_.Advance(GLIDE_SECONDS);
        ++pans;
    }
    return false;
}

// The query taken at the start only tells which objects are targets and how many taps they may
// need; positions come fresh from BringOnScreen. The controller decides whether the level is won,
// not the number of taps.
ChristmasAutoplay::LevelResult ChristmasAutoplay::PlayLevel() {
    LevelResult result;
    const nlohmann::json objects = game::ChristmasQuery::Take(engine_)["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]["target"] != true) continue;
        // A target takes one tap per state up to its end.
        for (int tap = 0; tap <= objects[i]["endState"].get<int>(); ++tap) {
            nlohmann::json object;
            if (!BringOnScreen(i, object, result.pans)) {
                result.error = fmt::format("object {} never came on the screen", i);
                return result;
            }
            // An object that takes no more taps ends its round early. With endState 2 the loop
            // allows three taps at most.
            if (object["clickable"] != true) break;
            TapTopLeft({object["x"].get<float>(), object["y"].get<float>()});
            engine_.Advance(TAP_GAP_SECONDS);
            ++result.taps;
        }
    }
    // After this wait a won level has its dialog opening, which Run's button press and the win
    // screenshot depend on.
    engine_.Advance(WIN_WAIT_SECONDS);
    result.won = game::ChristmasController::Current() && game::ChristmasController::Current()->isWon();
    if (!result.won) result.error = "every target was tapped but the level was not won";
    return result;
}

// Finds an open dialog by its node's name and passes over one that is already closing. True says
// only that the tap was sent; the caller has to check what it led to.
bool ChristmasAutoplay::PressDialogButton(const char* dialogName, const char* button) {
    for (game::Dialog* dialog : game::Dialog::OpenDialogs()) {
        if (dialog->gameObject()->name() != dialogName || dialog->isClosing()) continue;
        engine::GameObject* node = dialog->gameObject()->Find(button);
        if (!node) return false;
        // The button's place is read after the slide, so the tap lands where the button comes to
        // rest.
        engine_.Advance(DIALOG_SLIDE_SECONDS);
        const auto& rt = node->transform();
        const engine::Vec2 p = engine::Camera::main()->WorldToScreenPoint(rt.TransformPoint(rt.rect().center()));
        engine_.injector().Tap(p);
        engine_.RunFrames(engine_.injector().PendingFrames() + 1);
        // Leaves the loop at once, as the frames just run may have changed the list of open
        // dialogs.
        return true;
    }
    return false;
}

// Ends at the first level that is not won or does not lead on, because the next one is reached
// only through the win dialog. With `levels` 0 a level is opened but not played, and the result is
// 0.
int ChristmasAutoplay::Run(int levels) {
    std::string error;
    int won = 0, played = 0;
    if (!OpenFromHome(error)) {
        out_ << "autoplay: " << error << "\n"
             << "autoplay: christmas played=0 won=0\n";
        return 1;
    }
    for (int n = 0; n < levels; ++n) {
        game::ChristmasController* screen = game::ChristmasController::Current();
        // Read before playing, so the printed line names the level played whatever the screen
        // holds afterwards.
        const int chapter = screen->chapter(), level = screen->level();
        const int kinds = screen->levelInfo()->CluesCount;
        LevelResult result = PlayLevel();
        ++played;
        if (!result.won) {
            out_ << fmt::format("autoplay: christmas {}-{}: not won: {}\n", chapter, level, result.error);
            break;
        }
        ++won;
        out_ << fmt::format("autoplay: christmas {}-{}: won, {} clue kinds, {} taps, {} pans\n", chapter, level, kinds,
                            result.taps, result.pans);
        if (n + 1 == levels) break;
        if (!PressDialogButton("ChristmasWinDialog", "panel/Next") || !WaitForLevel(chapter, level, false, error)) {
            // Only a failed wait fills `error`; if it is empty, the press on the dialog's button
            // failed.
            out_ << "autoplay: " << (error.empty() ? "the Christmas win dialog did not lead on" : error) << "\n";
            break;
        }
    }
    out_ << fmt::format("autoplay: christmas played={} won={}\n", played, won);
    return won == levels ? 0 : 1;
}

// The order of the pictures matters: the zoom is undone before any target is tapped, the pause
// dialog is closed before play goes on, and the win comes last because it ends the level.
int ChristmasAutoplay::WriteScreenshots(const fs::path& dir) {
    std::string error;
    int failures = 0;
    ScreenshotRenderer renderer;
    auto shot = [&](const char* name) {
        const fs::path file = dir / name;
        engine::Texture frame(1, 1);
        if (renderer.Capture(engine_, frame, error) && ScreenshotRenderer::WritePng(frame, file, error)) {
            out_ << "screenshot: " << file.string() << "\n";
        } else {
            out_ << "casebook: " << error << "\n";
            ++failures;
        }
    };
    if (!OpenFromHome(error)) {
        out_ << "casebook: " << error << "\n";
        return 1;
    }
    engine_.Advance(0.5);
    shot("christmas-level.png");
    const engine::Vec2i size = engine_.backend().ScreenSize();
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    engine_.injector().Pinch({w * 0.5f, h * 0.5f}, w * 0.2f, w * 0.75f, 20);
    engine_.RunFrames(engine_.injector().PendingFrames() + 1);
    engine_.Advance(0.7);
    shot("christmas-zoomed.png");
    // The first pinch reversed, so the pans and pictures that follow do not start from the zoomed
    // view.
    engine_.injector().Pinch({w * 0.5f, h * 0.5f}, w * 0.75f, w * 0.2f, 20);
    engine_.RunFrames(engine_.injector().PendingFrames() + 1);
    engine_.Advance(0.7);
    // The flip card over the first target found, caught while it faces the player.
    const nlohmann::json objects = game::ChristmasQuery::Take(engine_)["objects"];
    int pans = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        // A target with endState 0 needs a single tap, so the tap below is the one that counts and
        // brings up its card.
        if (objects[i]["target"] != true || objects[i]["endState"] != 0) continue;
        nlohmann::json object;
        if (!BringOnScreen(i, object, pans)) continue;
        TapTopLeft({object["x"].get<float>(), object["y"].get<float>()});
        engine_.Advance(0.9);
        shot("christmas-flip-card.png");
        break;
    }
    engine_.Advance(2.5);
    // The tooltip of the list's second entry.
    if (engine::GameObject* entry = engine_.scenes().active().FindByPath("Canvas/BottomBar/Viewport/Content/Clue2")) {
        const auto& rt = entry->transform();
        engine_.injector().Tap(engine::Camera::main()->WorldToScreenPoint(rt.TransformPoint(rt.rect().center())));
        engine_.RunFrames(engine_.injector().PendingFrames() + 1);
        engine_.Advance(0.3);
        shot("christmas-tooltip.png");
    }
    if (engine::GameObject* pause = engine_.scenes().active().FindByPath("Canvas/TopBar/PauseButton")) {
        const auto& rt = pause->transform();
        engine_.injector().Tap(engine::Camera::main()->WorldToScreenPoint(rt.TransformPoint(rt.rect().center())));
        engine_.RunFrames(engine_.injector().PendingFrames() + 1);
        engine_.Advance(DIALOG_SLIDE_SECONDS);
        shot("christmas-pause.png");
        // Play has to be running again before PlayLevel taps, so the dialog is closed by its own
        // button and given time to slide away.
        PressDialogButton("ChristmasPauseDialog", "panel/Continue");
        engine_.Advance(DIALOG_SLIDE_SECONDS);
    }
    // Takes its own query, so a target found for the flip card is met again and tapped only if it
    // is still clickable.
    if (PlayLevel().won) {
        engine_.Advance(DIALOG_SLIDE_SECONDS);
        shot("christmas-win.png");
    } else {
        out_ << "casebook: the Christmas level was not won for its win screenshot\n";
        ++failures;
    }
    return failures ? 1 : 0;
}

}  // namespace app
