#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "game/ui/navigation/GamePlayMode.h"

namespace game {

// What the level card shows: the current chapter's title and the level's order in it.
struct LevelCardText {
    std::string title;
    int order = 0;
};

// The narrow link between navigation and the level catalogues: the catalogues install
// these when they start (until they exist, navigation records nothing and the level card
// keeps its layout's texts). One per engine.
class LevelHooks final : public engine::EngineModule {
public:
    explicit LevelHooks(engine::Engine&) {}

    // The current engine's hooks.
    static LevelHooks& Current();

    // Records the story level about to be played.
    std::function<void(int chapter, int level)> setCurrentLevel;
    // Records the Christmas level about to be played.
    std::function<void(int chapter, int level)> setChristmasLevel;
    // Records how the Christmas screen is to be played.
    std::function<void(GamePlayMode mode)> setPlayMode;
    // The current story chapter's title and level order, if the catalogue knows the chapter.
    std::function<std::optional<LevelCardText>()> currentLevelCard;
};

}  // namespace game
