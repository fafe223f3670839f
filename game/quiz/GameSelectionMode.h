#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/quiz/GameBaseMode.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SelectionModeGameArea;

// The selection game: the covered options open one by one with a description each, close
// again, and then one tap picks the answer; there is no time limit.
class GameSelectionMode : public GameBaseMode {
public:
    static constexpr float INTRO_DELAY = 2;
    static constexpr float UNBLOCK_DELAY = 0.2f;
    static constexpr float STEP_SECONDS = 3;
    static constexpr float TEXT_OUT_SECONDS = 0.5f;
    static constexpr float TEXT_IN_SECONDS = 1;

    engine::PrefabRef wrongPrefab;
    engine::PrefabRef correctPrefab;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::GameObject> areaContainer;

    void StartNewGameSession(const std::shared_ptr<NewModeGameSession>& session) override;
    void Describe(nlohmann::json& out) const override;

    bool isIntroFinish() const { return isIntroFinish_; }
    SelectionModeGameArea* area() const { return area_.Get(); }

private:
    void Intro(size_t step);
    void ChangeDescription(const std::string& text);

    engine::Ref<SelectionModeGameArea> area_;
    bool isIntroFinish_ = false;
};

}  // namespace game
