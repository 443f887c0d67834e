/*
 * Tests the saved game on real files in a scratch folder: grouped writes, kills, a locked, full or
 * read-only file, a second copy of the game, damage, and backups. SaveFile opens and checks the
 * file, holds its lock and makes backups; the GroupedStore it gives out keeps changes in memory
 * until Commit. A plain SQLite store opened on the same path serves as a second reader that sees
 * only what has reached the file. The kill and full-disk tests run the writing in a forked child,
 * and the parent then judges the file it left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "core/GroupedStore.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/Store.h"
#include "platform/Clock.h"
#include "tests/support/PlainUser.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

// Reads in binary, byte for byte. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes have been handed
    // to the system when the function returns.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Drops the lines logged by earlier tests, so that a later TakeLines returns only this
        // test's.
        Log::TakeLines();
    }
    void TearDown() override { Log::SetEcho(true); }

    // Opens the save and records a failure with the reason if that is refused. ASSERT cannot be
    // used in a function that returns a value, so the caller may still get null.
    std::unique_ptr<SaveFile> Open() {
        SaveProblem problem;
        auto save = SaveFile::Open(file, problem);
        EXPECT_TRUE(save) << problem.detail;
        return save;
    }

    // Must be declared before file, whose initialiser uses its path; members are initialised in
    // the order of declaration.
    ScratchDir dir;
    std::string file = (dir.path / "save.db").string();
};

// ---------------------------------------------------------------- grouped writes

TEST_F(SaveFileTest, HeldWritesAreReadAtOnceAndReachTheFileTogetherOnCommit) {
    GroupedStore store(OpenSqliteStore(file));
    store.SetInt("Gemas", 4);
    store.SetFloat("Dinero", 700);
    store.SetInt("Gemas", 3);  // the last write of a key wins
    EXPECT_EQ(store.GetInt("Gemas"), 3);
    EXPECT_EQ(store.GetFloat("Dinero"), 700.0f);
    // Three writes but two entries: the second write to Gemas replaced the first.
    EXPECT_EQ(store.Dump().size(), 2u);
    EXPECT_TRUE(OpenSqliteStore(file)->Dump().empty()) << "nothing reaches the file before the commit";

    ASSERT_TRUE(store.Commit());
    EXPECT_FALSE(store.Unsaved());
    auto other = OpenSqliteStore(file);
    EXPECT_EQ(other->GetInt("Gemas"), 3);
    EXPECT_EQ(other->GetFloat("Dinero"), 700.0f);

    // A held delete-all hides the file's values and is applied with what follows it.
    store.DeleteAll();
    store.SetString("Tienda0", "2-3");
    EXPECT_FALSE(store.HasKey("Gemas"));
    EXPECT_EQ(store.Dump(), (std::vector<Store::Entry>{{"Tienda0", Store::Type::Text, 0, 0, "2-3"}}));
    // The delete-all is still held, so the other reader keeps seeing the old value until the
    // commit below.
    EXPECT_EQ(other->GetInt("Gemas"), 3);
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(other->Dump(), store.Dump());
}

// A child runs game-like operations, each writing several keys and committed as one group, and is
// killed at random instants. Whatever the file holds afterwards must be whole operations: gems
// spent only with the gold they bought, a level only with the gold paid for it.
TEST_F(SaveFileTest, AProcessKilledInsideMultiKeyOperationsNeverLeavesHalfOfOne) {
    // With these numbers the first gem gives 100 gold and the first upgrade takes 250, leaving
    // -150. The gold may go below zero here; the test only needs sums that can be checked.
    constexpr int kGemGold = 100, kLevelPrice = 250, kStartGems = 1000000;
    {
        GroupedStore s(OpenSqliteStore(file));
        s.SetInt("Gemas", kStartGems);
        s.SetFloat("Dinero", 0);
        ASSERT_TRUE(s.Commit());
    }
    // A fixed seed gives the same series of delays on every run, though the point the child has
    // reached at the kill still varies.
    std::mt19937 random(20261223);
    for (int round = 0; round < 40; ++round) {
        // The pipe lets the child report its first commit, so the kill never comes before there is
        // something new to check.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            GroupedStore s(OpenSqliteStore(file));
            bool told = false;
            while (true) {
                // The gem exchange: one gem spent, its gold given.
                s.SetInt("Gemas", s.GetInt("Gemas") - 1);
                s.SetFloat("Dinero", s.GetFloat("Dinero") + kGemGold);
                // True when 1, 4, 7 and so on gems have been spent: every third exchange also buys
                // a level, which makes that group five writes on up to four keys.
                if ((kStartGems - s.GetInt("Gemas")) % 3 == 1) {  // an upgrade: gold paid, level and instalments
                    s.SetFloat("Dinero", s.GetFloat("Dinero") - kLevelPrice);
                    s.SetInt("Recibidor0", s.GetInt("Recibidor0") + 1);
                    s.SetInt("Recibidor0.", 0);
                }
                // The child leaves through _exit so that it runs no destructors or test teardown
                // of the parent's, such as the clean-up of the shared scratch folder.
                if (!s.Commit()) _exit(3);
                if (!told) {
                    const char c = 1;
                    if (write(ready[1], &c, 1) != 1) _exit(2);
                    told = true;
                }
            }
        }
        // The parent gives up its own write end; otherwise the read below would wait for ever if
        // the child died without reporting.
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        // Up to about 30 milliseconds, so that over forty rounds the kills fall at different
        // places within the child's operations.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // An exit code instead of a signal means that the child gave up by itself, so the round
        // would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

        auto s = OpenSqliteStore(file);
        const int spent = kStartGems - s->GetInt("Gemas");
        const int levels = s->GetInt("Recibidor0");
        SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(spent) + " gems, level " +
                     std::to_string(levels));
        // With 4 gems spent and 2 levels bought this is 400 - 500 = -100. A gem without its gold,
        // or a level without its payment, breaks the sum.
        EXPECT_EQ(s->GetFloat("Dinero"), static_cast<float>(spent * kGemGold - levels * kLevelPrice));
        // Levels come with gems 1, 4, 7, so 3 gems give 5 / 3 = 1 level and 4 gems give 6 / 3 = 2.
        EXPECT_EQ(levels, (spent + 2) / 3) << "a level without its gem exchange, or the other way round";
        // Each round goes on from the file the last one left, so one broken state would make the
        // later rounds fail as well.
        if (HasFailure()) break;
    }
}

// ---------------------------------------------------------------- write failures

TEST_F(SaveFileTest, WhileAnotherProgramHoldsTheWriteLockEveryChangeIsKeptAndWrittenAfterwards) {
    GroupedStore store(OpenSqliteStore(file));
    store.SetInt("Gemas", 1);
    ASSERT_TRUE(store.Commit());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // A second connection takes the write lock and keeps it, so each commit in the loop below has
    // to fail.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int frame = 0; frame < 3; ++frame) {
        store.SetInt("Gemas", 2 + frame);
        store.SetString("Hueco" + std::to_string(frame), "1-60-x");
        EXPECT_FALSE(store.Commit());
    }
    EXPECT_EQ(store.Problem(), "another program is using the saved game");
    EXPECT_EQ(store.GetInt("Gemas"), 4);
    // Four keys are held, not six writes: Gemas was written three times but counts once, beside
    // Hueco0, Hueco1 and Hueco2.
    EXPECT_EQ(store.HeldCount(), 4u);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // Nothing is set again before this: the changes of the three failed commits are still held and
    // go out in one.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.Problem(), "");
    auto reopened = OpenSqliteStore(file);
    EXPECT_EQ(reopened->GetInt("Gemas"), 4);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(reopened->GetString("Hueco" + std::to_string(frame)), "1-60-x");
}

// A full disk (here: the file-size limit) fails the commit with the reason; once there is room, the
// next commit writes everything. Runs in a child so that the limit stays there.
TEST_F(SaveFileTest, AFullDiskKeepsTheChangesUntilThereIsRoom) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        GroupedStore store(OpenSqliteStore(file));
        store.SetInt("Gemas", 1);
        if (!store.Commit()) _exit(10);
        // By default this signal ends a process that writes past the limit. Ignored, the write
        // fails with an error instead, which the store can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard limit stays, as an ordinary user could not
        // raise it again for the retry.
        const rlimit small{1024, limit.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(11);
        store.SetInt("Gemas", 2);
        // 200000 characters cannot fit under a limit of 1024 bytes, so the commit has to fail
        // however the pages are laid out.
        store.SetString("FechaVieja", std::string(200000, 'x'));
        if (store.Commit()) _exit(12);
        if (store.Problem() != "the disk is full") {
            for (const auto& l : Log::TakeLines()) fprintf(stderr, "%s\n", l.c_str());
            _exit(13);
        }
        // After the failed commit the new value must still be the one read, not the 1 in the file.
        if (store.GetInt("Gemas") != 2) _exit(14);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(15);
        // With the old limit back, the same held changes must now go through without being set
        // again.
        _exit(store.Commit() ? 0 : 16);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // The child cannot report through the test macros, as its failures would stay in its own
    // memory; the exit code tells the parent which step went wrong.
    ASSERT_EQ(WEXITSTATUS(status), 0) << "10 first commit, 11 limit, 12 no failure, 13 reason, 14 value lost, 16 retry";
    auto s = OpenSqliteStore(file);
    EXPECT_EQ(s->GetInt("Gemas"), 2);
    EXPECT_EQ(s->GetString("FechaVieja").size(), 200000u);
}

// ---------------------------------------------------------------- opening, damage and backups

TEST_F(SaveFileTest, ASecondCopyOfTheGameDoesNotOpenTheSave) {
    auto first = Open();
    SaveProblem problem;
    EXPECT_FALSE(SaveFile::Open(file, problem));
    EXPECT_EQ(problem.kind, SaveProblem::Kind::InUse);
    EXPECT_NE(problem.words.find("another copy"), std::string::npos) << problem.words;
    // The refused attempt must not have disturbed the first copy, which can still write.
    first->store().SetInt("Gemas", 3);
    EXPECT_TRUE(first->store().Commit());
    first.reset();
    EXPECT_TRUE(SaveFile::Open(file, problem)) << "the lock goes with the first copy";
}

TEST_F(SaveFileTest, AMissingFolderIsNamedWithWhatToDo) {
    const fs::path folder = dir.path / "gone";
    SaveProblem problem;
    EXPECT_FALSE(SaveFile::Open((folder / "save.db").string(), problem));
    EXPECT_EQ(problem.kind, SaveProblem::Kind::FolderMissing);
    EXPECT_NE(problem.words.find(folder.string()), std::string::npos) << problem.words;
    EXPECT_NE(problem.words.find("--save"), std::string::npos) << problem.words;
    // The refusal must not create the missing folder: a mistyped path would otherwise quietly
    // become a new game.
    EXPECT_FALSE(fs::exists(folder));

    // A folder where the save should be is named as one, and left alone.
    fs::create_directory(file);
    EXPECT_FALSE(SaveFile::Open(file, problem));
    EXPECT_NE(problem.words.find("there is a folder"), std::string::npos) << problem.words;
    EXPECT_NE(problem.words.find(file), std::string::npos) << problem.words;
    EXPECT_TRUE(fs::is_empty(file));
}

TEST_F(SaveFileTest, BackupsKeepTheNewestThreeAndTheNewestGoodOneIsOffered) {
    auto save = Open();
    for (int i = 1; i <= 5; ++i) {
        save->store().SetInt("Gemas", i);
        ASSERT_TRUE(save->store().Commit());
        ASSERT_TRUE(save->Backup());
    }
    const auto backups = ListBackups(file);
    // The list runs from newest to oldest. Five were made, so those holding 5, 4 and 3 remain.
    ASSERT_EQ(backups.size(), 3u);
    EXPECT_EQ(OpenSqliteStore(backups[0].string())->GetInt("Gemas"), 5);
    EXPECT_EQ(OpenSqliteStore(backups[2].string())->GetInt("Gemas"), 3);
    EXPECT_FALSE(fs::exists(backups[0].string() + "-wal")) << "a backup is one file";

    // Held writes are not in a backup: it copies what the file has.
    save->store().SetInt("Gemas", 99);
    const auto held = save->Backup();
    ASSERT_TRUE(held);
    // This sixth backup pushed out the one holding 3. It holds 5 and not 99, as the 99 was never
    // committed.
    std::string copy = ReadBytes(*held);
    WriteBytes(*held, copy.substr(0, copy.size() / 2));  // and then it is damaged
    // The newest backup is now cut in half, so the search must pass over it and settle on the
    // second in the list.
    EXPECT_EQ(NewestGoodBackup(file), ListBackups(file)[1]);
    EXPECT_EQ(OpenSqliteStore(ListBackups(file)[1].string())->GetInt("Gemas"), 5);
}

TEST_F(SaveFileTest, ADamagedSaveIsDetectedAndRestoredFromTheNewestGoodBackupKeepingTheDamagedFile) {
    struct Case {
        const char* what;
        // Takes the bytes of the sound save and returns those to put in its place. Some cases
        // build another database at the same path and return its bytes.
        std::function<std::string(const std::string&)> damage;
    };
    std::mt19937 random(7);
    auto noise = [&random](size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(random());
        return s;
    };
    const Case cases[] = {
        {"cut by one byte", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
        {"cut inside the header", [](const std::string& b) { return b.substr(0, 60); }},
        {"cut after one page and a bit", [](const std::string& b) { return b.substr(0, 4096 + 300); }},
        {"cut at a page boundary", [](const std::string& b) { return b.substr(0, b.size() - 4096); }},
        {"cut to nothing", [](const std::string&) { return std::string(); }},
        {"random bytes", [&](const std::string& b) { return noise(b.size()); }},
        {"random bytes after the header",
         [&](const std::string& b) { return b.substr(0, 100) + noise(b.size() - 100); }},
        {"another program's database",
         [this](const std::string&) {
             fs::remove(file);
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('Ana')", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
             return ReadBytes(file);
         }},
        {"this game's mark on another layout",
         [this](const std::string&) {
             fs::remove(file);
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "PRAGMA application_id=1313161813; CREATE TABLE saved_values(key TEXT, value TEXT, extra)",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
             return ReadBytes(file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the folder, so that the backup offered can only be the one made in this case.
        for (const auto& entry : fs::directory_iterator(dir.path)) fs::remove(entry.path());
        {
            auto save = Open();
            save->store().SetInt("Gemas", 7);
            save->store().SetString("Tienda0", std::string(6000, 'x'));  // a save of three pages
            ASSERT_TRUE(save->store().Commit());
            ASSERT_TRUE(save->Backup());
            // This change is committed after the backup, so the file and its backup differ and the
            // test can tell which of them came back.
            save->store().SetInt("Gemas", 8);
            for (int i = 0; i < 40; ++i) save->store().SetString("Hueco" + std::to_string(i), std::string(100, 'h'));
            ASSERT_TRUE(save->store().Commit());
        }
        // The block above has closed the save by now, which releases its lock and lets SQLite
        // finish with the file before its bytes are read and replaced.
        const std::string damaged = c.damage(ReadBytes(file));
        WriteBytes(file, damaged);

        SaveProblem problem;
        ASSERT_FALSE(SaveFile::Open(file, problem)) << "opened";
        EXPECT_EQ(problem.kind, SaveProblem::Kind::Damaged) << problem.detail;
        EXPECT_NE(problem.words.find("damaged"), std::string::npos) << problem.words;
        ASSERT_TRUE(problem.backup);
        // Opening only reports the damage. The file must stay unchanged until RestoreBackup is
        // called.
        EXPECT_EQ(ReadBytes(file), damaged) << "the damaged file is left as it was";

        // RestoreBackup puts the backup in place and returns the path to which it moved the
        // damaged file.
        const fs::path aside = RestoreBackup(file, *problem.backup);
        EXPECT_EQ(ReadBytes(aside), damaged);
        auto restored = Open();
        ASSERT_TRUE(restored);
        // 7 and not 8: whatever was committed after the backup is lost with the damaged file.
        EXPECT_EQ(restored->store().GetInt("Gemas"), 7);
        EXPECT_EQ(restored->store().GetString("Tienda0").size(), 6000u);
    }
}

// A save that is gone (or holds no hotel) beside backups of a hotel is the loss of that hotel, not
// a first start: nothing is created, the newest good backup is offered, and a new hotel started
// there on purpose never rotates the old hotel's backups away.
TEST_F(SaveFileTest, AMissingSaveBesideBackupsIsOfferedBackAndANewHotelKeepsThem) {
    const std::string journal = (dir.path / "journal").string();
    {
        auto save = Open();
        for (int gems = 1; gems <= 2; ++gems) {
            save->store().SetInt("Gemas", gems);
            ASSERT_TRUE(save->store().Commit());
            ASSERT_TRUE(save->Backup());
        }
        // Copied while the save is open, because SQLite normally removes the journal when the last
        // connection closes.
        fs::copy_file(file + "-wal", journal);  // as a run killed now leaves it
    }
    const auto oldBackups = ListBackups(file);
    ASSERT_EQ(oldBackups.size(), 2u);
    struct Case {
        const char* what;
        std::function<void()> lose;
    };
    const Case cases[] = {
        {"the file holds a store with no hotel yet (a new run stopped before it saved)",
         [this] { OpenSqliteStore(file); }},
        {"the file is gone", [] {}},
        {"the file is gone, its journal is not", [&] { fs::copy_file(journal, file + "-wal"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the save and its two companion files before each case; the backups stay, as they
        // are what the test is about.
        for (const char* side : {"", "-wal", "-shm"}) fs::remove(file + side);
        c.lose();
        // Noted after the loss: true for the store without a hotel, false for the other two cases.
        // Opening must not change it.
        const bool existed = fs::exists(file);
        SaveProblem problem;
        EXPECT_FALSE(SaveFile::Open(file, problem)) << "a new hotel started by itself";
        EXPECT_NE(problem.words.find("missing"), std::string::npos) << problem.words;
        ASSERT_TRUE(problem.backup);
        EXPECT_EQ(*problem.backup, oldBackups[0]);
        EXPECT_EQ(fs::exists(file), existed) << "nothing is created until the player says which";
    }

    // The player starts a new hotel there: its backups come and go, the old hotel's stay. The old
    // save's journal is kept aside, not read into the new one.
    {
        SaveProblem problem;
        // The third argument is the player's consent to a new hotel; without it the same call was
        // refused above.
        auto fresh = SaveFile::Open(file, problem, true);
        ASSERT_TRUE(fresh) << problem.detail;
        EXPECT_TRUE(fresh->store().Dump().empty());
        bool keptAside = false;
        // The last case left the old journal beside the missing save. It must now be found under a
        // name with .damaged- in it, with the same bytes.
        for (const auto& entry : fs::directory_iterator(dir.path))
            keptAside |= entry.path().filename().string().find(".damaged-") != std::string::npos &&
                         ReadBytes(entry.path()) == ReadBytes(journal);
        EXPECT_TRUE(keptAside);
        for (int i = 0; i < 5; ++i) {
            fresh->store().SetInt("Gemas", 100 + i);
            ASSERT_TRUE(fresh->store().Commit());
            ASSERT_TRUE(fresh->Backup());
        }
    }
    for (const auto& b : oldBackups) EXPECT_TRUE(fs::exists(b)) << b;
    // The new hotel made five and keeps those holding 104, 103 and 102; the limit of three counts
    // only its own.
    EXPECT_EQ(ListBackups(file).size(), 5u) << "three of the new hotel, two of the old";
    EXPECT_EQ(OpenSqliteStore(ListBackups(file)[0].string())->GetInt("Gemas"), 104);
    auto again = Open();
    ASSERT_TRUE(again) << "a save with a hotel in it opens beside the old hotel's backups";
    EXPECT_EQ(again->store().GetInt("Gemas"), 104);
    // Closes the save and releases its lock before the file is taken away.
    again.reset();

    // The old hotel comes back from its backup when the save goes again.
    fs::remove(file);
    SaveProblem problem;
    ASSERT_FALSE(SaveFile::Open(file, problem));
    ASSERT_TRUE(problem.backup);
    RestoreBackup(file, *problem.backup);
    EXPECT_EQ(Open()->store().GetInt("Gemas"), 104) << "the newest backup of any hotel is offered";
}

// Backups are ranked by their number, not by the clock in their names: a player who once moved the
// clock forward keeps every new backup, and the log names what was removed.
TEST_F(SaveFileTest, BackupsAreRankedByTheirNumberWhateverTheClockSaid) {
    struct Case {
        const char* what;
        std::function<void(SaveFile&)> future;  // leaves three backups dated years ahead
    };
    const Case cases[] = {
        {"made with the clock moved forward",
         [](SaveFile& save) {
             // The clock is local to this function, which is why the save is given a null clock
             // again before the function returns and the pointer goes stale.
             ScriptedClock ahead;
             ahead.Set(*DateTime::FromParts({2031, 6, 1, 9, 0, 0, 0}));
             save.SetClock(&ahead);
             for (int i = 0; i < 3; ++i) {
                 save.store().SetInt("Gemas", 10 + i);
                 ASSERT_TRUE(save.store().Commit());
                 ASSERT_TRUE(save.Backup());
             }
             save.SetClock(nullptr);
         }},
        {"named by an earlier version with the clock moved forward",
         [this](SaveFile& save) {
             // An earlier version's save has no hotel number, nor have its backups.
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "PRAGMA user_version=0", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             save.store().SetInt("Gemas", 12);
             ASSERT_TRUE(save.store().Commit());
             const auto made = save.Backup();
             ASSERT_TRUE(made);
             // Three copies of one good backup, under names with a time stamp in 2099 and no hotel
             // number. The original is then removed, so that exactly three remain.
             for (const char* stamp : {"20991231-235959-001", "20991231-235959-002", "20991231-235959-003"})
                 fs::copy_file(*made, file + ".backup-" + stamp);
             fs::remove(*made);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(dir.path)) fs::remove(entry.path());
        auto save = Open();
        c.future(*save);
        ASSERT_EQ(ListBackups(file).size(), 3u);
        // Taken before the next backup, since that one will remove the last entry and its name is
        // needed for the check of the log.
        const auto future = ListBackups(file);
        Log::TakeLines();
        save->store().SetInt("Gemas", 20);
        ASSERT_TRUE(save->store().Commit());
        const auto made = save->Backup();
        ASSERT_TRUE(made);
        const auto lines = Log::TakeLines();
        const auto backups = ListBackups(file);
        ASSERT_EQ(backups.size(), 3u);
        // By the stamps alone the new backup would come last, behind those of 2031 or 2099, and be
        // the first to be removed.
        EXPECT_EQ(backups[0], *made) << "the backup just written is the newest";
        EXPECT_TRUE(fs::exists(*made));
        EXPECT_EQ(OpenSqliteStore(backups[0].string())->GetInt("Gemas"), 20);
        EXPECT_EQ(NewestGoodBackup(file), *made);
        EXPECT_TRUE(AnyLineHas(lines, "removed")) << "the log says what was removed";
        // The list runs from newest to oldest, so its last entry is the one that had to make room.
        EXPECT_TRUE(AnyLineHas(lines, future.back().string())) << "the oldest of them, by number";
    }
}

// A save that was read-only when the game started is written once it is writable again, in the
// same run; and the journal files the read-only run left do not keep a later start from saving.
TEST_F(SaveFileTest, ASaveReadOnlyAtStartIsWrittenOnceItIsWritableAgain) {
    {
        auto save = Open();
        save->store().SetInt("Gemas", 1);
        ASSERT_TRUE(save->store().Commit());
    }
    // Root may write to read-only files, so the steps run as a plain user. They report by return
    // code, which the message further down explains.
    const int status = testing_support::RunAsPlainUser(dir.path, [this] {
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        {
            SaveProblem problem;
            auto save = SaveFile::Open(file, problem);
            if (!save) return 10;
            if (save->store().GetInt("Gemas") != 1) return 11;
            save->store().SetInt("Gemas", 2);
            // The commit must fail here, though opening and reading worked; the 2 stays held for
            // the retry.
            if (save->store().Commit()) return 12;
            if (save->store().Problem() != "the saved game is read-only") return 13;
            fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
            // No value is set again in between: the held 2 is written through the save that was
            // opened read-only.
            if (!save->store().Commit()) return 14;  // the retry of the same run
            if (!save->store().Problem().empty()) return 15;
        }
        // A run that only reads a read-only save leaves its journal files behind; the next start,
        // with the save writable, must still save.
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
        {
            SaveProblem problem;
            auto save = SaveFile::Open(file, problem);
            // Reading 2 shows that the retry reached the file. This save is closed at the end of
            // the block, leaving what a read-only run leaves.
            if (!save || save->store().GetInt("Gemas") != 2) return 16;
        }
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        SaveProblem problem;
        auto save = SaveFile::Open(file, problem);
        if (!save) return 17;
        save->store().SetInt("Gemas", 3);
        if (!save->store().Commit()) {
            fprintf(stderr, "%s\n", save->store().Problem().c_str());
            return 18;
        }
        return 0;
    });
    ASSERT_EQ(status, 0) << "10 open, 11 read, 12 wrote read-only, 13 reason, 14 no retry, 15 problem kept, 16 reopen, "
                            "17 later open, 18 later start cannot save";
    // Read back by the test process itself, to confirm that the last commit did reach the file.
    EXPECT_EQ(OpenSqliteStore(file)->GetInt("Gemas"), 3);
}

// The lock belongs to the file, not to the name it was opened by.
TEST_F(SaveFileTest, EveryPathToAnOpenSaveIsRefusedWithTheSameMessage) {
    auto first = Open();
    SaveProblem direct;
    // The refusal by the plain path gives the wording that the other paths must match.
    ASSERT_FALSE(SaveFile::Open(file, direct));
    const fs::path elsewhere = dir.path / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_symlink(file, dir.path / "link.db");
    // A hard link is a second name for the same file, and here in another folder, so neither
    // comparing paths nor following links would show that both are one save.
    fs::create_hard_link(file, elsewhere / "hard.db");
    for (const fs::path& other : {dir.path / "link.db", elsewhere / "hard.db", dir.path / "." / "save.db"}) {
        SCOPED_TRACE(other.string());
        SaveProblem problem;
        EXPECT_FALSE(SaveFile::Open(other.string(), problem)) << "a second copy opened the save";
        EXPECT_EQ(problem.kind, SaveProblem::Kind::InUse);
        EXPECT_EQ(problem.words, direct.words);
    }
    first.reset();
    SaveProblem problem;
    // With the first copy gone the symbolic link opens normally: it was the lock that refused it,
    // not the kind of path.
    EXPECT_TRUE(SaveFile::Open((dir.path / "link.db").string(), problem)) << problem.detail;
}

}  // namespace
}  // namespace nebula
