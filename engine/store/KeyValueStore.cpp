/*
 * Keeps typed preferences in memory and saves them to an SQLite file. The constructor loads every
 * row into a map that serves all reads; setters and deletes change that map at once and also
 * record the change as pending. Flush writes the pending changes in one transaction and forgets
 * them only when it succeeds, and the destructor flushes one last time. A damaged file is moved
 * aside and replaced by a new one. If no database can be opened, the store still works in memory,
 * but Flush reports failure while changes are pending.
 */
#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Stored next to each value so that a float NaN (which SQLite keeps as NULL) and
// strings that look like numbers come back with the type they were written with.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

// Why opening failed: damage means the file is moved aside, anything else (locked,
// no folder, no memory) leaves it alone and the store runs in memory.
enum class OpenFailure { None, Damaged, Unavailable };

// The low byte holds the primary result code, so extended codes are matched too: SQLITE_IOERR_READ
// is 266, and 266 & 0xff is 10, SQLITE_IOERR. Codes such as SQLITE_BUSY fall to the default and
// leave the file where it is.
bool IsDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a file that is a database but not ours (wrong table shape)
            return true;
        default:
            return false;
    }
}

// UTC without colons, so it can be part of a file name. It resolves only to the second, so the
// constructor still has to check for a name already taken.
std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

// Owns one prepared statement; reset after every use so it never holds a read lock.
class Statement {
public:
    Statement() = default;
    // A copy would finalize the same handle a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Finalize(); }

    int Prepare(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    void Finalize() {
        // Finalizing null does nothing, so after Close the destructor can run this again without
        // harm.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }
    // Runs a statement that returns no rows; true on success.
    bool Run() {
        int rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        // Text is bound by pointer without a copy, so the bindings are dropped before the caller's
        // strings can go away.
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

struct KeyValueStore::Impl {
    sqlite3* db = nullptr;
    Statement begin, commit, rollback, upsert, erase, eraseAll;
    // The current state as callers see it, including changes not yet flushed.
    std::unordered_map<std::string, Value> values;
    // Changes since the last successful flush: a value to write, or none to delete.
    std::unordered_map<std::string, std::optional<Value>> pending;
    // When set, the table is emptied before the entries of pending are applied.
    bool pendingDeleteAll = false;
    // Limits a run of failing flushes to one log line; a successful flush resets it.
    bool flushFailureLogged = false;
    std::string lastError;

    ~Impl() { Close(); }

    void Close() {
        // Statements must be finalized before the connection closes.
        for (Statement* s : {&begin, &commit, &rollback, &upsert, &erase, &eraseAll}) s->Finalize();
        if (db) sqlite3_close_v2(db);
        // A null db is also how Flush recognises that there is nothing to write to.
        db = nullptr;
    }

    bool Exec(const char* sql) {
        char* message = nullptr;
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        if (rc != SQLITE_OK) lastError = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return rc == SQLITE_OK;
    }

    OpenFailure Fail(int rc) {
        // SQLite can leave the handle null when it has no memory for it, and then only the code
        // itself can be turned into text.
        lastError = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return IsDamage(rc) ? OpenFailure::Damaged : OpenFailure::Unavailable;
    }

    // Opens the file, checks it and loads every row; on failure the connection is closed.
    OpenFailure Open(const std::filesystem::path& file) {
        OpenFailure result = TryOpen(file);
        if (result != OpenFailure::None) {
            Close();
            // Load may have read some rows before it failed, and a half-filled map must not pass
            // for the stored preferences.
            values.clear();
        }
        return result;
    }

    OpenFailure TryOpen(const std::filesystem::path& file) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        sqlite3_extended_result_codes(db, 1);
        // Waits up to two seconds for another connection's lock before giving up with SQLITE_BUSY.
        sqlite3_busy_timeout(db, 2000);
        // Until the file has passed its checks, closing must not fold the log into it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        // The first read of the file happens here: a file that is not a database fails now.
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &raw, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        rc = sqlite3_step(raw);
        // Copied into a string because finalizing the statement frees the column text.
        std::string mode = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)) : "";
        sqlite3_finalize(raw);
        if (rc != SQLITE_ROW) return Fail(rc);
        if (mode != "wal") log::Warning("Preferences: write-ahead log unavailable (journal mode {})", mode);

        if (!Exec("PRAGMA synchronous=FULL")) return OpenFailure::Unavailable;

        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &raw, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        std::string verdict;
        // A sound database yields the single row "ok"; otherwise each row names a problem, and
        // they are joined for the log.
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            if (!verdict.empty()) verdict += "; ";
            verdict += reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        }
        sqlite3_finalize(raw);
        if (rc != SQLITE_DONE) return Fail(rc);
        if (verdict != "ok") {
            lastError = "integrity check failed: " + verdict;
            return OpenFailure::Damaged;
        }

        // The value column has no declared type, so integers, floats, text and NULL are kept as
        // bound. An existing prefs table of another shape passes this step and fails when Load
        // prepares its query.
        if (!Exec("CREATE TABLE IF NOT EXISTS prefs ("
                  "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID")) {
            return Fail(sqlite3_errcode(db));
        }
        if (OpenFailure f = Load(); f != OpenFailure::None) return f;

        // Prepared only now because the statements need the table to exist. The chain stops at the
        // first failure, so rc holds that statement's code.
        if ((rc = begin.Prepare(db, "BEGIN IMMEDIATE")) != SQLITE_OK ||
            (rc = commit.Prepare(db, "COMMIT")) != SQLITE_OK ||
            (rc = rollback.Prepare(db, "ROLLBACK")) != SQLITE_OK ||
            (rc = upsert.Prepare(db, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                                     "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value")) !=
                SQLITE_OK ||
            (rc = erase.Prepare(db, "DELETE FROM prefs WHERE key = ?1")) != SQLITE_OK ||
            (rc = eraseAll.Prepare(db, "DELETE FROM prefs")) != SQLITE_OK) {
            return Fail(rc);
        }
        // The file has passed, so closing may fold the log into it again.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return OpenFailure::None;
    }

    OpenFailure Load() {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &raw, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            // The explicit length keeps keys that contain a zero byte whole.
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), sqlite3_column_bytes(raw, 0));
            switch (static_cast<Kind>(sqlite3_column_int(raw, 1))) {
                case Kind::Int: {
                    sqlite3_int64 v = sqlite3_column_int64(raw, 2);
                    // A stored 3000000000 doesn't fit an int and loads as 0 instead of being cut
                    // to some other number.
                    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) v = 0;
                    values[key] = static_cast<int>(v);
                    break;
                }
                case Kind::Float:
                    values[key] = sqlite3_column_type(raw, 2) == SQLITE_NULL
                                      ? std::numeric_limits<float>::quiet_NaN()
                                      : static_cast<float>(sqlite3_column_double(raw, 2));
                    break;
                case Kind::String: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
                    values[key] = text ? std::string(text, sqlite3_column_bytes(raw, 2)) : std::string();
                    break;
                }
                // The row stays in the table; it goes when its key is set again or DeleteAll is
                // flushed.
                default:
                    log::Warning("Preferences: skipping key '{}' of unknown kind", key);
                    break;
            }
        }
        sqlite3_finalize(raw);
        // The loop also ends on a read error, and only SQLITE_DONE proves that every row was seen.
        if (rc != SQLITE_DONE) return Fail(rc);
        return OpenFailure::None;
    }

    // Fills the upsert statement for one entry. SQLITE_OK is 0, so or-ing the codes gives 0 only
    // if every bind succeeded. SQLITE_STATIC means that key and value must stay alive and
    // unchanged until the statement has run; Commit passes references into pending, which it
    // doesn't modify.
    bool Bind(const std::string& key, const Value& value) {
        sqlite3_stmt* s = upsert.get();
        int rc = sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value)) {
            rc |= sqlite3_bind_int(s, 2, static_cast<int>(Kind::Int));
            rc |= sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            rc |= sqlite3_bind_int(s, 2, static_cast<int>(Kind::Float));
            rc |= std::isnan(*f) ? sqlite3_bind_null(s, 3) : sqlite3_bind_double(s, 3, *f);
        } else {
            const auto& text = std::get<std::string>(value);
            rc |= sqlite3_bind_int(s, 2, static_cast<int>(Kind::String));
            rc |= sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        return rc == SQLITE_OK;
    }

    // Writes every pending change inside one transaction; on failure nothing is applied.
    bool Commit() {
        // BEGIN IMMEDIATE takes the write lock up front, so contention shows before any change.
        // Emptying the table comes before the entries: after DeleteAll and SetInt("a", 1), the
        // table ends up with just that row.
        bool ok = begin.Run() && (!pendingDeleteAll || eraseAll.Run());
        for (auto it = pending.begin(); ok && it != pending.end(); ++it) {
            if (it->second) {
                ok = Bind(it->first, *it->second) && upsert.Run();
            } else {
                ok = sqlite3_bind_text(erase.get(), 1, it->first.data(), static_cast<int>(it->first.size()),
                                       SQLITE_STATIC) == SQLITE_OK &&
                     erase.Run();
            }
        }
        if (ok) ok = commit.Run();
        if (!ok) {
            // Read before the rollback, which would replace the connection's error message.
            lastError = sqlite3_errmsg(db);
            // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself; a
            // ROLLBACK would then fail for lack of a transaction.
            if (!sqlite3_get_autocommit(db)) rollback.Run();
        }
        return ok;
    }
};

KeyValueStore::KeyValueStore(Engine& engine) : KeyValueStore(engine.dataPath() / FILE_NAME) {}

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)), impl_(std::make_unique<Impl>()) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        log::Error("Preferences: cannot create the data folder {}: {}; they will not be saved",
                   file_.parent_path().string(), ec.message());
        // The database stays closed, so values live in memory only.
        return;
    }
    // What lay there before the first open: only those go aside, the rest was our attempt.
    std::vector<std::string> found;
    for (const char* suffix : {"", "-wal", "-shm"})
        if (std::filesystem::exists(file_.string() + suffix, ec)) found.push_back(suffix);
    OpenFailure failure = impl_->Open(file_);
    // The main file is looked up first, so it is at the front if it existed. Without it there is
    // nothing of the user's to keep under another name.
    if (failure == OpenFailure::Damaged && !found.empty() && found.front().empty()) {
        std::filesystem::path aside = file_;
        aside += ".damaged-" + Timestamp();
        // A name taken within the same second gets "-2", then "-3" and so on.
        for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
            aside = file_;
            aside += ".damaged-" + Timestamp() + "-" + std::to_string(n);
        }
        log::Warning("Preferences: {} is damaged ({}); moved to {} and starting from defaults", file_.string(),
                     impl_->lastError, aside.string());
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::path from = file_.string() + suffix;
            if (std::find(found.begin(), found.end(), suffix) == found.end()) {
                // This one came from the failed open; left in place, it could be taken for the log
                // of the new database.
                std::filesystem::remove(from, ec);
                continue;
            }
            std::filesystem::rename(from, aside.string() + suffix, ec);
            if (ec) {
                log::Error("Preferences: cannot move {} aside: {}", from.string(), ec.message());
                // If it can't be moved, deletion is tried so that the second open doesn't meet the
                // same file.
                std::filesystem::remove(from, ec);
            }
        }
        failure = impl_->Open(file_);
    }
    if (failure != OpenFailure::None) {
        log::Error("Preferences: cannot open {} ({}); they will not be saved", file_.string(), impl_->lastError);
    }
}

// Saves what is still pending; a failure here can only be logged.
KeyValueStore::~KeyValueStore() { Flush(); }

bool KeyValueStore::HasKey(const std::string& key) const { return impl_->values.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) {
    if (impl_->values.erase(key) == 0) return;  // absent in memory means absent once flushed
    // After a DeleteAll, a key found in memory was set later, so dropping its pending write is
    // enough.
    if (impl_->pendingDeleteAll) {
        impl_->pending.erase(key);  // the table is emptied first anyway
    } else {
        impl_->pending[key] = std::nullopt;
    }
}

void KeyValueStore::DeleteAll() {
    impl_->values.clear();
    // Earlier changes are overtaken by the emptied table and must not be replayed after it.
    impl_->pending.clear();
    impl_->pendingDeleteAll = true;
}

namespace {
// The default covers only a missing key. A value of another type gives T{}: GetInt on a key set to
// the float 2.5 returns 0, whatever the default.
template <class T>
T Read(const std::unordered_map<std::string, KeyValueStore::Value>& values, const std::string& key, T defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return T{};
}
}  // namespace

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    return Read<int>(impl_->values, key, defaultValue);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read<float>(impl_->values, key, defaultValue);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read<std::string>(impl_->values, key, defaultValue);
}

// Like the other setters, updates both maps together so that reads and the next flush agree.
// Setting a key five times before a flush costs one row, as the last value replaces the others.
void KeyValueStore::SetInt(const std::string& key, int value) {
    impl_->values[key] = value;
    impl_->pending[key] = Value(value);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    impl_->values[key] = value;
    impl_->pending[key] = Value(value);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    impl_->values[key] = value;
    impl_->pending[key] = Value(value);
}

bool KeyValueStore::Flush() {
    Impl& s = *impl_;
    if (!HasPendingWrites()) return true;
    // With no open database this is false without a commit attempt.
    bool ok = s.db && s.Commit();
    if (!ok) {
        if (!s.flushFailureLogged && s.db) {
            log::Error("Preferences: saving to {} failed ({}); kept for the next save", file_.string(), s.lastError);
        } else if (!s.flushFailureLogged) {
            log::Error("Preferences: not saved, {} could not be opened", file_.string());
        }
        s.flushFailureLogged = true;
        return false;
    }
    // Reached only after the commit; on failure everything stays pending and the next call tries
    // the whole set again.
    s.pending.clear();
    s.pendingDeleteAll = false;
    s.flushFailureLogged = false;
    return true;
}

bool KeyValueStore::HasPendingWrites() const { return impl_->pendingDeleteAll || !impl_->pending.empty(); }

// Returns a copy, so later changes to the store don't show in it.
std::unordered_map<std::string, KeyValueStore::Value> KeyValueStore::Snapshot() const { return impl_->values; }

}  // namespace engine
