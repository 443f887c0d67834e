/*
 * Checks how settings are loaded from a JSON file on disk, including what happens when that file
 * is absent, partly wrong or unreadable as JSON. Each test gets its own scratch folder, writes a
 * settings text there, loads it and compares the whole result with the expected Settings. The log
 * is the second output under test: warnings are collected after a load and must name the file and
 * the key at fault, or be absent. Tests that write a file must create its folder first.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;

using testing_support::ScratchDir;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The result is dropped on purpose: taking the lines clears what earlier tests logged, so
        // Warnings() reports this test alone.
        Log::TakeLines();
    }
    void TearDown() override { Log::SetEcho(true); }

    // Writes `text` as the settings file, loads it, and checks the file was left as it was.
    Settings LoadFrom(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load. It does not create folders, hence SetUpFolder() beforehand.
        std::ofstream(file) << text;
        Settings s = LoadOrCreateSettings(file);
        EXPECT_EQ(ReadText(file), text) << "the user's file was rewritten";
        return s;
    }

    // Takes the lines out of the log, so a second call returns only what was logged since. Keep
    // the result when checking it twice.
    std::string Warnings() {
        std::string all;
        for (const auto& line : Log::TakeLines())
            if (line.starts_with("[warn]")) all += line + "\n";
        return all;
    }

    // Must stay declared before `file`, whose initializer reads dir.path.
    ScratchDir dir;
    fs::path file = dir.path / "config" / "nebula-inn" / "settings.json";
    void SetUpFolder() { fs::create_directories(file.parent_path()); }
};

TEST_F(SettingsTest, FirstRunCreatesTheFileWithTheDefaults) {
    // SetUpFolder() is not called here, so the loader has to create the missing folders too.
    EXPECT_EQ(LoadOrCreateSettings(file), Settings{});
    ASSERT_TRUE(fs::exists(file));
    const auto doc = nlohmann::json::parse(ReadText(file));
    EXPECT_EQ(doc.at("timeServers"), nlohmann::json(Settings{}.timeServers));
    EXPECT_GE(Settings{}.timeServers.size(), 3u) << "one outage must not stop the game";
    for (const std::string& server : Settings{}.timeServers) EXPECT_TRUE(server.starts_with("https://")) << server;
    EXPECT_EQ(doc.at("windowWidth"), 1280);
    // The second load reads back what the first one wrote.
    EXPECT_EQ(LoadOrCreateSettings(file), Settings{});
    EXPECT_EQ(Warnings(), "");
}

TEST_F(SettingsTest, ReadsEveryKnownKey) {
    SetUpFolder();
    const Settings s = LoadFrom(R"({"timeServers": ["http://127.0.0.1:8080", "https://b.example"],
        "httpTimeoutMs": 2500, "userAgent": "Bot/2", "adsGameId": "house-1", "windowWidth": 800, "windowHeight": 600})");
    EXPECT_EQ(s, (Settings{{"http://127.0.0.1:8080", "https://b.example"}, 2500, "Bot/2", "house-1", 800, 600}));
    EXPECT_EQ(Warnings(), "");
}

TEST_F(SettingsTest, TheOneServerOfAnOlderFileIsAskedFirst) {
    SetUpFolder();
    const std::vector<std::string> defaults = Settings{}.timeServers;
    std::vector<std::string> secondFirst = defaults;
    // Swaps the first two entries and leaves the rest: a, b, c becomes b, a, c.
    std::rotate(secondFirst.begin(), secondFirst.begin() + 1, secondFirst.begin() + 2);
    std::vector<std::string> ownFirst = defaults;
    ownFirst.insert(ownFirst.begin(), "http://lan.example");
    struct Case {
        std::string json;
        std::vector<std::string> servers;
    };
    const Case cases[] = {
        {R"({"timeServer": "http://lan.example"})", ownFirst},
        {R"({"timeServer": ")" + defaults[1] + R"("})", secondFirst},  // not asked twice
        {R"({"timeServer": "http://lan.example", "timeServers": ["https://b.example"]})",
         {"http://lan.example", "https://b.example"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(LoadFrom(c.json).timeServers, c.servers);
        EXPECT_EQ(Warnings(), "");
    }
}

TEST_F(SettingsTest, AValueThatDoesNotFitKeepsItsDefaultAndIsNamed) {
    SetUpFolder();
    struct Case {
        const char* json;
        const char* key;
    };
    // Each value must be refused, not converted: 1.5 could be cut to 1, true could become 1, and
    // 99999999999 exceeds a 32-bit int. One empty entry rejects the whole server list.
    const Case cases[] = {
        {R"({"httpTimeoutMs": "fast"})", "httpTimeoutMs"},
        {R"({"httpTimeoutMs": -5})", "httpTimeoutMs"},
        {R"({"windowWidth": 1.5})", "windowWidth"},
        {R"({"windowHeight": 99999999999})", "windowHeight"},
        {R"({"timeServer": 42})", "timeServer"},
        {R"({"timeServers": "https://a.example"})", "timeServers"},
        {R"({"timeServers": []})", "timeServers"},
        {R"({"timeServers": ["https://a.example", ""]})", "timeServers"},
        {R"({"userAgent": ""})", "userAgent"},
        {R"({"adsGameId": null})", "adsGameId"},
        {R"({"windowWidth": true})", "windowWidth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(LoadFrom(c.json), Settings{});
        const std::string warnings = Warnings();
        EXPECT_NE(warnings.find(file.string()), std::string::npos) << warnings;
        // The quotes matter: without them timeServer would also be found inside timeServers.
        EXPECT_NE(warnings.find(std::string("\"") + c.key + "\""), std::string::npos) << warnings;
    }
    // The other keys of the same file still count.
    const Settings s = LoadFrom(R"({"windowWidth": "wide", "windowHeight": 900})");
    EXPECT_EQ(s.windowWidth, 1280);
    EXPECT_EQ(s.windowHeight, 900);
}

TEST_F(SettingsTest, AMalformedFileGivesTheDefaultsAndIsLeftAlone) {
    SetUpFolder();
    // Truncated JSON, an empty file, valid JSON that is not an object, and plain text.
    for (const char* text : {"{\"windowWidth\": 800,", "", "[1, 2]", "not json at all"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LoadFrom(text), Settings{});
        EXPECT_NE(Warnings().find(file.string()), std::string::npos);
    }
}

TEST_F(SettingsTest, AnUnknownKeyIsReportedAndIgnored) {
    SetUpFolder();
    EXPECT_EQ(LoadFrom(R"({"windowWidht": 800})"), Settings{});
    EXPECT_NE(Warnings().find("\"windowWidht\""), std::string::npos);
}

}  // namespace
}  // namespace nebula
