// planets.json: the real file loads, and each broken copy names the place and the rule it breaks.
#include <gtest/gtest.h>

#include "tests/game/data_copy.h"

namespace nebula {
namespace {

using testing_support::DataCopy;

// Loads the real planets.json and checks the number of layers per planet and a few tool values,
// then feeds the loader copies with one edit each. An edit goes through DataCopy, which writes the
// changed file and returns the load error as text. Each error must contain the path of the changed
// value, and in some rows the rule as well.
TEST(PlanetsData, TheRealFileGivesEveryPlanetTwoToFiveLayersAndTheToolsTheirShapesDamage) {
    const auto d = LoadGameData(NEBULA_DATA_DIR);
    for (const auto& capas : d->planets.capas) {
        EXPECT_GE(capas.size(), 2u);
        EXPECT_LE(capas.size(), 5u);
    }
    // Tool 0 carries seven damage values. Tool 1 is the laser, whose battery cost has to be
    // exactly 1; the broken copy below tries 3 and is refused.
    EXPECT_EQ(d->planets.herramientas[0].Dmg.size(), 7u);
    EXPECT_EQ(d->planets.herramientas[1].GastoBateria, 1);
}

TEST(PlanetsData, BrokenCopiesAreRefusedWithTheirPlaceAndRule) {
    const struct {
        const char* what;
        // A plain function pointer is enough because none of the edits captures anything; a lambda
        // with captures would not convert to it.
        void (*change)(nlohmann::json&);
        const char* message;
    } cases[] = {
        {"thresholds out of order", [](nlohmann::json& j) { j["grid"]["capas"][0][0]["Frecuencias"] = {0.9, 0.5}; },
         "planets.json: /grid/capas/0/0/Frecuencias/1: thresholds must ascend"},
        {"a laser that cannot empty the battery exactly", [](nlohmann::json& j) { j["grid"]["herramientas"][1]["GastoBateria"] = 3; },
         "planets.json: /grid/herramientas/1/GastoBateria: the laser must cost 1"},
        {"one layer only", [](nlohmann::json& j) { j["grid"]["capas"][2] = nlohmann::json::array({j["grid"]["capas"][2][0]}); },
         "planets.json: /grid/capas/2"},
        {"a rock type that does not exist", [](nlohmann::json& j) { j["grid"]["capas"][1][0]["TipoRoca"][0] = 40; },
         "planets.json: /grid/capas/1/0/TipoRoca/0"},
        {"spawn line ends swapped", [](nlohmann::json& j) { std::swap(j["cristales"]["Margenes"][0], j["cristales"]["Margenes"][1]); },
         "planets.json: /cristales/Margenes: the right end must lie right of the left one"},
        {"a spawn time range upside down", [](nlohmann::json& j) { j["cristales"]["FrecuenciaBomba"] = {3, 1}; },
         "planets.json: /cristales/FrecuenciaBomba: must be (min, max) seconds"},
        {"four planets", [](nlohmann::json& j) { j["planetas"].erase(4); }, "planets.json: /planetas"},
        {"a trip that pays the player", [](nlohmann::json& j) { j["planetas"][2]["precio"] = -300; },
         "planets.json: /planetas/2/precio"},
    };
    for (const auto& k : cases) {
        // Adds the case's description to any failure in this round of the loop.
        SCOPED_TRACE(k.what);
        DataCopy copy;
        copy.Edit("planets.json", k.change);
        // Looks for the text anywhere in the error, so rows that give only a path leave the
        // wording of the rule open.
        EXPECT_NE(copy.LoadError().find(k.message), std::string::npos) << copy.LoadError();
    }
}

}  // namespace
}  // namespace nebula
