#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/core/Engine.h"

namespace engine {

// The persistent key/value store: int, float and string values under string keys.
// Reads and writes go to memory; Flush commits every pending change in one SQLite
// transaction (WAL, synchronous=FULL), so a crash loses at most what was not flushed
// and never corrupts what was. Only a file that is not a store of ours (it fails the
// integrity or the table check) is damaged: it is moved aside, never deleted, and the
// store starts empty. A file that cannot be opened or written (a full disk, a read-only
// folder or file, a path too long) is left exactly as it is: its values are read when
// they can be, nothing is saved until the fault clears, and `IsSaving()` and
// `SaveProblem()` say so for the player. A key read with another type than it holds
// yields that type's zero value. Main thread only.
class KeyValueStore final : public EngineModule {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite3";

    // Opens "<engine data path>/prefs.sqlite3".
    explicit KeyValueStore(Engine& engine);
    // Opens (or creates, with its folder) the given file.
    explicit KeyValueStore(std::filesystem::path file);
    // Flushes what is still pending.
    ~KeyValueStore() override;

    bool HasKey(const std::string& key) const;
    // Removes the key; the removal reaches the file at the next flush.
    void DeleteKey(const std::string& key);
    // Removes every key; keys written afterwards survive the next flush.
    void DeleteAll();

    // The stored value, `defaultValue` when absent, the zero value for another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    // Stores the value in memory, replacing one of any type.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // Commits pending writes; false (logged once) when the disk refused them, which
    // keeps them pending for the next flush. A store that could not be opened for writing
    // tries to open it again first, when the values it holds were read from it.
    bool Flush();
    // Tries to save now (see Flush) even with nothing new pending; true when saving works.
    bool Retry();
    // Whether changes reach the disk: the file is open for writing and the last flush succeeded.
    bool IsSaving() const;
    // Why changes do not reach the disk, in words for the player (empty while saving).
    const std::string& SaveProblem() const;
    // Where a damaged file was moved at start, empty when none was.
    const std::filesystem::path& MovedAside() const;
    // Whether a later open may save: false when the file could not even be read, so the
    // values here are not the player's and must never replace theirs.
    bool CanResume() const;
    // The number of successful flushes, so a caller can tell that saving resumed.
    uint64_t SavedCount() const;
    // Pages of write-ahead log after which it is folded into the file (about 400 KB).
    static constexpr int CHECKPOINT_PAGES = 100;
    // Whether something changed since the last successful flush.
    bool HasPendingWrites() const;
    const std::filesystem::path& file() const { return file_; }

    using Value = std::variant<int, float, std::string>;
    // Every key and value (for the driver's prefs query and tests).
    std::unordered_map<std::string, Value> Snapshot() const;

private:
    struct Impl;
    std::filesystem::path file_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
