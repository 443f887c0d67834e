#include "areas/AreasScene.h"

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Oficina.h"
#include "areas/Recibidor.h"
#include "areas/Restaurante.h"
#include "guests/GestorNave.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr Vec3 kOficina{-20, 0, -4};
constexpr float kAlertaHeight = 4.5f;

void BuildRooms(SceneContext& ctx) {
    Engine& e = ctx.engine;
    GameObject* holder = e.CreateObject("Habitaciones", ctx.world);
    auto* registry = e.CreateObject("GestorHabitaciones")->AddComponent<GestorHabitaciones>();
    const RoomLayout& layout = ctx.data.rooms;
    for (size_t r = 0; r < layout.rooms.size(); ++r) {
        GameObject* o = e.CreateObject("Habitacion" + std::to_string(r), holder);
        o->localPosition = layout.rooms[r].position;
        o->localEulerAngles = {0, layout.rooms[r].yaw, 0};
        e.Instantiate(RequirePrefab(e, "habitacion"), o);  // floor and two walls
        auto* room = o->AddComponent<Habitacion>();
        room->IDHabitacion = static_cast<int>(r);
        for (size_t s = 0; s < layout.slots.size(); ++s) {
            GameObject* p = e.CreateObject("PosicionMueble" + std::to_string(s), o);
            p->localPosition = layout.slots[s].position;
            p->localEulerAngles = {0, layout.slots[s].yaw, 0};
            room->PosicionesMuebles.push_back(p);
        }
        room->ListaMuebles.assign(layout.slots.size(), 0);
        registry->ListaHabitaciones.push_back(room);
    }
}

}  // namespace

void BuildAreas(SceneContext& ctx) {
    Engine& e = ctx.engine;
    e.CreateObject("GestorNave")->AddComponent<GestorNave>();

    GameObject* oficina = e.CreateObject("Oficina", ctx.world);
    oficina->localPosition = kOficina;
    auto* office = oficina->AddComponent<Oficina>();
    office->Alerta = e.Instantiate(RequirePrefab(e, "exclamacion"), oficina);
    office->Alerta->name = "Alerta";
    office->Alerta->localPosition = {0, kAlertaHeight, 0};
    office->Alerta->SetActive(false);

    e.CreateObject("Recibidor", ctx.world)->AddComponent<Recibidor>();
    e.CreateObject("Restaurante", ctx.world)->AddComponent<Restaurante>();
    BuildRooms(ctx);
}

}  // namespace nebula
