/*
 * Builds the laundry's objects from the game data and wires them to the Lavanderia component.
 * BuildLavanderia finds or makes the building, fills the ladder, time tables and celebrations, and
 * then adds the robots' places and the cleaning points in the rooms. Robots and mats start hidden,
 * and Lavanderia shows those of the hired workers. The vectors filled here are matched by index,
 * by robot number in the laundry and by room number in the hotel.
 */
#include "areas/LavanderiaScene.h"

#include "areas/Celebracion.h"
#include "areas/EscaleraDatos.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Lavanderia.h"
#include "core/Animator.h"
#include "core/GameObject.h"
#include "core/NavAgent.h"
#include "core/Physics.h"
#include "guests/RobotLav.h"
#include "platform/Log.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr float kRadioRobot = 0.3f;
constexpr float kRadioLugar = 0.3f;
constexpr float kRadioLimpiar = 0.4f;
const Vec3 kPosCarro{0, 0, 0.75f};              // where a robot holds its cart, ahead of it
const Vec3 kToallas{0, 0.95f, 0.3f};            // towels in its arms

// A prefab's instance under its own name rather than the prefab's.
GameObject* ModeloLlamado(Engine& e, const std::string& prefab, GameObject* parent, const char* name) {
    GameObject* o = Modelo(e, prefab, parent, true);
    o->name = name;
    return o;
}

GameObject* Lugar(Engine& e, GameObject* parent, const std::string& name, Vec3 pos, float yaw, const char* tag) {
    GameObject* o = Punto(e, parent, name, pos, yaw);
    o->tag = tag;
    o->AddComponent<SphereCollider>()->radius = kRadioLugar;
    return o;
}

// The ladder records of the data: requirements and rewards now, prices once the equation has run.
void Escalera(Engine& e, Lavanderia& lav, const AreaData& data) {
    // Both lists exist even when the data names no model, so elements 0 and 1 can always be looked
    // up. Rest and workers have none.
    lav.Modelos.assign(2, {});
    LlenarEscalera(lav, data, [&](size_t el, size_t, const RungData& rd, Mejora&) {
        // The address of the prefab is kept, not a copy, so the prefab must outlive the laundry. A
        // rung without a model adds nothing; where the last rungs have none, the clamp in
        // Lavanderia::Copia keeps showing the last model listed.
        if (el < 2 && !rd.model.empty()) lav.Modelos[el].push_back(&RequirePrefab(e, rd.model));
    });
}

// Each pass adds exactly one entry to PosCarrito, PosLavadora, PosDescanso, Alfombras and
// Empleados. Index w therefore means the same worker in all five; a pass that skipped one of them
// would shift every later worker.
void Robots(SceneContext& ctx, GameObject* b, Lavanderia& lav) {
    Engine& e = ctx.engine;
    const LaundryData& d = ctx.data.laundry.Lavanderia;
    GameObject* robots = e.CreateObject("Robots", b);
    for (size_t w = 0; w < d.robots.size(); ++w) {
        const RobotPlaces& p = d.robots[w];
        const std::string n = std::to_string(w);
        GameObject* carrito = Lugar(e, b, "Carrito" + n, p.Carrito, p.yaw, "Carro");
        // Must stay the first child: Lavanderia hangs the cart under the first child of this
        // place, and the machine likewise below.
        e.CreateObject("Soporte", carrito);
        lav.PosCarrito.push_back(carrito);

        // The place is moved back by `frente` and its holder forward by the same amount. With a
        // machine at z 5 and `frente` 1, the place with its collider is at z 4 and the model at 4
        // + 1 = 5. The yaw of 0 is what lets the two offsets cancel out.
        GameObject* lavadora = Lugar(e, b, "Lavadora" + n, p.Lavadora - Vec3{0, 0, d.frente}, 0, "Lavadora");
        e.CreateObject("Soporte", lavadora)->localPosition = {0, 0, d.frente};
        lav.PosLavadora.push_back(lavadora);

        GameObject* descanso = Lugar(e, b, "Descanso" + n, p.Descanso, p.yaw, "Descanso");
        GameObject* mat = ModeloLlamado(e, d.matModel, descanso, "Alfombra");
        mat->SetActive(false);
        lav.PosDescanso.push_back(descanso);
        lav.Alfombras.push_back(mat);

        GameObject* o = e.CreateObject("Robot" + n, robots);
        o->tag = RobotLav::kTag;
        // The same local coordinates as the rest point, which works because "Robots" is given no
        // offset from the building.
        o->localPosition = p.Descanso;
        o->localEulerAngles = {0, p.yaw, 0};
        GameObject* modelo = ModeloLlamado(e, d.robotModel, o, "Modelo");
        auto* anim = modelo->AddComponent<Animator>();
        anim->controller = "RobotLav";
        // Sits on the model beside the Animator, not on the robot object, so it is handed the
        // robot explicitly below.
        auto* ani = modelo->AddComponent<RoboAni>();
        o->AddComponent<NavAgent>()->speed = d.velocidad;
        o->AddComponent<SphereCollider>()->radius = kRadioRobot;
        auto* r = o->AddComponent<RobotLav>();
        r->IdRobot = static_cast<int>(w);
        r->anim = anim;
        ani->robo = r;
        GameObject* sujeta = e.CreateObject("PosCarro", o);
        sujeta->localPosition = kPosCarro;
        r->PosCarro = sujeta;
        // The order fixes the indices: Toallas[0] is the dirty pile and Toallas[1] the clean one.
        // Comparing addresses tells which of the two is being built.
        for (const std::string* t : {&d.towelsDirtyModel, &d.towelsCleanModel}) {
            GameObject* towel = ModeloLlamado(e, *t, o, t == &d.towelsDirtyModel ? "ToallasSucias" : "ToallasLimpias");
            towel->localPosition = kToallas;
            towel->SetActive(false);
            r->Toallas.push_back(towel);
        }
        o->SetActive(false);  // the laundry shows the workers it has
        lav.Empleados.push_back(r);
    }
}

// In each room: the point the robot cleans at (the room intersection's inner point), the dirt and the dust.
void Cuartos(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const LaundryData& d = ctx.data.laundry.Lavanderia;
    auto* h = e.FindComponent<GestorHabitaciones>();
    // Without rooms only this part is skipped; the robots and their places have already been
    // built.
    if (!h) {
        Log::Warn("the hotel has no rooms; the laundry has nothing to clean");
        return;
    }
    const auto& xs = ctx.data.map.intersections;
    // Index k ties together the room, its dirt, its dust and its map intersection. A null room is
    // skipped without shifting the others, and each shorter list is checked on its own.
    for (size_t k = 0; k < h->ListaHabitaciones.size(); ++k) {
        Habitacion* room = h->ListaHabitaciones[k];
        if (!room) continue;
        GameObject* limpiar = e.CreateObject("Limpiar", &room->gameObject());
        limpiar->tag = "Limpiar";
        limpiar->AddComponent<SphereCollider>()->radius = kRadioLimpiar;
        // A room with no intersection keeps its cleaning point at the room's own origin.
        if (k < xs.size()) limpiar->SetPosition(xs[k].Destino);
        if (k < h->Suciedad.size() && h->Suciedad[k]) {
            GameObject* dirt = ModeloLlamado(e, d.dirtModel, h->Suciedad[k], "Manchas");
            // Takes the washing point's local coordinates as they are; without such a point the
            // stains lie at the dirt object's origin.
            dirt->localPosition = room->PosLavar ? room->PosLavar->localPosition : Vec3{};
        }
        if (k < h->AnimacionHumo.size() && h->AnimacionHumo[k]) {
            GameObject* humo = h->AnimacionHumo[k];
            if (k < xs.size()) humo->SetPosition(xs[k].Destino);
            ModeloLlamado(e, d.dustModel, humo, "Polvo");
            // The Animator goes on the dust's parent object, next to AnimPolvo, and not on the
            // model just added below it.
            auto* anim = humo->AddComponent<Animator>();
            anim->controller = "Polvo";
            humo->AddComponent<AnimPolvo>()->Anim = anim;
        }
    }
}

}  // namespace

void BuildLavanderia(SceneContext& ctx) {
    Engine& e = ctx.engine;
    // Comes before any Animator is created, since Robots and Cuartos refer to their controllers by
    // name.
    RegistrarControladoresLavanderia(e);
    GameObject* b = ctx.world->Find("Lavanderia");
    // A map without this building still gets a complete laundry, on a new object under the world
    // root.
    if (!b) {
        Log::Warn("the map has no building \"Lavanderia\"; the laundry stands at the hotel's origin");
        b = e.CreateObject("Lavanderia", ctx.world);
    }
    auto* lav = b->AddComponent<Lavanderia>();
    const LaundryData& d = ctx.data.laundry.Lavanderia;
    Escalera(e, *lav, d.area);
    for (const auto& t : d.TiemposInd) lav->TiemposInd.push_back(RaidInt{t});
    std::vector<Ref<GameObject>> part;
    // Three, for the numbers Lavanderia passes to Celebrar: 0 for machines, 1 for carts and 2 for
    // a new worker.
    for (int k = 0; k < 3; ++k) {
        GameObject* c = e.Instantiate(RequirePrefab(e, "areas.celebracion"), b);
        c->name = "Celebracion";
        c->AddComponent<Celebracion>();
        c->SetActive(false);
        part.emplace_back(c);
    }
    lav->Part = std::move(part);
    Robots(ctx, b, *lav);
    Cuartos(ctx);
}

}  // namespace nebula
