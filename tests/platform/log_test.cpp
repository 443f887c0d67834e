/*
 * Exercises the static log: the lines it keeps in memory, the file it appends to, and a file that
 * cannot be opened. Because that state outlives a single test, the fixture silences echo and
 * empties the kept lines before the body runs, then detaches the file and restores echo. TakeLines
 * both returns and clears, so a check sees what was logged since the previous take.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::TakeLines();
    }
    void TearDown() override {
        // Detaches the log while the scratch folder member still exists.
        Log::SetFile("");
        Log::SetEcho(true);
    }
    testing_support::ScratchDir scratch{"nebula-log"};
    fs::path dir = scratch.path;
};

TEST_F(LogTest, KeepsFormattedLinesUntilTaken) {
    Log::Info("started");
    Log::Warn("time server slow");
    Log::Error("store full");
    EXPECT_EQ(Log::TakeLines(),
              (std::vector<std::string>{"[info] started", "[warn] time server slow", "[error] store full"}));
    EXPECT_TRUE(Log::TakeLines().empty());
}

TEST_F(LogTest, KeepsOnlyTheNewestLines) {
    for (size_t i = 0; i < Log::kKeptLines + 5; ++i)
        Log::Info(std::to_string(i));
    const auto lines = Log::TakeLines();
    ASSERT_EQ(lines.size(), Log::kKeptLines);
    EXPECT_EQ(lines.front(), "[info] 5");
}

TEST_F(LogTest, AppendsToTheLogFile) {
    const fs::path file = dir / "nebula-inn.log";
    std::ofstream(file) << "[info] from the last run\n";
    ASSERT_TRUE(Log::SetFile(file.string()));
    Log::Info("one");
    Log::Warn("two");
    // After this the file must hold both lines, and the next line must not reach it.
    Log::SetFile("");
    Log::Info("not in the file");
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str(), "[info] from the last run\n[info] one\n[warn] two\n");
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsReportedAndLoggingGoesOn) {
    EXPECT_FALSE(Log::SetFile((dir / "missing-folder" / "x.log").string()));
    Log::Info("still here");
    const auto lines = Log::TakeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("[warn] log: cannot open log file")) << lines[0];
    EXPECT_EQ(lines[1], "[info] still here");
}

}  // namespace
}  // namespace nebula
