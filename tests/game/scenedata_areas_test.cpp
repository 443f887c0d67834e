// The areas' data: a broken copy of areas.json stops the load naming the place and the rule, above
// all a table that some reachable level would index past its end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scenedata/GameData.h"
#include "tests/game/data_copy.h"

namespace nebula {
namespace {

using nlohmann::json;

// Breaks areas.json in one way per case and checks how the load refuses it. Each row of the table
// holds a description, an edit of the parsed JSON and the start of the error expected for it. The
// loop at the end applies the edit to a copy of the data, loads that copy and compares the error
// text. The load stops with one message, so a row has to break its own rule without tripping
// another that is checked sooner.
TEST(AreasFile, ABrokenFileNamesThePlaceAndTheRule) {
    const struct {
        const char* what;
        std::function<void(json&)> change;
        std::string error;
    } cases[] = {
        {"a counter time short of the counter's levels",
         [](json& j) { j["Recibidor"]["Tiempos"][2].erase(5); },
         "areas.json: /Recibidor/Tiempos/2: must be"},
        {"a lobby spot of the wrong type", [](json& j) { j["Recibidor"]["spots"][9]["Tipo"] = 1; },
         "areas.json: /Recibidor/spots/9/Tipo: spot 9 must be of type 2"},
        {"a spot with a model short", [](json& j) { j["Recibidor"]["spots"][12]["models"].erase(5); },
         "areas.json: /Recibidor/spots/12/models: must be"},
        {"songs short of the music levels", [](json& j) { j["Recibidor"]["Canciones"].erase(3); },
         "areas.json: /Recibidor/Canciones: must be"},
        {"a spot opening past its element's levels", [](json& j) { j["Recibidor"]["spots"][13]["desde"] = 6; },
         "areas.json: /Recibidor/spots/13/desde"},
        {"a type-3 spot given a level", [](json& j) { j["Recibidor"]["spots"][10]["desde"] = 0; },
         "areas.json: /Recibidor/spots/10/desde: type-3 spots are never created"},
        {"a model nobody defines", [](json& j) { j["Jardin"]["elements"][1]["model"] = "jardin.nada"; },
         "areas.json: /Jardin/elements/1/model: names no prefab of the prefab files (\"jardin.nada.0\")"},
        {"a general table too short for the mineral rule",
         [](json& j) {
             // Rungs come off the back until two are left, so those that stay are unchanged and
             // only the length can be refused. Without the reference the edit would change a local
             // copy and the file would stay whole.
             auto& rungs = j["Naves"]["elements"][0]["rungs"];
             while (rungs.size() > 2) rungs.erase(rungs.size() - 1);
         },
         "areas.json: /Naves/elements/0/rungs: must be"},
        {"more drill levels than taps",
         [](json& j) {
             auto& drill = j["Naves"]["elements"][2];
             // A level number is added to a model's name, as "jardin.nada.0" above shows, so extra
             // rungs could ask for prefabs that do not exist. With the model gone, the number of
             // rungs is what is left to refuse.
             drill.erase("model");
             // Copies of the first rung are well formed in themselves; two of them take the ladder
             // past 5.
             drill["rungs"].push_back(drill["rungs"][0]);
             drill["rungs"].push_back(drill["rungs"][0]);
         },
         "areas.json: /Naves/elements/2/rungs: at most 5 rungs"},
        {"a gold cap short of the office's levels", [](json& j) { j["Oficina"]["DineroListaMax"].erase(3); },
         "areas.json: /Oficina/DineroListaMax: must be"},
        {"air capacity that falls", [](json& j) { j["GeneradorAire"]["AporteO2"][3] = 1; },
         "areas.json: /GeneradorAire/AporteO2: must rise"},
        {"an upgrade that adds no air", [](json& j) { j["GeneradorAire"]["AporteO2"][2] = 2; },
         "areas.json: /GeneradorAire/AporteO2: must rise"},
        {"a reward that is not the air the upgrade adds",
         [](json& j) { j["GeneradorAire"]["elements"][2]["rungs"][3]["Recompensa"][1] = 2; },
         "areas.json: /GeneradorAire/elements/2/rungs/3/Recompensa: shows +2 air, but the upgrade adds 1"},
        // Only the generators' final payments keep their own minerals and plants; the price
        // equation writes every other ladder's.
        {"plants on a ladder the equation prices",
         [](json& j) { j["Jardin"]["elements"][0]["rungs"][1]["Vegetales"] = json::array({json::array({0, 2})}); },
         "areas.json: /Jardin/elements/0/rungs/1/Vegetales: unknown key"},
        {"a generator's plant past the ten types",
         [](json& j) { j["GeneradorAire"]["elements"][0]["rungs"][1]["Vegetales"] = json::array({json::array({10, 2})}); },
         "areas.json: /GeneradorAire/elements/0/rungs/1/Vegetales/0/0:"},
        {"a generator's mineral of no amount",
         [](json& j) { j["GeneradorAire"]["elements"][1]["rungs"][2]["Mineral"] = json::array({json::array({3, 0})}); },
         "areas.json: /GeneradorAire/elements/1/rungs/2/Mineral/0/1:"},
        {"an unknown key", [](json& j) { j["Almacen"]["Cajas"] = 3; },
         "areas.json: /Almacen/Cajas: is not a key of an area"},
    };
    for (const auto& c : cases) {
        // A new copy for each case keeps one edit from showing up in the next.
        testing_support::DataCopy copy;
        copy.Edit("areas.json", c.change);
        // rfind with position 0 gives 0 only when the error starts with the expected text, so a
        // row may leave out the end of the message. The streamed LoadError runs only when the
        // check fails.
        EXPECT_EQ(copy.LoadError().rfind(c.error, 0), 0u) << c.what << ": " << copy.LoadError();
    }
}

}  // namespace
}  // namespace nebula
