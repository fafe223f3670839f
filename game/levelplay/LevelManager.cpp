/*
 * Turns the JSON catalogue into numbered chapters and levels, and stores how far the player has
 * come through them. The constructor reads the stored progress, builds one of two chapter layouts
 * and then checks that progress against the result. The story build is all or nothing, since one
 * bad entry empties the catalogue and sets loadError_, while a bad quiz entry costs only itself.
 * Levels must be parsed before chapters, because chapters point to the same level records. A win
 * advances the current and passed counters and writes them in one flush, and a late referral
 * keyword can rebuild the chapters.
 */
#include "game/levelplay/LevelManager.h"

#include "game/levelplay/CatalogueJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/ads/UserStrategy.h"
#include "game/economy/WalletManager.h"
#include "game/foundation/CPlayerPrefs.h"
#include "game/foundation/CurrentEngine.h"
#include "game/foundation/PlatformUtils.h"
#include "game/services/AppStartBridge.h"

namespace game {

using nlohmann::json;

// The three parsed documents of one story build. The type is completed here because the header
// sees only the forward declarations of the JSON library.
struct LevelManager::Sources {
    json levels;
    json chapters;
    json authors;
};

using catalogue_json::ArrayMember;
using catalogue_json::IntMember;
using catalogue_json::TextMember;

// The progress fields are read before a catalogue is built because the build ends in
// CheckStoredProgress, which compares those fields with the new chapters. Reading them later would
// check the defaults instead.
LevelManager::LevelManager(engine::Engine& engine) : engine_(engine) {
    currentLevel_ = CPlayerPrefs::GetInt(KEY_CURRENT_LEVEL, 1);
    currentChapter_ = CPlayerPrefs::GetInt(KEY_CURRENT_CHAPTER, 1);
    passedLevel_ = CPlayerPrefs::GetInt(KEY_PASSED_LEVEL, 0);
    passedChapter_ = CPlayerPrefs::GetInt(KEY_PASSED_CHAPTER, 0);
    newModeCurrentLevel_ = CPlayerPrefs::GetInt(KEY_NEW_MODE_CURRENT_LEVEL, 1);
    recordVersion_ = CPlayerPrefs::GetInt(KEY_RECORD_VERSION, 0);

    if (recordVersion_ == 1) {
        // Record version 1 is seen only once, since version 2 is stored further down. This flag is
        // what selects the interleaved catalogue at later starts.
        StoreInt(KEY_IS_KEYWORD_UNLOCK, 1);
        LoadLevelConfig135();
    } else if (CPlayerPrefs::GetInt(KEY_IS_KEYWORD_UNLOCK, 0) == 1) {
        LoadLevelConfig135();
    } else {
        LoadLevelConfig();
        LoadNewModeLevelConfig();
    }
    CheckStoredProgress();
    if (recordVersion_ <= 1) {
        recordVersion_ = ClientRecordVersion;
        StoreInt(KEY_RECORD_VERSION, recordVersion_);
    }
    CPlayerPrefs::Save();
    // Finished chapters count ten each, whatever their real length: two finished chapters and
    // three levels of the next give 23.
    PlatformUtils::RecordMaxPassedLevel(passedLevel_ + passedChapter_ * 10);
    PlatformUtils::RecordMaxLevelCount(levelCount_);
}

// Puts each out-of-range value back to its default, in memory and in the store. The chapter is
// checked first because the allowed level range depends on it. With chapters of 8 and 10 levels
// and the player in chapter 2, the current level may be 1..10; a stored 11 becomes 1.
void LevelManager::CheckStoredProgress() {
    if (chapterInfos_.empty()) return;  // the catalogue is broken; LoadError says so
    size_t longest = 0;
    for (const auto& [order, chapter] : chapterInfos_) longest = std::max(longest, chapter->LevelList.size());
    // A stored value outside what any catalogue allows (a damaged or edited store) would
    // play a level that does not exist, and pay for it, at every win. Chapters past this
    // catalogue's end stay: they play its last chapter and move on from there.
    std::string replaced;
    auto check = [&](const char* key, int& value, int low, int high, int fallback) {
        if (value >= low && value <= high) return;
        replaced += fmt::format("{}{}={} (allowed {}..{})", replaced.empty() ? "" : ", ", key, value, low, high);
        value = fallback;
        StoreInt(key, value);
    };
    check(KEY_CURRENT_CHAPTER, currentChapter_, 1, MAX_STORED_CHAPTER, 1);
    auto chapter = GetChapter(currentChapter_);
    // The upper bound is at least 1, so a chapter without levels still leaves the valid range
    // 1..1.
    check(KEY_CURRENT_LEVEL, currentLevel_, 1, std::max<int>(1, static_cast<int>(chapter->LevelList.size())), 1);
    check(KEY_PASSED_CHAPTER, passedChapter_, 0, MAX_STORED_CHAPTER, 0);
    // The passed level belongs to the chapter after the last finished one, not to the current
    // chapter, which may be a replay. The longest chapter is therefore the bound.
    check(KEY_PASSED_LEVEL, passedLevel_, 0, static_cast<int>(longest), 0);
    check(KEY_NEW_MODE_CURRENT_LEVEL, newModeCurrentLevel_, 1, std::numeric_limits<int>::max() / 2, 1);
    if (!replaced.empty())
        engine::log::Warning("LevelManager: stored progress out of range, reset to the defaults: {}", replaced);
}

// The listener captures this object, so it has to be gone before the manager is. The bridge is
// looked up with Find and tested, because it may no longer exist at this point.
LevelManager::~LevelManager() {
    if (subscribed_)
        if (auto* bridge = engine_.Find<AppStartBridge>()) bridge->RemoveKeywordUpdateListener(this);
}

LevelManager& LevelManager::Instance() { return CurrentModule<LevelManager>(); }

// Sets the value without flushing. RecordWin relies on that to put all its keys into one Save.
void LevelManager::StoreInt(const char* key, int value) { CPlayerPrefs::SetInt(key, value); }

// The chapter is set before the early return, so going from chapter 1 level 5 to chapter 2 level 5
// still stores the new chapter. The arguments are not checked against the catalogue, and the
// passed progress stays as it is.
void LevelManager::SetCurrentLevel(int chapterOrder, int levelOrder) {
    SetCurrentChapter(chapterOrder);
    if (levelOrder == currentLevel_) return;
    currentLevel_ = levelOrder;
    StoreInt(KEY_CURRENT_LEVEL, currentLevel_);
    CPlayerPrefs::Save();
}

void LevelManager::SetCurrentChapter(int chapterOrder) {
    if (chapterOrder == currentChapter_) return;
    currentChapter_ = chapterOrder;
    StoreInt(KEY_CURRENT_CHAPTER, currentChapter_);
    CPlayerPrefs::Save();
}

void LevelManager::Win() { RecordWin(true); }

void LevelManager::WinWithoutReward() { RecordWin(false); }

// Moves the passed mark, then the current position, then stores both. In a chapter 2 of ten levels
// with chapter 1 finished, winning level 5 gives passed level 5 and current level 6. Winning level
// 10 gives passed chapter 2, passed level 0 and current chapter 3, level 1.
void LevelManager::RecordWin(bool reserveReward) {
    // Only a win in the first unfinished chapter, beyond the furthest level passed there, counts
    // as new progress. Replaying an earlier chapter or level leaves the mark alone.
    if (currentChapter_ == passedChapter_ + 1 && passedLevel_ < currentLevel_) {
        passedLevel_ = currentLevel_;
        // Same scale as in the constructor: level 4 of chapter 3 gives 4 + 30 - 10 = 24.
        PlatformUtils::RecordMaxPassedLevel(currentLevel_ + currentChapter_ * 10 - 10);
    }
    auto chapter = GetCurrentChapter();
    const int length = chapter ? static_cast<int>(chapter->LevelList.size()) : 0;
    if (currentLevel_ < length) {
        currentLevel_ += 1;
    } else {
        // The chapter's last level, or a level past its end: the chapter is done either way
        // (a level past the end would otherwise be played, and paid for, forever).
        if (passedChapter_ < currentChapter_) {
            // The passed level counts within the next unfinished chapter, so it restarts at 0 when
            // a chapter is finished.
            passedChapter_ = currentChapter_;
            passedLevel_ = 0;
        }
        currentChapter_ += 1;
        if (currentChapter_ > chapterCount_) {
            // After the last chapter the story starts over at chapter 1. The passed counters keep
            // their values, so the second round is a replay to the test at the top.
            currentChapter_ = 1;
        } else {
            // currentChapter_ has already moved on, so this is the title of the chapter about to
            // start.
            PlatformUtils::RecordNextChapterTitle(GetNextChapterTitle());
        }
        currentLevel_ = 1;
        UserStrategy::RecordLeftClueCount(UserStrategy::GetCurChapterClueCount());
    }
    // The win's coins are reserved in the progress's flush: a crash keeps both or neither.
    if (reserveReward) WalletManager::Instance().StageWinReward(GetDisplayLevel() - 1);
    StoreInt(KEY_CURRENT_LEVEL, currentLevel_);
    StoreInt(KEY_CURRENT_CHAPTER, currentChapter_);
    StoreInt(KEY_PASSED_LEVEL, passedLevel_);
    StoreInt(KEY_PASSED_CHAPTER, passedChapter_);
    CPlayerPrefs::Save();
}

void LevelManager::RecordNewModeLevel(int order) {
    newModeCurrentLevel_ = order;
    StoreInt(KEY_NEW_MODE_CURRENT_LEVEL, order);
    CPlayerPrefs::Save();
}

// This can be the call that reads the whole quiz list and loads the prefab of each entry checked,
// so it may take much longer than a map lookup.
std::shared_ptr<const NewModeLevelInfo> LevelManager::GetNewModeLevelInfo(int order) const {
    const auto& levels = NewModeLevels();
    auto it = levels.find(order);
    return it != levels.end() ? it->second : nullptr;
}

NewModeGameLevel LevelManager::GetNewModeLevel(std::shared_ptr<const NewModeLevelInfo> levelInfo) const {
    return NewModeGameLevel::LoadLevel(std::move(levelInfo));
}

std::shared_ptr<NewModeGameSession> LevelManager::CreateNewModeSession(
    std::shared_ptr<const NewModeLevelInfo> levelInfo) const {
    return std::make_shared<NewModeGameSession>(NewModeGameLevel::LoadLevel(std::move(levelInfo)));
}

// Returns an empty string for a playable entry, otherwise a phrase that ReadNewModeLevels appends
// to the entry's name. Each test relies on the one before: the resource must exist before it is
// loaded, and the area must be of the right type before its answers are counted.
std::string LevelManager::CheckNewModeLevel(const NewModeLevelInfo& info) const {
    if (info.GameType == LevelGameType::Unknown) return "its \"type\" is none of 1 (memory), 2 (selection), 3 (find)";
    const std::string path = NewModeLevelInfo::LevelPath(info.Id);
    auto& resources = engine_.Get<engine::Resources>();
    if (!resources.Exists(path)) return fmt::format("its level resource {}.json is missing", path);
    engine::GameObject* prefab = resources.LoadPrefab(path);
    LevelArea* area = prefab ? prefab->GetComponent<LevelArea>() : nullptr;
    if (!area) return fmt::format("its level resource {}.json has no play area on its root", path);
    if (area->AreaType() != info.GameType)
        return fmt::format("its level resource {}.json holds a {} area, not a {} one", path,
                           NewModeLevelInfo::TypeName(area->AreaType()), NewModeLevelInfo::TypeName(info.GameType));
    // A find level has no answer number to check; it needs at least one region.
    if (info.GameType == LevelGameType::FindSomething) {
        if (area->choices.empty()) return fmt::format("its level resource {}.json has no region to find", path);
        return {};
    }
    const int count = area->AnswerCount();
    // Answers are 1-based: with three options, 1 to 3 pass and 0 or 4 is reported.
    if (info.Answer < 1 || info.Answer > count)
        return fmt::format("its \"answer\" {} is outside its {} {}", info.Answer, count,
                           info.GameType == LevelGameType::OnePicSelection ? "options" : "regions");
    return {};
}

// Drops the old list and notes the keyword as it is now. A set optional marks the list as unread,
// even when the keyword in it is empty.
void LevelManager::LoadNewModeLevelConfig() {
    newModeLevelInfos_.clear();
    newModeLoadErrors_.clear();
    newModePendingKeyword_ = AppStartBridge::ReferKeyword();
}

const std::map<int, std::shared_ptr<NewModeLevelInfo>>& LevelManager::NewModeLevels() const {
    if (newModePendingKeyword_) {
        const std::string keyword = std::move(*newModePendingKeyword_);
        // The mark is cleared before reading, so a list that fails to load is not read again at
        // each call. It stays empty until LoadNewModeLevelConfig is called again.
        newModePendingKeyword_.reset();
        ReadNewModeLevels(keyword);
    }
    return newModeLevelInfos_;
}

// Fills the map in file order, leaving out bad entries, then brings the level with the keyword to
// order 1.
void LevelManager::ReadNewModeLevels(const std::string& keyword) const {
    auto& resources = engine_.Get<engine::Resources>();
    json levels;
    try {
        // The array is kept in a value of its own because the document returned by Read is a
        // temporary that ends with this statement.
        levels = ArrayMember(catalogue_json::Read(resources, "newmode_levels"), "levels", "newmode_levels.json");
    } catch (const CatalogueError& e) {
        newModeLoadErrors_.push_back(e.what());
        engine::log::Error("the quiz list cannot be loaded: {}", e.what());
        return;
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        // The order is the position in the file and gaps are not closed: if entry 2 is left out,
        // the orders are 1, 3, 4 and so on.
        const int order = static_cast<int>(i) + 1;
        std::string problem;
        auto info = std::make_shared<NewModeLevelInfo>();
        try {
            *info = NewModeLevelInfo::Parse(levels[i]);
            problem = CheckNewModeLevel(*info);
        } catch (const std::invalid_argument& e) {
            problem = e.what();
        }
        if (!problem.empty()) {
            // The order stays empty: the chapter it follows goes on to the story instead.
            newModeLoadErrors_.push_back(fmt::format("newmode_levels.json: level entry {} (id {}): {}; left out", order,
                                                     levels[i].is_object() ? levels[i].value("id", json()).dump() : "?",
                                                     problem));
            engine::log::Error("{}", newModeLoadErrors_.back());
            continue;
        }
        info->Order = order;
        newModeLevelInfos_[order] = std::move(info);
    }
    if (keyword.empty() || newModeLevelInfos_.empty()) return;
    int found = 0;
    for (const auto& [order, info] : newModeLevelInfos_) {
        if (info->KeyWord != keyword) continue;
        // The map runs in ascending order, so a match at order 1 ends the search with nothing to
        // move. Otherwise the last match wins: of 3 and 6, it is 6.
        if (order == 1) return;
        found = order;
    }
    auto first = newModeLevelInfos_.find(1);
    if (found < 2 || first == newModeLevelInfos_.end()) {
        if (found >= 2) {
            // Order 1 was left out: the keyword level takes its empty place.
            newModeLevelInfos_[1] = newModeLevelInfos_[found];
            newModeLevelInfos_.erase(found);
            newModeLevelInfos_[1]->Order = 1;
        }
        return;
    }
    // Only the pointers change places, so both Order fields must be rewritten to match their new
    // keys. With the keyword at order 3, levels 1 and 3 trade places and the others stay.
    std::swap(first->second, newModeLevelInfos_[found]);
    first->second->Order = 1;
    newModeLevelInfos_[found]->Order = found;
}

// Relies on the keys running from 1 to chapterCount_ without gaps, as Number assigns them. With
// eight chapters, 12 gives chapter 8 and 0 gives chapter 1.
std::shared_ptr<const ChapterInfo> LevelManager::GetChapter(int chapter) const {
    if (chapterInfos_.empty()) return nullptr;
    if (chapter > chapterCount_) chapter = chapterCount_;
    auto it = chapterInfos_.find(chapter);
    // Below 1 is no chapter of the catalogue; the first one is the nearest.
    return it != chapterInfos_.end() ? it->second : chapterInfos_.begin()->second;
}

// A position below 1 also gives the last level, unlike GetChapter, which falls back to the first
// chapter. Null means the chapter has no levels.
std::shared_ptr<const LevelInfo> LevelManager::GetLevelInfo(const ChapterInfo& chapterInfo, int levelOrder) {
    const auto& list = chapterInfo.LevelList;
    if (list.empty()) return nullptr;
    if (levelOrder < 1 || levelOrder > static_cast<int>(list.size())) return list.back();
    return list[static_cast<size_t>(levelOrder - 1)];
}

std::shared_ptr<const LevelInfo> LevelManager::GetCurrentLevelInfo() const {
    auto chapter = GetCurrentChapter();
    return chapter ? GetLevelInfo(*chapter, currentLevel_) : nullptr;
}

// Looks the number up directly instead of through GetChapter, so a chapter past the catalogue's
// end gives an empty title, not the last chapter's.
std::string LevelManager::GetNextChapterTitle() const {
    auto it = chapterInfos_.find(currentChapter_);
    return it != chapterInfos_.end() ? it->second->Title : std::string();
}

std::shared_ptr<const LevelInfo> LevelManager::FindLevel(int id) const {
    auto it = levelInfos_.find(id);
    return it != levelInfos_.end() ? it->second : nullptr;
}

GameLevel LevelManager::GetLevel(const ChapterInfo& chapterInfo, const LevelInfo& levelInfo) const {
    return GameLevel::LoadLevel(chapterInfo, levelInfo);
}

std::shared_ptr<GameSession> LevelManager::CreateSession(const ChapterInfo& chapterInfo,
                                                         const LevelInfo& levelInfo) const {
    return std::make_shared<GameSession>(GameLevel::LoadLevel(chapterInfo, levelInfo));
}

// Reads all three documents before anything is parsed. A CatalogueError raised here ends in the
// catch of BuildChapters.
LevelManager::Sources LevelManager::ReadSources() const {
    auto& resources = engine_.Get<engine::Resources>();
    Sources s;
    s.authors = catalogue_json::Read(resources, "authors");
    s.levels = catalogue_json::Read(resources, "levels");
    s.chapters = catalogue_json::Read(resources, "chapters");
    return s;
}

// Credits are read first so that each level can be linked to its own while it is made.
// ParseChapterInfo looks levels up in the map filled here, so this has to run before it.
void LevelManager::ParseLevels(const Sources& sources) {
    std::map<int, std::shared_ptr<const AuthorInfo>> authors;
    if (!sources.authors.is_array()) throw CatalogueError("authors.json: expected an array of credits");
    for (size_t i = 0; i < sources.authors.size(); ++i) {
        const json& node = sources.authors[i];
        const std::string where = fmt::format("authors.json: credit {}", i + 1);
        if (!node.is_object()) throw CatalogueError(where + ": expected an object");
        auto author = std::make_shared<AuthorInfo>();
        author->LevelId = IntMember(node, "level", where);
        author->Author = TextMember(node, "author");
        author->Url = TextMember(node, "url");
        // std::move is only a cast, so the key is still read from a valid pointer before the
        // assignment empties it. A second credit for the same level replaces the first.
        authors[author->LevelId] = std::move(author);
    }
    const json& levels = ArrayMember(sources.levels, "levels", "levels.json");
    for (size_t i = 0; i < levels.size(); ++i) {
        const json& node = levels[i];
        const std::string where = fmt::format("levels.json: level entry {}", i + 1);
        if (!node.is_object()) throw CatalogueError(where + ": expected an object");
        auto level = std::make_shared<LevelInfo>();
        level->Id = IntMember(node, "id", where);
        for (const json& clue : ArrayMember(node, "clues", where)) {
            if (!clue.is_object()) throw CatalogueError(where + ": a clue must be an object");
            level->Clues.push_back({IntMember(clue, "order", where + " clue"), TextMember(clue, "key")});
        }
        // A level without a credit keeps a null Author, and a credit for an unknown level is
        // dropped without an error.
        if (auto a = authors.find(level->Id); a != authors.end()) level->Author = a->second;
        levelInfos_[level->Id] = std::move(level);
    }
    // Counts distinct ids, not entries: a repeated id replaces the earlier record, so 100 entries
    // with one id used twice give 99.
    levelCount_ = static_cast<int>(levelInfos_.size());
}

// Builds one chapter whose list shares the records in levelInfos_ instead of copying them. The
// chapter's Id stays unset until Number runs, because its place is not known yet.
std::shared_ptr<ChapterInfo> LevelManager::ParseChapterInfo(const json& node, const std::string& where) const {
    if (!node.is_object()) throw CatalogueError(where + ": expected an object");
    auto chapter = std::make_shared<ChapterInfo>();
    chapter->Title = TextMember(node, "title");
    chapter->EndChoice = TextMember(node, "endChoice");
    chapter->Keyword = TextMember(node, "keyword");
    chapter->Mission = TextMember(node, "mission");
    chapter->Culprit = TextMember(node, "culprit");
    auto& resources = engine_.Get<engine::Resources>();
    const json& ids = ArrayMember(node, "levels", where);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!ids[i].is_number_integer()) throw CatalogueError(where + ": level ids must be integers");
        const int id = ids[i].get<int>();
        auto it = levelInfos_.find(id);
        if (it == levelInfos_.end())
            throw CatalogueError(
                fmt::format("{} '{}' names level {}, which levels.json does not list", where, chapter->Title, id));
        // Checked while the catalogue is built, so a missing template is reported at load and not
        // when a player reaches the level.
        if (!resources.Exists(GameLevel::TemplatePath(id)))
            throw CatalogueError(fmt::format("{} '{}' names level {}, whose template {}.json is missing", where,
                                             chapter->Title, id, GameLevel::TemplatePath(id)));
        // Written into the shared record, so FindLevel shows this position too. Levels of keyword
        // chapters that are not parsed keep 0 unless another chapter lists them.
        it->second->Order = static_cast<int>(i) + 1;
        chapter->LevelList.push_back(it->second);
    }
    return chapter;
}

// Gives the chapters their final numbers, 1 to n in list order. It does not clear the map, so
// BuildChapters has to do that first.
void LevelManager::Number(std::vector<std::shared_ptr<ChapterInfo>>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->Id = static_cast<int>(i) + 1;
        chapterInfos_[list[i]->Id] = list[i];
    }
    chapterCount_ = static_cast<int>(list.size());
}

void LevelManager::LoadLevelConfig() { Build(false); }

void LevelManager::LoadLevelConfig135() { Build(true); }

void LevelManager::Build(bool allKeywordChapters) {
    BuildChapters(allKeywordChapters);
    // A rebuild can put another chapter at the player's place (a keyword chapter moved in
    // front, the keyword chapters unlocked), so the stored progress is checked against the
    // chapters as they are now, not only against those read at start.
    CheckStoredProgress();
}

// Resets the story catalogue and builds one of three layouts: all keyword chapters interleaved
// with the normal ones, normal chapters only for the new-mode referral, or matching keyword
// chapters followed by the normal ones.
void LevelManager::BuildChapters(bool allKeywordChapters) {
    chapterInfos_.clear();
    levelInfos_.clear();
    chapterCount_ = levelCount_ = keywordChapterCount_ = 0;
    loadError_.clear();
    const std::string keyword = AppStartBridge::ReferKeyword();
    const bool referNewMode = !allKeywordChapters && UserStrategy::IsReferNewMode();
    // Only the layout that picks chapters by keyword has a use for a late one. The other two
    // ignore it or already hold every keyword chapter.
    if (!allKeywordChapters && !referNewMode) SubscribeKeywordUpdates();
    try {
        Sources sources = ReadSources();
        ParseLevels(sources);
        const json& keywordChapters = ArrayMember(sources.chapters, "keyword_chapters", "chapters.json");
        const json& normalChapters = ArrayMember(sources.chapters, "chapters", "chapters.json");
        std::vector<std::shared_ptr<ChapterInfo>> list;
        if (allKeywordChapters) {
            std::vector<std::shared_ptr<ChapterInfo>> k;
            for (size_t i = 0; i < keywordChapters.size(); ++i)
                k.push_back(
                    ParseChapterInfo(keywordChapters[i], fmt::format("chapters.json: keyword chapter {}", i + 1)));
            keywordChapterCount_ = static_cast<int>(k.size());
            if (!keyword.empty()) {
                auto match = std::find_if(k.begin(), k.end(), [&](const auto& c) { return c->Keyword == keyword; });
                // Brings the matching chapter to the front and keeps the order of the rest: A B C
                // D with a match at C becomes C A B D.
                if (match != k.end() && match != k.begin()) std::rotate(k.begin(), match, match + 1);
            }
            for (size_t i = 0; i < normalChapters.size(); ++i)
                list.push_back(ParseChapterInfo(normalChapters[i], fmt::format("chapters.json: chapter {}", i + 1)));
            for (size_t n = 0; n < k.size(); ++n) {
                // The first two keyword chapters lead, and each later one follows one more normal
                // chapter. For n = 0 to 3 the positions are 0, 1, 3 and 5, which gives K0 K1 N1 K2
                // N2 K3 N3. Earlier insertions have already shifted the list, so the positions
                // count in the growing list.
                const size_t position = n < 2 ? n : 2 * n - 1;
                if (position >= list.size()) {
                    // The normal chapters have run out, so the remaining keyword chapters line up
                    // at the end.
                    list.push_back(k[n]);
                } else {
                    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), k[n]);
                }
            }
            Number(list);
            return;
        }
        if (!referNewMode) {
            for (size_t i = 0; i < keywordChapters.size(); ++i) {
                const json& node = keywordChapters[i];
                // An empty referral keyword matches nothing, not even a chapter whose own keyword
                // is empty. Entries that do not match are skipped unparsed, so errors in them do
                // not fail this layout.
                if (!node.is_object() || TextMember(node, "keyword") != keyword || keyword.empty()) continue;
                list.push_back(ParseChapterInfo(node, fmt::format("chapters.json: keyword chapter {}", i + 1)));
            }
            keywordChapterCount_ = static_cast<int>(list.size());
        }
        for (size_t i = 0; i < normalChapters.size(); ++i)
            list.push_back(ParseChapterInfo(normalChapters[i], fmt::format("chapters.json: chapter {}", i + 1)));
        Number(list);
        if (referNewMode) return;
        needSwapChapter_ = CPlayerPrefs::GetInt(KEY_NEED_SWAP_CHAPTER, 0);
        // Puts a keyword chapter that arrived late in second place: K N1 N2 becomes N1 K N2, and a
        // player already in N1 stays there. It runs after Number because the keys and Ids of both
        // chapters have to change together.
        if (needSwapChapter_ == 1 && chapterCount_ >= 2) {
            std::swap(chapterInfos_[1], chapterInfos_[2]);
            chapterInfos_[1]->Id = 1;
            chapterInfos_[2]->Id = 2;
        }
    } catch (const CatalogueError& e) {
        // Drops whatever was built before the error, so no half catalogue is played. With no
        // chapters, CheckStoredProgress returns early and the stored progress survives the broken
        // data.
        chapterInfos_.clear();
        levelInfos_.clear();
        chapterCount_ = levelCount_ = keywordChapterCount_ = 0;
        // Set before logging, because LoadErrorMessage builds its text from it.
        loadError_ = e.what();
        engine::log::Error("{}", LoadErrorMessage());
    }
}

// The flag keeps a single registration however often the catalogue is rebuilt, and tells the
// destructor whether there is one to remove.
void LevelManager::SubscribeKeywordUpdates() {
    if (subscribed_) return;
    subscribed_ = true;
    AppStartBridge::Instance().AddKeywordUpdateListener(this,
                                                        [this](const std::string& k) { OnReferKeywordUpdate(k); });
}

void LevelManager::UnsubscribeKeywordUpdates() {
    if (!subscribed_) return;
    subscribed_ = false;
    AppStartBridge::Instance().RemoveKeywordUpdateListener(this);
}

// The argument only decides whether a rebuild is needed; BuildChapters asks the bridge for the
// keyword itself. The rebuild subscribes again if the layout still depends on the keyword.
void LevelManager::AdjustKeywordChapter(const std::string& keyword) {
    auto first = GetChapter(1);
    if (first && first->Keyword == keyword) return;
    UnsubscribeKeywordUpdates();
    LoadLevelConfig();
}

// What happens depends on how far the player is. With nothing played, the keyword chapter may
// become chapter 1. With chapter 1 under way, say at level 4, that chapter stays and the keyword
// chapter comes second. Once the player is past chapter 1 the keyword changes nothing, as a new
// order would move the chapters under the stored progress.
void LevelManager::OnReferKeywordUpdate(const std::string& keyword) {
    if (keyword.empty()) return;
    const bool untouched = !UserStrategy::Run().HasEnteredLevel && currentChapter_ == 1 && currentLevel_ == 1 &&
                           passedChapter_ == 0 && passedLevel_ == 0;
    if (untouched) {
        AdjustKeywordChapter(AppStartBridge::ReferKeyword());
        return;
    }
    if (currentChapter_ > 1 || passedChapter_ > 0) return;
    // Stored before the rebuild because BuildChapters reads this key, and flushed so that later
    // starts apply the same swap.
    StoreInt(KEY_NEED_SWAP_CHAPTER, 1);
    CPlayerPrefs::Save();
    UnsubscribeKeywordUpdates();
    LoadLevelConfig();
}

}  // namespace game
