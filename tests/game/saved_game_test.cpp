#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "core/EngineLog.h"
#include "core/SavedGame.h"
#include "driver/Application.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

using testing_support::ScratchDir;

int CountLines(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

// A saved value the game cannot have written reads as the nearest value the key can hold, with one
// log line however often it is read.
TEST(SavedValues, AValueOutOfItsRangeOrOfAnotherTypeReadsAsTheNearestValidOne) {
    Log::SetEcho(false);
    EngineLog::SetSink([](EngineLog::Level, std::string_view m) { Log::Warn(m); });
    ScratchDir dir;
    const std::string file = (dir.path / "save.db").string();
    OpenSqliteStore(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO saved_values VALUES ('Gemas', -5), ('Madera', 9000000000), "
                           "('Mineral2', 12.6), ('Planta1', '7'), ('Semilla0', 'lots'), ('Dinero', -1e30), "
                           "('Mueble1.1', -4), ('FechaVieja', 12), ('Idioma', 9), ('Review', 3.0), "
                           "('AtendidosRec', 900), ('AtendidosRest', 900), ('AtendidosSpa', 81), ('AtendidosLav', 40)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = OpenSqliteStore(file);
    SavedGame::Bind(store.get());
    SavedGame::SetRules(&keys::Rule);
    Log::TakeLines();
    struct IntCase {
        const char* key;
        int32_t expected;
    };
    const IntCase ints[] = {
        {"Gemas", 0},          // negative gems
        {"Madera", 2147483647},  // a 64-bit number
        {"Mineral2", 13},      // a float in an int key
        {"Planta1", 7},        // a number written as text
        {"Semilla0", 0},       // a text that is no number
        {"Mueble1.1", -4},     // in range: the inventory repairs its sign itself
        {"Idioma", 9},         // the inventory has its own rule for a language beyond the six
        {"Review", 3},
        // The served counters stop at their achievement's threshold, so no more is ever saved.
        {"AtendidosRec", 150},
        {"AtendidosRest", 60},
        {"AtendidosSpa", 80},
        {"AtendidosLav", 40},
    };
    for (int round = 0; round < 2; ++round)
        for (const IntCase& c : ints) EXPECT_EQ(SavedGame::GetInt(c.key), c.expected) << c.key;
    EXPECT_EQ(SavedGame::GetFloat("Dinero"), 0.0f);
    EXPECT_EQ(SavedGame::GetString("FechaVieja"), "");

    const auto lines = Log::TakeLines();
    for (const char* key : {"Gemas", "Mineral2", "Planta1", "Semilla0", "Dinero", "FechaVieja", "Review"})
        EXPECT_EQ(CountLines(lines, "saved value of " + std::string(key) + " is"), 1) << key;
    EXPECT_EQ(CountLines(lines, "\"Madera\" (9000000000) does not fit"), 1);  // said by the store
    EXPECT_EQ(CountLines(lines, "saved value of Mueble1.1"), 0);
    EXPECT_EQ(CountLines(lines, "saved value of Idioma"), 0);

    // Gold: beyond the cap, not finite, or in range.
    for (auto [stored, expected] : {std::pair{2e9f, keys::kGoldCap},
                                    {std::numeric_limits<float>::infinity(), keys::kGoldCap},
                                    {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                    {12345.5f, 12345.5f}}) {
        store->SetFloat("Dinero", stored);
        EXPECT_EQ(SavedGame::GetFloat("Dinero"), expected) << stored;
    }
    SavedGame::Bind(nullptr);
    SavedGame::SetRules(nullptr);
    EngineLog::SetSink(nullptr);
    Log::SetEcho(true);
}

// The application commits a frame's writes together when the frame ends, and a write outside a
// frame when asked; while the file refuses, the game goes on and keeps every value.
class ApplicationSaves : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        AppOptions options;
        options.seeded = true;
        app = std::make_unique<Application>(platform.View(), options);
        app->Launch("demo");
    }
    void TearDown() override {
        app.reset();
        Log::SetEcho(true);
    }
    int32_t OnDisk(const std::string& key) { return OpenSqliteStore(file)->GetInt(key); }

    ScratchDir dir;
    std::string file = (dir.path / "save.db").string();
    HeadlessPlatform platform{file};
    std::unique_ptr<Application> app;
};

TEST_F(ApplicationSaves, AFramesWritesReachTheFileTogetherAtItsEnd) {
    std::vector<int32_t> seenInside;
    app->engine().onRender = [&](Engine&) {
        SavedGame::SetInt("Gemas", 5);
        SavedGame::SetFloat("Dinero", 100);
        seenInside = {SavedGame::GetInt("Gemas"), OnDisk("Gemas")};
    };
    app->Step(1.0 / 60);
    EXPECT_EQ(seenInside, (std::vector<int32_t>{5, 0})) << "read at once inside the frame, on disk only after it";
    EXPECT_EQ(OnDisk("Gemas"), 5);
    EXPECT_EQ(OpenSqliteStore(file)->GetFloat("Dinero"), 100.0f);

    app->engine().onRender = nullptr;
    platform.store->SetInt("Gemas", 6);  // as a driver command does, outside a frame
    EXPECT_EQ(OnDisk("Gemas"), 5);
    EXPECT_TRUE(app->CommitSaves());
    EXPECT_EQ(OnDisk("Gemas"), 6);
}

TEST_F(ApplicationSaves, WhileWritingFailsTheGameGoesOnAndEverythingIsWrittenOnceItWorks) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    int frame = 0;
    app->engine().onRender = [&](Engine&) {
        ++frame;
        SavedGame::SetInt("Logro" + std::to_string(frame), 1);
    };
    for (int i = 0; i < 30; ++i) app->Step(0.1);
    EXPECT_EQ(frame, 30);
    EXPECT_EQ(app->SaveProblem(), "another program is using the saved game");
    EXPECT_TRUE(app->Unsaved());
    EXPECT_EQ(SavedGame::GetInt("Logro30"), 1);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    for (int i = 0; i < 25 && app->Unsaved(); ++i) app->Step(0.1);  // the next try comes within seconds
    EXPECT_FALSE(app->Unsaved());
    EXPECT_EQ(app->SaveProblem(), "");
    auto disk = OpenSqliteStore(file);
    for (int f = 1; f <= frame; ++f) EXPECT_EQ(disk->GetInt("Logro" + std::to_string(f)), 1) << f;
}

}  // namespace
}  // namespace nebula
