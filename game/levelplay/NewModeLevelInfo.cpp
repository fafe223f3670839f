/*
 * Turns the JSON of a new-mode level into a NewModeLevelInfo, loads the matching picture prefab
 * and builds the answers of a session from it. The steps run in that order: Parse gives the info,
 * LoadLevel takes it and finds the prefab by id, and the session reads the choices from the
 * prefab's LevelArea. Only a missing or non-integer id, or a node that is not an object, makes
 * Parse throw; other members fall back to defaults.
 */
#include "game/levelplay/NewModeLevelInfo.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/res/Resources.h"
#include "game/foundation/CurrentEngine.h"

namespace game {

using nlohmann::json;

namespace {
std::string Text(const json& node, const char* key) {
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> Texts(const json& node, const char* key) {
    std::vector<std::string> out;
    auto it = node.find(key);
    if (it == node.end() || !it->is_array()) return out;
    // An entry that is not a string becomes an empty one instead of being skipped, so indexes
    // still match the JSON array.
    for (const json& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    return out;
}

int Int(const json& node, const char* key, int fallback) {
    auto it = node.find(key);
    // A number written as 3.0 is not an integer to the JSON library and gives the fallback.
    return it != node.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
}  // namespace

NewModeLevelInfo NewModeLevelInfo::Parse(const json& node) {
    if (!node.is_object()) throw std::invalid_argument("expected an object");
    auto id = node.find("id");
    if (id == node.end() || !id->is_number_integer()) throw std::invalid_argument("member \"id\" must be an integer");
    NewModeLevelInfo info;
    info.Id = id->get<int>();
    const int type = Int(node, "type", 0);
    // The range check comes before the cast, so a type of 7 becomes Unknown and not an enum value
    // without a name.
    info.GameType = type >= 1 && type <= 3 ? static_cast<LevelGameType>(type) : LevelGameType::Unknown;
    info.StoryDuration = Int(node, "storyDuration", DEFAULT_STORY_DURATION);
    if (auto clues = node.find("clues"); clues != node.end() && clues->is_array()) {
        for (const json& c : *clues) {
            // Entries that are not objects are dropped, so a clue's index may differ from its
            // place in the JSON.
            if (!c.is_object()) continue;
            info.Clues.push_back({Int(c, "order", 0), Text(c, "key")});
        }
    }
    info.Options = Texts(node, "options");
    info.AnswerText = Texts(node, "answerText");
    info.KeyWord = Text(node, "keyword");
    info.Tip = Text(node, "tip");
    info.Question = Text(node, "question");
    info.Answer = Int(node, "answer", 0);
    return info;
}

// The id is padded to at least three digits: 7 gives Level_007, 1234 gives Level_1234.
std::string NewModeLevelInfo::LevelPath(int id) { return fmt::format("NewModeLevels/Level_{:03}", id); }

std::string NewModeLevelInfo::AnswerPath(int id) { return fmt::format("NewModeAnswers/Answer_{:03}", id); }

const char* NewModeLevelInfo::TypeName(LevelGameType type) {
    switch (type) {
        case LevelGameType::TwoPicsMemory: return "memory";
        case LevelGameType::OnePicSelection: return "selection";
        case LevelGameType::FindSomething: return "find";
        case LevelGameType::Unknown: break;
    }
    return "unknown";
}

// Null info gives a default level without touching the resources.
NewModeGameLevel NewModeGameLevel::LoadLevel(std::shared_ptr<const NewModeLevelInfo> levelInfo) {
    NewModeGameLevel level;
    if (!levelInfo) return level;
    level.Id = levelInfo->Id;
    level.PicturePrefab = CurrentModule<engine::Resources>().LoadPrefab(NewModeLevelInfo::LevelPath(levelInfo->Id));
    // Moved last, because the id and the path above still read from it.
    level.LevelInfo = std::move(levelInfo);
    return level;
}

LevelArea* NewModeGameLevel::Area() const {
    engine::GameObject* prefab = PicturePrefab.Get();
    return prefab ? prefab->GetComponent<LevelArea>() : nullptr;
}

// Reads from RawLevel, since the parameter has already been moved from. Without a LevelArea the
// session has no answers.
NewModeGameSession::NewModeGameSession(NewModeGameLevel level) : RawLevel(std::move(level)) {
    LevelArea* area = RawLevel.Area();
    if (!area) return;
    for (const auto& rect : area->choices) {
        NewModePictureAnswer answer;
        answer.AnswerRect = rect;
        if (engine::GameObject* node = rect.Get()) {
            // Rectangles hang on the picture with centred anchors: their place is from its centre.
            answer.Position = node->transform().anchoredPosition;
            answer.Size = node->transform().size();
        }
        // A choice whose node is gone is still added, with default place and size, so answer
        // indexes match those of choices.
        Answers.push_back(answer);
    }
}

}  // namespace game
