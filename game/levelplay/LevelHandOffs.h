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

// The level screen's calls into the story presentations, the pause dialog and the
// purchase offers. Each is one narrow call; the ones
// whose feature is not in the game yet (the pause dialog, the purchase offers) do nothing
// and report that nothing opened, so the level keeps its state.
class LevelHandOffs {
public:
    // The pause dialog, told whether quitting now costs a heart. False while the game has
    // no pause dialog: the level then plays on.
    static bool OpenPauseDialog(bool consumesHeartIfQuit);
    // The opening case file of a chapter. False: not shown.
    static bool ShowCaseFile(int chapter, float delay);
    // The clue popup in the middle of the screen.
    static void CollectClue(engine::GameObject& canvas, std::shared_ptr<engine::Sprite> clue);
    // The fireworks from a found mark to its slot in the found list.
    static void ShowClueFireworks(engine::GameObject* from, DifferencesListItem* to);
    // The verdict question, ending or closing case file at a chapter end, each leading to
    // the win dialog (told whether a video was cut short). False: none shown.
    static bool ShowEndingOrChoiceAnswer(int chapter, int level, bool isVideoAdCheat);
    // Whether the beginner purchase offer is due now; the purchase offers fill this.
    static bool IsIapGuideDue() { return false; }
};

}  // namespace game
