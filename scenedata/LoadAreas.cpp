// Loading and checking data/areas.json: the upgradable areas' ladders and the tables their levels
// index. Every table a level indexes must have an entry for every level that level can reach.

#include "scenedata/AreasData.h"
#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr const char* kFile = "areas.json";
constexpr size_t kMaxRungs = 15;  // the price equation's weight series are this long
constexpr size_t kSpots = 15;

// Levels count from 0, so an element with 3 rungs reaches levels 0 to 2 and a table it indexes
// needs at least 3 entries.
size_t Rungs(const AreaData& a, size_t e) { return a.elements[e].rungs.size(); }

// Must run after the prefabs are read. The name is looked up among the prefabs of all the files,
// and one with "$name" colours is refused because no palette is given here to fill them. Fail
// throws, so `it` is dereferenced only when the name was found.
void RequireModel(const GameData& d, const DataReader& at, const std::string& name) {
    auto it = d.prefabs.find(name);
    if (it == d.prefabs.end()) at.Fail("names no prefab of the prefab files (\"" + name + "\")");
    if (!it->second.roles.empty()) at.Fail("prefab \"" + name + "\" uses palette colours; a model needs fixed ones");
}

// (kind, amount) pairs of a final payment: whole kinds of the ten minerals or plant types, amounts above 0.
std::vector<Vec2> ReadCostes(const DataReader& r, const std::string& what) {
    std::vector<Vec2> out;
    for (auto& par : r.Items(1, 2, what)) {
        auto v = par.Items(2, 2, "a kind and an amount");
        out.push_back(Vec2{static_cast<float>(v[0].Int(0, 9)), static_cast<float>(v[1].Int(1, 100000))});
    }
    return out;
}

// Reads one ladder; a rung's place in the list is the level it stands for. `costes` lets the rungs
// also carry "Mineral" and "Vegetales" payments, which are otherwise refused as unknown keys.
ElementData ReadElement(const DataReader& r, const GameData& d, size_t minRungs, bool costes) {
    r.Keys({"nombreArea", "model", "rungs"});
    ElementData el;
    el.nombreArea = r["nombreArea"].Text();
    const std::string prefix = r.Has("model") ? r["model"].Text() : "";
    int k = 0;
    for (auto& g : r["rungs"].Items(minRungs, kMaxRungs, "rungs priced by the equation")) {
        if (costes) g.Keys({"Requisito", "Recompensa", "TextoRecompensa", "Mineral", "Vegetales"});
        else g.Keys({"Requisito", "Recompensa", "TextoRecompensa"});
        RungData rung;
        rung.Requisito = g.Has("Requisito") ? g["Requisito"].Int(0, GameData::kRequirements) : 0;
        rung.Recompensa = ReadRecompensa(g["Recompensa"], d);
        rung.TextoRecompensa = g.Has("TextoRecompensa") ? g["TextoRecompensa"].Text() : "";
        if (g.Has("Mineral")) rung.Mineral = ReadCostes(g["Mineral"], "(mineral, amount) pairs");
        if (g.Has("Vegetales")) rung.Vegetales = ReadCostes(g["Vegetales"], "(plant type, amount) pairs");
        // One prefab per rung, named by the prefix and the level: with the model "Torre" and three
        // rungs, the prefabs Torre.0, Torre.1 and Torre.2 must exist. A longer ladder therefore
        // needs another prefab, and a missing one is reported at the element's "model". Without a
        // prefix rung.model stays empty.
        if (!prefix.empty()) {
            rung.model = prefix + "." + std::to_string(k);
            RequireModel(d, r["model"], rung.model);
        }
        el.rungs.push_back(std::move(rung));
        ++k;
    }
    return el;
}

// Checks the keys, then reads the common fields, then the ladders. `area` selects the achievement
// range that CheckLogros enforces, and `extra` lists the keys that the caller reads itself
// afterwards.
AreaData ReadArea(const DataReader& r, const GameData& d, int area, size_t elements, size_t minRungs,
                  std::initializer_list<std::string_view> extra, bool costes = false) {
    std::vector<std::string_view> known{"Fondos", "Logros", "NumLogros", "Ayuda", "NumAyudas",
                                        "RectificacionCamara", "Zoom", "elements"};
    known.insert(known.end(), extra.begin(), extra.end());
    // Each key is compared with the common ones plus the caller's extras, so a misspelt optional
    // key such as "NumLogro" stops the load instead of silently leaving its default.
    for (auto& [key, v] : r.Members()) {
        bool ok = false;
        for (auto k : known) ok = ok || k == key;
        if (!ok) v.Fail("is not a key of an area");
    }
    AreaData a;
    a.Fondos = r["Fondos"].Int(0, 255);
    a.Logros = r.Has("Logros") ? r["Logros"].Int(0, 1000) : 0;
    a.NumLogros = r.Has("NumLogros") ? r["NumLogros"].Int(0, 16) : 0;
    // Also runs when both keys were left out: the defaults 0 and 0 must then match the area's
    // range, as they do for kSinLogros.
    CheckLogros(r, a.Logros, a.NumLogros, area);
    a.Ayuda = r.Has("Ayuda") ? r["Ayuda"].Int(0, 1000) : 0;
    a.NumAyudas = r.Has("NumAyudas") ? r["NumAyudas"].Int(0, 16) : 0;
    a.RectificacionCamara = r.Has("RectificacionCamara") ? r["RectificacionCamara"].Vector2() : Vec2{};
    a.Zoom = r.Has("Zoom") ? r["Zoom"].NumberAbove(0) : 8;
    for (auto& e : r["elements"].Items(elements, elements, "one per upgradable element"))
        a.elements.push_back(ReadElement(e, d, minRungs, costes));
    return a;
}

// A table indexed by the levels 0 … rungs − 1 of an element.
std::vector<float> ReadLevelTable(const DataReader& r, size_t rungs, const std::string& what) {
    std::vector<float> out;
    // The minimum is the ladder's length and longer tables are accepted: for a ladder of 3 rungs,
    // 4 entries load and 2 do not. Zero is refused as well as negative values.
    for (auto& v : r.Items(rungs, SIZE_MAX, "one " + what + " per level of its element")) out.push_back(v.NumberAbove(0));
    return out;
}
std::vector<int> ReadIntTable(const DataReader& r, size_t rungs, const std::string& what, int lo) {
    std::vector<int> out;
    for (auto& v : r.Items(rungs, SIZE_MAX, "one " + what + " per level of its element")) out.push_back(v.Int(lo, INT32_MAX));
    return out;
}

void ReadReception(const DataReader& r, const GameData& d, ReceptionData& rec) {
    rec.area = ReadArea(r, d, 0, 5, 3, {"Tiempos", "Precio", "PosMusica", "Canciones", "musicModel", "spots"});
    const AreaData& a = rec.area;
    // Tiempos[0] by the level of element 1, [1] by element 2, [2] by element 0.
    const size_t by[3] = {1, 2, 0};
    auto t = r["Tiempos"].Items(3, 3, "type-1 spot, type-2 spot and counter seconds");
    // The ladders must have been read first, since each table's least length comes from them: if
    // element 1 has 4 rungs, Tiempos[0] needs 4 entries or more.
    for (size_t k = 0; k < 3; ++k) rec.Tiempos[k] = ReadLevelTable(t[k], Rungs(a, by[k]), "time");
    for (auto& v : r["Precio"].Items(4, 4, "vending-machine price by level group")) rec.Precio.push_back(v.NumberAbove(0));
    for (auto& v : r["PosMusica"].Items(Rungs(a, 3), SIZE_MAX, "one position per music level"))
        rec.PosMusica.push_back(v.Vector3());
    for (auto& v : r["Canciones"].Items(Rungs(a, 3), Rungs(a, 3), "the songs in use at each music level"))
        rec.Canciones.push_back(v.Int(1, 100));
    rec.musicModel = r["musicModel"].Text();
    RequireModel(d, r["musicModel"], rec.musicModel);
    size_t n = 0;
    for (auto& s : r["spots"].Items(kSpots, kSpots, "lobby spots 0 to 14")) {
        s.Keys({"yaw", "Tipo", "desde", "models"});
        SpotData spot;
        spot.yaw = s.Has("yaw") ? s["yaw"].Number() : 0;
        spot.Tipo = s["Tipo"].Int(1, 4);
        // Spots 0–7 are type 1, 8–9 type 2, 12–14 type 4: the reception's levels create them.
        const int want = n < 8 ? 1 : n < 10 ? 2 : n < 12 ? 3 : 4;
        if (spot.Tipo != want) s["Tipo"].Fail("spot " + std::to_string(n) + " must be of type " + std::to_string(want));
        // For types 1, 2 and 4 the type number is also the index of the element whose level picks
        // the model: a type-4 spot follows element 4. With 3 rungs there, `desde` may be 0 to 2
        // and at least 3 models are needed.
        if (spot.Tipo != 3) {
            spot.desde = s["desde"].Int(0, static_cast<int>(Rungs(a, static_cast<size_t>(spot.Tipo))) - 1);
            for (auto& m : s["models"].Items(Rungs(a, static_cast<size_t>(spot.Tipo)), SIZE_MAX,
                                             "one model per level of the element of its type")) {
                spot.models.push_back(m.Text());
                RequireModel(d, m, spot.models.back());
            }
        } else if (s.Has("models") || s.Has("desde")) {
            s[s.Has("models") ? "models" : "desde"].Fail(
                "type-3 spots are never created by the reception; give them no models and no level");
        }
        rec.spots.push_back(std::move(spot));
        ++n;
    }
}

}  // namespace

// Needs the menus loaded already, as the icon count comes from d.menus. With 14 icons, x may be 0
// to 13, while 14, -1 and 2.5 all fail. The range tests come first so that the cast to int sees
// only values that fit.
Vec2 ReadRecompensa(const DataReader& r, const GameData& d) {
    // An index past the icons would show whichever icon the row held before.
    const Vec2 v = r.Vector2();
    const int icons = static_cast<int>(d.menus.recompensas.size());
    if (v.x < 0 || v.x >= static_cast<float>(icons) || v.x != static_cast<float>(static_cast<int>(v.x)))
        r.Fail("x must be a whole icon index from 0 to " + std::to_string(icons - 1) + " (the icons of menus.json)");
    return v;
}

void CheckLogros(const DataReader& r, int first, int count, int area) {
    int want = 0, wantCount = 0;
    // An area's range runs from its own entry in kPrimerLogro up to the next area's, so the last
    // area needs one closing entry after it. For kSinLogros both wanted values stay 0.
    if (area != kSinLogros) {
        want = kPrimerLogro[static_cast<size_t>(area)];
        wantCount = kPrimerLogro[static_cast<size_t>(area) + 1] - want;
    }
    if (first == want && count == wantCount) return;
    const std::string given = count == 0 ? "no achievements" : "achievements " + std::to_string(first) + " to " +
                                                                 std::to_string(first + count - 1);
    const std::string owned = wantCount == 0 ? "has none"
                                             : "has " + std::to_string(want) + " to " + std::to_string(want + wantCount - 1);
    // Named at "Logros" when it is there, else at the area itself.
    (r.Has("Logros") ? r["Logros"] : r)
        .Fail("with NumLogros gives " + given + ", but this area " + owned +
              " (the areas' ranges tile the achievements 0 to 68 in area order)");
}

AreaData ReadAreaLadder(const DataReader& r, const GameData& d, int area, size_t elements, size_t minRungs,
                        std::initializer_list<std::string_view> extra) {
    // Leaves `costes` at its default, so ladders read through here take no mineral or plant
    // payments.
    return ReadArea(r, d, area, elements, minRungs, extra);
}

void ReadAreas(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    const DataReader root(kFile, j);
    root.Keys({"Recibidor", "Jardin", "Oficina", "Almacen", "Naves", "GeneradorAire"});
    AreasData& A = d.areas;

    ReadReception(root["Recibidor"], d, A.Recibidor);
    A.Jardin = ReadArea(root["Jardin"], d, 3, 3, 3, {});

    const DataReader ofi = root["Oficina"];
    A.Oficina = ReadArea(ofi, d, 5, 2, 3, {"DineroListaMax", "CajaPlus"});
    // ReadAds later takes this table's length as the number of safe levels, so adding an entry
    // also calls for a further gift and label in ads.json.
    A.DineroListaMax = ReadIntTable(ofi["DineroListaMax"], Rungs(A.Oficina, 0), "gold cap", 1);
    A.CajaPlus = ofi["CajaPlus"].Text();
    RequireModel(d, ofi["CajaPlus"], A.CajaPlus);

    const DataReader alm = root["Almacen"];
    A.Almacen = ReadArea(alm, d, kSinLogros, 1, 3, {"ListaMejoras"});
    auto caps = alm["ListaMejoras"].Items(3, 3, "mineral, wood and plant caps");
    for (size_t k = 0; k < 3; ++k) A.ListaMejoras[k] = ReadIntTable(caps[k], Rungs(A.Almacen, 0), "cap", 1);

    const DataReader nav = root["Naves"];
    A.Naves = ReadArea(nav, d, kSinLogros, 3, 3, {});
    // Taps per crystal are 5 − the level of element 2, and the drill needs at least one.
    if (Rungs(A.Naves, 2) > 5) nav["elements"].Items()[2]["rungs"].Fail("at most 5 rungs: taps per crystal are 5 - level");

    const DataReader gen = root["GeneradorAire"];
    A.GeneradorAire = ReadArea(gen, d, 6, 4, 2, {"AporteO2", "OroAnadir"}, true);
    size_t most = 0;
    // The four generators share one capacity table, so it must reach the top level of the longest
    // ladder: ladders of 2, 5, 3 and 4 rungs ask for 5 entries.
    for (size_t g = 0; g < 4; ++g) most = std::max(most, Rungs(A.GeneradorAire, g));
    A.AporteO2 = ReadIntTable(gen["AporteO2"], most, "air capacity", 1);
    for (size_t k = 1; k < A.AporteO2.size(); ++k)
        if (A.AporteO2[k] <= A.AporteO2[k - 1])
            gen["AporteO2"].Fail("must rise from one level to the next: air is all an upgrade of a generator gives");
    // The menu shows a rung's reward as "+amount" beside the air icon: it must be what that upgrade adds.
    constexpr float kIconoAire = 13;
    for (size_t g = 0; g < 4; ++g) {
        const auto& rungs = A.GeneradorAire.elements[g].rungs;
        // Starts at 1 because level 0 has no earlier level to add to. If AporteO2 is 10, 25, 45,
        // the air rewards of rungs 1 and 2 must be 15 and 20; rewards with another icon are not
        // compared.
        for (size_t L = 1; L < rungs.size() && L < A.AporteO2.size(); ++L) {
            const Vec2 r = rungs[L].Recompensa;
            const int mas = A.AporteO2[L] - A.AporteO2[L - 1];
            if (r.x == kIconoAire && static_cast<int>(r.y) != mas)
                gen["elements"].Items()[g]["rungs"].Items()[L]["Recompensa"].Fail(
                    "shows +" + std::to_string(static_cast<int>(r.y)) + " air, but the upgrade adds " +
                    std::to_string(mas) + " (AporteO2)");
        }
    }
    for (auto& v : gen["OroAnadir"].Items(3, 3, "price of building generators 1, 2 and 3"))
        A.OroAnadir.push_back(v.Int(1, INT32_MAX));
}

}  // namespace nebula
