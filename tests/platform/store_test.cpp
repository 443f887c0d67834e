/*
 * Tests the SQLite key-value store by itself, where a write reaches the file at once and is not
 * held for a commit. The first tests cover typed values, exact keys and sorted dumps, some on
 * in-memory databases. The rest reopen the file to see what lasted after a close, a kill or a
 * refused write, and check that files the store did not make are rejected without changing a byte.
 * Opening and writing report failure by throwing StoreError, while odd stored values are read with
 * a warning.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/Log.h"
#include "platform/Store.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;

using testing_support::ScratchDir;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Looks for the text anywhere in a line, so callers need not know the full wording.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::TakeLines();
    }
    void TearDown() override { Log::SetEcho(true); }

    ScratchDir dir;
    std::string file = (dir.path / "save.db").string();
};

TEST_F(StoreTest, MissingKeysReadAsDefaultsWithoutCreatingThem) {
    // This name gives SQLite a private database in memory that vanishes when it is closed.
    auto store = OpenSqliteStore(":memory:");
    EXPECT_EQ(store->GetInt("Dinero"), 0);
    EXPECT_EQ(store->GetFloat("Dinero"), 0.0f);
    EXPECT_EQ(store->GetString("Dinero"), "");
    EXPECT_FALSE(store->HasKey("Dinero"));
    EXPECT_FALSE(store->Find("Dinero").has_value());
    // The reads above returned defaults; the empty dump shows that they did not insert the key.
    EXPECT_TRUE(store->Dump().empty());
}

TEST_F(StoreTest, AKeyReadsOnlyAsTheTypeItWasWritten) {
    using Type = Store::Type;
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*write)(Store&);
        Type type;
        int32_t asInt;
        float asFloat;
        const char* asString;
    };
    // Nothing is converted: the text "42" reads as int 0, and the int 42 reads as an empty text.
    // The "over" cases write the same key twice and expect the type of the second write.
    const Case cases[] = {
        {"int", [](Store& s) { s.SetInt("k", 42); }, Type::Int, 42, 0.0f, ""},
        {"float", [](Store& s) { s.SetFloat("k", 2.5f); }, Type::Float, 0, 2.5f, ""},
        {"text", [](Store& s) { s.SetString("k", "42"); }, Type::Text, 0, 0.0f, "42"},
        {"int over text", [](Store& s) { s.SetString("k", "x"), s.SetInt("k", 7); }, Type::Int, 7, 0.0f, ""},
        {"text over float", [](Store& s) { s.SetFloat("k", 1), s.SetString("k", "y"); }, Type::Text, 0, 0,
         "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new database per case, because they share the key k.
        auto store = OpenSqliteStore(":memory:");
        c.write(*store);
        EXPECT_EQ(store->GetInt("k"), c.asInt);
        EXPECT_EQ(store->GetFloat("k"), c.asFloat);
        EXPECT_EQ(store->GetString("k"), c.asString);
        ASSERT_TRUE(store->Find("k").has_value());
        EXPECT_EQ(store->Find("k")->type, c.type);
        // One entry even after two writes: the new type replaces the row instead of adding
        // another.
        EXPECT_EQ(store->Dump().size(), 1u);
    }
}

TEST_F(StoreTest, KeysMatchExactly) {
    auto store = OpenSqliteStore(":memory:");
    // The three keys differ only by a final dot or by letter case, and must not overwrite each
    // other.
    store->SetInt("Recibidor0", 1);
    store->SetInt("Recibidor0.", 2);
    store->SetInt("recibidor0", 3);
    EXPECT_EQ(store->GetInt("Recibidor0"), 1);
    EXPECT_EQ(store->GetInt("Recibidor0."), 2);
    EXPECT_EQ(store->GetInt("recibidor0"), 3);
    EXPECT_FALSE(store->HasKey("Recibidor"));
}

TEST_F(StoreTest, DumpIsSortedByKeyAndDeleteAllEmptiesTheStore) {
    auto store = OpenSqliteStore(file);
    store->SetString("b", "text");
    store->SetFloat("a.", 0.5f);
    store->SetInt("a", 1);
    // The keys were written in reverse, so this order comes from sorting: "a" is a prefix of "a."
    // and precedes it. Value fields that do not match the type stay zero or empty.
    const std::vector<Store::Entry> expected = {{"a", Store::Type::Int, 1, 0, ""},
                                                {"a.", Store::Type::Float, 0, 0.5f, ""},
                                                {"b", Store::Type::Text, 0, 0, "text"}};
    EXPECT_EQ(store->Dump(), expected);

    store->DeleteAll();
    EXPECT_TRUE(store->Dump().empty());
    EXPECT_FALSE(store->HasKey("a"));
    // Closes the store first, so that the check below reads the deletion from the file.
    store.reset();
    EXPECT_TRUE(OpenSqliteStore(file)->Dump().empty());
}

TEST_F(StoreTest, ValuesSurviveReopeningExactly) {
    {
        auto store = OpenSqliteStore(file);
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        // SQLite keeps reals as 64-bit doubles, which hold any float exactly, so equality is the
        // right check after reopening.
        store->SetFloat("tenth", 0.1f);
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("inf", -std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a real into NULL, yet the value must still come back as NaN.
        store->SetFloat("nan", std::nanf(""));
        store->SetString("empty", "");
        store->SetString("texts", "¡Recompensa al máximo! 報酬 \"quoted\" 'it''s'");
        // The length is given because a C string would end at the zero byte and store just "a".
        store->SetString("nul", std::string("a\0b", 3));
    }
    auto store = OpenSqliteStore(file);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // A NaN is not equal to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    // GetString returns an empty text for a missing key too, so the key's presence is checked
    // separately.
    ASSERT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->Find("empty")->type, Store::Type::Text);
    EXPECT_EQ(store->GetString("texts"), "¡Recompensa al máximo! 報酬 \"quoted\" 'it''s'");
    EXPECT_EQ(store->GetString("nul"), std::string("a\0b", 3));
}

// The child writes, tells the parent, and is killed before it can close the store or exit.
TEST_F(StoreTest, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto store = OpenSqliteStore(file);
        store->SetInt("Dinero", 1234);
        store->SetString("FechaGuardado", "23/12/2026 11:56:12");
        const char done = 1;
        // Sent after both writes have returned, so from here on they must survive.
        if (write(ready[1], &done, 1) != 1) _exit(2);
        // Keeps the store open until the kill, so that no destructor or exit handler can finish
        // the writing.
        for (;;)
            pause();
    }
    // Without this, the read below would wait for good if the child died before reporting.
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = OpenSqliteStore(file);
    EXPECT_EQ(store->GetInt("Dinero"), 1234);
    EXPECT_EQ(store->GetString("FechaGuardado"), "23/12/2026 11:56:12");
}

// A write the file system refuses (here: the file-size limit) must throw, log an error and keep the
// value stored before. Runs in a child so that the limit stays there.
TEST_F(StoreTest, AFailedWriteThrowsLogsAndKeepsTheOldValue) {
    // The temporary store closes at the end of the statement, so no SQLite connection crosses the
    // fork.
    OpenSqliteStore(file)->SetInt("Dinero", 10);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened before the limit is set, so that the write is what fails and not the opening.
        auto store = OpenSqliteStore(file);
        // Ignored so that a write past the limit returns an error instead of ending the child.
        signal(SIGXFSZ, SIG_IGN);
        // The hard limit is lowered as well; the child exits without needing to raise it again.
        const rlimit limit{1024, 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        // Drops what the opening logged, so that the check below sees lines from the failed write.
        Log::TakeLines();
        try {
            // Uses the key that already holds 10, with a value far above the 1024 bytes allowed.
            store->SetString("Dinero", std::string(100000, 'x'));
            _exit(11);  // the write went through: the test could not provoke a failure
        } catch (const StoreError& e) {
            const std::string message = e.what();
            // The message has to name both the file and the key.
            if (message.find(file) == std::string::npos || message.find("Dinero") == std::string::npos)
                _exit(12);
        }
        if (!AnyLineHas(Log::TakeLines(), "[error] saved-game store " + file)) _exit(13);
        // The same connection must stay usable after the error and still give the old value.
        _exit(store->GetInt("Dinero") == 10 ? 0 : 14);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 setrlimit, 11 no failure, 12 message, 13 log, 14 old value lost";
    // Read again from the file by the parent, so the old value is not just a leftover in the
    // child's memory.
    EXPECT_EQ(OpenSqliteStore(file)->GetInt("Dinero"), 10);
}

TEST_F(StoreTest, AFileThatIsNotAStoreIsRefusedAndLeftAlone) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* cause;
    };
    // The second case starts with the real 16-byte SQLite signature, its final zero kept by the
    // explicit length, so the junk after it has to be noticed as well.
    const Case cases[] = {
        {"text", "this is not a database, it is someone's notes\n" + std::string(5000, 'n'),
         "not a database"},
        {"truncated header", std::string("SQLite format 3\0", 16) + std::string(200, '\x7f'),
         "not a database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        try {
            OpenSqliteStore(file);
            // Records the failure without leaving the test, so the byte check and the next case
            // still run.
            ADD_FAILURE() << "opened";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadBytes(file), c.bytes);
    }
}

TEST_F(StoreTest, AnotherProgramsDatabaseIsRefusedAndLeftAlone) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // This is a sound SQLite file, so it must be refused for its contents and with a different
    // message from a broken one.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE contacts(name TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the bytes are read, so the comparison starts from the finished file.
    sqlite3_close(db);
    const std::string before = ReadBytes(file);
    try {
        OpenSqliteStore(file);
        FAIL() << "opened";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("another program"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(file), before);
}

TEST_F(StoreTest, AStoreInAMissingFolderCannotBeOpened) {
    const std::string missing = (dir.path / "no-such-folder" / "save.db").string();
    try {
        OpenSqliteStore(missing);
        FAIL() << "opened";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

// A value this store never writes can only come from a damaged or edited file: a blob reads as
// missing, a 64-bit integer as the nearest 32-bit one, each with a warning, and the other keys are
// unaffected.
TEST_F(StoreTest, AForeignValueReadsAsMissingOrNearestWithAWarning) {
    // Creates the file and its table, which the raw insert below relies on.
    OpenSqliteStore(file)->SetInt("Gemas", 5);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Goes round the store, whose setters accept neither a blob nor a number this large.
    // 9000000000 is above the 32-bit maximum of 2147483647, which is what the read must return.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO saved_values VALUES('Blob', x'0102'), ('Big', 9000000000)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = OpenSqliteStore(file);
    // Clears the log so that the warning checked below comes from the reads.
    Log::TakeLines();
    EXPECT_EQ(store->GetInt("Big"), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(store->HasKey("Blob"));
    EXPECT_TRUE(AnyLineHas(Log::TakeLines(), "\"Big\""));
    const auto dump = store->Dump();
    // The blob is left out of the dump just as HasKey denies it, leaving Big and Gemas.
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[0].key, "Big");
    EXPECT_EQ(dump[1].key, "Gemas");
    store->SetInt("Big", 3);  // writing repairs the key
    EXPECT_EQ(store->GetInt("Big"), 3);
}

}  // namespace
}  // namespace nebula
