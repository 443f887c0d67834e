/*
 * Runs the landing and take-off shown at the spaceport. The animator's integer "Aterrizar" starts
 * a clip (1 lands, -1 takes off), the clip's timed events carry the names that Reflect binds to
 * the methods, and Update sets the ship's height from the clip's progress. NaveDentro and
 * DevolverPlazas keep the parking sign in step with the count held by Jardin. CambiarInt closes
 * both clips by putting the integer back to 0, without which the animator would not return to
 * "Quieto".
 */
#include "guests/NavesAnim.h"

#include <algorithm>
#include <cstdio>

#include "areas/GeneradorAire.h"
#include "areas/Jardin.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/UI.h"
#include "guests/GestorNave.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"

namespace nebula {
namespace {

constexpr Color kNaranja{1, 0.408f, 0, 1};
constexpr Color kCian{0, 1, 0.873f, 1};

std::string DosCifras(int n) {
    // Pads to two digits: 7 gives "07", 12 gives "12".
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

NavesAnim*& Vivo() {
    static NavesAnim* vivo = nullptr;
    return vivo;
}

// No static instance of its own: the driver reaches the spaceport's one.
const bool kRegistrado = [] {
    InstanceRegistry::Register("NavesAnim", []() -> Component* { return Vivo(); });
    return true;
}();

}  // namespace

void RegistrarControladorPuerto(Engine& e) {
    if (e.FindAnimatorController(NavesAnim::kControlador)) return;
    using M = AnimatorConditionDef::Mode;
    const float T = NavesAnim::kDuracion;
    AnimatorControllerDef d;
    d.name = NavesAnim::kControlador;
    d.parameters.push_back({"Aterrizar", AnimatorParameterDef::Type::Int, 0});
    d.states.push_back({"Quieto", 1, true, {}});
    // With T at 4 s the hatch opens at 2.4 s, the ship is down at about 2.67 s (see Update),
    // NaveDentro runs at 3 s and the hatch shuts at 3.6 s.
    d.states.push_back({"Aterrizando", T, false,
                        {{0, "RealizarSonidoNave", false, {}},
                         {0.6f * T, "CompuertaSonido", false, {}},
                         {0.75f * T, "NaveDentro", false, {}},
                         {0.9f * T, "CerrarCompuert", false, {}},
                         {T, "CambiarInt", false, {}}}});
    // The engine sound at 0.25 * T starts just as Update begins to lift the ship; change the two
    // together.
    d.states.push_back({"Despegando", T, false,
                        {{0, "CompuertaSonido", false, {}},
                         {0.15f * T, "CerrarCompuert", false, {}},
                         {0.25f * T, "RealizarSonidoNave", false, {}},
                         {0.8f * T, "NaveFuera", false, {}},
                         {T, "CambiarInt", false, {}}}});
    d.transitions.push_back({"Quieto", "Aterrizando", {{"Aterrizar", M::Equals, 1}}, false, 1});
    d.transitions.push_back({"Quieto", "Despegando", {{"Aterrizar", M::Equals, -1}}, false, 1});
    d.transitions.push_back({"Aterrizando", "Quieto", {{"Aterrizar", M::Equals, 0}}, false, 1});
    d.transitions.push_back({"Despegando", "Quieto", {{"Aterrizar", M::Equals, 0}}, false, 1});
    d.defaultState = "Quieto";
    e.RegisterAnimatorController(d);
}

void NavesAnim::Awake() {
    anim_ = gameObject().GetComponent<Animator>();
    Vivo() = this;
}

void NavesAnim::OnDestroy() {
    // A newer instance may have taken the slot in its Awake, so only the present holder clears it.
    if (Vivo() == this) Vivo() = nullptr;
}

// The ship sinks onto the pad over the first two thirds of a landing and rises over the last part of a
// take-off; the pad is this object's position.
void NavesAnim::Update() {
    const GestorNave* g = GestorNave::Inst;
    if (!anim_ || !g || !g->Nave) return;
    const float t = anim_->NormalizedTime();
    float h = 0;
    // Landing: t = 0 gives 30, t = 1/3 gives 15, and from t = 2/3 on it is 0. Take-off: 0 until t
    // = 0.25, 15 at t = 0.625, 30 at t = 1. In "Quieto" the ship is left where it is.
    if (anim_->IsInState("Aterrizando")) h = kAltura * std::max(0.0f, 1 - t * 1.5f);
    else if (anim_->IsInState("Despegando")) h = kAltura * std::max(0.0f, (t - 0.25f) / 0.75f);
    else return;
    const Vec3 p = gameObject().position();
    g->Nave->SetPosition({p.x, p.y + h, p.z});
}

void NavesAnim::Sonido(int id, float rango) {
    if (Efectos::Inst) Efectos::Inst->RealizarSonido(id, Pos, 1, 0, nullptr, rango, 1);
}

void NavesAnim::NaveDentro() {
    Jardin* j = Jardin::Inst;
    if (!j) return;
    // The count is only shown here, not lowered.
    if (j->TextoParking) j->TextoParking->text = DosCifras(j->PlazasParking);
    if (j->PlazasParking <= 0) {
        if (j->TextoParking) j->TextoParking->color = kNaranja;
        if (j->Excla) j->Excla->SetActive(true);
    }
}

void NavesAnim::CambiarInt() {
    GestorNave* g = GestorNave::Inst;
    if (!g) return;
    if (g->Nave) g->Nave->SetActive(false);
    if (g->animNaves) g->animNaves->SetInteger("Aterrizar", 0);
    // Comes last so that it finds the ship hidden and the integer back at 0.
    g->ComprobarAnim();
}

void NavesAnim::NaveFuera() {
    // A ship whose take-off outlived its bound has given its places back already.
    if (GestorNave::Inst && !GestorNave::Inst->SaleNave()) return;
    DevolverPlazas();
}

void NavesAnim::DevolverPlazas() {
    if (Jardin* j = Jardin::Inst) {
        ++j->PlazasParking;
        if (j->TextoParking) {
            j->TextoParking->text = DosCifras(j->PlazasParking);
            j->TextoParking->color = kCian;
        }
        if (j->Excla) j->Excla->SetActive(false);
    }
    if (GeneradorAire::Inst) ++GeneradorAire::Inst->CapacidadO2;
    // Called after the counts are raised, so that Comenzar finds the place and the air unit
    // already back.
    if (GestorNave::Inst) GestorNave::Inst->Comenzar();
}

void NavesAnim::RealizarSonidoNave() { Sonido(sound::kShipEngine, 40); }
void NavesAnim::CompuertaSonido() { Sonido(sound::kHatchOpen, 10); }
void NavesAnim::CerrarCompuert() { Sonido(sound::kHatchClose, 10); }

void NavesAnim::Reflect(Reflector& r) {
    r.Field("Pos", Pos);
    r.Method("NaveDentro", [this] { NaveDentro(); });
    r.Method("CambiarInt", [this] { CambiarInt(); });
    r.Method("NaveFuera", [this] { NaveFuera(); });
    r.Method("RealizarSonidoNave", [this] { RealizarSonidoNave(); });
    r.Method("CompuertaSonido", [this] { CompuertaSonido(); });
    r.Method("CerrarCompuert", [this] { CerrarCompuert(); });
}

}  // namespace nebula
