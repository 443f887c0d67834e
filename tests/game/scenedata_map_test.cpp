// The map: the real file places every building the game attaches to, and a broken copy stops the load
// with the place and the rule, including a lane the route table needs and the map does not give.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scenedata/GameData.h"
#include "tests/game/data_copy.h"

namespace nebula {
namespace {

using nlohmann::json;

// Checks the map part of the loaded game data, first with the real file and then with broken
// copies of map.json. Each broken case changes one thing in a DataCopy of its own, so no change
// leaks into the next case, and the text from LoadError must begin with the expected message. The
// fixture class is empty, so the two tests share no state.
class MapFile : public ::testing::Test {};

TEST_F(MapFile, TheRealMapHoldsTheBuildingsTheirTapLayersAndTheNetwork) {
    const auto d = LoadGameData(NEBULA_DATA_DIR);
    ASSERT_EQ(d->map.intersections.size(), 24u);
    const MapBuilding* generadores = nullptr;
    const MapBuilding* recibidor = nullptr;
    for (auto& b : d->map.buildings) {
        if (b.name == "GeneradorAire") generadores = &b;
        if (b.name == "Recibidor") recibidor = &b;
    }
    // A hard stop, because both pointers are dereferenced below and stay null when the map lacks
    // the name.
    ASSERT_TRUE(generadores && recibidor);
    EXPECT_TRUE(generadores->tap.onSelf);  // the generator's tap finds its component on the hit object
    EXPECT_FALSE(recibidor->tap.onSelf);
    int spots = 0;
    // rfind with start 0 can match only at the beginning, so this is a prefix test that adds 1 for
    // a matching path and 0 for another.
    for (auto& [path, pos] : recibidor->places) spots += path.rfind("PuntosEspera/Punto", 0) == 0;
    EXPECT_EQ(spots, 15);
    EXPECT_TRUE(d->map.roomTap.onSelf);
    EXPECT_EQ(d->map.roomTap.layer, "Habitacion");
}

TEST_F(MapFile, ABrokenMapNamesThePlaceAndTheRule) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::string error;
    };
    auto building = [](json& j, const std::string& name) -> json& {
        // The result is a reference into the document being edited, so what a case assigns to it
        // lands in the copy. An unknown name throws instead of quietly editing nothing.
        for (auto& b : j["buildings"])
            if (b["name"] == name) return b;
        throw std::logic_error("no building " + name);
    };
    const Case cases[] = {
        {"a building left out",
         [&](json& j) {
             auto& list = j["buildings"];
             for (size_t k = 0; k < list.size(); ++k)
                 if (list[k]["name"] == "Esclusa") list.erase(k);
         },
         "map.json: /buildings: must hold the building \"Esclusa\""},
        {"an unknown tap layer", [&](json& j) { building(j, "Spa")["tap"]["layer"] = "Sauna"; },
         "map.json: /buildings/2/tap/layer: is no layer of the tap table (\"Sauna\")"},
        {"a model nobody defines", [&](json& j) { building(j, "Oficina")["model"] = "mapa.nada"; },
         "map.json: /buildings/4/model: names no prefab of the prefab files (\"mapa.nada\")"},
        {"a lane point short", [](json& j) { j["intersections"][8]["derecha"].erase(0); },
         "map.json: /intersections/8/derecha: must be an array of 5 entries (one lane point per neighbour of \"rutas\"), not 4"},
        {"a way a route walks", [](json& j) {
             // Both lists are cut to one entry, so "rutas" and "derecha" still agree in length.
             // The load then gets as far as the route check, which misses neighbour 12.
             auto& x = j["intersections"][20];
             x["rutas"] = json::array({17});
             x["derecha"] = json::array({json::array({0, 0, 0})});
         },
         "map.json: /intersections/20/rutas: must list 12: the route from 0 to 19 walks from 20 to 12"},
        {"only 23 intersections", [](json& j) { j["intersections"].erase(23); },
         "map.json: /intersections: must be an array of 24 entries (one per intersection, by number), not 23"},
    };
    for (const Case& c : cases) {
        testing_support::DataCopy copy;
        copy.Edit("map.json", c.change);
        // Another prefix test: the message must start with the expected text and may go on after
        // it.
        EXPECT_EQ(copy.LoadError().rfind(c.error, 0), 0u) << c.what << ": " << copy.LoadError();
    }
}

}  // namespace
}  // namespace nebula
