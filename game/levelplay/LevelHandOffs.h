#pragma once

#include <memory>
#include <string>

namespace engine {
class Component;
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class DifferencesListItem;

// The level screen's calls into features that other parts of the game provide: dialogs,
// the story presentations, advertisements and purchase offers. Each does nothing (and
// reports that nothing opened) until its feature is built, so the level keeps its state.
class LevelHandOffs {
public:
    // Opens a dialog by resource name; the dialog framework fills this. False: nothing opened.
    static bool OpenDialog(const std::string& name, int chapter, int level);
    // The pause dialog, told whether quitting now costs a heart; the pause dialog fills this.
    static bool OpenPauseDialog(bool consumesHeartIfQuit);
    // The opening case file of a chapter; the story's case file fills this. False: not shown.
    static bool ShowCaseFile(int chapter, float delay);
    // The clue popup in the middle of the screen; the story's clue presentation fills this.
    static void CollectClue(engine::GameObject& canvas, std::shared_ptr<engine::Sprite> clue);
    // The fireworks from a found mark to its slot; the story's clue presentation fills this.
    static void ShowClueFireworks(engine::GameObject* from, DifferencesListItem* to);
    // The verdict question, ending or closing case file, each leading to the win dialog
    // (told whether a video was cut short). False: none shown.
    static bool ShowEndingOrChoiceAnswer(int chapter, int level, bool isVideoAdCheat);
    // The interstitial after a win; the advertisement placements fill this.
    static void ShowPostWinAd(engine::Component& owner, int displayLevel);
    // Preloads of the double-reward video, the interstitial and the hint video; the
    // advertisement placements fill these.
    static void PreloadAds(bool doubleReward, bool interstitial);
    // Whether the beginner purchase offer is due now; the purchase offers fill this.
    static bool IsIapGuideDue() { return false; }
    // The hint button's attention animation; the hint feature fills these.
    static void PlayHintButtonAnim() {}
    static void StopHintButtonAnim() {}
};

}  // namespace game
