/*
 * Sends a menu button's press to whichever area or room is open. Area buttons choose by the flags,
 * of which the first one set wins; room buttons go straight to `habitacion`; achievement buttons
 * go to the row list of the panel on screen. Reflect exposes the methods by name, so its strings
 * must stay in step with whatever refers to them.
 */
#include "areas/BotonesDesplegables.h"

#include <string>

#include "areas/Almacen.h"
#include "areas/GestorLogros.h"
#include "areas/Habitacion.h"
#include "areas/Jardin.h"
#include "areas/Lavanderia.h"
#include "areas/MenuArea.h"
#include "areas/MenuGenerador.h"
#include "areas/MenuHabitacion.h"
#include "areas/Naves.h"
#include "areas/Oficina.h"
#include "areas/Recibidor.h"
#include "areas/Restaurante.h"
#include "areas/Spa.h"
#include "core/Animator.h"
#include "core/GameObject.h"
#include "platform/Log.h"

namespace nebula {
namespace {

constexpr float kEsperaLogro = 0.25f;

void Mejorar(AreaMejorable* ladder, int i) {
    if (ladder) ladder->MejorarArea(i);
    else Log::Warn("menu button: the open area has no upgrades");
}

template <class T>
T* Registrada(const Ref<T>& area, const char* op) {
    if (!area) Log::Warn(std::string("menu button: no area registered for ") + op);
    return area.get();
}

// The achievement rows of the panel that is up: the room menu, the generator menu, else the area menu.
std::vector<menu::Log>* FilasLogros() {
    // The order matters: the area menu is taken without an Arriba test, so it is the fallback and
    // must come last.
    if (MenuHabitacion::Inst && MenuHabitacion::Inst->Arriba()) return &MenuHabitacion::Inst->LogrosObjetos;
    if (MenuGenerador::Inst && MenuGenerador::Inst->Arriba()) return &MenuGenerador::Inst->LogrosObjetos;
    if (MenuArea::Inst) return &MenuArea::Inst->LogrosObjetos;
    return nullptr;
}

// `filas` is a raw pointer and ID was checked before the wait, so the menu must stay alive and
// keep its rows for that quarter of a second.
Routine Reclamado(std::vector<menu::Log>* filas, int ID) {
    co_await Seconds(kEsperaLogro);
    menu::Log& fila = (*filas)[static_cast<size_t>(ID)];
    if (fila.Boton) fila.Boton->interactable = true;
    if (fila.game.size() > 1 && fila.game[1]) fila.game[1]->SetActive(false);
    if (fila.game.size() > 2 && fila.game[2]) fila.game[2]->SetActive(true);
}

}  // namespace

void BotonesDesplegables::EjecutarBotonArea(int Area) {
    // One flag is acted on. If that area's reference is empty, Mejorar logs a warning and the
    // later flags are not tried.
    if (Rest) Mejorar(restaurante, Area);
    else if (Lav) Mejorar(lavanderia, Area);
    else if (Spa) Mejorar(spa, Area);
    else if (Rec) Mejorar(rec, Area);
    else if (Jar) Mejorar(jar, Area);
    else if (Ofi) Mejorar(ofi, Area);
    else if (Alm) Mejorar(alm, Area);
    else if (Nav) Mejorar(nav, Area);
}

void BotonesDesplegables::EjecutarRestaurar() {
    // The spa is asked before the laundry here, unlike in EjecutarBotonArea; this makes a
    // difference only if both flags are set.
    if (Rest) {
        if (auto* r = Registrada(restaurante, "Reparar")) r->Reparar();
    } else if (Spa) {
        if (auto* s = Registrada(spa, "Reparar")) s->Reparar();
    } else if (Lav) {
        if (auto* l = Registrada(lavanderia, "MejorarReparacion")) l->MejorarReparacion();
    }
}

void BotonesDesplegables::EjecutarBotonHabitacion(int Tipo) {
    // With no room set the press is ignored without a log entry, here and in the two methods
    // below.
    if (habitacion) habitacion->CambiarMueble(Tipo);
}

void BotonesDesplegables::EjecutarSubidaLvlHabitacion() {
    if (habitacion) habitacion->MejorarHabitacion();
}

void BotonesDesplegables::RestaurarHab() {
    if (habitacion) habitacion->Restaurar();
}

void BotonesDesplegables::EjecutarLogro(int ID) {
    std::vector<menu::Log>* filas = FilasLogros();
    // Rejecting a bad index first keeps the later lookups by ID inside the list: with 3 rows, IDs
    // 0 to 2 pass.
    if (!filas || ID < 0 || ID >= static_cast<int>(filas->size())) {
        Log::Error("achievement row " + std::to_string(ID) + " does not exist");
        return;
    }
    if (GestorLogros::Inst) GestorLogros::Inst->ReclamarPremio(ID);
    else Log::Warn("menu button: no achievements registered for ReclamarPremio");
    // A second press is blocked until Reclamado enables the button again after 0.25 seconds.
    if (Button* b = (*filas)[static_cast<size_t>(ID)].Boton) b->interactable = false;
    StartCoroutine(Reclamado(filas, ID));
}

void BotonesDesplegables::EjecutarAnimacion() {
    if (anim) anim->SetBool("Pulsar", true);
}

void BotonesDesplegables::QuitarBool() {
    if (anim) anim->SetBool("Pulsar", false);
}

void BotonesDesplegables::LimpiarBanderas() {
    // Only the flags are cleared; the area references stay, because the areas set them once, on
    // their first frame.
    Rest = Lav = Spa = Rec = Jar = Ofi = Alm = Nav = false;
}

void BotonesDesplegables::Reflect(Reflector& r) {
    r.Field("anim", anim);
    r.Field("habitacion", habitacion);
    r.Field("restaurante", restaurante);
    r.Field("lavanderia", lavanderia);
    // From here on an area's two names differ by case alone: `spa` is the reference and `Spa` the
    // flag.
    r.Field("spa", spa);
    r.Field("rec", rec);
    r.Field("jar", jar);
    r.Field("ofi", ofi);
    r.Field("alm", alm);
    r.Field("nav", nav);
    r.Field("Rest", Rest);
    r.Field("Lav", Lav);
    r.Field("Spa", Spa);
    r.Field("Rec", Rec);
    r.Field("Jar", Jar);
    r.Field("Ofi", Ofi);
    r.Field("Alm", Alm);
    r.Field("Nav", Nav);
    r.Method("EjecutarBotonArea", [this](int Area) { EjecutarBotonArea(Area); });
    r.Method("EjecutarRestaurar", [this] { EjecutarRestaurar(); });
    r.Method("EjecutarBotonHabitacion", [this](int Tipo) { EjecutarBotonHabitacion(Tipo); });
    r.Method("EjecutarSubidaLvlHabitacion", [this] { EjecutarSubidaLvlHabitacion(); });
    r.Method("RestaurarHab", [this] { RestaurarHab(); });
    r.Method("EjecutarLogro", [this](int ID) { EjecutarLogro(ID); });
    r.Method("EjecutarAnimacion", [this] { EjecutarAnimacion(); });
    r.Method("QuitarBool", [this] { QuitarBool(); });
    r.Method("LimpiarBanderas", [this] { LimpiarBanderas(); });
}

}  // namespace nebula
