/*
 * Runs ParseCommandLine on whole argument lists and checks either the options it fills in or the
 * refusal it gives. Both tests go through the Parse helper, which supplies the program name and
 * hands back the error text on request. One test reads the fields of accepted lines; the other
 * walks a table of refused lines and wants no result and a non-empty reason for each.
 */
#include <gtest/gtest.h>

#include "app/desktop/CommandLine.h"

namespace nebula::test {
namespace {

// Takes the list by value because it inserts the program name in front, where argv[0] belongs.
// Tests that expect success leave error out.
std::optional<CommandLine> Parse(std::vector<const char*> args, std::string* error = nullptr) {
    args.insert(args.begin(), "nebula-inn");
    std::string e;
    auto cl = ParseCommandLine(static_cast<int>(args.size()), args.data(), e);
    if (error) *error = e;
    return cl;
}

TEST(CommandLine, ReadsTheWindowAndHeadlessForms) {
    auto w = Parse({"--save", "s.db", "--seed", "42", "--width", "800", "--height", "600", "--scene", "demo",
                    "--screenshot", "a.png", "--frames", "30", "--time-server", "https://t.example",
                    "--ads-game-id", "house-2"});
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->headless);
    EXPECT_EQ(w->savePath, "s.db");
    EXPECT_TRUE(w->seeded);
    EXPECT_EQ(w->seed, 42u);
    EXPECT_EQ(*w->width, 800);
    EXPECT_EQ(*w->height, 600);
    EXPECT_EQ(w->scene, "demo");
    EXPECT_EQ(w->screenshot, "a.png");
    EXPECT_EQ(w->frames, 30);
    EXPECT_EQ(*w->timeServer, "https://t.example");
    EXPECT_EQ(*w->adsGameId, "house-2");

    auto h = Parse({"--headless", "--dt", "0.5", "--script", "-", "--data", "d"});
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->headless);
    EXPECT_EQ(h->script, "-");
    EXPECT_DOUBLE_EQ(h->dt, 0.5);
    EXPECT_EQ(h->dataDir, "d");
    // No --seed was given here, and it is this flag that says so, not the seed's value.
    EXPECT_FALSE(h->seeded);

    EXPECT_TRUE(Parse({"--help"})->help);
    EXPECT_TRUE(Parse({"--headless", "--help"})->help);  // help needs nothing else
    EXPECT_TRUE(Parse({"--version"})->version);
    EXPECT_TRUE(Parse({"--headless", "--version"})->version);  // and neither does the version

    EXPECT_EQ(Parse({"--save", "s.db", "--export", "hotel.json"})->exportFile, "hotel.json");
    EXPECT_EQ(Parse({"--import", "hotel.json"})->importFile, "hotel.json");
    // Accepted because --save names a store; the same line without --save is among the refused
    // ones below, and so is --new-game without it.
    EXPECT_TRUE(Parse({"--headless", "--save", "s.db", "--restore-backup", "--script", "-"})->restoreBackup);
    EXPECT_TRUE(Parse({"--restore-backup"})->restoreBackup);

    auto m = Parse({"--monkey", "0.5", "--seed", "3", "--seeds", "4", "--trace", "t.txt"});
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(*m->monkeyHours, 0.5);
    EXPECT_EQ(m->monkeySeeds, 4);
    EXPECT_EQ(m->trace, "t.txt");
    EXPECT_TRUE(Parse({"--headless", "--save", "s.db", "--new-game", "--script", "-"})->newGame);
}

TEST(CommandLine, RefusesWhatItCannotUseWithAReason) {
    // Rows about a clash repeat "--headless --script -" so that a missing script cannot be the
    // cause of the refusal.
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"},
        {"--save"},
        {"--seed", "-1"},
        {"--seed", "12abc"},
        {"--dt", "0"},
        {"--dt", "fast"},
        {"--width", "10"},
        {"--frames", "0"},
        {"--frames", "5"},      // without --screenshot
        {"--script", "x.nis"},  // without --headless
        {"--headless"},         // without a script
        {"--headless", "--script", "-", "--screenshot", "a.png"},
        {"--headless", "--script", "-", "--width", "800"},
        {"--export"},
        {"--export", "a.json", "--import", "b.json"},
        {"--headless", "--script", "-", "--export", "a.json"},
        {"--headless", "--script", "-", "--restore-backup"},  // a headless store in memory has no backups
        {"--monkey", "0"},
        {"--monkey", "1", "--seeds", "0"},
        {"--seeds", "2"},  // without --monkey
        {"--monkey", "1", "--headless", "--script", "-"},
        {"--monkey", "1", "--autoplay", "1"},
        {"--headless", "--script", "-", "--new-game"},
        {"--restore-backup", "--new-game"},
    };
    for (const auto& args : bad) {
        std::string error;
        // The label is the first argument alone, so rows that begin alike, such as the
        // "--headless" ones, fail under the same name.
        EXPECT_FALSE(Parse(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
}  // namespace nebula::test
