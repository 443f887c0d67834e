// Loading and checking data/laundry.json. Every time table has an entry for every level of its
// element, there is one set of robot places per worker, and every picture names a prefab.

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/LaundryData.h"

namespace nebula {
namespace {

// Fills d.laundry from the three parts of the JSON: the work area, the reactions and the coins.
// Model names are looked up in d.prefabs, so the prefabs must be in place before ReadLaundry runs.
// Values read early set the limits for later ones: rung counts size the time tables, the number of
// sprites bounds the reaction ids, and the coin's duration bounds its sound time. A broken rule is
// reported through Fail on the reader of the entry concerned.
constexpr const char* kFile = "laundry.json";
constexpr size_t kTrabajadores = 3;  // workers 1 to 3: the hire element has one rung per count

// Only checks and returns nothing, so it serves both the keyed lookup in Model and the sprite
// entries, which have no key. Fail must not return, since the iterator is dereferenced right after
// the test for a missing prefab.
void RequireModel(const GameData& d, const DataReader& at) {
    const std::string name = at.Text();
    auto it = d.prefabs.find(name);
    if (it == d.prefabs.end()) at.Fail("names no prefab of the prefab files (\"" + name + "\")");
    if (!it->second.roles.empty()) at.Fail("prefab \"" + name + "\" uses palette colours; a model needs fixed ones");
}

std::string Model(const GameData& d, const DataReader& r, std::string_view key) {
    RequireModel(d, r[key]);
    return r[key].Text();
}

// The index is not checked, so the ladder must already be read and hold at least four elements for
// the calls below.
size_t Rungs(const AreaData& a, size_t e) { return a.elements[e].rungs.size(); }

void ReadLaundryArea(const DataReader& r, const GameData& d, LaundryData& o) {
    // The ladder comes first because the checks below count its rungs. The names in braces are the
    // keys this function reads itself.
    o.area = ReadAreaLadder(r, d, 2, 4, 2,
                            {"TiemposInd", "robots", "frente", "velocidad", "robotModel", "matModel",
                             "towelsDirtyModel", "towelsCleanModel", "dirtModel", "dustModel"});
    // Compared with the same constant as the robots list, so each hire level has its set of
    // places.
    if (Rungs(o.area, 3) != kTrabajadores)
        r["elements"].Items()[3]["rungs"].Fail("exactly 3 rungs: one to three workers");
    for (size_t e = 0; e < 2; ++e)
        if (!r["elements"].Items()[e].Has("model"))
            r["elements"].Items()[e].Fail("needs a \"model\": every worker gets a copy of the current rung's");
    // Table j belongs to element j, so the hire element has none. If element 1 has 5 rungs, the
    // second table needs at least 5 times; longer tables are accepted and kept whole.
    auto t = r["TiemposInd"].Items(3, 3, "washing, cleaning and resting seconds");
    for (size_t j = 0; j < 3; ++j)
        for (auto& v : t[j].Items(Rungs(o.area, j), SIZE_MAX, "one time per level of its element"))
            o.TiemposInd[j].push_back(v.NumberAbove(0));
    for (auto& p : r["robots"].Items(kTrabajadores, kTrabajadores, "one set of places per worker")) {
        p.Keys({"Carrito", "Lavadora", "Descanso", "yaw"});
        RobotPlaces rp;
        rp.Carrito = p["Carrito"].Vector3();
        rp.Lavadora = p["Lavadora"].Vector3();
        rp.Descanso = p["Descanso"].Vector3();
        // A missing yaw means 0, while the three positions have no default.
        rp.yaw = p.Has("yaw") ? p["yaw"].Number() : 0;
        o.robots.push_back(rp);
    }
    o.frente = r["frente"].NumberAbove(0);
    o.velocidad = r["velocidad"].NumberAbove(0);
    o.robotModel = Model(d, r, "robotModel");
    o.matModel = Model(d, r, "matModel");
    o.towelsDirtyModel = Model(d, r, "towelsDirtyModel");
    o.towelsCleanModel = Model(d, r, "towelsCleanModel");
    o.dirtModel = Model(d, r, "dirtModel");
    o.dustModel = Model(d, r, "dustModel");
}

void ReadReactions(const DataReader& r, const GameData& d, ReactionsData& o) {
    r.Keys({"bubbleModel", "sprites", "ReaccionFeliz", "ReaccionEnfado", "Rectificacion"});
    o.bubbleModel = Model(d, r, "bubbleModel");
    // The index of an entry is its reaction id, so moving an entry changes what the numbers in the
    // lists below refer to.
    for (auto& id : r["sprites"].Items(1, 64, "the pictures of each reaction id")) {
        std::vector<std::string> pics;
        for (auto& p : id.Items(1, 16, "one or more pictures")) {
            RequireModel(d, p);
            pics.push_back(p.Text());
        }
        o.sprites.push_back(std::move(pics));
    }
    const int ids = static_cast<int>(o.sprites.size());
    // Needs the sprites to be read already: with 6 entries, ids 0 to 5 are accepted. An id may
    // stand in both lists.
    auto lista = [&](const DataReader& l) {
        std::vector<int> out;
        for (auto& v : l.Items(1, 64, "reaction ids")) out.push_back(v.Int(0, ids - 1));
        return out;
    };
    o.ReaccionFeliz = lista(r["ReaccionFeliz"]);
    o.ReaccionEnfado = lista(r["ReaccionEnfado"]);
    // The restaurant's meal reactions are fixed ids.
    if (ids <= 4) r["sprites"].Fail("needs ids 3 and 4, the restaurant's meal reactions");
    o.Rectificacion = r["Rectificacion"].Vector3();
}

void ReadCoins(const DataReader& r, const GameData& d, CoinsData& o) {
    r.Keys({"model", "Rectificacion", "altura", "duracion", "sonido"});
    o.model = Model(d, r, "model");
    o.Rectificacion = r["Rectificacion"].Vector2();
    o.altura = r["altura"].Number();
    o.duracion = r["duracion"].NumberAbove(0);
    // duracion must be read first, as it is the upper limit: with a duration of 0.8, a sonido of
    // 0.9 is refused.
    o.sonido = r["sonido"].NumberIn(0, o.duracion);
}

}  // namespace

// Lists are appended to and not cleared, so d.laundry must start empty; a second call on the same
// GameData would leave 6 robot places instead of 3.
void ReadLaundry(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    const DataReader root(kFile, j);
    root.Keys({"Lavanderia", "Reacciones", "Monedas"});
    ReadLaundryArea(root["Lavanderia"], d, d.laundry.Lavanderia);
    ReadReactions(root["Reacciones"], d, d.laundry.Reacciones);
    ReadCoins(root["Monedas"], d, d.laundry.Monedas);
}

}  // namespace nebula
