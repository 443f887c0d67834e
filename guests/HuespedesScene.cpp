/*
 * Adds what guests need to a scene whose areas are already built: the ships and their animator,
 * the elevator that brings guests, the room doors, and tags and colliders on the places guests
 * use. BuildHuespedes first registers the animator controllers, which the later steps refer to by
 * name. The managers and areas are looked up, not created, so they must exist before this runs; a
 * step whose manager or area is not found is skipped.
 */
#include "guests/HuespedesScene.h"

#include <string>

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Recibidor.h"
#include "areas/Restaurante.h"
#include "core/Animator.h"
#include "core/GameObject.h"
#include "core/NavAgent.h"
#include "core/Physics.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorNave.h"
#include "guests/NPC.h"
#include "guests/NavesAnim.h"
#include "guests/Postura.h"
#include "guests/Puerta.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

// Looks and ship models are numbered from 0, so there must be prefabs huesped.0 to huesped.3 and
// nave.0 to nave.2.
constexpr int kLooks = 4;
constexpr int kModelosNave = 3;
constexpr const char* kControladorHuesped = "Huesped";
constexpr float kRadioHuesped = 0.3f;
constexpr float kRadioSitio = 0.3f;
constexpr float kVelocidad = 3.5f;
const Vec3 kDentroAscensor{-30, 0, -29.5f};  // the elevator's inside, the Destino of intersection 19

void RegistrarControladorHuesped(Engine& e) {
    // The controller is registered with the engine, not the scene, so a second build finds it and
    // leaves it alone.
    if (e.FindAnimatorController(kControladorHuesped)) return;
    AnimatorControllerDef d;
    d.name = kControladorHuesped;
    d.parameters.push_back({"Estado", AnimatorParameterDef::Type::Int, 0});
    // Pose is the only state, so a change of Estado has no other state to lead to.
    d.states.push_back({"Pose", 1, true, {}});
    d.defaultState = "Pose";
    e.RegisterAnimatorController(d);
}

// A guest of look `i`: the look's model (with the helmet) on an object that walks and touches.
const Prefab* PrefabHuesped(Engine& e, int i) {
    // The prefab is registered under this name and reused on later calls.
    const std::string name = "Huesped" + std::to_string(i);
    if (const Prefab* p = e.FindPrefab(name)) return p;
    const Prefab& modelo = RequirePrefab(e, "huesped." + std::to_string(i));
    // The builder holds the engine and the model by reference, so both must live as long as it can
    // still run.
    return e.RegisterPrefab(name, [&e, &modelo](GameObject& root) {
        root.tag = NPC::kTag;
        // Animator and Postura sit on the model, while walking, collider, tag and NPC sit on the
        // root. Code that starts from the NPC has to go down to Modelo to reach the animator.
        GameObject* m = e.Instantiate(modelo, &root);
        m->name = "Modelo";
        m->AddComponent<Animator>()->controller = kControladorHuesped;
        m->AddComponent<Postura>();
        root.AddComponent<NavAgent>()->speed = kVelocidad;
        root.AddComponent<SphereCollider>()->radius = kRadioHuesped;
        root.AddComponent<NPC>();
    });
}

// Accepts null for a place that does not exist. A collider already present keeps its shape and
// size, and only the tag changes.
void Tocable(GameObject* o, const char* tag) {
    if (!o) return;
    o->tag = tag;
    if (!o->GetComponent<Collider>()) o->AddComponent<SphereCollider>()->radius = kRadioSitio;
}

void Puerto(SceneContext& ctx, GestorNave& nave) {
    Engine& e = ctx.engine;
    GameObject* puerto = ctx.world->Find("Puerto");
    if (!puerto) puerto = e.CreateObject("Puerto", ctx.world);
    // GestorNave picks ships by child index and draws a random one from the child count, so this
    // object must hold nothing but ship models, in number order.
    GameObject* padre = e.CreateObject("Naves", puerto);
    for (int k = 0; k < kModelosNave; ++k) {
        GameObject* s = e.Instantiate(RequirePrefab(e, "nave." + std::to_string(k)), padre);
        s->name = "Nave" + std::to_string(k);
        // Hidden until MostrarNave activates the one that lands or takes off.
        s->SetActive(false);
    }
    nave.PadreNaves = padre;
    GameObject* a = e.CreateObject("Animacion", puerto);
    auto* anim = a->AddComponent<Animator>();
    anim->controller = NavesAnim::kControlador;
    a->AddComponent<NavesAnim>()->Pos = puerto->position();
    // Until this is set, GestorNave reads the spaceport as idle and a movement has no animation.
    nave.animNaves = anim;
}

void Ascensor(SceneContext& ctx) {
    Engine& e = ctx.engine;
    GameObject* o = e.CreateObject("GestorAscensor", ctx.world);
    o->SetPosition(kDentroAscensor);
    auto* box = o->AddComponent<BoxCollider>();
    // Raised by half its height, so the box stands on the floor and reaches from 0 to 2.
    box->center = {0, 1, 0};
    box->size = {1.6f, 2, 1.6f};
    GameObject* hoja = e.Instantiate(RequirePrefab(e, "puerta.ascensor"), o);
    hoja->name = "Puerta";
    // In front of the box, which ends 0.8 from the centre.
    hoja->localPosition = {0, 0, 1.3f};
    auto* anim = o->AddComponent<Animator>();
    anim->controller = Puerta::kControlador;
    auto* puerta = o->AddComponent<Puerta>();
    // The door and the elevator manager share this one animator, so a parameter set by either is
    // seen by both.
    puerta->anim = anim;
    puerta->Hoja = hoja->Find("Hoja");
    GameObject* padre = e.CreateObject("Huespedes", o);
    auto* asc = o->AddComponent<GestorAscensor>();
    asc->PadrePrefabs = padre;
    asc->animAscensor = anim;
    // The place in PrefabsNPC is the look's number.
    for (int i = 0; i < kLooks; ++i) asc->PrefabsNPC.push_back(PrefabHuesped(e, i));
    asc->Cola = ctx.world->Find("Recibidor/Cola");
    // A waiting guest sent to eat walks to the entrance where the rooms' routes end.
    const Restaurante* rest = e.FindComponent<Restaurante>();
    // The second entrance is used when the restaurant has one, otherwise the object PuertaHotel is
    // looked up by path.
    asc->Rest = rest && rest->Entradas.size() > 1 && rest->Entradas[1] ? rest->Entradas[1].get()
                                                                     : ctx.world->Find("Restaurante/PuertaHotel");
}

void Habitaciones(SceneContext& ctx) {
    Engine& e = ctx.engine;
    auto* gestor = e.FindComponent<GestorHabitaciones>();
    if (!gestor) return;
    for (Habitacion* room : gestor->ListaHabitaciones) {
        if (!room) continue;
        // A child of the room, so the offset below is relative to the room and the door follows
        // its place and rotation.
        GameObject* o = e.Instantiate(RequirePrefab(e, "puerta.habitacion"), &room->gameObject());
        o->name = "Puerta";
        o->localPosition = {-0.6f, 0, -3.1f};
        auto* anim = o->AddComponent<Animator>();
        anim->controller = Puerta::kControlador;
        auto* puerta = o->AddComponent<Puerta>();
        puerta->anim = anim;
        puerta->Hoja = o->Find("Hoja");
        room->puerta = puerta;
        // Matches PosicionesMuebles by index: 0 is the bed, 2 the chair and 4 the sofa. Places 1
        // and 3 get no tag or collider, and a room with fewer places ends the loop early.
        const char* tags[] = {"Cama", nullptr, "Silla", nullptr, "Sofa"};
        for (size_t s = 0; s < room->PosicionesMuebles.size() && s < 5; ++s)
            if (tags[s]) Tocable(room->PosicionesMuebles[s], tags[s]);
    }
}

void PuestosRecibidor(SceneContext& ctx) {
    auto* rec = ctx.engine.FindComponent<Recibidor>();
    if (!rec) return;
    // Places of Tipo 4 are tagged Expendedora and those of every other type Recibidor.
    for (Pos& p : rec->Posiciones)
        for (auto& m : p.Posi) Tocable(m.get(), p.Tipo == 4 ? "Expendedora" : "Recibidor");
}

}  // namespace

void BuildHuespedes(SceneContext& ctx) {
    Engine& e = ctx.engine;
    RegistrarControladorPuerto(e);
    RegistrarControladorPuerta(e);
    RegistrarControladorHuesped(e);
    // Finds the manager that BuildGuests creates; if that has not run yet, no ships or spaceport
    // animator are made.
    if (auto* nave = e.FindComponent<GestorNave>()) Puerto(ctx, *nave);
    Ascensor(ctx);
    Habitaciones(ctx);
    PuestosRecibidor(ctx);
}

}  // namespace nebula
