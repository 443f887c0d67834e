// Loading and checking data/production.json and data/achievements.json.

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/ProductionData.h"

namespace nebula {
namespace {

// Fills d.production from two JSON documents: one for the greenhouse and the two machines, one for
// the achievements. Model names go through Modelo, which looks them up in d.prefabs, so the
// prefabs must be loaded first. In the greenhouse the ladders are read before the pot models,
// because the number of pot-quality levels sets how many models each pot size needs. Both machines
// share one reader for the fields they have in common.
constexpr const char* kFile = "production.json";
constexpr const char* kLogrosFile = "achievements.json";
constexpr size_t kGrupos = 7;   // pot groups: one per level of the pots element
constexpr size_t kLogros = 69;

// Returns the name, not the prefab, once it is found and has no roles. Fail must not return, since
// the iterator is dereferenced after the test.
std::string Modelo(const GameData& d, const DataReader& r) {
    std::string name = r.Text();
    auto it = d.prefabs.find(name);
    if (it == d.prefabs.end()) r.Fail("names no prefab of the prefab files (\"" + name + "\")");
    if (!it->second.roles.empty()) r.Fail("prefab \"" + name + "\" uses palette colours; a model needs fixed ones");
    return name;
}

// Asks for exactly n names and keeps their order, so the index in the result can serve as level or
// kind.
std::vector<std::string> Modelos(const GameData& d, const DataReader& r, size_t n, const std::string& what) {
    std::vector<std::string> out;
    for (auto& m : r.Items(n, n, what)) out.push_back(Modelo(d, m));
    return out;
}

// Equal limits ask for an exact number of rungs, as the pots element does. Recompensa is read
// without a Has test, unlike the other two fields of a rung.
ElementData Elemento(const DataReader& r, const GameData& d, size_t minRungs, size_t maxRungs,
                     const std::string& what) {
    r.Keys({"nombreArea", "rungs"});
    ElementData el;
    el.nombreArea = r["nombreArea"].Text();
    for (auto& g : r["rungs"].Items(minRungs, maxRungs, what)) {
        g.Keys({"Requisito", "Recompensa", "TextoRecompensa"});
        RungData rung;
        // A rung without Requisito gets 0, the same value as one that writes 0 out.
        rung.Requisito = g.Has("Requisito") ? g["Requisito"].Int(0, GameData::kRequirements) : 0;
        rung.Recompensa = ReadRecompensa(g["Recompensa"], d);
        rung.TextoRecompensa = g.Has("TextoRecompensa") ? g["TextoRecompensa"].Text() : "";
        el.rungs.push_back(std::move(rung));
    }
    return el;
}

// The caller checks the keys: the furniture machine has more of them.
MachineData Maquina(const GameData& d, const DataReader& r) {
    MachineData m;
    m.RectificacionCamara = r["RectificacionCamara"].Vector2();
    m.Zoom = r["Zoom"].NumberAbove(0);
    // Modelos lets exactly two names through, so both indexes exist; the hidden model comes first.
    auto v = Modelos(d, r["Maquinas"], 2, "the hidden and the shown machine model");
    m.Maquinas = {v[0], v[1]};
    return m;
}

void ReadGreenhouse(const GameData& d, const DataReader& r, GreenhouseData& g) {
    r.Keys({"RectificacionCamara", "Zoom", "Ayuda", "NumAyudas", "elements", "Maceta3", "Maceta2", "Maceta6",
            "PosicionesMaceta", "Cajas", "suelo", "ayudas"});
    AreaData& a = g.area;
    a.RectificacionCamara = r["RectificacionCamara"].Vector2();
    a.Zoom = r["Zoom"].NumberAbove(0);
    a.Ayuda = r["Ayuda"].Int(0, 1000);
    a.NumAyudas = r["NumAyudas"].Int(0, 16);
    // Ayuda and NumAyudas must be read before this line: 4 and 3 ask for at least 7 texts. Neither
    // can be negative, so the cast to size_t cannot wrap.
    for (auto& t : r["ayudas"].Items(static_cast<size_t>(a.Ayuda + a.NumAyudas), SIZE_MAX, "the information page's texts"))
        g.ayudas.push_back(t.Languages());
    // The position of an element decides its limits and its meaning, and index 1 is used again
    // below for the pot quality.
    auto els = r["elements"].Items(3, 3, "pots, pot quality and watering");
    // The pots element reaches the seven pot counts 3 … 21 exactly.
    a.elements.push_back(Elemento(els[0], d, kGrupos, kGrupos, "one rung per pot count 3, 5, 8, 10, 13, 15, 21"));
    // Each quality level takes 5 % off the growth time, so 20 levels would leave none.
    a.elements.push_back(Elemento(els[1], d, 2, 15, "growth 5 % faster per level"));
    a.elements.push_back(Elemento(els[2], d, 1, 15, "held at its top level"));
    // With 5 pot-quality rungs, each of the three lists below needs exactly 5 models, so a new
    // level means a new model in all three.
    const size_t variantes = a.elements[1].rungs.size();
    g.Maceta3 = Modelos(d, r["Maceta3"], variantes, "one 3-pot model per pot-quality level");
    g.Maceta2 = Modelos(d, r["Maceta2"], variantes, "one 2-pot model per pot-quality level");
    g.Maceta6 = Modelos(d, r["Maceta6"], variantes, "one 6-pot model per pot-quality level");
    for (auto& p : r["PosicionesMaceta"].Items(kGrupos, kGrupos, "one place per pot group")) {
        p.Keys({"pos", "yaw"});
        // A place without yaw gets 0.
        g.PosicionesMaceta.push_back({p["pos"].Vector3(), p.Has("yaw") ? p["yaw"].Number() : 0.0f});
    }
    g.Cajas = Modelos(d, r["Cajas"], 3, "filler boxes for levels 0-2, 3-4 and 5");
    g.suelo = Modelo(d, r["suelo"]);
}

}  // namespace

// The greenhouse lists and the achievements are appended, so d.production must start empty.
void ReadProduction(const std::string& dir, GameData& d) {
    ProductionData& P = d.production;
    {
        // The block frees this JSON tree before the second document is parsed and lets both use
        // the names j and root.
        const nlohmann::json j = DataReader::ParseFile(dir, kFile);
        const DataReader root(kFile, j);
        root.Keys({"Invernadero", "MaquinaMadera", "MaquinaMuebles"});
        ReadGreenhouse(d, root["Invernadero"], P.Invernadero);
        root["MaquinaMadera"].Keys({"RectificacionCamara", "Zoom", "Maquinas"});
        P.MaquinaMadera = Maquina(d, root["MaquinaMadera"]);
        const DataReader mue = root["MaquinaMuebles"];
        mue.Keys({"RectificacionCamara", "Zoom", "Maquinas", "cofres", "cofre"});
        P.MaquinaMuebles = Maquina(d, mue);
        // Follows the order of the JSON, so a chest's position is its kind. Exactly three entries
        // pass, which keeps k within the three chests.
        size_t k = 0;
        for (auto& c : mue["cofres"].Items(3, 3, "the three chest kinds")) {
            c.Keys({"TiempoNecesario", "RecursosNecesarios"});
            // Half the table time must leave at least one second of building.
            P.cofres[k].TiempoNecesario = c["TiempoNecesario"].Int(2, kSegundosMaxTemporizador);
            P.cofres[k].RecursosNecesarios = c["RecursosNecesarios"].Int(1, INT32_MAX);
            ++k;
        }
        P.cofre = Modelo(d, mue["cofre"]);
    }
    {
        const nlohmann::json j = DataReader::ParseFile(dir, kLogrosFile);
        const DataReader root(kLogrosFile, j);
        root.Keys({"logros"});
        // The order of the JSON is kept in P.logros, so moving an entry changes the index of its
        // achievement.
        for (auto& l : root["logros"].Items(kLogros, kLogros, "one per achievement")) {
            l.Keys({"texts", "Recompensa"});
            // The braces fill by position: the texts first, then the reward from 1 to 100000.
            P.logros.push_back({l["texts"].Languages(), l["Recompensa"].Int(1, 100000)});
        }
    }
}

}  // namespace nebula
