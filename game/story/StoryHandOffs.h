#pragma once

#include "game/levelplay/LevelHandOffs.h"

namespace game {

// The level screen's hand-offs as the game plays them: the story's case file, clue popup,
// fireworks and chapter end, and the pause dialog opened by name.
class StoryHandOffs : public LevelHandOffs {
public:
    bool OpenPauseDialog(bool consumesHeartIfQuit) override;
    bool ShowCaseFile(int chapter, float delay) override;
    void CollectClue(engine::GameObject& canvas, std::shared_ptr<engine::Sprite> clue) override;
    void ShowClueFireworks(engine::GameObject* from, DifferencesListItem* to) override;
    bool ShowEndingOrChoiceAnswer(int chapter, int level, bool isVideoAdCheat) override;
    void LeaveForHome() override;
};

}  // namespace game
