// data/welcome.json: the real file loads with a gift per day and every label; broken copies stop
// the load with a message naming the place and the rule.
#include <gtest/gtest.h>

#include "scenedata/GameData.h"
#include "tests/game/data_copy.h"

namespace nebula {
namespace {

using testing_support::DataCopy;

// Checks the welcome data: the real file for its gifts, labels and money range, and broken copies
// for the error they give. The broken cases each start from a new DataCopy, so one change is
// judged at a time.
TEST(WelcomeData, RealFileLoads) {
    const auto d = LoadGameData(NEBULA_DATA_DIR);
    const WelcomeData& w = d->welcome;
    // The size must be a hard check, since gifts[6] is indexed below and would lie outside a
    // shorter list.
    ASSERT_EQ(w.gifts.size(), 7u);
    EXPECT_EQ(w.gifts[0].Gemas, 3);
    ASSERT_EQ(w.gifts[6].Muebles.size(), 2u);
    EXPECT_EQ(w.gifts[6].Gemas, 0);
    // The second argument picks the language, and index 2 gives the Japanese text.
    EXPECT_EQ(w.Text("reclamar", 2), "受け取る");
    EXPECT_EQ(w.hotel.size(), 7u);
    EXPECT_LT(w.DineroMin, w.DineroMax);
}

TEST(WelcomeData, BrokenCopiesNameThePlaceAndTheRule) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* message;
    };
    // The cases cover wrong counts, missing and unknown keys, and values out of range. Erasing
    // index 6 leaves six gifts of seven, and erasing title 5 leaves five languages.
    const Case cases[] = {
        {"six gifts", [](nlohmann::json& j) { j["gifts"].erase(6); }, "/gifts: must be an array of 7 entries"},
        {"an empty gift", [](nlohmann::json& j) { j["gifts"][2] = nlohmann::json::object(); }, "/gifts/2: a gift needs"},
        {"no such class", [](nlohmann::json& j) { j["gifts"][1]["Muebles"][0][1] = 7; }, "/gifts/1/Muebles/0/1"},
        {"a label missing", [](nlohmann::json& j) { j["texts"].erase("reclamar"); }, "needs the label \"reclamar\""},
        {"an unknown label", [](nlohmann::json& j) { j["texts"]["otro"] = j["texts"]["dia"]; }, "/texts/otro"},
        {"five languages", [](nlohmann::json& j) { j["reminders"]["max"]["title"].erase(5); }, "/reminders/max/title"},
        {"max below min", [](nlohmann::json& j) { j["DineroMax"] = 0.1; }, "/DineroMax: must not be below"},
        {"a song of no length", [](nlohmann::json& j) { j["music"]["hotel"][3]["seconds"] = 0; }, "/music/hotel/3/seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataCopy copy;
        copy.Edit("welcome.json", c.change);
        const std::string error = copy.LoadError();
        EXPECT_NE(error.find("welcome.json"), std::string::npos) << error;
        // Only a part of the message is compared, so the file name gets its own check above.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace nebula
