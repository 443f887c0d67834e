// production.json: a broken copy of the greenhouse's pot counts stops the load naming the place and
// the rule, since a level whose count falls or stops short would leave pots no level ever opens.
#include <gtest/gtest.h>

#include <functional>

#include "scenedata/GameData.h"
#include "tests/game/data_copy.h"

namespace nebula {
namespace {

using nlohmann::json;

TEST(ProductionFile, BrokenPotCountsNameThePlaceAndTheRule) {
    const struct {
        const char* what;
        std::function<void(json&)> change;
        const char* message;
    } cases[] = {
        {"a count short of the pot levels", [](json& j) { j["Invernadero"]["NumeroMacetas"].erase(6); },
         "production.json: /Invernadero/NumeroMacetas: must be an array of 7"},
        {"a level that adds no pot", [](json& j) { j["Invernadero"]["NumeroMacetas"][3] = 8; },
         "production.json: /Invernadero/NumeroMacetas/3"},
        {"a top level that leaves pots unused", [](json& j) { j["Invernadero"]["NumeroMacetas"][6] = 20; },
         "production.json: /Invernadero/NumeroMacetas: must end at 21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::DataCopy copy;
        copy.Edit("production.json", c.change);
        EXPECT_NE(copy.LoadError().find(c.message), std::string::npos) << copy.LoadError();
    }
}

}  // namespace
}  // namespace nebula
