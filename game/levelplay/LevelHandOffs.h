#pragma once

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class DifferencesListItem;

// The level screen's calls into what lies above level play: the story presentations, the
// pause dialog and the purchase offers. The game's composition installs the real ones; a test
// may install its own. This base shows nothing: each call reports that nothing opened, so
// the level keeps its state.
class LevelHandOffs {
public:
    virtual ~LevelHandOffs() = default;

    // The pause dialog, told whether quitting now costs a heart. False: the level plays on.
    virtual bool OpenPauseDialog(bool consumesHeartIfQuit) { return false; }
    // The opening case file of a chapter. False: not shown.
    virtual bool ShowCaseFile(int chapter, float delay) { return false; }
    // The clue popup in the middle of the screen (the overrides keep the picture).
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void CollectClue(engine::GameObject& canvas, std::shared_ptr<engine::Sprite> clue) {}
    // The fireworks from a found mark to its slot in the found list.
    virtual void ShowClueFireworks(engine::GameObject* from, DifferencesListItem* to) {}
    // The verdict question, ending or closing case file at a chapter end, each leading to
    // the win dialog (told whether a video was cut short). False: none shown.
    virtual bool ShowEndingOrChoiceAnswer(int chapter, int level, bool isVideoAdCheat) { return false; }
    // Whether the time-limited purchase offer is due now.
    virtual bool IsIapGuideDue() { return false; }
    // Opens the offer (its window, its dialog, whose closing runs `resume`, and the floating
    // offer button). Without an offer the level resumes at once.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the callback
    virtual void StartIapGuide(std::function<void()> resume) {
        if (resume) resume();
    }
    // The level screen cannot run: back to the home screen.
    virtual void LeaveForHome() {}

    // The installed hand-offs (this base until something is installed).
    static LevelHandOffs& Current();
    // Installs the hand-offs; nullptr puts back the base.
    static void Install(std::shared_ptr<LevelHandOffs> handOffs);
};

}  // namespace game
