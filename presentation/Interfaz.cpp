/*
 * Moves the scene between two zones in separate steps: Cambio records the target in Estado and
 * starts the animation, RealizarCambio swaps camera, music and objects, and ActivarMovimiento ends
 * the hold on movement. Controles::Moverse doubles as the lock, since Cambio refuses to run while
 * it is false and clears it once accepted. Estado carries the target from the first step to the
 * second, so nothing may change it in between. The live Interfaz is published through Vivo so that
 * the instance registry can find it.
 */
#include "presentation/Interfaz.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/Musica.h"
#include "presentation/SoundIds.h"
#include "presentation/Tutorial.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

namespace {

constexpr int kTutoZona = 0;
constexpr int kPistaZona = 17;      // the tutorial's pointer at the zone switch, in the hotel
constexpr int kPistaPlanetas = 15;  // its pointer at the planets button, in the ship

// While a planet lesson is on, the guide points at the way there from whichever zone is shown.
void PistasDeZona(bool nave) {
    const WroldTimeAPI* w = WroldTimeAPI::Inst;
    Tutorial* t = Tutorial::Inst;
    // Outside a lesson the pointers are left as they are, not hidden.
    if (!w || !t || !(w->Guia || w->GuiaSemillas)) return;
    // An index past the end or an empty slot is skipped, so a shorter Objetos list does no harm.
    auto ver = [t](int k, bool on) {
        if (k < static_cast<int>(t->Objetos.size()) && t->Objetos[static_cast<size_t>(k)])
            t->Objetos[static_cast<size_t>(k)]->SetActive(on);
    };
    ver(kPistaZona, !nave);
    ver(kPistaPlanetas, nave);
}

void Ver(const std::vector<GameObject*>& v, bool on) {
    for (GameObject* o : v)
        if (o) o->SetActive(on);
}

// The zone switch pauses one player and resumes the other: the ship's in the ship zone.
void MusicaDeZona(bool nave) {
    // PauseSong and PlaySong also stop and restart the playlist's timer, so the hotel playlist
    // cannot move on while the ship is shown.
    Musica* m = Musica::Inst;
    if (!m) return;
    if (nave) {
        m->PauseSong();
        m->PlayNave();
    } else {
        m->PlaySong();
        m->PausaNave();
    }
}

// No static instance of its own: the driver reaches the live one.
Interfaz*& Vivo() {
    // A function-local static is initialised on first use, so the order of static initialisation
    // does not matter. The reference lets Awake and OnDestroy assign through it.
    static Interfaz* vivo = nullptr;
    return vivo;
}
const bool kRegistrado = [] {
    InstanceRegistry::Register("Interfaz", []() -> Component* { return Vivo(); });
    return true;
}();

}  // namespace

void Interfaz::Awake() {
    if (!Vivo()) Vivo() = this;
    Mostrar(true);
}

// Only the published instance clears the pointer; destroying a second copy leaves the live one
// reachable.
void Interfaz::OnDestroy() {
    if (Vivo() == this) Vivo() = nullptr;
}

void Interfaz::Mostrar(bool hotel) {
    Ver(Hotel, hotel);
    Ver(ObjHotel, hotel);
    Ver(Nave, !hotel);
    Ver(ObjNave, !hotel);
}

// Estado is written only after the check: with Cambio(1) under way, a Cambio(0) returns early and
// the target stays 1.
void Interfaz::Cambio(int ID) {
    Controles* c = Controles::Instance;
    if (!c || !c->Moverse) return;
    Estado = ID;
    if (anim) anim->SetBool("Cambio", true);
    c->Moverse = false;
}

void Interfaz::PonerEfectoSonido() {
    if (Efectos::Inst) Efectos::Inst->RealizarSonido(sound::kZoneSwitch, {}, 0.5f, 0, nullptr, 50, 0);
}

void Interfaz::RealizarCambio() {
    if (anim) anim->SetBool("Cambio", false);
    if (Controles::Instance) Controles::Instance->CambiarPosicion();
    if (WroldTimeAPI::Inst && WroldTimeAPI::Inst->Primero == 0 && Tutorial::Inst) Tutorial::Inst->Cambio(kTutoZona);
    // Any value other than 1 leads to the hotel.
    if (Estado == 1) {
        MusicaDeZona(true);
        Mostrar(false);
    } else {
        MusicaDeZona(false);
        Mostrar(true);
    }
    PistasDeZona(Estado == 1);
}

// While Primero is 0 Moverse is not given back here, so Cambio keeps refusing until other code
// sets it. Without a WroldTimeAPI movement returns at once.
void Interfaz::ActivarMovimiento() {
    Controles* c = Controles::Instance;
    if (!c) return;
    if (!WroldTimeAPI::Inst || WroldTimeAPI::Inst->Primero != 0) c->Moverse = true;
    c->CambioDamp();
}

// Shows the ship's objects without touching Estado, the camera or the music.
void Interfaz::TutoAct() { Mostrar(false); }

void Interfaz::Reflect(Reflector& r) {
    r.Field("Hotel", Hotel);
    r.Field("ObjHotel", ObjHotel);
    r.Field("Nave", Nave);
    r.Field("ObjNave", ObjNave);
    r.Field("anim", anim);
    r.Field("Estado", Estado);
    r.Method("Cambio", [this](int ID) { Cambio(ID); });
    r.Method("PonerEfectoSonido", [this] { PonerEfectoSonido(); });
    r.Method("RealizarCambio", [this] { RealizarCambio(); });
    r.Method("ActivarMovimiento", [this] { ActivarMovimiento(); });
    r.Method("TutoAct", [this] { TutoAct(); });
}

void AnimTrans::Empezar() {
    if (Controles::Instance) Controles::Instance->IniciarTuto();
}

void AnimTrans::Destruir() {
    if (Tutorial::Inst) Tutorial::Inst->MostrarPrincipal();
    engine().Destroy(&gameObject());
}

void AnimTrans::Apagar() { gameObject().SetActive(false); }

void AnimTrans::Reflect(Reflector& r) {
    r.Method("Empezar", [this] { Empezar(); });
    r.Method("Destruir", [this] { Destruir(); });
    r.Method("Apagar", [this] { Apagar(); });
}

}  // namespace nebula
