/*
 * Opens and shuts a room's door. The animator's bool "Open" is the one state: Abrir, CerrarInst
 * and the delayed Cerrar set it, and Update turns the leaf to match. Each new order first stops a
 * closing still waiting, so the latest one wins.
 */
#include "guests/Puerta.h"

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace nebula {

void RegistrarControladorPuerta(Engine& e) {
    if (e.FindAnimatorController(Puerta::kControlador)) return;
    using M = AnimatorConditionDef::Mode;
    AnimatorControllerDef d;
    d.name = Puerta::kControlador;
    d.parameters.push_back({"Open", AnimatorParameterDef::Type::Bool, 0});
    d.states.push_back({"Cerrada", 0.4f, false, {}});
    d.states.push_back({"Abierta", 0.4f, false, {}});
    d.transitions.push_back({"Cerrada", "Abierta", {{"Open", M::If, 0}}, false, 1});
    d.transitions.push_back({"Abierta", "Cerrada", {{"Open", M::IfNot, 0}}, false, 1});
    d.defaultState = "Cerrada";
    e.RegisterAnimatorController(d);
}

Puerta* Puerta::DeHabitacion(int habitacion) {
    const GestorHabitaciones* h = GestorHabitaciones::Inst;
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (!h || habitacion < 0 || static_cast<size_t>(habitacion) >= h->ListaHabitaciones.size()) return nullptr;
    const Habitacion* room = h->ListaHabitaciones[static_cast<size_t>(habitacion)];
    return room ? room->puerta.get() : nullptr;
}

void Puerta::Abrir() {
    // Otherwise an earlier CerrarS(2) could shut the door up to 2 s after this opening.
    StopCoroutine(cerrando_);
    if (anim) anim->SetBool("Open", true);
}

void Puerta::CerrarInst() {
    StopCoroutine(cerrando_);
    if (anim) anim->SetBool("Open", false);
}

void Puerta::CerrarS(float S) {
    StopCoroutine(cerrando_);
    cerrando_ = StartCoroutine(Cerrar(S));
}

Routine Puerta::Cerrar(float S) {
    co_await Seconds(S);
    if (anim) anim->SetBool("Open", false);
}

void Puerta::Update() {
    // The leaf jumps between 0 and 95 degrees with the bool; the clips' 0.4 s do not ease it.
    if (Hoja && anim) Hoja->localEulerAngles.SetY(anim->GetBool("Open") ? 95.0f : 0.0f);
}

void Puerta::Reflect(Reflector& r) {
    r.Field("anim", anim);
    r.Property("Open", [this] { return anim && anim->GetBool("Open"); });
    r.Method("CerrarInst", [this] { CerrarInst(); });
    r.Method("CerrarS", [this](float s) { CerrarS(s); });
    r.Method("Abrir", [this] { Abrir(); });
}

}  // namespace nebula
