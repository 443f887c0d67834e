/*
 * Raises the hotel's object tree from the map data: decor and buildings first, then the room
 * shells, then the route network. Objects are found or made by name through Camino, and later
 * builders look them up by those names, as the laundry does with its building. BuildRouteNetwork
 * does not depend on the buildings and can run alone under any parent.
 */
#include "areas/MapScene.h"

#include <string>

#include "core/GameObject.h"
#include "core/Physics.h"
#include "guests/GestorRutas.h"
#include "guests/Interseccion.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

// Lane points and origins are small so that two of them on one corridor never overlap a walker at once.
constexpr float kRadioPunto = 0.3f;

// The object at `path` ("a/b") below `parent`, made where missing.
GameObject* Camino(Engine& e, GameObject* parent, const std::string& path) {
    GameObject* at = parent;
    size_t from = 0;
    // For "a/b", of length 3, the first pass takes "a" and sets `from` to 2; the second finds no
    // slash, takes "b" up to the end and sets `from` to 4, which ends the loop.
    while (from <= path.size()) {
        const size_t slash = std::min(path.find('/', from), path.size());
        const std::string part = path.substr(from, slash - from);
        GameObject* next = at->Find(part);
        // Reusing what exists lets paths with a common beginning share one parent instead of
        // making twins.
        at = next ? next : e.CreateObject(part, at);
        from = slash + 1;
    }
    return at;
}

void Toque(Engine& e, GameObject* building, const MapTap& tap) {
    GameObject* on = building;
    // A separate child takes the tap layer, so the building's own layer stays as it was; with
    // `onSelf` the building itself changes layer.
    if (!tap.onSelf) on = e.CreateObject("Toque", building);
    on->layer = e.LayerId(tap.layer);
    auto* box = on->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->center = tap.center;
    box->size = tap.size;
}

GameObject* Levantar(Engine& e, GameObject* world, const MapBuilding& b) {
    GameObject* o = Camino(e, world, b.name);
    o->localPosition = b.position;
    o->localEulerAngles = {0, b.yaw, 0};
    e.Instantiate(RequirePrefab(e, b.model), o)->name = "Modelo";
    if (b.hasTap) Toque(e, o, b.tap);
    // The position is relative to the building and applies to the last object of the path only;
    // parents made on the way are not moved.
    for (const auto& [path, pos] : b.places) Camino(e, o, path)->localPosition = pos;
    return o;
}

GameObject* PuntoDeRuta(Engine& e, const std::string& name, GameObject* owner, Vec3 world) {
    GameObject* p = e.CreateObject(name, owner);
    // A plain subtraction is enough only because the owner hangs directly under the network object
    // and is neither turned nor scaled. An owner at (4, 0, 2) and a point at (5, 0, 2) give (1, 0,
    // 0).
    p->localPosition = world - owner->localPosition;
    p->AddComponent<SphereCollider>()->radius = kRadioPunto;
    return p;
}

}  // namespace

GameObject* BuildRouteNetwork(Engine& e, const GameData& data, GameObject* parent) {
    const auto& xs = data.map.intersections;
    GameObject* red = e.CreateObject("GestorRutas", parent);
    std::vector<GameObject*> objs;
    for (size_t n = 0; n < xs.size(); ++n) {
        GameObject* o = e.CreateObject(std::to_string(n), red);
        o->localPosition = xs[n].Origen;
        objs.push_back(o);
    }
    // A second pass, because a route may lead to an intersection with a higher number, whose
    // object must exist before a lane point can be hung under it.
    for (size_t n = 0; n < xs.size(); ++n) {
        auto* x = objs[n]->AddComponent<Interseccion>();
        x->Origen = PuntoDeRuta(e, "Origen", objs[n], xs[n].Origen);
        GameObject* destino = e.CreateObject("Destino", objs[n]);
        destino->localPosition = xs[n].Destino - xs[n].Origen;
        x->Destino = destino;
        x->Rutas = xs[n].Rutas;
        // The lane point towards q belongs to q, so a route ending at q finds q's Destino on its parent.
        for (size_t i = 0; i < xs[n].Rutas.size(); ++i) {
            // Rutas and Derecha are read in parallel without checks: every route must name an
            // existing intersection and have its lane point at the same index. A route from 2 to 5
            // puts "Desde2" under object "5".
            GameObject* q = objs[static_cast<size_t>(xs[n].Rutas[i])];
            x->Derecha.emplace_back(PuntoDeRuta(e, "Desde" + std::to_string(n), q, xs[n].Derecha[i]));
        }
    }
    // Last, so that it counts its intersections when it wakes.
    red->AddComponent<GestorRutas>()->Nombrados = data.map.nodos;
    return red;
}

void BuildMap(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const GameData& d = ctx.data;
    for (const MapBuilding& b : d.map.decor) Levantar(e, ctx.world, b);
    for (const MapBuilding& b : d.map.buildings) Levantar(e, ctx.world, b);

    // If a building's path has already made this object, the rooms join it.
    GameObject* rooms = Camino(e, ctx.world, "Habitaciones");
    for (size_t r = 0; r < d.rooms.rooms.size(); ++r) {
        GameObject* o = e.CreateObject("Habitacion" + std::to_string(r), rooms);
        o->localPosition = d.rooms.rooms[r].position;
        o->localEulerAngles = {0, d.rooms.rooms[r].yaw, 0};
        e.Instantiate(RequirePrefab(e, d.map.roomModel), o)->name = "Modelo";
        Toque(e, o, d.map.roomTap);
    }
    BuildRouteNetwork(e, d, ctx.world);
}

}  // namespace nebula
