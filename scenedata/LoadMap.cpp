// Loading and checking data/map.json.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "scenedata/TablaRutas.h"
#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/MapData.h"

namespace nebula {
namespace {

// Fills d.map with the room model and its tap box, then the buildings and decor, then the
// intersections. Buildings and decor share one reader and one set of names, so a name is unique
// across both. Intersections are all read before they are held against the route table, because a
// route may pass through one that stands later in the list. Prefabs and rooms must be loaded
// earlier: the first resolve the model names, and the number of the second decides which
// intersections belong to rooms.
constexpr const char* kFile = "map.json";

// Every area, machine and passage the game scene attaches to; the rooms come from rooms.json.
constexpr const char* kRequiredBuildings[] = {
    "Recibidor", "Restaurante", "Spa",   "Lavanderia",    "Jardin",         "Oficina",  "Almacen",
    "Naves",     "GeneradorAire", "Invernadero", "MaquinaMadera", "MaquinaMuebles", "Ascensor", "Esclusa"};

// The tap layers that the camera's tap table casts rays against.
constexpr const char* kTapLayers[] = {"Restaurante", "Generador", "Jardin", "Recibidor", "Oficina",
                                      "Habitacion",  "Invernadero", "Spa", "Muebles",   "Almacen",
                                      "Nave",        "Troncos",   "Lavanderia"};

// Returns the name once it is known to belong to a prefab without roles. Fail must not return,
// since the iterator is dereferenced after the test.
std::string RequireModel(const GameData& d, const DataReader& r) {
    std::string name = r.Text();
    auto it = d.prefabs.find(name);
    if (it == d.prefabs.end()) r.Fail("names no prefab of the prefab files (\"" + name + "\")");
    if (!it->second.roles.empty())
        r.Fail("prefab \"" + name + "\" uses palette colours, which a building has none of");
    return name;
}

MapTap ReadTap(const DataReader& r) {
    r.Keys({"layer", "on", "center", "size"});
    MapTap t;
    t.layer = r["layer"].Text();
    bool known = false;
    for (const char* l : kTapLayers) known = known || t.layer == l;
    if (!known) r["layer"].Fail("is no layer of the tap table (\"" + t.layer + "\")");
    const std::string on = r["on"].Text();
    if (on != "Toque" && on != "self")
        r["on"].Fail("must be \"Toque\" (a child the tap finds the building above) or \"self\"");
    // Any text other than the two allowed has failed by now, so false stands for "Toque".
    t.onSelf = on == "self";
    t.center = r["center"].Vector3();
    t.size = r["size"].Vector3();
    // Written as a negated "greater than" so that a NaN extent fails too; a test for <= 0 would
    // let it through.
    if (!(t.size.x > 0 && t.size.y > 0 && t.size.z > 0)) r["size"].Fail("must be > 0 in every extent");
    return t;
}

MapBuilding ReadBuilding(const GameData& d, const DataReader& r, bool decor) {
    // Decor has neither tap nor places in its key list, so the two optional blocks below concern
    // buildings only.
    if (decor) r.Keys({"name", "pos", "yaw", "model"});
    else r.Keys({"name", "pos", "yaw", "model", "tap", "places"});
    MapBuilding b;
    b.name = r["name"].Text();
    b.position = r["pos"].Vector3();
    b.yaw = r.Has("yaw") ? r["yaw"].Number() : 0.0f;
    b.model = RequireModel(d, r["model"]);
    if (r.Has("tap")) {
        b.hasTap = true;
        b.tap = ReadTap(r["tap"]);
    }
    if (r.Has("places"))
        for (auto& [path, p] : r["places"].Members()) {
            // The empty test must come first, since front and back are undefined on an empty
            // string. "a/b" passes, while "/a" and "a/" fail.
            if (path.empty() || path.front() == '/' || path.back() == '/')
                p.Fail("a place needs a path \"a\" or \"a/b\"");
            b.places.emplace_back(path, p.Vector3());
        }
    return b;
}

// The walks the game asks the route table for between its named intersections; a null end is each room.
struct Paseo {
    // A pointer to the field and not a number, because the intersection numbers are known only
    // once the names in the JSON have been read.
    int NodosRuta::*desde;
    int NodosRuta::*hasta;
};
// Direction matters, so a walk there and back takes two entries. At most one end of an entry may
// be null: with both null, start and end would be the same room.
constexpr Paseo kPaseos[] = {
    {nullptr, &NodosRuta::Lavanderia},          {&NodosRuta::Lavanderia, nullptr},
    {nullptr, &NodosRuta::Recepcion},           {&NodosRuta::Recepcion, nullptr},
    {nullptr, &NodosRuta::PuertaRestaurante},   {&NodosRuta::PuertaRestaurante, nullptr},
    {nullptr, &NodosRuta::EntradaSpa},          {&NodosRuta::EntradaSpa, nullptr},
    {nullptr, &NodosRuta::Elevador},            {&NodosRuta::Elevador, &NodosRuta::Esclusa},
    {&NodosRuta::PuertaNave, &NodosRuta::Elevador}, {&NodosRuta::EntradaSpa, &NodosRuta::Elevador},
    {&NodosRuta::Recepcion, &NodosRuta::EntradaSpa},
};

// Built from the table that ReadNombre searches, so the names in the message are the names it
// accepts.
std::string NombresNodo() {
    std::string all;
    for (const NombreNodo& n : kNombresNodo) all += (all.empty() ? "" : ", ") + std::string(n.nombre);
    return all;
}

// The reverse of the search in ReadNombre, from field to name, used for error messages. A field
// the table lacks gives an empty text.
const char* NombreDe(int NodosRuta::*campo) {
    for (const NombreNodo& n : kNombresNodo)
        if (n.campo == campo) return n.nombre;
    return "";
}

// The name on intersection n's entry, checked and noted in m.nodos.
void ReadNombre(const DataReader& r, int n, size_t rooms, MapData& m) {
    const std::string nombre = r.Text();
    // Each table entry pairs a name with a member pointer, and the entry found here later picks
    // the field of m.nodos to write.
    const NombreNodo* it = std::find_if(std::begin(kNombresNodo), std::end(kNombresNodo),
                                        [&](const NombreNodo& k) { return nombre == k.nombre; });
    if (it == std::end(kNombresNodo))
        r.Fail("is no named intersection of the game (\"" + nombre + "\"); the names are " + NombresNodo());
    // The first numbers belong to the rooms: with 10 rooms, intersection 9 is refused and 10 is
    // the first that may carry a name.
    if (static_cast<size_t>(n) < rooms)
        r.Fail("intersection " + std::to_string(n) + " is a room's, which takes no name (\"" + nombre + "\")");
    // A negative slot means "not named yet", so the fields of NodosRuta must start below 0. The
    // reference lets the assignment at the end write into m.nodos.
    int& slot = m.nodos.*(it->campo);
    if (slot >= 0) r.Fail("\"" + nombre + "\" already names intersection " + std::to_string(slot));
    slot = n;
}

// Works in passes: read each entry, check that no name is missing, check that the walks have
// routes, and check each step of the routes. The later passes index m.nodos and m.intersections
// without tests of their own, so the order must stay.
void ReadIntersections(const DataReader& list, size_t rooms, MapData& m) {
    const auto items = list.Items(kIntersecciones, kIntersecciones, "one per intersection, by number");
    for (auto& r : items) {
        r.Keys({"nombre", "origen", "destino", "rutas", "derecha"});
        // The number of an entry is the count of those stored before it, so m.intersections must
        // be empty on entry. Leftovers would shift the numbers that rutas and the route table use.
        const int self = static_cast<int>(m.intersections.size());
        if (r.Has("nombre")) ReadNombre(r["nombre"], self, rooms, m);
        MapIntersection x;
        x.Origen = r["origen"].Vector3();
        x.Destino = r["destino"].Vector3();
        std::set<int> seen;
        for (auto& n : r["rutas"].Items(1)) {
            // The range comes from the constant and not from the entries read so far, so a
            // neighbour may stand later in the list. Links are one way: 4 may list 7 without 7
            // listing 4.
            const int q = n.Int(0, kIntersecciones - 1);
            if (q == self) n.Fail("an intersection is no neighbour of itself");
            if (!seen.insert(q).second) n.Fail("neighbour " + std::to_string(q) + " is listed twice");
            x.Rutas.push_back(q);
        }
        // Derecha[i] is the lane point towards Rutas[i], so both lists must keep the same length
        // and order.
        for (auto& p : r["derecha"].Items(x.Rutas.size(), x.Rutas.size(), "one lane point per neighbour of \"rutas\""))
            x.Derecha.push_back(p.Vector3());
        m.intersections.push_back(std::move(x));
    }
    // ReadNombre catches unknown and repeated names; one that was left out shows only here, as a
    // slot still negative.
    for (const NombreNodo& n : kNombresNodo)
        if (m.nodos.*(n.campo) < 0) list.Fail(std::string("must name one intersection \"") + n.nombre + "\"");

    // The game asks for these routes by name: a name on the wrong intersection finds none.
    std::set<std::pair<int, int>> declared;
    // Only the ends count for this check, as an ordered pair: a route from 2 to 9 does not stand
    // for one from 9 to 2. Routes must not be empty, or front and back are undefined.
    for (const Recorrido& ruta : TablaRutas()) declared.insert({ruta.front(), ruta.back()});
    // A walk between two named ends is tested once, a walk with a null end once per room. With 10
    // rooms, the entry from null to Elevador asks for 10 routes.
    for (const Paseo& p : kPaseos)
        for (size_t room = 0; room < (p.desde && p.hasta ? 1 : rooms); ++room) {
            const int a = p.desde ? m.nodos.*(p.desde) : static_cast<int>(room);
            const int b = p.hasta ? m.nodos.*(p.hasta) : static_cast<int>(room);
            if (declared.count({a, b})) continue;
            // Reported on the named end, whose name may sit on the wrong entry: the start if it is
            // named, otherwise the destination.
            items[static_cast<size_t>(p.desde ? a : b)]["nombre"].Fail(
                "the route table has no route from " + std::to_string(a) + " to " + std::to_string(b) +
                ", which the game walks from " + (p.desde ? NombreDe(p.desde) : "a room") + " to " +
                (p.hasta ? NombreDe(p.hasta) : "a room"));
        }

    // Every step of every route must lead to a neighbour, or a mover on it would stop there. A guest
    // turned away at the airlock walks the elevator's route back.
    std::vector<Recorrido> walked = TablaRutas();
    // Loops over the table and not over walked, which grows inside the loop; growth would
    // invalidate the iterators.
    for (const Recorrido& ruta : TablaRutas())
        if (ruta.front() == m.nodos.Elevador && ruta.back() == m.nodos.Esclusa)
            walked.emplace_back(ruta.rbegin(), ruta.rend());
    // Because links are one way, the reversed route has demands of its own. For 3, 8, 5 the way
    // back also needs 5 to list 8 and 8 to list 3.
    for (const Recorrido& ruta : walked)
        for (size_t k = 1; k < ruta.size(); ++k) {
            // Route numbers index the list directly, so they must lie from 0 to kIntersecciones -
            // 1.
            const auto& from = m.intersections[ruta[k - 1]].Rutas;
            if (std::find(from.begin(), from.end(), ruta[k]) == from.end())
                items[ruta[k - 1]]["rutas"].Fail("must list " + std::to_string(ruta[k]) + ": the route from " +
                                                  std::to_string(ruta.front()) + " to " + std::to_string(ruta.back()) +
                                                  " walks from " + std::to_string(ruta[k - 1]) + " to " +
                                                  std::to_string(ruta[k]));
        }
}

}  // namespace

void ReadMap(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    const DataReader root(kFile, j);
    root.Keys({"room", "buildings", "decor", "intersections"});
    MapData& m = d.map;

    const DataReader room = root["room"];
    room.Keys({"model", "tap"});
    m.roomModel = RequireModel(d, room["model"]);
    m.roomTap = ReadTap(room["tap"]);

    std::set<std::string> names;
    for (auto& r : root["buildings"].Items(1)) {
        m.buildings.push_back(ReadBuilding(d, r, false));
        if (!names.insert(m.buildings.back().name).second) r["name"].Fail("names a building already listed");
    }
    // Done before the decor is read, so a required name that appears only under decor does not
    // satisfy it.
    for (const char* need : kRequiredBuildings)
        if (!names.count(need)) root["buildings"].Fail(std::string("must hold the building \"") + need + "\"");
    for (auto& r : root["decor"].Items()) {
        m.decor.push_back(ReadBuilding(d, r, true));
        if (!names.insert(m.decor.back().name).second) r["name"].Fail("names a building already listed");
    }
    // The rooms must be loaded by now. With an empty room list, the walks to and from rooms would
    // pass unchecked and no number would be reserved for a room.
    ReadIntersections(root["intersections"], d.rooms.rooms.size(), m);
}

}  // namespace nebula
