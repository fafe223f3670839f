/*
 * Checks that the SQLite-backed key-value store keeps typed values across reopening and copes with
 * damaged files, refused writes and killed processes. Sets and deletes show in memory at once, and
 * Flush makes them durable. Many tests therefore write through one store, close it by ending its
 * scope, and open a second one on the same file to see what arrived. The faults are real ones:
 * file bytes are replaced while the store is closed, the process's file size limit is set to zero,
 * or a forked child is killed with SIGKILL.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <limits>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using casebook::test::LogCapture;
using casebook::test::ReadFile;
using casebook::test::TempDir;
using casebook::test::WriteFile;

namespace {

// The prefix also matches the -wal and -shm companions of a moved database. Directory order is
// unspecified, so a caller expecting several files has to sort them.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-")) found.push_back(entry.path());
    return found;
}

TEST(KeyValueStore, ValuesSurviveReopeningWithTheirTypes) {
    TempDir dir;
    // The explicit length keeps all three bytes; built from the literal alone, the string would
    // stop at the zero and hold just "a".
    const std::string nul("a\0b", 3);
    // Pasted into SQL text, this key would end its quoted literal and start a new statement. It
    // has to come back as ordinary data.
    const std::string hostileKey = "x'); DROP TABLE prefs; --";
    {
        KeyValueStore store(dir / "prefs.sqlite3");
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("negzero", -0.0f);
        store.SetFloat("inf", std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a real number into NULL, so this value needs a round trip of
        // its own.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("empty", "");
        store.SetString("digits", "12");  // must stay text, not become a number
        store.SetString("nul", nul);
        store.SetString(hostileKey, "kept");
        store.SetString("unicode", "caf\xC3\xA9 \xE2\x9C\x93");
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.HasPendingWrites());
    }
    KeyValueStore store(dir / "prefs.sqlite3");
    // The defaults passed here differ from the stored values, so a lost key cannot pass for a kept
    // one.
    EXPECT_EQ(store.GetInt("min", 5), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max", 5), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("tenth", 5), 0.1f);
    // -0.0f compares equal to 0.0f, so only the sign bit shows that it survived. NaN likewise
    // needs isnan, as it is not equal to itself.
    EXPECT_TRUE(std::signbit(store.GetFloat("negzero", 5)));
    EXPECT_EQ(store.GetFloat("inf", 5), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 5)));
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("digits"), "12");
    // The text "12" is not parsed: another type gives the zero value, neither 12 nor the default
    // 7.
    EXPECT_EQ(store.GetInt("digits", 7), 0);
    EXPECT_EQ(store.GetString("nul"), nul);
    EXPECT_EQ(store.GetString(hostileKey), "kept");
    EXPECT_EQ(store.GetString("unicode"), "caf\xC3\xA9 \xE2\x9C\x93");
    EXPECT_EQ(store.Snapshot().size(), 11u);
}

// The default is only for keys that do not exist. A key holding another type gives 0, 0.0 or an
// empty string, and nothing is converted even between numbers: the int 42 reads as 0.0f.
TEST(KeyValueStore, AbsentKeysGiveTheDefaultAndMismatchedTypesTheZeroValue) {
    TempDir dir;
    KeyValueStore store(dir / "prefs.sqlite3");
    store.SetInt("i", 42);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("absent", 9), 9);
    EXPECT_EQ(store.GetFloat("absent", 9.5f), 9.5f);
    EXPECT_EQ(store.GetString("absent", "d"), "d");
    EXPECT_EQ(store.GetString("i", "d"), "");
    EXPECT_EQ(store.GetFloat("i", 9.5f), 0.0f);
    EXPECT_EQ(store.GetInt("f", 9), 0);
    EXPECT_EQ(store.GetString("f", "d"), "");
    EXPECT_EQ(store.GetInt("s", 9), 0);
    EXPECT_EQ(store.GetFloat("s", 9.5f), 0.0f);
    // Rewriting a key with another type replaces it.
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetInt("i", 9), 0);
    EXPECT_EQ(store.GetString("i"), "now text");
}

TEST(KeyValueStore, DeletesAndDeleteAllReachTheFileInOrder) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    {
        KeyValueStore store(file);
        // Flushed first, so that the deletes below have to remove rows already in the file and not
        // just pending writes.
        for (const char* k : {"a", "b", "c", "d"}) store.SetInt(k, 1);
        ASSERT_TRUE(store.Flush());
        store.DeleteKey("a");
        store.SetInt("b", 2);
        store.DeleteKey("b");    // written then deleted before the flush
        store.DeleteKey("zzz");  // never present: no pending write
        ASSERT_TRUE(store.Flush());
    }
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetInt("c"), 1);
        // Takes effect in memory at once but reaches the file with the next flush, in its place
        // among the later writes.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("c"));
        EXPECT_TRUE(store.HasPendingWrites());
        store.SetInt("d", 5);  // written after delete-all: survives it
        store.SetInt("e", 6);
        store.DeleteKey("e");
        ASSERT_TRUE(store.Flush());
    }
    KeyValueStore store(file);
    // Only "d" is left, with its new value: "c" went with the delete-all, and "e" was written
    // after it but deleted again.
    auto all = store.Snapshot();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(std::get<int>(all.at("d")), 5);
}

TEST(KeyValueStore, PendingWritesAreTrackedUntilFlushed) {
    TempDir dir;
    KeyValueStore store(dir / "prefs.sqlite3");
    EXPECT_FALSE(store.HasPendingWrites());
    // With nothing to write, a flush counts as a success.
    EXPECT_TRUE(store.Flush());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasPendingWrites());
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasPendingWrites());
    store.DeleteKey("a");
    EXPECT_TRUE(store.HasPendingWrites());
}

// Reads the mode through a separate read-only connection. WAL mode is recorded in the database
// file, so it still shows after the engine has closed it. A failed step leaves the result empty,
// which fails the comparison in the caller.
std::string JournalMode(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string mode;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The column text belongs to the statement, so it is copied into the string before this
        // call frees it.
        sqlite3_finalize(s);
    }
    // Outside the branch because sqlite3_open_v2 usually hands back a handle even when it fails;
    // closing a null one does nothing.
    sqlite3_close(db);
    return mode;
}

TEST(KeyValueStore, EngineModuleLivesInAFreshDataFolderInWalModeAndFlushesOnShutdown) {
    TempDir dir;
    // None of these three folders exists yet, so the engine has to create the whole chain.
    const auto data = dir / "not" / "yet" / "there";
    {
        EngineOptions options;
        options.backend = std::make_unique<HeadlessBackend>();
        options.dataPath = data;
        Engine engine(std::move(options));
        auto& store = engine.Get<KeyValueStore>();
        EXPECT_EQ(store.file(), data / "prefs.sqlite3");
        // No flush follows: the value can reach the file only through the engine's shutdown at the
        // end of this scope.
        store.SetString("name", "Holmes");
    }
    EXPECT_EQ(JournalMode(data / "prefs.sqlite3"), "wal");
    KeyValueStore store(data / "prefs.sqlite3");
    EXPECT_EQ(store.GetString("name"), "Holmes");
}

// A damaged file: how to make it from a good store file of 200 keys.
struct Damage {
    // Becomes part of the GoogleTest test name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // Takes the bytes of the good file and returns those to put in its place. A plain function
    // pointer is enough, as the lambdas below capture nothing.
    std::string (*make)(const std::string& good);
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

// A fixed seed gives the same bytes on each call, which lets a later test compare the moved file
// with a second Garbage({}). The argument is there only to fit the function type. The unsigned
// arithmetic wraps by definition, and the top byte is taken because the low bits of such a
// generator repeat quickly.
std::string Garbage(const std::string& good) {
    std::string bytes(8192, '\0');
    uint32_t x = 12345;
    for (char& c : bytes) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    return bytes;
}

// SQLite's header is 100 bytes and its default page 4096, so the cuts fall inside the header,
// right after it, on page boundaries and at fractions of the file.
const Damage DAMAGES[] = {
    {"Garbage", Garbage},
    {"PlainText", [](const std::string&) { return std::string("player=Watson\ncoins=300\n"); }},
    {"CutInsideTheHeader", [](const std::string& good) { return good.substr(0, 50); }},
    {"CutAfterTheHeader", [](const std::string& good) { return good.substr(0, 100); }},
    {"CutAfterTheFirstPage", [](const std::string& good) { return good.substr(0, 4096); }},
    {"CutInTheMiddle", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"CutOnePageShort", [](const std::string& good) { return good.substr(0, good.size() - 4096); }},
    {"CutAtThreeQuarters", [](const std::string& good) { return good.substr(0, good.size() * 3 / 4); }},
    {"OverwrittenPage",
     [](const std::string& good) {
         std::string bad = good;
         // Overwrites the third page, bytes 8192 to 12287. The header and the file size stay
         // right, so the damage shows only when the contents are examined.
         for (size_t i = 4096 * 2; i < 4096 * 3 && i < bad.size(); ++i) bad[i] = static_cast<char>(0xA5);
         return bad;
     }},
};

class KeyValueStoreDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(KeyValueStoreDamage, OpensEmptyAndMovesTheFileAsideWithItsLog) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    {
        KeyValueStore store(file);
        // The values alone come to 20,000 bytes, nearly five pages of 4096, so the cuts and the
        // overwritten page hit stored data.
        for (int i = 0; i < 200; ++i) store.SetString("key_" + std::to_string(i), std::string(100, 'a' + i % 26));
        ASSERT_TRUE(store.Flush());
    }
    // A leftover log could still hold good pages, and the replaced main file would then not be the
    // whole story.
    ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));  // checkpointed on close
    const std::string bad = GetParam().make(ReadFile(file));
    WriteFile(file, bad);

    // Created after the good store has closed, so the single line expected below can only come
    // from opening the damaged file.
    LogCapture logs;
    {
        KeyValueStore store(file);
        EXPECT_TRUE(store.Snapshot().empty());
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_TRUE(logs.Mentions("damaged")) << logs.lines[0];
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Flush());
    }
    auto aside = MovedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // The old file must be moved byte for byte, so that its contents can still be examined or
    // recovered.
    EXPECT_EQ(ReadFile(aside[0]), bad);
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyValueStoreDamage, ::testing::ValuesIn(DAMAGES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(KeyValueStore, ADamagedFileGoesAsideTogetherWithItsLogUntouched) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    {
        KeyValueStore store(file);
        for (int i = 0; i < 200; ++i) store.SetInt("key_" + std::to_string(i), i);
    }
    std::string wal, shm;
    {
        KeyValueStore store(file);
        store.SetInt("key_7", 700);
        ASSERT_TRUE(store.Flush());
        // Both companions are copied while the store is open, because closing the last connection
        // checkpoints the log and removes them.
        wal = ReadFile(file.string() + "-wal");
        shm = ReadFile(file.string() + "-shm");
    }
    // With an empty log the comparison at the end would prove nothing.
    ASSERT_FALSE(wal.empty());
    WriteFile(file, Garbage({}));
    WriteFile(file.string() + "-wal", wal);
    WriteFile(file.string() + "-shm", shm);

    LogCapture logs;
    KeyValueStore store(file);
    EXPECT_TRUE(store.Snapshot().empty());
    EXPECT_TRUE(logs.Mentions("damaged"));
    auto aside = MovedAside(dir.path());
    // Sorting puts the database first, since its name is the beginning of the other two, then -shm
    // before -wal.
    std::sort(aside.begin(), aside.end());
    ASSERT_EQ(aside.size(), 3u);
    EXPECT_EQ(ReadFile(aside[0]), Garbage({}));
    EXPECT_TRUE(aside[1].string().ends_with("-shm"));
    EXPECT_TRUE(aside[2].string().ends_with("-wal"));
    // Merely opening the database could make SQLite reset or rewrite the log, so its bytes are
    // compared. The -shm file is an index SQLite can rebuild, and only its presence is checked.
    EXPECT_EQ(ReadFile(aside[2]), wal);
}

// Makes every file write of this process fail, as a full disk does, while it lives.
class RefusingDisk {
public:
    RefusingDisk() {
        // Exceeding the limit raises SIGXFSZ, which kills the process by default. Once it is
        // ignored, the write fails with an error the store can handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit none = previous_;
        // Only the soft limit is lowered; an unprivileged process could not raise the hard limit
        // again. The limit holds for the whole process, so the object's scope should stay short.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~RefusingDisk() {
        // The limit goes back before the handler, so no write can meet the zero limit while the
        // signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(KeyValueStore, AFlushTheDiskRefusesFailsOnceInTheLogAndKeepsItsWritesForTheNextFlush) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    {
        KeyValueStore store(file);
        store.SetInt("coins", 100);
        ASSERT_TRUE(store.Flush());
        LogCapture logs;
        {
            RefusingDisk full;
            // This write is overtaken by the delete-all, so after recovery "coins" must be gone,
            // not 250 and not the 100 already in the file.
            store.SetInt("coins", 250);
            store.DeleteAll();
            store.SetString("chapter", "two");
            EXPECT_FALSE(store.Flush());
            // The second failure in a row returns false as well but adds no second log line.
            EXPECT_FALSE(store.Flush());
            EXPECT_TRUE(store.HasPendingWrites());
        }
        EXPECT_EQ(logs.lines.size(), 1u);
        EXPECT_EQ(store.GetString("chapter"), "two");
        // The kept operations are written in their original order: the delete-all first, then
        // "chapter".
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.HasPendingWrites());
    }
    KeyValueStore store(file);
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetString("chapter"), "two");
}

TEST(KeyValueStore, WithoutAUsableFolderTheStoreWorksInMemoryAndFlushReportsFailure) {
    TempDir dir;
    // A regular file stands where a folder is needed, so creating the path fails whatever
    // permissions the test runs with.
    WriteFile(dir / "blocker", "a file where a folder should be");
    LogCapture logs;
    KeyValueStore store(dir / "blocker" / "data" / "prefs.sqlite3");
    store.SetInt("coins", 5);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_FALSE(logs.lines.empty());
}

// Runs `child` in a forked process that reports progress as ints through a pipe.
class Child {
public:
    // After the fork the parent keeps the reading end and the child the writing end. The function
    // runs only in the child.
    explicit Child(const std::function<void(int out)>& child) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            child(fds[1]);
            // Skips static destructors and exit handlers, which belong to the test process the
            // child was copied from.
            _exit(0);
        }
        // If the parent kept its copy of the writing end, Read would block forever once the child
        // died instead of seeing the end of the pipe.
        close(fds[1]);
        in_ = fds[0];
    }
    ~Child() {
        // Also runs when an ASSERT leaves the test early, so no child is left behind.
        Kill();
        close(in_);
    }
    // The next progress report; 0 when the child closed the pipe.
    int Read() {
        int value = 0;
        // A read error gives -1, which becomes a huge unsigned number in the comparison and so
        // also yields 0. Reports must therefore be nonzero.
        return ::read(in_, &value, sizeof value) == sizeof value ? value : 0;
    }
    // SIGKILL cannot be caught, so the child runs no destructor and closes no store. Waiting for
    // it makes sure it has gone, along with its file locks, before the parent opens the file.
    // Setting the id to -1 turns a second call into a no-op.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
};

void Report(int out, int value) {
    if (::write(out, &value, sizeof value) != sizeof value) _exit(2);
}

TEST(KeyValueStoreDurability, AKilledProcessKeepsWhatItFlushedAndNothingElse) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    {
        Child child([&](int out) {
            // Opened after the fork, because an SQLite connection must not be carried from one
            // process into another.
            KeyValueStore store(file);
            store.SetInt("current_lvl", 4);
            store.SetString("name", "Lestrade");
            if (!store.Flush()) _exit(1);
            store.SetInt("current_lvl", 5);
            store.SetInt("unsaved", 1);
            store.DeleteKey("name");
            // Sent only after the unflushed changes are made, so the kill finds them in memory.
            Report(out, 1);
            // Returning would close the store in the ordinary way; pausing keeps it open until the
            // kill.
            pause();
        });
        ASSERT_EQ(child.Read(), 1);
        child.Kill();
    }
    LogCapture logs;
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("current_lvl"), 4);
    EXPECT_EQ(store.GetString("name"), "Lestrade");
    EXPECT_FALSE(store.HasKey("unsaved"));
    // Recovering from a killed writer is normal and must not be reported as damage.
    EXPECT_TRUE(logs.lines.empty());
}

TEST(KeyValueStoreDurability, AKillDuringFlushesLeavesOneWholeFlushedState) {
    // Every flush rewrites 100 keys with its round number; a kill at any moment must
    // leave all of them from one round, no older than the last round the child reported.
    for (int killAfter : {1, 7, 23}) {
        TempDir dir;
        const auto file = dir / "prefs.sqlite3";
        int acknowledged = 0;
        {
            Child child([&](int out) {
                KeyValueStore store(file);
                for (int round = 1;; ++round) {
                    for (int k = 0; k < 100; ++k) store.SetInt("k" + std::to_string(k), round);
                    // The letter follows from the round, so the text can be checked against the
                    // keys: round 27 gives 27 % 26 = 1, the letter 'b'.
                    store.SetString("text", std::string(2000, static_cast<char>('a' + round % 26)));
                    if (!store.Flush()) _exit(1);
                    // Reported after the flush, so an acknowledged round is already stored. The
                    // kill may still come between the two calls, or while later reports wait
                    // unread in the pipe, which is why a newer round is accepted below.
                    Report(out, round);
                }
            });
            while (acknowledged < killAfter) {
                int round = child.Read();
                ASSERT_NE(round, 0) << "the child stopped";
                acknowledged = round;
            }
            child.Kill();
        }
        LogCapture logs;
        KeyValueStore store(file);
        EXPECT_TRUE(logs.lines.empty());
        // Whichever round this key holds becomes the yardstick; a single key or the text from
        // another round would mean that a flush was applied in part.
        const int round = store.GetInt("k0");
        EXPECT_GE(round, acknowledged);
        for (int k = 0; k < 100; ++k) ASSERT_EQ(store.GetInt("k" + std::to_string(k)), round) << "key " << k;
        EXPECT_EQ(store.GetString("text"), std::string(2000, static_cast<char>('a' + round % 26)));
    }
}

}  // namespace
