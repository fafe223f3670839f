#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace game {
class GameController;
}

namespace app {

class ScreenshotRenderer;

// Plays story levels headless through the real flow: the level screen opens the current
// level, taps go through the input injector at the places the level query reports (with a
// deliberate miss per level), the win moves the stored progress on, and the win dialog's
// next button opens the next level.
class Autoplay {
public:
    struct Options {
        int levels = 1;
        std::filesystem::path shotsDir;  // empty: no screenshots
        int missesPerLevel = 1;
    };

    Autoplay(engine::Engine& engine, std::ostream& out, Options options);
    ~Autoplay();

    // Plays the levels, one line each and a summary; 0 when every level could be played.
    int Run();

    // Makes (chapter, level) current, loads the level screen and waits until its pictures
    // are built; false with `error` set when no level screen came up.
    static bool OpenLevel(engine::Engine& engine, int chapter, int level, std::string& error);
    // Waits until a level screen other than `before` has its pictures built and no
    // transition covers it. `before` is a weak handle: a new screen may be made at the
    // address of the one it replaced, so only the handle tells them apart.
    static bool WaitForNewLevel(engine::Engine& engine, const engine::Ref<game::GameController>& before, int chapter,
                                int level, std::string& error);
    // Waits for the win dialog and taps its next button; false when none came.
    static bool PressWinDialogNext(engine::Engine& engine);
    // Waits (closing the post-win advertisement and the rating prompt on the way) until the
    // win dialog's next button has faded in; the dialog's node, or null when none came.
    static engine::GameObject* WaitForWinDialog(engine::Engine& engine);
    // Taps a point given in pixels from the screen's top-left corner, and lets it arrive.
    static void Tap(engine::Engine& engine, engine::Vec2 topLeftPixels);
    // When the level opened its chapter's case file, waits for it and taps its continue button.
    static void ContinueCaseFile(engine::Engine& engine);
    // The level screen's documentation screenshots (start, two finds and a miss, zoomed,
    // the warning look, the win dialog over the level before and after its video bonus) into
    // `dir`; one "screenshot:" line each; 0 when all were written.
    static int WriteLevelScreenshots(engine::Engine& engine, const std::filesystem::path& dir, std::ostream& out);
    // Taps the home screen's play button; false when the home screen is not showing.
    static bool PressPlay(engine::Engine& engine);
    // Closes an open rating prompt with its "no, thanks" button; false when none is open.
    static bool DeclineRating(engine::Engine& engine);
    // A level that waits for the purchase offer: the offer opens and is closed with its close button.
    static bool DeclineOffer(engine::Engine& engine);
    // Watches the development host's test advertisement to its end and closes it; false
    // when none is showing.
    static bool CloseTestAd(engine::Engine& engine);
    // Taps the centre of a node and lets the tap arrive.
    static void TapNode(engine::Engine& engine, engine::GameObject& node);
    // Opens the home screen unless a scene runs already.
    static void StartFirstScene(engine::Engine& engine);
    // After the win dialog's next button: when the quiz screen comes up, plays its level the
    // way its query tells (the right region, every region, or the right option), leaves
    // through the result's continue button and returns its line; empty when no quiz came.
    static std::string PlayQuizIfShown(engine::Engine& engine, bool& won);
    // Draws the current frame and writes it as a PNG file.
    static bool WritePng(engine::Engine& engine, ScreenshotRenderer& renderer, const std::filesystem::path& file,
                         std::string& error);

private:
    engine::Engine& engine_;
    std::ostream& out_;
    Options options_;
    std::unique_ptr<ScreenshotRenderer> shots_;  // made for the first screenshot
};

}  // namespace app
