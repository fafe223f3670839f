#pragma once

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
// and never corrupts what was. A damaged database file is moved aside and the store
// starts empty, logging why. A key read with another type than it holds yields that
// type's zero value. Main thread only.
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
    // keeps them pending for the next flush.
    bool Flush();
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
