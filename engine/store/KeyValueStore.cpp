#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

#include <sys/statvfs.h>
#include <unistd.h>

namespace engine {

namespace {

// Stored next to each value so that a float NaN (which SQLite keeps as NULL) and
// strings that look like numbers come back with the type they were written with.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

// Why opening failed: damage means the file is not a store of ours and is moved aside;
// anything else (no space, no permission, a path too long, locked) leaves it alone.
enum class OpenFailure { None, Damaged, Unavailable };

// Only these say the file itself is not a database of ours; I/O, permission, path and
// space errors say nothing about its contents.
bool IsDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT: return true;
        default: return false;
    }
}

// The player's words for why the file cannot be used.
std::string Describe(int code, int sysErrno, const std::string& detail) {
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL || sysErrno == ENOSPC || sysErrno == EDQUOT) return "the device is full";
    if (sysErrno == EFBIG) return "the save file has reached the largest size allowed";
    if (primary == SQLITE_READONLY || sysErrno == EROFS || sysErrno == EACCES || sysErrno == EPERM)
        return "the save file or its folder cannot be written";
    if (sysErrno == ENAMETOOLONG) return "the data folder's path is too long";
    if (primary == SQLITE_IOERR) return "the save file could not be written (" + detail + ")";
    return detail.empty() ? sqlite3_errstr(code) : detail;
}

// The folder's own state, when SQLite's error does not say it (it reports a read-only
// folder as a file it cannot open, and a short write without its cause).
std::string ProbeFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) return "the save file or its folder cannot be written";
        if (disk.f_bavail == 0) return "the device is full";
    }
    if (::access(folder.c_str(), W_OK) != 0) return "the save file or its folder cannot be written";
    return {};
}

// Why the file cannot be used: SQLite's code where it is telling, the folder's state otherwise.
std::string Explain(const std::filesystem::path& file, int code, int sysErrno, const std::string& detail) {
    const int primary = code & 0xff;
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) {
        if (std::string folder = ProbeFolder(file); !folder.empty()) return folder;
    }
    return Describe(code, sysErrno, detail);
}

// "file:" URI of a path, for the flags only a URI can carry.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri;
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
    std::unordered_map<std::string, Value> values;
    // Changes since the last successful flush: a value to write, or none to delete.
    std::unordered_map<std::string, std::optional<Value>> pending;
    bool pendingDeleteAll = false;
    bool flushFailureLogged = false;
    std::string lastError;
    int lastCode = SQLITE_OK;
    int lastErrno = 0;
    // Saving state: the last flush failed; why, for the player; whether the values here
    // are the file's (so a later open may write over it); whether opening is worth retrying.
    bool flushFailed = false;
    std::string problem;
    bool valuesAreTheFiles = true;
    bool retryOpen = true;
    std::filesystem::path movedAside;
    uint64_t saved = 0;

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

    void Remember(int rc) {
        lastCode = db ? sqlite3_extended_errcode(db) : rc;
        if (lastCode == SQLITE_OK) lastCode = rc;
        lastErrno = db ? sqlite3_system_errno(db) : 0;
        lastError = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }

    OpenFailure Fail(int rc) {
        Remember(rc);
        return IsDamage(rc) ? OpenFailure::Damaged : OpenFailure::Unavailable;
    }

    // Opens the file for writing and checks it; with `load`, reads every row. On failure
    // the connection is closed and, when loading, the values are cleared.
    OpenFailure Open(const std::filesystem::path& file, bool load) {
        OpenFailure result = TryOpen(file, load);
        if (result != OpenFailure::None) {
            Close();
            if (load) values.clear();
        }
        return result;
    }

    // Opens as Open does; on failure removes the log and index files this attempt made
    // (a full disk leaves them behind), which belong to no store.
    OpenFailure OpenTidy(const std::filesystem::path& file, bool load) {
        std::error_code ec;
        bool existed[2];
        const char* suffixes[2] = {"-wal", "-shm"};
        for (int i = 0; i < 2; ++i) existed[i] = std::filesystem::exists(file.string() + suffixes[i], ec);
        OpenFailure result = Open(file, load);
        if (result == OpenFailure::Unavailable) {
            for (int i = 0; i < 2; ++i)
                if (!existed[i]) std::filesystem::remove(file.string() + suffixes[i], ec);
        }
        return result;
    }

    // Reads every row without writing anything, for a file that cannot be opened for
    // writing; true when the values were read (an absent file reads as empty).
    bool ReadOnly(const std::filesystem::path& file) {
        std::error_code ec;
        if (!std::filesystem::exists(file, ec) && !ec) return true;
        const bool logExists = std::filesystem::exists(file.string() + "-wal", ec);
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Without a log beside it the file alone is the truth, even where the shared
            // memory index cannot be made (a read-only folder, a full disk).
            if (attempt == 1 && logExists) break;
            const std::string name = attempt == 0 ? file.string() : FileUri(file.string()) + "?immutable=1";
            const int flags = SQLITE_OPEN_READONLY | (attempt == 0 ? 0 : SQLITE_OPEN_URI);
            values.clear();
            bool ok = sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK;
            if (ok) {
                sqlite3_extended_result_codes(db, 1);
                sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                ok = Load() == OpenFailure::None;
            }
            Close();
            if (ok) return true;
        }
        values.clear();
        return false;
    }

    OpenFailure TryOpen(const std::filesystem::path& file, bool load) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        // Until the file has passed its checks, closing must not fold the log into it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        // The first read of the file happens here: a file that is not a database fails now.
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &raw, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        rc = sqlite3_step(raw);
        std::string mode = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)) : "";
        sqlite3_finalize(raw);
        if (rc != SQLITE_ROW) return Fail(rc);
        if (mode != "wal") log::Warning("Preferences: write-ahead log unavailable (journal mode {})", mode);

        // The log is folded into the file at a bounded size and kept no larger afterwards.
        if (!Exec("PRAGMA synchronous=FULL") ||
            !Exec(("PRAGMA wal_autocheckpoint=" + std::to_string(KeyValueStore::CHECKPOINT_PAGES)).c_str()) ||
            !Exec("PRAGMA journal_size_limit=1048576")) {
            return Fail(sqlite3_errcode(db));
        }

        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &raw, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        std::string verdict;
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

        if (OpenFailure f = CheckTable(); f != OpenFailure::None) return f;
        if (!Exec("CREATE TABLE IF NOT EXISTS prefs ("
                  "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID")) {
            return Fail(sqlite3_extended_errcode(db));
        }
        if (load) {
            if (OpenFailure f = Load(); f != OpenFailure::None) return f;
        }
        // SQLite quietly opens a file it may not write read-only; every save would then fail.
        if (sqlite3_db_readonly(db, "main") == 1) {
            lastCode = SQLITE_READONLY;
            lastErrno = 0;
            lastError = "the save file cannot be written";
            Close();
            return OpenFailure::Unavailable;
        }

        if ((rc = begin.Prepare(db, "BEGIN IMMEDIATE")) != SQLITE_OK ||
            (rc = commit.Prepare(db, "COMMIT")) != SQLITE_OK || (rc = rollback.Prepare(db, "ROLLBACK")) != SQLITE_OK ||
            (rc = upsert.Prepare(db,
                                 "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                                 "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value")) !=
                SQLITE_OK ||
            (rc = erase.Prepare(db, "DELETE FROM prefs WHERE key = ?1")) != SQLITE_OK ||
            (rc = eraseAll.Prepare(db, "DELETE FROM prefs")) != SQLITE_OK) {
            return Fail(rc);
        }
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return OpenFailure::None;
    }

    // A database with a "prefs" table of another shape is not a store of ours.
    OpenFailure CheckTable() {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs')", -1, &raw, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        std::vector<std::string> columns;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
            columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
        sqlite3_finalize(raw);
        if (rc != SQLITE_DONE) return Fail(rc);
        const std::vector<std::string> ours = {"key", "kind", "value"};
        if (!columns.empty() && columns != ours) {
            lastError = "not a store of ours: its \"prefs\" table has other columns";
            return OpenFailure::Damaged;
        }
        return OpenFailure::None;
    }

    OpenFailure Load() {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &raw, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), sqlite3_column_bytes(raw, 0));
            switch (static_cast<Kind>(sqlite3_column_int(raw, 1))) {
                case Kind::Int: {
                    sqlite3_int64 v = sqlite3_column_int64(raw, 2);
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
                default: log::Warning("Preferences: skipping key '{}' of unknown kind", key); break;
            }
        }
        sqlite3_finalize(raw);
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
            Remember(sqlite3_extended_errcode(db));
            if (!sqlite3_get_autocommit(db)) rollback.Run();
        }
        return ok;
    }
};

KeyValueStore::KeyValueStore(Engine& engine) : KeyValueStore(engine.dataPath() / FILE_NAME) {}

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)), impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    std::error_code ec;
    const bool existed = std::filesystem::exists(file_, ec) || ec;
    auto notSaving = [&](std::string problem, bool valuesAreTheFiles, bool retry) {
        s.problem = std::move(problem);
        s.valuesAreTheFiles = valuesAreTheFiles;
        s.retryOpen = retry;
        s.flushFailed = true;
        log::Error("Preferences: progress cannot be saved to {}: {}{}", file_.string(), s.problem,
                   valuesAreTheFiles ? (retry ? "; retrying" : "") : "; the file is left as it is");
    };

    // SQLite cannot open a longer path at all, nor its log beside it.
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const size_t longest = vfs ? static_cast<size_t>(vfs->mxPathname) - sizeof("-journal") : 500;
    if (std::filesystem::absolute(file_, ec).string().size() > longest) {
        notSaving(fmt::format("the data folder's path is too long ({} characters, at most {} work)",
                              std::filesystem::absolute(file_, ec).string().size(), longest),
                  !existed, false);
        return;
    }
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        notSaving(
            fmt::format("the data folder cannot be made ({})", Describe(SQLITE_CANTOPEN, ec.value(), ec.message())),
            !existed, !existed);
        return;
    }
    // What lay there before the first open: only those go aside, the rest was our attempt.
    std::vector<std::string> found;
    for (const char* suffix : {"", "-wal", "-shm"})
        if (std::filesystem::exists(file_.string() + suffix, ec)) found.push_back(suffix);
    OpenFailure failure = s.OpenTidy(file_, true);
    if (failure == OpenFailure::Damaged && !found.empty() && found.front().empty()) {
        std::filesystem::path aside = file_;
        aside += ".damaged-" + Timestamp();
        for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
            aside = file_;
            aside += ".damaged-" + Timestamp() + "-" + std::to_string(n);
        }
        const std::string why = s.lastError;
        // The file first: if it cannot move, nothing moves and nothing is removed.
        std::filesystem::rename(file_, aside, ec);
        if (ec) {
            notSaving(fmt::format("the save file is damaged ({}) and cannot be moved aside ({})", why, ec.message()),
                      false, false);
            return;
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            if (std::find(found.begin(), found.end(), suffix) == found.end()) {
                // Made by our own attempt just now: they belong to no store.
                std::filesystem::remove(file_.string() + suffix, ec);
                continue;
            }
            std::filesystem::rename(file_.string() + suffix, aside.string() + suffix, ec);
            if (ec) log::Error("Preferences: cannot move {}{} aside: {}", file_.string(), suffix, ec.message());
        }
        s.movedAside = aside;
        log::Warning("Preferences: {} is damaged ({}); kept as {} and starting from defaults", file_.string(), why,
                     aside.string());
        failure = s.Open(file_, true);
    }
    if (failure == OpenFailure::Damaged) {
        notSaving(fmt::format("the save file is damaged ({})", s.lastError), false, false);
    } else if (failure == OpenFailure::Unavailable) {
        const std::string problem = Explain(file_, s.lastCode, s.lastErrno, s.lastError);
        // Read what can be read, so the player keeps their progress on screen while not saving.
        const bool read = s.ReadOnly(file_);
        notSaving(problem, read, read);
    }
}

KeyValueStore::~KeyValueStore() {
    Flush();
    // A clean exit leaves everything in the file itself and an empty log.
    if (impl_->db) sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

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
    if (!s.db && s.retryOpen && s.valuesAreTheFiles) {
        // Checked again, never loaded again: what is in memory is the file plus what is pending.
        if (s.OpenTidy(file_, false) == OpenFailure::None) {
            log::Info("Preferences: {} can be written again", file_.string());
        } else {
            s.problem = Explain(file_, s.lastCode, s.lastErrno, s.lastError);
        }
    }
    bool ok = s.db && s.Commit();
    if (!ok) {
        if (s.db) s.problem = Explain(file_, s.lastCode, s.lastErrno, s.lastError);
        if (!s.flushFailureLogged) {
            log::Error("Preferences: saving to {} failed ({}); kept for the next save", file_.string(),
                       s.problem.empty() ? s.lastError : s.problem);
        }
        s.flushFailureLogged = true;
        s.flushFailed = true;
        return false;
    }
    s.pending.clear();
    s.pendingDeleteAll = false;
    s.flushFailureLogged = false;
    s.flushFailed = false;
    s.problem.clear();
    ++s.saved;
    return true;
}

bool KeyValueStore::Retry() {
    Impl& s = *impl_;
    if (!HasPendingWrites() && !s.db && s.retryOpen && s.valuesAreTheFiles) {
        if (s.OpenTidy(file_, false) == OpenFailure::None) {
            s.flushFailed = false;
            s.problem.clear();
        } else {
            s.problem = Explain(file_, s.lastCode, s.lastErrno, s.lastError);
        }
        return IsSaving();
    }
    Flush();
    return IsSaving();
}

bool KeyValueStore::IsSaving() const { return impl_->db && !impl_->flushFailed; }
const std::string& KeyValueStore::SaveProblem() const { return impl_->problem; }
const std::filesystem::path& KeyValueStore::MovedAside() const { return impl_->movedAside; }
bool KeyValueStore::CanResume() const { return impl_->valuesAreTheFiles && impl_->retryOpen; }
uint64_t KeyValueStore::SavedCount() const { return impl_->saved; }

bool KeyValueStore::HasPendingWrites() const { return impl_->pendingDeleteAll || !impl_->pending.empty(); }

// Returns a copy, so later changes to the store don't show in it.
std::unordered_map<std::string, KeyValueStore::Value> KeyValueStore::Snapshot() const { return impl_->values; }

}  // namespace engine
