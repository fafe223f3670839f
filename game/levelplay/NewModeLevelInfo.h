#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/levelplay/AuthorInfo.h"
#include "game/levelplay/Clue.h"
#include "game/levelplay/LevelArea.h"

namespace game {

// One quiz level of the "newmode_levels" catalogue.
struct NewModeLevelInfo {
    static constexpr int DEFAULT_STORY_DURATION = 10;

    int Id = 0;     // resource number of its level and answer resources
    int Order = 0;  // 1-based place in the quiz list: the quiz level number
    LevelGameType GameType = LevelGameType::Unknown;
    int StoryDuration = DEFAULT_STORY_DURATION;
    std::vector<Clue> Clues;
    std::vector<std::string> Options;
    std::vector<std::string> AnswerText;
    std::string KeyWord;
    std::string Tip;
    std::string Question;
    int Answer = 0;  // 1-based region (memory) or option (selection)
    std::shared_ptr<const AuthorInfo> Author;

    // Reads one element of the "levels" array; missing texts read empty, missing arrays
    // empty, a missing answer 0, a "storyDuration" that is not a whole number 10. An
    // unknown "type" reads as Unknown. Throws std::invalid_argument when the element is no
    // object or "id" is not a whole number.
    static NewModeLevelInfo Parse(const nlohmann::json& node);

    // "NewModeLevels/Level_NNN" and "NewModeAnswers/Answer_NNN" for a level id.
    static std::string LevelPath(int id);
    static std::string AnswerPath(int id);
    // The name the driver and the documentation use for a game type.
    static const char* TypeName(LevelGameType type);
};

// One answer region of a quiz picture: its rectangle's place measured from the picture's
// centre when the session was made, the rectangle itself, and whether it has been found.
struct NewModePictureAnswer {
    engine::Vec2 Position;
    engine::Vec2 Size;
    engine::Ref<engine::GameObject> AnswerRect;
    bool Matched = false;
};

// What a mode's hint operation points at: a world position and a region number.
struct NewModeAnswerPosition {
    engine::Vec3 Position;
    int Order = 0;
};

// How the memory game judges one tap.
enum class NewModeMatchResult { Correct = 0, Wrong = 1, OutOfBounds = 2, AlreadyMatched = 3 };

// A quiz level ready to play: its record and its play-area template.
struct NewModeGameLevel {
    int Id = 0;
    std::shared_ptr<const NewModeLevelInfo> LevelInfo;
    engine::Ref<engine::GameObject> PicturePrefab;  // the cached template, its root a LevelArea

    // The level's template "NewModeLevels/Level_NNN" (null, logged, when it does not load).
    static NewModeGameLevel LoadLevel(std::shared_ptr<const NewModeLevelInfo> levelInfo);
    LevelArea* Area() const;
};

// One play of a quiz level: the level and one answer per rectangle of its area's choices.
class NewModeGameSession {
public:
    explicit NewModeGameSession(NewModeGameLevel level);
    NewModeGameLevel RawLevel;
    std::vector<NewModePictureAnswer> Answers;
};

}  // namespace game
