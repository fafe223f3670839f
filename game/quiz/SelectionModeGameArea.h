#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/levelplay/LevelArea.h"

namespace engine {
class GameObject;
}

namespace game {

// One covered option of the selection game: its cover slides aside to open it; a tap
// on it (once unblocked) opens it and shows whether it was the answer.
class SelectionModeOption : public engine::Component {
public:
    static constexpr float OPEN_SCALE = 0.16f;
    static constexpr float COVER_SECONDS = 0.2f;
    static constexpr float CORRECT_DELAY = 0.2f;
    static constexpr float WRONG_DELAY = 1;

    engine::Ref<engine::GameObject> closeImg;
    engine::PrefabRef WrongPrefab;
    engine::PrefabRef CorrectPrefab;
    bool IsTheAnswer = false;
    bool IsBlocked = true;

    void Open(std::function<void()> onComplete);
    void Close(std::function<void()> onComplete);
    void OnClick();
    bool picked() const { return picked_; }

protected:
    void Awake() override;

private:
    void Cover(float scale, std::function<void()> onComplete);
    bool picked_ = false;
};

// The selection game's area: its options in order, numbered from 1; the first right or
// wrong answer blocks them all and ends the game.
class SelectionModeGameArea : public LevelArea {
public:
    std::vector<engine::Ref<SelectionModeOption>> options;

    LevelGameType AreaType() const override { return LevelGameType::OnePicSelection; }
    int AnswerCount() const override { return static_cast<int>(options.size()); }

    // Opens option index + 1; past the last option nothing happens (onComplete never runs).
    void IntroOption(size_t index, std::function<void()> onComplete);
    // Closes every option; onComplete runs when the first has closed.
    void CloseAll(std::function<void()> onComplete);
    void SetBlock(bool isBlocked);
    void SetAnswer(int answer);
    void SetPrefabs(const engine::PrefabRef& correct, const engine::PrefabRef& wrong);
    bool decided() const { return decided_; }
    bool blocked() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCorrect(SelectionModeOption& option);
    void OnWrong(SelectionModeOption& option);
    bool decided_ = false;
    bool subscribed_ = false;
};

}  // namespace game
