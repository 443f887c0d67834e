// The saved game as a player meets it over many starts: killed at any instant, the save removed or
// damaged between runs, the clock moved; every start must find the newest hotel still reachable.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "driver/Driver.h"
#include "driver/SaveRecovery.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/SaveFile.h"
#include "tests/support/PlainUser.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

// "Gemas" of a store file, read without changing it; nothing when the file is not a sound save.
std::optional<int> GemsIn(const fs::path& file) {
    if (!IsSoundSave(file)) return std::nullopt;
    sqlite3* db = nullptr;
    std::optional<int> gems;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM saved_values WHERE key = 'Gemas'", -1, &s, nullptr);
        gems = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return gems;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SaveReliability : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }
    ScratchDir dir;
    std::string file = (dir.path / "save.db").string();
};

// Each round a child starts as the program does with --restore-backup, reports the hotel it found,
// makes the backup every start makes, then plays: every operation raises "Gemas" by one and is committed; every few a backup is made,
// named by a clock moved years forward or back. It is killed at a random instant. Then the save is
// left, removed or damaged, and the next round starts. The hotel found must be the save's when the
// save is still sound (its last commit when it was only left), else the newest of the backups
// that are still sound.
TEST_F(SaveReliability, EveryStartFindsTheNewestReachableHotel) {
    std::mt19937 random(20261231);
    int lastCommitted = 0;  // as reported by the last child
    enum class Then { Leave, Remove, Damage } then = Then::Leave;
    int restores = 0;
    for (int round = 0; round < 80; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::optional<int> expected;  // nothing: a new hotel (round 0)
        if (round > 0) {
            // Damage to the file's first page can be undone by its journal, which holds a newer
            // copy of that page: the save then still holds the newest hotel.
            expected = GemsIn(file);
            if (then == Then::Leave) {
                ASSERT_TRUE(expected) << "a save that was only killed is sound";
                EXPECT_GE(*expected, lastCommitted) << "a commit was lost";
                EXPECT_LE(*expected, lastCommitted + 1);
            } else if (!expected) {
                for (const auto& b : ListBackups(file)) {
                    if (const auto g = GemsIn(b)) expected = std::max(expected.value_or(0), *g);
                }
                ASSERT_TRUE(expected) << "no sound backup is left";
            }
        }
        const auto clockShift = TimeSpan::Hours(static_cast<double>(static_cast<int>(random() % 52561) - 26280));

        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            auto say = [&](int v) {
                if (write(pipeFds[1], &v, sizeof v) != sizeof v) _exit(2);
            };
            std::string error;
            if (!RestoreBackupIfDamaged(file, error)) _exit(3);
            SaveProblem problem;
            auto save = SaveFile::Open(file, problem);
            if (!save) _exit(4);
            ScriptedClock moved;
            moved.Set(ScriptedClock::DefaultStart() + clockShift);
            save->SetClock(&moved);
            say(save->store().GetInt("Gemas"));
            if (!save->Backup()) _exit(5);  // as every start does
            for (int n = 1;; ++n) {
                save->store().SetInt("Gemas", save->store().GetInt("Gemas") + 1);
                save->store().SetString("FechaVieja", std::string(static_cast<size_t>(n % 40) * 50, 'f'));
                if (!save->store().Commit()) _exit(6);
                say(save->store().GetInt("Gemas"));
                if (n % 6 == 0 && !save->Backup()) _exit(7);
                moved.Advance(TimeSpan::Minutes(10));
            }
        }
        close(pipeFds[1]);
        int found = 0;
        ASSERT_EQ(read(pipeFds[0], &found, sizeof found), static_cast<ssize_t>(sizeof found)) << "the child did not start";
        if (expected) {
            EXPECT_EQ(found, *expected) << "not the newest reachable hotel";
        }
        // The start is over (its backup made) at the first operation; the kill comes during play.
        int first = 0;
        ASSERT_EQ(read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first)) << "the child did not play";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << WEXITSTATUS(status);
        lastCommitted = first;
        for (int v = 0; read(pipeFds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v);) lastCommitted = v;
        close(pipeFds[0]);
        if (HasFailure()) break;

        // Between runs: the save is left, removed (with or without its journal) or damaged.
        switch (random() % 5) {
        case 0:
        case 1: then = Then::Leave; break;
        case 2:
            then = Then::Remove;
            fs::remove(file);
            if (random() % 2) fs::remove(file + "-wal"), fs::remove(file + "-shm");
            break;
        default: {
            then = Then::Damage;
            std::string bytes = ReadAll(file);
            if (random() % 2 || bytes.size() < 100) {
                bytes.clear();
                fs::remove(file + "-wal");
            } else {
                for (int i = 0; i < 100; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(random());
            }
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
            break;
        }
        }
        if (then != Then::Leave) ++restores;
    }
    EXPECT_GT(restores, 20) << "the rounds did not lose the save often enough to mean anything";
    // One hotel all along: its newest three, and one more when the last child was killed inside a backup.
    EXPECT_LE(ListBackups(file).size(), static_cast<size_t>(SaveFile::kBackupsKept) + 1);
}

// A headless run is told what to do about a missing save, and a run that could not save says so
// and fails.
TEST_F(SaveReliability, AHeadlessRunNamesTheWayBackAndFailsWhenItCouldNotSave) {
    {
        HeadlessPlatform first(file);
        first.store->SetInt("Gemas", 4);
        ASSERT_TRUE(first.store->Commit());
        ASSERT_TRUE(first.save->Backup());
    }
    fs::remove(file);
    try {
        HeadlessPlatform again(file);
        FAIL() << "a new hotel started beside the backups";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("--restore-backup restores " + ListBackups(file)[0].string()),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("--new-game"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(file));
    {
        HeadlessPlatform fresh(file, true);
        EXPECT_EQ(fresh.store->GetInt("Gemas"), 0) << "a new hotel, as asked";
        fresh.store->SetInt("Gemas", 1);
        ASSERT_TRUE(fresh.store->Commit());
    }

    const fs::path script = dir.path / "script.nis";
    std::ofstream(script) << "store set Gemas int 5\n";
    const fs::path errors = dir.path / "errors.txt";
    const int status = testing_support::RunAsPlainUser(dir.path, [&] {
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (!freopen(errors.c_str(), "w", stderr)) return 100;
        DriverOptions options;
        options.script = script.string();
        options.savePath = file;
        return RunDriver(options);
    });
    EXPECT_EQ(status, 1) << ReadAll(errors);
    EXPECT_NE(ReadAll(errors).find("could not save: the saved game is read-only"), std::string::npos) << ReadAll(errors);
}

}  // namespace
}  // namespace nebula
