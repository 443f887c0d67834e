// The map: the real file places every building the game attaches to, and a broken copy stops the load
// with the place and the rule, including a lane the route table needs and the map does not give, and a
// named intersection that is missing, unknown, doubled, on a room or where the route table walks to none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scenedata/GameData.h"
#include "tests/game/data_copy.h"

namespace nebula {
namespace {

using nlohmann::json;

// Checks the map from both sides: the real file must hold the buildings, tap layers and named
// intersections the game relies on, and edited copies must be refused with the right place and
// rule. The fixture is empty and only groups the tests; each one loads its own data, so they share
// no state and can run in any order. The two tests of broken maps walk a table of edits, one fresh
// copy per row. One compares the start of the error, the other the whole of it.
class MapFile : public ::testing::Test {};

TEST_F(MapFile, TheRealMapHoldsTheBuildingsTheirTapLayersAndTheNetwork) {
    const auto d = LoadGameData(NEBULA_DATA_DIR);
    ASSERT_EQ(d->map.intersections.size(), 24u);
    const MapBuilding* generadores = nullptr;
    const MapBuilding* recibidor = nullptr;
    // The loop variable must be a reference: the pointers kept here go on pointing into d->map
    // after the loop, and d lives until the test ends.
    for (auto& b : d->map.buildings) {
        if (b.name == "GeneradorAire") generadores = &b;
        if (b.name == "Recibidor") recibidor = &b;
    }
    // Stops the test if either building was not found, because the lines below read through both
    // pointers.
    ASSERT_TRUE(generadores && recibidor);
    EXPECT_TRUE(generadores->tap.onSelf);  // the generator's tap finds its component on the hit object
    EXPECT_FALSE(recibidor->tap.onSelf);
    int spots = 0;
    // Counts the places whose path begins with the prefix: rfind at position 0 returns 0 only for
    // a match at the start, and the true or false adds 1 or 0.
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
    // Finds a building by name so that the edits do not depend on its position, though the
    // expected paths do. The json& return type is needed: without it the lambda would return a
    // copy and the edit would be lost. An absent name throws, so a case cannot pass by changing
    // nothing.
    auto building = [](json& j, const std::string& name) -> json& {
        for (auto& b : j["buildings"])
            if (b["name"] == name) return b;
        throw std::logic_error("no building " + name);
    };
    const Case cases[] = {
        {"a building left out",
         [&](json& j) {
             auto& list = j["buildings"];
             // The size is read again on each round, so the index stays within the list after the
             // erase has shortened it.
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
             auto& x = j["intersections"][20];
             // Neighbours and lane points must be equal in number, so both lists are replaced by
             // one entry each. That leaves the missing neighbour 12 as the thing to refuse, which
             // the route from 0 to 19 needs on its way through 20.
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
        // Only the start has to match, and the case's description is printed with the full error
        // when it does not.
        EXPECT_EQ(copy.LoadError().rfind(c.error, 0), 0u) << c.what << ": " << copy.LoadError();
    }
}

TEST_F(MapFile, TheRealMapNamesTheIntersectionsTheRouteTableWalksTo) {
    const auto d = LoadGameData(NEBULA_DATA_DIR);
    const NodosRuta& n = d->map.nodos;
    // Gathers the seven numbers in one list so that a failure shows them all side by side. Each is
    // the intersection's index in the file, paired by position with the expected list.
    EXPECT_EQ((std::vector<int>{n.EntradaSpa, n.Recepcion, n.PuertaRestaurante, n.Elevador, n.Esclusa, n.PuertaNave,
                                n.Lavanderia}),
              (std::vector<int>{14, 17, 18, 19, 20, 22, 23}));
}

TEST_F(MapFile, ABrokenIntersectionNameNamesThePlaceAndTheRule) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::string error;
    };
    // Returns a reference into the document so that erasing or assigning a name changes the file's
    // JSON and not a copy.
    auto at = [](json& j, int n) -> json& { return j["intersections"][static_cast<size_t>(n)]; };
    const Case cases[] = {
        {"a name left out", [&](json& j) { at(j, 23).erase("nombre"); },
         "map.json: /intersections: must name one intersection \"Lavanderia\""},
        {"an unknown name", [&](json& j) { at(j, 17)["nombre"] = "Mostrador"; },
         "map.json: /intersections/17/nombre: is no named intersection of the game (\"Mostrador\"); the names are "
         "EntradaSpa, Recepcion, PuertaRestaurante, Elevador, Esclusa, PuertaNave, Lavanderia"},
        {"a name that is no text", [&](json& j) { at(j, 17)["nombre"] = 17; },
         "map.json: /intersections/17/nombre: must be a non-empty text"},
        {"a name given twice", [&](json& j) { at(j, 16)["nombre"] = "Recepcion"; },
         "map.json: /intersections/17/nombre: \"Recepcion\" already names intersection 16"},
        {"a name on a room", [&](json& j) { at(j, 3)["nombre"] = "EntradaSpa"; },
         "map.json: /intersections/3/nombre: intersection 3 is a room's, which takes no name (\"EntradaSpa\")"},
        {"a name moved where no route leads",
         [&](json& j) {
             // The name is taken from 17 before 16 gets it. Left on both, it would be refused as
             // given twice, as in the case above, and the routes would not be what is tested.
             at(j, 17).erase("nombre");
             at(j, 16)["nombre"] = "Recepcion";
         },
         "map.json: /intersections/16/nombre: the route table has no route from 0 to 16, which the game walks from a "
         "room to Recepcion"},
        {"two names swapped",
         [&](json& j) {
             // After the swap each name still occurs exactly once, so the rules on missing and
             // doubled names hold and only the routes can object: none leads from 0 to 20, where
             // Elevador now stands.
             at(j, 19)["nombre"] = "Esclusa";
             at(j, 20)["nombre"] = "Elevador";
         },
         "map.json: /intersections/20/nombre: the route table has no route from 0 to 20, which the game walks from a "
         "room to Elevador"},
        {"a junction named where only its other end has routes",
         [&](json& j) {
             // Shows that routes are also checked from a named intersection onwards: the refusal
             // is about leaving 21 for 19, not about reaching 21 from a room.
             at(j, 22).erase("nombre");
             at(j, 21)["nombre"] = "PuertaNave";
         },
         "map.json: /intersections/21/nombre: the route table has no route from 21 to 19, which the game walks from "
         "PuertaNave to Elevador"},
    };
    for (const Case& c : cases) {
        testing_support::DataCopy copy;
        copy.Edit("map.json", c.change);
        // Compared in full, unlike the broken maps above, because the end of the message says
        // which walk of the game lacks its route.
        EXPECT_EQ(copy.LoadError(), c.error) << c.what;
    }
}

}  // namespace
}  // namespace nebula
