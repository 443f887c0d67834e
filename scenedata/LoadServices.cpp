// Loading and checking data/services.json. Every table a level indexes has an entry for every level
// the element can reach; places are counted against what the services hand out.

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/ServicesData.h"

namespace nebula {
namespace {

// ReadServices parses services.json and hands each of its four sections to its own reader, which
// copies checked values straight into d.services. The restaurant and spa readers load their area
// ladder first, because several later tables take their length from the rung counts of its
// elements. Model names are looked up in d.prefabs, so the prefab files have to be read before
// this runs. An entry that breaks a rule is reported through Fail on the reader standing at it.
constexpr const char* kFile = "services.json";
constexpr size_t kAsientos = 16;     // the largest seat count
constexpr size_t kPuestosSpa = 11;   // spots 0–10; spot 11 is the pool
constexpr size_t kPlazasPiscina = 7; // pool places at the pool's top level
constexpr size_t kNivelesPiscina = 5;
constexpr size_t kServiciosSpa = 4;

// A name passes when it is a key of d.prefabs and that prefab has an empty roles list.
void RequireModel(const GameData& d, const DataReader& at) {
    const std::string name = at.Text();
    auto it = d.prefabs.find(name);
    // The next line dereferences the iterator, so this relies on Fail not returning.
    if (it == d.prefabs.end()) at.Fail("names no prefab of the prefab files (\"" + name + "\")");
    if (!it->second.roles.empty()) at.Fail("prefab \"" + name + "\" uses palette colours; a model needs fixed ones");
}

std::string Model(const GameData& d, const DataReader& r, std::string_view key) {
    RequireModel(d, r[key]);
    return r[key].Text();
}

// With three numbers the yaw keeps the default of PlacedPose; [1, 2, 3, 90] gives position (1, 2,
// 3) and yaw 90.
PlacedPose ReadPose(const DataReader& r) {
    PlacedPose p;
    auto v = r.Items(3, 4, "x, y, z and an optional yaw");
    p.position = {v[0].Number(), v[1].Number(), v[2].Number()};
    if (v.size() == 4) p.yaw = v[3].Number();
    return p;
}

// Here n is a minimum: a longer table is accepted and kept whole, so an index below n is covered.
// Each value has to be above 0.
std::vector<float> Table(const DataReader& r, size_t n, const std::string& what) {
    std::vector<float> out;
    for (auto& v : r.Items(n, SIZE_MAX, what)) out.push_back(v.NumberAbove(0));
    return out;
}

// The area must have been filled by ReadAreaLadder first, and e must be the index of an element it
// holds; the callers use 0 to 3.
size_t Rungs(const AreaData& a, size_t e) { return a.elements[e].rungs.size(); }

void ReadRestaurant(const DataReader& r, const GameData& d, RestaurantData& o) {
    o.area = ReadAreaLadder(r, d, 1, 4, 2,
                            {"PrecioReparar", "DinerosLvl", "TiempoCocinando", "TiempoComer", "Asientos", "Mesas",
                             "PosicionComida", "Cocineros", "Carta", "seatModel", "brokenModel",
                             "arrowModel"});
    // Seat counts are fixed for dining-room levels 1 to 6, so that element has at most six rungs.
    if (Rungs(o.area, 0) > 6) r["elements"].Items()[0]["rungs"].Fail("at most 6 rungs: seat counts cover levels 1 to 6");
    o.PrecioReparar = r["PrecioReparar"].Int(1, INT32_MAX);
    // Elements are addressed by position: 1 is the menu, 2 the kitchen and 3 the cooks. Reordering
    // them in the data would size these tables by the wrong ladder.
    o.DinerosLvl = Table(r["DinerosLvl"], Rungs(o.area, 1), "one gold per meal for each menu level");
    o.TiempoCocinando = Table(r["TiempoCocinando"], Rungs(o.area, 2), "one cooking time for each kitchen level");
    o.TiempoComer = r["TiempoComer"].NumberAbove(0);
    // These three lists run in parallel, entry i of each belonging to table i. They are full
    // length whatever the dining room's ladder holds.
    for (auto& s : r["Asientos"].Items(kAsientos, kAsientos, "one seat per table, 16")) o.Asientos.push_back(ReadPose(s));
    for (auto& s : r["Mesas"].Items(kAsientos, kAsientos, "one table centre per seat")) o.Mesas.push_back(s.Vector3());
    for (auto& s : r["PosicionComida"].Items(kAsientos, kAsientos, "one dish point per table"))
        o.PosicionComida.push_back(s.Vector3());
    // Minimum and maximum are the same, so a surplus place is refused here, unlike in Table.
    for (auto& s : r["Cocineros"].Items(Rungs(o.area, 3), Rungs(o.area, 3), "one place per cook, as many as cooks rungs"))
        o.Cocineros.push_back(ReadPose(s));
    o.Carta = r["Carta"].Vector3();
    o.seatModel = Model(d, r, "seatModel");
    o.brokenModel = Model(d, r, "brokenModel");
    o.arrowModel = Model(d, r, "arrowModel");
}

void ReadSpa(const DataReader& r, const GameData& d, SpaData& o) {
    o.area = ReadAreaLadder(r, d, 4, 4, 2,
                            {"PrecioReparar", "PrecioMejora", "TiempoSegundos", "Posiciones", "ColocarPiscina",
                             "PosPiscina", "seatModel", "loungerModel", "brokenModel", "barmanModel", "Barman"});
    // Pool places exist for pool levels 1 to 5 only.
    if (Rungs(o.area, 3) > kNivelesPiscina)
        r["elements"].Items()[3]["rungs"].Fail("at most 5 rungs: the pool's places cover levels 1 to 5");
    o.PrecioReparar = r["PrecioReparar"].Int(1, INT32_MAX);
    auto tablas = r["PrecioMejora"].Items(kServiciosSpa, kServiciosSpa, "one price table per spa service");
    // The first three services price by four bands of levels, not by single level, so their tables
    // need four entries however long their ladders are. The pool's table is pushed last to keep
    // its index 3.
    for (size_t t = 0; t < 3; ++t) o.PrecioMejora.push_back(Table(tablas[t], 4, "four prices: levels 1, 2-3, 4-5, 6 and above"));
    o.PrecioMejora.push_back(Table(tablas[3], Rungs(o.area, 3), "one pool price per pool level"));
    for (auto& v : r["TiempoSegundos"].Items(kServiciosSpa, kServiciosSpa, "seconds of a stay by service"))
        o.TiempoSegundos.push_back(v.Int(1, 86400));
    // The pool has no pose in this list; its places come from PosPiscina below.
    for (auto& s : r["Posiciones"].Items(kPuestosSpa, kPuestosSpa, "spots 0 to 10")) o.Posiciones.push_back(ReadPose(s));
    for (auto& s : r["ColocarPiscina"].Items(Rungs(o.area, 3), Rungs(o.area, 3), "one pool place per pool level"))
        o.ColocarPiscina.push_back(s.Vector3());
    for (auto& s : r["PosPiscina"].Items(kPlazasPiscina, kPlazasPiscina, "the 7 places in the pool"))
        o.PosPiscina.push_back(s.Vector3());
    o.seatModel = Model(d, r, "seatModel");
    o.loungerModel = Model(d, r, "loungerModel");
    o.brokenModel = Model(d, r, "brokenModel");
    o.barmanModel = Model(d, r, "barmanModel");
    o.Barman = r["Barman"].Vector3();
}

void ReadCounter(const DataReader& r, CounterData& o) {
    r.Keys({"PosicionesCola", "LejosFila"});
    for (auto& s : r["PosicionesCola"].Items(2, 32, "the counter spot and the places behind it"))
        o.PosicionesCola.push_back(s.Vector3());
    // The value is an index into the places behind the counter spot, so the queue has to be read
    // first. With 5 places it may be 1 to 4; the minimum of 2 places keeps the range from being
    // empty.
    o.LejosFila = r["LejosFila"].Int(1, static_cast<int>(o.PosicionesCola.size()) - 1);
}

void ReadBars(const DataReader& r, const GameData& d, BarsData& o) {
    r.Keys({"model", "Rectificacion", "altura"});
    o.model = Model(d, r, "model");
    o.Rectificacion = r["Rectificacion"].Vector2();
    o.altura = r["altura"].NumberAbove(0);
}

}  // namespace

// The lists are filled by push_back and not cleared, so d.services should be empty on entry.
void ReadServices(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    const DataReader root(kFile, j);
    root.Keys({"Restaurante", "Spa", "Mostrador", "Sliders"});
    ServicesData& s = d.services;
    ReadRestaurant(root["Restaurante"], d, s.Restaurante);
    ReadSpa(root["Spa"], d, s.Spa);
    ReadCounter(root["Mostrador"], s.Mostrador);
    ReadBars(root["Sliders"], d, s.Sliders);
}

}  // namespace nebula
