/*
 * Steers the drill from a single touch and manages the trail of tunnel pieces behind it. Awake
 * fills one pool per planet and Start derives the speed and tilt lines from the canvas scale,
 * which Update then applies each frame. While the trail runs, a coroutine takes pieces from the
 * pool of the current planet and lists them in Rastro until RecicleObject or LimpiarRastro gives
 * them back. The static CristalGrande switches Update from steering to counting taps, and Fin
 * stops both.
 */
#include "planets/Taladro.h"

#include <algorithm>
#include <cmath>

#include "areas/Naves.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/Prefab.h"
#include "planets/Enlaces.h"
#include "planets/GeneradorCristales.h"
#include "presentation/SoundIds.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Taladro, Inst)

void Taladro::Awake() {
    // The planet index is also the pool key. A planet without a template gets no pool, but one
    // with a template needs a non-null holder.
    for (size_t p = 0; p < Padre.size() && p < PreEstela.size(); ++p) {
        if (!PreEstela[p]) continue;
        Padre[p]->name = PreEstela[p]->name + " Pool";
        pool.PreLoadInto(static_cast<int>(p), *PreEstela[p], kPiezasPorPlaneta, Padre[p]);
    }
    if (anim) anim->SetActive(false);
}

void Taladro::OnTriggerExit(Collider& other) {
    if (auto* c = other.gameObject().GetComponent<Cristal>()) c->Soltar();
}

void Taladro::OnDestroy() {
    // These are static and outlive the component, so the next drill would otherwise start with the
    // old tap count.
    CristalGrande = false;
    Toques = 0;
}

// Never returns zero or less, because Update divides by it.
float Taladro::Escala() const { return canv && canv->scaleFactor > 0 ? canv->scaleFactor : 1.0f; }

void Taladro::Start() {
    // Speeds are in screen pixels per second and grow with the canvas scale; at scale 1.35, s is 1
    // and they run from 30 to 900.
    const float s = Escala() / kReferencia;
    Speed = 720;
    Max = 900 * s;
    Min = 30 * s;
    x1 = 0;
    m = (Max - Min) / kDistanciaMax;
    y1 = Min;
    m2 = RotMax / (Max - Min);
}

// At scale 1.35, a distance of 0 gives 30, 170 gives 465, and 340 or more gives 900.
float Taladro::VelocidadPara(float d) const { return std::clamp(Min + m * (d - x1), Min, Max); }
// Unsigned degrees, 0 at Min and RotMax at Max; 465 gives 20. Update adds the direction.
float Taladro::InclinacionPara(float velocidad) const { return m2 * (velocidad - y1); }

// UI pictures are drawn upright into the rect's screen box, and a tilted rect's box is smaller, so the
// model is held upright under the tilting drill and keeps its size; the tilt stays on the drill.
void Taladro::Enderezar() {
    if (anim) anim->localEulerAngles = {0, 0, -gameObject().localEulerAngles.z};
}

void Taladro::Update() {
    Enderezar();
    Engine& e = engine();
    if (e.input.touchCount() != 1 || Fin) return;
    const Touch& t = e.input.GetTouch(0);
    GeneradorCristales* g = GeneradorCristales::Inst;
    if (!g) return;
    if (t.phase == TouchPhase::Began && CristalGrande) {
        ++Toques;
        if (g->slider) g->slider->SetValue(static_cast<float>(Toques));
        Cristal* c = Cristal::cristal;
        const int necesarios = Naves::Inst ? Naves::Inst->Toques : Naves::kToquesIniciales;
        // Equality makes the crystal come out on exactly the required tap, not again on later
        // ones.
        if (c && c->Grande() && Toques == necesarios) {
            // The id is read before the crystal is removed and recycled, since it is still needed
            // afterwards.
            const int id = c->IDCristal;
            g->QuitarCristal(c);
            g->RecicleObject(id, &c->gameObject());
            g->ActualizarInfo(id - 2 * g->Planeta);
            expedicion::Sonido(sound::kDrillTakesCrystal, 0.5f);
        }
    }
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    if (!CristalGrande) {
        const float s = Escala();
        // The finger's x in the field's units (the field is centred on the screen).
        float f = (t.position.x - static_cast<float>(e.screenWidth) * 0.5f) / s;
        f = std::clamp(f, g->Margenes[0].x, g->Margenes[1].x);
        const float x = rt->anchoredPosition.x;
        // The scale cancels out, leaving field units times 1.35, so a finger about 252 units away
        // already gives top speed on any screen.
        const float d = std::fabs(x - f) * s * (kReferencia / s);
        Speed = VelocidadPara(d);
        Rotz = InclinacionPara(Speed) * (f >= x ? 1.0f : -1.0f);
        gameObject().localEulerAngles = {0, 0, Rotz};
        Enderezar();
        const float paso = Speed * static_cast<float>(e.time.deltaTime) / s;
        // Lands on the finger when it is within one step, so the drill doesn't swing back and
        // forth across it.
        rt->anchoredPosition.x = std::fabs(f - x) <= paso ? f : x + (f > x ? paso : -paso);
    }
    if ((t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) && !CristalGrande) {
        gameObject().localEulerAngles = {};
        Enderezar();
    }
}

void Taladro::EmpezarRastro() {
    if (anim) anim->SetActive(true);
    // Stopping the previous run first keeps a repeated call from laying two trails at once.
    StopCoroutine(rastro_);
    rastro_ = StartCoroutine(PasoRastro());
}

void Taladro::AcabarRastro() {
    StopCoroutine(rastro_);
    if (anim) anim->SetActive(false);
}

Routine Taladro::PasoRastro() {
    for (;;) {
        // Waiting at the top means each `continue` below still pauses before the next try.
        co_await Seconds(kPaso);
        GeneradorCristales* g = GeneradorCristales::Inst;
        const int p = g ? g->Planeta : 0;
        if (p < 0 || static_cast<size_t>(p) >= PreEstela.size() || !PreEstela[static_cast<size_t>(p)]) continue;
        GameObject* pieza = pool.GetObject(p, *PreEstela[static_cast<size_t>(p)]);
        if (!pieza) continue;
        auto* e = pieza->GetComponent<Estela>();
        auto* rt = pieza->GetComponent<RectTransform>();
        auto* yo = gameObject().GetComponent<RectTransform>();
        if (e) {
            e->planeta = p;
            e->plantilla = PreEstela[static_cast<size_t>(p)];
        }
        pieza->localScale = {1, 1, 1};
        if (rt && yo) {
            rt->anchorMin = rt->anchorMax = yo->anchorMin;
            rt->anchoredPosition = yo->anchoredPosition;
            // Placed now, not at the next layout, so its first contact test sees where it is.
            pieza->localPosition = gameObject().localPosition;
        }
        pieza->localEulerAngles = {0, 0, gameObject().localEulerAngles.z};
        // Switched on only after its place, tilt and planet are set.
        pieza->SetActive(true);
        Rastro.push_back(rt);
    }
}

// Returns every piece to the pool of the current planet, so it must run before Planeta changes.
void Taladro::LimpiarRastro() {
    GeneradorCristales* g = GeneradorCristales::Inst;
    const int p = g ? g->Planeta : 0;
    for (auto& rt : Rastro)
        if (rt && static_cast<size_t>(p) < PreEstela.size() && PreEstela[static_cast<size_t>(p)])
            pool.RecicleObject(p, &rt->gameObject());
    Rastro.clear();
}

void Taladro::RecicleObject(const Prefab& /*plantilla*/, GameObject* pieza, int planeta) {
    // Unlisted before going back to the pool, so LimpiarRastro can't return it a second time; dead
    // references go too.
    Rastro.erase(std::remove_if(Rastro.begin(), Rastro.end(),
                                [pieza](const Ref<RectTransform>& r) { return !r || &r->gameObject() == pieza; }),
                 Rastro.end());
    pool.RecicleObject(planeta, pieza);
}

void Taladro::Reflect(Reflector& r) {
    r.Field("Fin", Fin);
    r.Field("Speed", Speed);
    r.Field("Max", Max);
    r.Field("Min", Min);
    r.Field("x1", x1);
    r.Field("m", m);
    r.Field("y1", y1);
    r.Field("m2", m2);
    r.Field("Rotz", Rotz);
    r.Field("Especial", Especial);
    r.Field("anim", anim);
    r.Field("Padre", Padre);
    r.Field("Rastro", Rastro);
    r.Field("CristalGrande", CristalGrande);
    r.Field("Toques", Toques);
    r.Property("x", [this] {
        auto* rt = gameObject().GetComponent<RectTransform>();
        return rt ? rt->anchoredPosition.x : 0.0f;
    });
    r.Method("EmpezarRastro", [this] { EmpezarRastro(); });
    r.Method("AcabarRastro", [this] { AcabarRastro(); });
    r.Method("LimpiarRastro", [this] { LimpiarRastro(); });
}

}  // namespace nebula
