// The history table beside the saved values: rows put, replaced and removed through the store and
// through the grouped store's commit, an old save without the table, delete-all, and a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/GroupedStore.h"
#include "platform/Log.h"
#include "platform/Store.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

using testing_support::ScratchDir;

HistoryRow Row(int64_t hour, int32_t hours, double gold) {
    HistoryRow r;
    r.hour = hour;
    r.hours = hours;
    r[Col::OroHabitaciones] = gold;
    r[Col::Oro] = gold * 2;
    return r;
}

class HistoryStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }
    ScratchDir dir;
    std::string file = (dir.path / "save.db").string();
};

TEST_F(HistoryStoreTest, RowsArePutReplacedAndRemovedAndSurviveAReopen) {
    {
        auto store = OpenSqliteStore(file);
        store->WriteHistory({{Row(500, 1, 10), Row(480, 24, 3), Row(501, 1, 1)}, {}});
        store->WriteHistory({{Row(501, 1, 7.5)}, {{500, 1}}});
    }
    auto store = OpenSqliteStore(file);
    const auto rows = store->History();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], Row(480, 24, 3));
    EXPECT_EQ(rows[1], Row(501, 1, 7.5));
    store->DeleteAll();
    EXPECT_TRUE(store->History().empty());
}

// A save made before the history: it still opens (its layout is the game's), reads no rows, gets
// the table with the first row written, and is still a sound save afterwards.
TEST_F(HistoryStoreTest, AnOldSaveWithoutTheTableGetsOne) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA application_id=1313161813; CREATE TABLE saved_values(key TEXT PRIMARY KEY NOT NULL, "
                           "value ANY) STRICT, WITHOUT ROWID; INSERT INTO saved_values VALUES('Dinero', 700.0)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(CheckStoreFile(file), "");
    auto store = OpenSqliteStore(file);
    EXPECT_EQ(store->GetFloat("Dinero"), 700.0f);
    EXPECT_TRUE(store->History().empty());
    store->WriteHistory({{Row(10, 1, 1)}, {}});
    EXPECT_EQ(store->History().size(), 1u);
    store.reset();
    EXPECT_EQ(CheckStoreFile(file), "");
}

// Held rows are read back at once, reach the file only with the commit, together with the values,
// and a delete-all held drops the file's rows for readers.
TEST_F(HistoryStoreTest, TheGroupedStoreCommitsRowsWithTheValues) {
    GroupedStore grouped(OpenSqliteStore(file));
    grouped.SetFloat("Dinero", 20);
    grouped.WriteHistory({{Row(7, 1, 20)}, {}});
    EXPECT_EQ(grouped.History().size(), 1u);
    EXPECT_TRUE(grouped.file().History().empty());
    ASSERT_TRUE(grouped.Commit());
    EXPECT_EQ(grouped.file().History(), std::vector<HistoryRow>{Row(7, 1, 20)});
    EXPECT_EQ(grouped.file().GetFloat("Dinero"), 20.0f);
    grouped.DeleteAll();
    EXPECT_TRUE(grouped.History().empty());
    ASSERT_TRUE(grouped.Commit());
    EXPECT_TRUE(grouped.file().History().empty());
}

TEST_F(HistoryStoreTest, ARowSurvivesTheProcessBeingKilledRightAfterItsCommit) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        GroupedStore grouped(OpenSqliteStore(file));
        grouped.SetFloat("Dinero", 42);
        grouped.WriteHistory({{Row(9, 1, 42)}, {}});
        if (!grouped.Commit()) _exit(2);
        const char done = 1;
        if (write(ready[1], &done, 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    auto store = OpenSqliteStore(file);
    EXPECT_EQ(store->GetFloat("Dinero"), 42.0f);
    EXPECT_EQ(store->History(), std::vector<HistoryRow>{Row(9, 1, 42)});
}

}  // namespace
}  // namespace nebula
