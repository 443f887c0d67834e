/*
 * Creates the room registry and then fits out each room object that the map has already placed.
 * The registry has to come first, because each room adds itself, its dust and its dirt marker to
 * it. These three lists grow together, so one index means the same room in all of them and equals
 * IDHabitacion. The laundry counts on this when it looks up a dirt marker by room number.
 */
#include "areas/HabitacionesScene.h"

#include <stdexcept>
#include <string>

#include "areas/Celebracion.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr int kPrecios = 7;  // PreciosMejora entries, filled by the price equation

// The map places the room objects; the rooms' part of the scene fills them.
GameObject* Sala(const SceneContext& ctx, size_t r) {
    // Room 3 is looked up as Habitaciones/Habitacion3. A missing object stops the build here,
    // before a component is added to a null pointer.
    const std::string path = "Habitaciones/Habitacion" + std::to_string(r);
    GameObject* o = ctx.world->Find(path);
    if (!o) throw std::logic_error("the hotel has no " + path + "; the map is built before the rooms");
    return o;
}

}  // namespace

void BuildHabitaciones(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const RoomLayout& layout = ctx.data.rooms;
    auto* registry = e.CreateObject("GestorHabitaciones")->AddComponent<GestorHabitaciones>();
    registry->Logros = layout.Logros;
    registry->NumLogros = layout.NumLogros;
    registry->Ayuda = layout.Ayuda;
    registry->NumAyudas = layout.NumAyudas;
    for (size_t r = 0; r < layout.rooms.size(); ++r) {
        GameObject* o = Sala(ctx, r);
        auto* room = o->AddComponent<Habitacion>();
        room->IDHabitacion = static_cast<int>(r);
        room->PrecioReparar = layout.PrecioReparar[r];
        room->RectificacionCamara = layout.RectificacionCamara;
        room->Zoom = layout.Zoom;
        room->PreciosMejora.assign(kPrecios, 0);
        // The markers are children of the room, so position and yaw are relative to it. Their
        // number is also the room's highest level, since MejorarHabitacion stops there.
        for (size_t s = 0; s < layout.slots.size(); ++s) {
            GameObject* p = e.CreateObject("PosicionMueble" + std::to_string(s), o);
            p->localPosition = layout.slots[s].position;
            p->localEulerAngles = {0, layout.slots[s].yaw, 0};
            room->PosicionesMuebles.push_back(p);
        }
        // Every slot starts with the basic class 0; the room's level, not this list, tells which
        // slots are furnished.
        room->ListaMuebles.assign(layout.slots.size(), 0);
        GameObject* lavar = e.CreateObject("PosLavar", o);
        lavar->localPosition = {0, 0, -2.2f};
        room->PosLavar = lavar;

        room->RepararObj = e.Instantiate(RequirePrefab(e, "habitacion_cerrada"), o);
        room->RepararObj->name = "RepararObj";
        room->Flecha = e.Instantiate(RequirePrefab(e, "flecha_habitacion"), o);
        room->Flecha->name = "Flecha";
        // The arrow starts hidden, and Habitacion::Start shows it for the tutorial's room alone.
        room->Flecha->SetActive(false);
        // There is one effect per slot, because the room picks the effect by the slot it
        // furnishes.
        for (size_t l = 0; l < layout.slots.size(); ++l) {
            GameObject* fx = e.Instantiate(RequirePrefab(e, "habitacion_chispas"), o);
            fx->name = "Part" + std::to_string(l);
            fx->AddComponent<Celebracion>();
            fx->SetActive(false);
            room->Part.push_back(fx);
        }

        // Cleaning dust and the dirt marker, switched on by the laundry's robots and the guests.
        GameObject* humo = e.CreateObject("AnimacionHumo", o);
        humo->SetActive(false);
        registry->AnimacionHumo.push_back(humo);
        GameObject* suciedad = e.CreateObject("Suciedad", o);
        suciedad->SetActive(false);
        registry->Suciedad.push_back(suciedad);

        registry->ListaHabitaciones.push_back(room);
    }
}

}  // namespace nebula
