/*
 * Runs the drilling mini-game: coroutines release pooled crystals and bombs that climb the field,
 * while a battery counts down to the end of the run. AlMostrar starts it; Preparar resets the
 * field and Arrancar launches the coroutines. Pieces move at one shared speed and react to
 * colliders tagged "Taladro" or "Destruir". FinRun closes a run, either crediting the minerals or
 * restarting the lesson, and Fin then clears the field and leaves. The drill's static flags and
 * the lists of pieces in play tie these steps together, so a piece must leave its list when it
 * returns to the pool.
 */
#include "planets/GeneradorCristales.h"

#include <algorithm>
#include <cmath>

#include "areas/Almacen.h"
#include "areas/Naves.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/Prefab.h"
#include "inventory/Inventario.h"
#include "inventory/Language.h"
#include "planets/Enlaces.h"
#include "planets/MusicaMini.h"
#include "planets/Planetas.h"
#include "planets/Taladro.h"
#include "presentation/SoundIds.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GeneradorCristales, Inst)

namespace {

constexpr int kClaveBomba = 100;  // pool key of the bomb, after the ten crystal ids

// Without WroldTimeAPI the lesson counts as not done.
bool TutoTaladroHecho() { return WroldTimeAPI::Inst && WroldTimeAPI::Inst->Taladro; }

void Subir(Component& c) {
    GeneradorCristales* g = GeneradorCristales::Inst;
    auto* rt = c.gameObject().GetComponent<RectTransform>();
    if (!g || !rt) return;
    // VelocidadVertical is in screen pixels per second, and dividing by the canvas scale gives
    // canvas units: 300 at scale 1.5 over 0.02 s moves a piece 4 units. It is read every frame, so
    // a change of speed reaches all the pieces at once.
    rt->anchoredPosition.y = rt->anchoredPosition.y + g->VelocidadVertical * static_cast<float>(c.engine().time.deltaTime) / g->Escala();
}

bool Es(const Collider& other, const char* tag) { return other.gameObject().tag == tag; }

}  // namespace

// ---- the moving things ----

void Cristal::Update() { Subir(*this); }

void Cristal::OnTriggerEnter(Collider& other) {
    GeneradorCristales* g = GeneradorCristales::Inst;
    if (!g) return;
    if (Es(other, "Destruir")) {
        g->QuitarCristal(this);
        g->RecicleObject(IDCristal, &gameObject());
    } else if (Es(other, "Taladro")) {
        // Once the run has stopped, pieces still on the field can touch the drill without being
        // collected.
        if (!g->EnMarcha()) return;
        if (!Grande()) {
            const int id = IDCristal;
            g->QuitarCristal(this);
            g->RecicleObject(id, &gameObject());
            // Crystal ids run two per planet, so this gives the counter within the planet: id 7 on
            // planet 3 is 7 - 6 = 1.
            g->ActualizarInfo(id - 2 * g->Planeta);
            expedicion::Sonido(sound::kCrystalCollected, 0.5f);
            return;
        }
        // A big crystal is not collected on contact. It slows the field and opens the tapping
        // prompt, and it stays in CristalesJuego; Soltar undoes this state.
        if (g->slider) {
            g->slider->maxValue = static_cast<float>(Naves::Inst ? Naves::Inst->Toques : Naves::kToquesIniciales);
            g->slider->SetValue(0);
        }
        if (g->ToqueMenu) g->ToqueMenu->SetActive(true);
        g->CambioVelocidad(true);
        Taladro::CristalGrande = true;
        Auudio = 0;
        expedicion::Sonido(sound::kBigCrystalHit, 1);
        if (Taladro::Inst) Taladro::Inst->Especial = true;
        cristal = this;
    }
}

void Cristal::OnTriggerExit(Collider& other) {
    if (Es(other, "Taladro")) Soltar();
}

// Lets go of a big crystal. It does nothing once CristalGrande is false or the drill has finished,
// so a late trigger exit after FinRun cannot set the stopped field moving again.
void Cristal::Soltar() {
    if (!Grande() || !Taladro::CristalGrande) return;
    if (!Taladro::Inst || Taladro::Inst->Fin) return;
    GeneradorCristales* g = GeneradorCristales::Inst;
    if (g && g->ToqueMenu) g->ToqueMenu->SetActive(false);
    if (g) g->CambioVelocidad(false);
    Auudio = 0;  // the drilling sound is a one-shot of the effects player; nothing keeps playing
    Taladro::Inst->Especial = false;
    Taladro::CristalGrande = false;
    Taladro::Toques = 0;
    // Another crystal may have become the current one, so only this one's own reference is
    // cleared.
    if (cristal.get() == this) cristal = nullptr;
}

void Cristal::Reflect(Reflector& r) {
    r.Field("IDCristal", IDCristal);
    r.Field("Auudio", Auudio);
}

void Bomba::Update() { Subir(*this); }

void Bomba::OnTriggerEnter(Collider& other) {
    GeneradorCristales* g = GeneradorCristales::Inst;
    if (!g) return;
    if (Es(other, "Destruir")) {
        g->QuitarBomba(this);
        // A bomb that reaches the end of the field goes straight back to the pool; one that hits
        // the drill stays listed until its explosion ends.
        g->RecicleBomba(&gameObject());
    } else if (Es(other, "Taladro") && !Explosion && g->EnMarcha()) {
        g->Impacto();
        expedicion::Sonido(sound::kBombHit, 1);
        Explosion = true;
        StartCoroutine(Explotar());
    }
}

Routine Bomba::Explotar() {
    const Vec3 base = gameObject().localScale;
    for (float t = 0; t < kExplosion; t += static_cast<float>(engine().time.deltaTime)) {
        // The factor grows evenly from 1 towards 2.5 and is 1.75 halfway. It multiplies the
        // starting scale, not the current one, so the growth does not compound.
        const float k = 1 + 1.5f * t / kExplosion;
        gameObject().localScale = {base.x * k, base.y * k, 1};
        co_await NextFrame();
    }
    // The scale is restored before FinExplosion hands the object back to the pool.
    gameObject().localScale = base;
    FinExplosion();
}

void Bomba::FinExplosion() {
    GeneradorCristales* g = GeneradorCristales::Inst;
    if (!g) return;
    g->QuitarBomba(this);
    g->RecicleBomba(&gameObject());
}

void Bomba::Reflect(Reflector& r) {
    r.Field("Explosion", Explosion);
    r.Method("FinExplosion", [this] { FinExplosion(); });
}

void Estela::Update() { Subir(*this); }

void Estela::OnTriggerEnter(Collider& other) {
    // Trail pieces go back to Taladro, with the template and planet they carry, and not to this
    // field's pool.
    if (Es(other, "Destruir") && Taladro::Inst && plantilla) Taladro::Inst->RecicleObject(*plantilla, &gameObject(), planeta);
}

void AyudaTal::Update() {
    // Comparing first means SetActive is called only when the flag has changed.
    if (AyudaDedo && AyudaDedo->activeSelf() != Taladro::CristalGrande) AyudaDedo->SetActive(Taladro::CristalGrande);
}

// ---- the field ----

float GeneradorCristales::Escala() const { return canv && canv->scaleFactor > 0 ? canv->scaleFactor : 1.0f; }

void GeneradorCristales::Awake() {
    // Keyed by crystal id (and the bomb after them), each template's pieces under its own holder.
    auto llenar = [this](int clave, const Prefab& plantilla, int cuantos, GameObject* padre) {
        GameObject* h = engine().CreateObject(plantilla.name + " Pool", padre);
        h->AddComponent<RectTransform>()->Stretch();
        pool.PreLoadInto(clave, plantilla, cuantos, h);
    };
    // Empty templates are skipped without renumbering, so the pool key stays equal to the crystal
    // id. The list must stay shorter than kClaveBomba or a crystal would share the bomb's key.
    for (size_t id = 0; id < Cristales.size(); ++id)
        if (Cristales[id] && PadreCristales) llenar(static_cast<int>(id), *Cristales[id], kPorCristal, PadreCristales);
    if (PreBomba && PadreBomba) llenar(kClaveBomba, *PreBomba, kBombas, PadreBomba);
}

// Returns null for an id outside the list or without a template; the generator then skips that
// round.
GameObject* GeneradorCristales::GetObject(int id) {
    if (id < 0 || static_cast<size_t>(id) >= Cristales.size() || !Cristales[static_cast<size_t>(id)]) return nullptr;
    return pool.GetObject(id, *Cristales[static_cast<size_t>(id)]);
}

void GeneradorCristales::RecicleObject(int id, GameObject* o) { pool.RecicleObject(id, o); }

GameObject* GeneradorCristales::GetBomba() { return PreBomba ? pool.GetObject(kClaveBomba, *PreBomba) : nullptr; }

void GeneradorCristales::RecicleBomba(GameObject* o) { pool.RecicleObject(kClaveBomba, o); }

void GeneradorCristales::QuitarCristal(Cristal* c) {
    // Expired references are swept out along with the crystal asked for.
    std::erase_if(CristalesJuego, [c](const Ref<Cristal>& x) { return !x || x.get() == c; });
}

void GeneradorCristales::QuitarBomba(Bomba* b) {
    std::erase_if(BombaJuego, [b](const Ref<Bomba>& x) { return !x || x.get() == b; });
}

void GeneradorCristales::AlMostrar() {
    if (MusicaMiniJuego) {
        // Planeta must be set before the game is shown. A negative one turns into a huge size_t,
        // fails this test and leaves the previous clip in place.
        if (static_cast<size_t>(Planeta) < Canciones.size()) MusicaMiniJuego->clip = Canciones[static_cast<size_t>(Planeta)];
        MusicaMiniJuego->gameObject().SetActive(true);
    }
    if (!Primero) {
        Primero = true;
        StartCoroutine(PrimeraVez());
    } else {
        Empezar();
    }
}

// One-time setup on the first showing. Preparar reads the speeds filled in here, so they must be
// ready before either start.
Routine GeneradorCristales::PrimeraVez() {
    co_await EndOfFrame();
    BatSeg = kBateria;
    // Whole seconds per battery segment: 60 seconds over 10 segments would give 6. With no
    // segments it is 0, which FinBateria and Impacto test before dividing.
    Division = SliderBateria.empty() ? 0 : kBateria / static_cast<int>(SliderBateria.size());
    const float s = Escala() / Taladro::kReferencia;
    // x is the planet's normal speed; y is the slow one, taken from planet 0 whatever the planet.
    // The scale multiplied in here is divided out by Subir, so the speed in canvas units does not
    // depend on the screen size.
    for (size_t p = 0; p < kVelocidades.size(); ++p)
        VelocidadesVertical[p] = {kVelocidades[p] * s, kLento * kVelocidades[0] * s};
    if (TutoTaladroHecho()) {
        Empezar();
    } else {
        expedicion::Tutorial(kTutoEmpezar);
        EmpezarTuto();
    }
}

// Resets the field for a run. For the lesson it also holds the drill and the animation still until
// EmpezarTuto2 releases them.
void GeneradorCristales::Preparar(bool tutorial) {
    const auto p = static_cast<size_t>(std::clamp(Planeta, 0, 4));
    // A failed lesson restarts without passing through Fin, which otherwise clears the trail.
    if (tutorial && Tala) Tala->LimpiarRastro();
    if (TalaRect) {
        TalaRect->anchoredPosition.x = 0;
        TalaRect->gameObject().localEulerAngles = {};
    }
    InfoMin = {0, 0};
    if (Tala) Tala->Fin = tutorial;
    if (MenuFinal) MenuFinal->SetActive(false);
    for (size_t i = 0; i < Fondos.size(); ++i) Fondos[i]->gameObject().SetActive(i == p);
    // The lesson leaves the segments alone here; FinRun lights them again itself after a failed
    // try.
    if (!tutorial)
        for (GameObject* b : SliderBateria) b->SetActive(true);
    if (DegradadoIm && p < Degradados.size()) DegradadoIm->sprite = Degradados[p];
    VelocidadVertical = VelocidadesVertical[p].x;
    VelocidadesAnim = {1, kLento};
    VelocidadAnim = tutorial ? 0 : 1;
    BatSeg = kBateria;
    Inventario* inv = Inventario::Inst;
    for (size_t t = 0; t < 2; ++t) {
        // Each planet has two consecutive minerals, numbered like its crystals: planet 3 has 6 and
        // 7.
        const size_t mineral = 2 * p + t;
        if (inv && mineral < inv->SpriteMineral.size()) {
            if (t < MinIm.size()) MinIm[t]->sprite = inv->SpriteMineral[mineral];
            if (t < RecoIm.size()) RecoIm[t]->sprite = inv->SpriteMineral[mineral];
        }
        // The mineral's picture carries its colour already; a tint over it would darken it.
        if (t < MinIm.size()) MinIm[t]->color = {1, 1, 1, 1};
        if (t < RecoIm.size()) RecoIm[t]->color = {1, 1, 1, 1};
        if (t < MinText.size()) MinText[t]->text = "x0";
        if (t < RecoText.size()) RecoText[t]->text = "x0";
    }
}

// Each old coroutine is stopped before its replacement starts; otherwise a second start would
// leave two generators releasing pieces and two timers draining the battery.
void GeneradorCristales::Arrancar() {
    const int p = std::clamp(Planeta, 0, 4);
    for (int t = 0; t < 2; ++t) {
        StopCoroutine(rutinasCristales_[static_cast<size_t>(t)]);
        rutinasCristales_[static_cast<size_t>(t)] = StartCoroutine(GeneradorCristal(2 * p + t));
    }
    StopCoroutine(RutinaBomb);
    RutinaBomb = StartCoroutine(GeneradorBomba());
    if (Tala) Tala->EmpezarRastro();
    StopCoroutine(rutinaBat);
    rutinaBat = StartCoroutine(FinBateria());
    enMarcha_ = true;
}

void GeneradorCristales::Empezar() {
    Preparar(false);
    Arrancar();
}

void GeneradorCristales::EmpezarTuto() {
    Preparar(true);
    // With the run not marked as under way, the drill collects nothing and bombs do no damage
    // while the lesson waits.
    enMarcha_ = false;
}

// Second half of the lesson's start. It relies on EmpezarTuto having reset the field, and only
// lifts the holds before launching the run.
void GeneradorCristales::EmpezarTuto2() {
    VelocidadAnim = 1;
    if (Tala) Tala->Fin = false;
    Arrancar();
}

Routine GeneradorCristales::GeneradorCristal(int id) {
    // The range is copied once, so a change to it counts from the next run. The highest id is 2 *
    // 4 + 1 = 9, so ten entries are needed.
    const Vec2 f = FrecuenciaCristales[static_cast<size_t>(id)];
    for (;;) {
        // Waiting first leaves the field empty at the start, and a round without an object still
        // waits before trying again.
        co_await Seconds(engine().random.Range(f.x, f.y));
        GameObject* o = GetObject(id);
        if (!o) continue;
        if (auto* rt = o->GetComponent<RectTransform>())
            rt->anchoredPosition = {XNueva(false), Margenes[0].y};
        // A pooled object keeps the scale and rotation of its last use, so both are reset.
        o->localScale = {1, 1, 1};
        o->localEulerAngles = {};
        if (auto* c = o->GetComponent<Cristal>()) CristalesJuego.push_back(c);
    }
}

Routine GeneradorCristales::GeneradorBomba() {
    for (;;) {
        co_await Seconds(engine().random.Range(FrecuenciaBomba.x, FrecuenciaBomba.y));
        GameObject* o = GetBomba();
        if (!o) continue;
        if (auto* rt = o->GetComponent<RectTransform>())
            rt->anchoredPosition = {XNueva(true), Margenes[0].y};
        o->localScale = {1, 1, 1};
        if (auto* b = o->GetComponent<Bomba>()) {
            // A reused bomb may still carry the flag from its last explosion, and with it set the
            // drill would pass through unharmed.
            b->Explosion = false;
            BombaJuego.push_back(b);
        }
    }
}

float GeneradorCristales::XNueva(bool bomba) {
    // Margenes[0] gives the left edge and the starting height, Margenes[1] the right edge.
    const float lo = Margenes[0].x, hi = Margenes[1].x;
    const float x = engine().random.Range(lo, hi);
    if (TutoTaladroHecho() || !TalaRect) return x;
    const float taladro = TalaRect->anchoredPosition.x;
    // During the lesson crystals appear close to the drill's column, within reach, while bombs are
    // kept at least kApartadoBomba away from it.
    if (!bomba) return std::clamp(taladro + engine().random.Range(-kCarrilTuto, kCarrilTuto), lo, hi);
    if (std::fabs(x - taladro) >= kApartadoBomba) return x;
    // Out of the lane on the side it fell, or on the other one where the field ends first.
    const float lado = x >= taladro ? kApartadoBomba : -kApartadoBomba;
    // With a field from -400 to 400, the drill at 350 and a distance of 100, a bomb drawn at 380
    // would move to 450, which is outside, so it goes to 250.
    const float fuera = taladro + lado >= lo && taladro + lado <= hi ? taladro + lado : taladro - lado;
    return std::clamp(fuera, lo, hi);
}

void GeneradorCristales::OcultarSegmentos(int hasta) {
    // The last index is included, and a negative one hides nothing.
    for (int i = 0; i <= hasta && static_cast<size_t>(i) < SliderBateria.size(); ++i)
        SliderBateria[static_cast<size_t>(i)]->SetActive(false);
}

Routine GeneradorCristales::FinBateria() {
    for (;;) {
        co_await Seconds(1.0f);
        BatSeg -= 1;
        const int n = static_cast<int>(SliderBateria.size());
        // Segments left, rounded up so that one stays lit until its last second is gone: at 6
        // seconds each, 7 left gives 2 and 6 left gives 1. Without segments the seconds themselves
        // decide the end.
        const int v = Division > 0 ? (BatSeg > 0 ? (BatSeg + Division - 1) / Division : BatSeg / Division) : BatSeg;
        OcultarSegmentos(n - v - 1);
        if (v <= 0) {
            // FinRun stops rutinaBat, which is this very coroutine, so the handle is emptied
            // first.
            rutinaBat.Clear();
            FinRun();
            co_return;
        }
    }
}

void GeneradorCristales::Impacto() {
    if (!enMarcha_) return;  // an ended run takes no more hits (and credits nothing twice)
    const int antes = BatSeg;
    BatSeg -= kDanoBomba;
    // A hit that takes exactly what is left also ends the run.
    const bool acaba = antes <= kDanoBomba;
    if (acaba) {
        BatSeg = 0;
        // The timer is stopped so that it cannot end the same run a second time.
        StopCoroutine(rutinaBat);
    }
    const int n = static_cast<int>(SliderBateria.size());
    // With 10 segments of 6 seconds and 50 seconds left, this is 10 - 2 - 8 = 0, so only the first
    // segment goes dark.
    if (Division > 0) OcultarSegmentos(n - 2 - BatSeg / Division);
    if (acaba) FinRun();
}

void GeneradorCristales::CambioVelocidad(bool Lento) {
    const auto p = static_cast<size_t>(std::clamp(Planeta, 0, 4));
    VelocidadVertical = Lento ? VelocidadesVertical[p].y : VelocidadesVertical[p].x;
    VelocidadAnim = Lento ? VelocidadesAnim.y : VelocidadesAnim.x;
}

void GeneradorCristales::ActualizarInfo(int ID) {
    // ID is the mineral's place within the planet, 0 or 1, not the crystal id.
    if (ID < 0 || ID > 1) return;
    InfoMin[static_cast<size_t>(ID)] += 1;
    if (static_cast<size_t>(ID) < MinText.size())
        MinText[static_cast<size_t>(ID)]->text = "x" + std::to_string(InfoMin[static_cast<size_t>(ID)]);
}

// Stops new pieces and the battery but leaves those on the field where they are; DevolverTodo
// removes them.
void GeneradorCristales::Parar() {
    for (auto& h : rutinasCristales_) StopCoroutine(h);
    StopCoroutine(RutinaBomb);
    StopCoroutine(rutinaBat);
    enMarcha_ = false;
}

void GeneradorCristales::DevolverTodo() {
    // The lists are emptied after the loops. Calling QuitarCristal or QuitarBomba inside them
    // would erase from the list being walked.
    for (auto& c : CristalesJuego)
        if (c) RecicleObject(c->IDCristal, &c->gameObject());
    for (auto& b : BombaJuego)
        if (b) RecicleBomba(&b->gameObject());
    CristalesJuego.clear();
    BombaJuego.clear();
}

void GeneradorCristales::FinRun() {
    if (Tala) Tala->AcabarRastro();
    // The lesson asks for at least four of the first mineral and one of the second: 4 and 1 pass,
    // 3 and 5 do not.
    const bool aprobado = TutoTaladroHecho() || (InfoMin[0] > 3 && InfoMin[1] > 0);
    Taladro::CristalGrande = false;
    Cristal::cristal = nullptr;
    if (ToqueMenu) ToqueMenu->SetActive(false);
    Taladro::Toques = 0;
    if (Tala) Tala->Especial = false;
    if (!aprobado) {
        // Nothing at all gets its own words: "Almost!" would not match what happened.
        expedicion::Tutorial(InfoMin[0] == 0 && InfoMin[1] == 0 ? kTutoNada : kTutoRepetir);
        Parar();
        EmpezarTuto();
        DevolverTodo();
        for (GameObject* b : SliderBateria) b->SetActive(true);
        return;
    }
    expedicion::Sonido(sound::kImpact, 0.5f);
    VelocidadAnim = 0;
    for (size_t i = 0; i < RecoText.size() && i < MinText.size(); ++i) RecoText[i]->text = MinText[i]->text;
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    if (Titulo && idioma >= 0 && idioma < 6) {
        Titulo->text = TextoTitulo[static_cast<size_t>(idioma)];
        Titulo->font = FontSetOf(idioma);
    }
    if (MenuFinal) MenuFinal->SetActive(true);
    // Pieces still on the field freeze here and stay until Fin returns them.
    VelocidadVertical = 0;
    if (Tala) Tala->Fin = true;
    Parar();
    if (Inventario* inv = Inventario::Inst) {
        const int cap = Almacen::Inst ? Almacen::Inst->MaxMinerales : 0;
        const int p = std::clamp(Planeta, 0, 4);
        for (int i = 0; i < 2; ++i) {
            // Minerals are credited as the run ends, so Fin adds nothing, and leaving before this
            // point credits nothing.
            inv->SumarMineral(2 * p + i, InfoMin[static_cast<size_t>(i)], cap, Fuente::Viaje);
        }
    }
    if (MusicaMiniJuego) MusicaMiniJuego->gameObject().SetActive(false);
}

// Leaves the mini-game. Preparar does not remove old pieces, so they must go back to the pool here
// for the next run to start with an empty field.
void GeneradorCristales::Fin() {
    if (Tala) Tala->LimpiarRastro();
    Parar();
    DevolverTodo();
    if (Juego) Juego->SetActive(false);
    expedicion::MusicaNave(true);
    if (planetas) planetas->TransVolv(true);
    if (!TutoTaladroHecho()) expedicion::Tutorial(kTutoSalir);
}

void GeneradorCristales::Reflect(Reflector& r) {
    r.Field("Planeta", Planeta);
    r.Field("VelocidadesVertical", VelocidadesVertical);
    r.Field("VelocidadVertical", VelocidadVertical);
    r.Field("VelocidadesAnim", VelocidadesAnim);
    r.Field("VelocidadAnim", VelocidadAnim);
    r.Field("BatSeg", BatSeg);
    r.Field("Division", Division);
    r.Field("InfoMin", InfoMin);
    r.Field("CristalesJuego", CristalesJuego);
    r.Field("BombaJuego", BombaJuego);
    r.Field("Primero", Primero);
    r.Field("Margenes", Margenes);
    r.Field("FrecuenciaCristales", FrecuenciaCristales);
    r.Field("FrecuenciaBomba", FrecuenciaBomba);
    r.Field("MenuFinal", MenuFinal);
    r.Field("Titulo", Titulo);
    r.Field("ToqueMenu", ToqueMenu);
    r.Field("slider", slider);
    r.Field("SliderBateria", SliderBateria);
    r.Field("MinIm", MinIm);
    r.Field("MinText", MinText);
    r.Field("RecoIm", RecoIm);
    r.Field("RecoText", RecoText);
    r.Field("Fondos", Fondos);
    r.Field("DegradadoIm", DegradadoIm);
    r.Field("Degradados", Degradados);
    // The reflected name is shorter than the member's own.
    r.Field("MusicaMini", MusicaMiniJuego);
    r.Field("Canciones", Canciones);
    r.Field("Juego", Juego);
    r.Field("Tala", Tala);
    r.Method("Empezar", [this] { Empezar(); });
    r.Method("EmpezarTuto", [this] { EmpezarTuto(); });
    r.Method("EmpezarTuto2", [this] { EmpezarTuto2(); });
    r.Method("Impacto", [this] { Impacto(); });
    r.Method("CambioVelocidad", [this](bool Lento) { CambioVelocidad(Lento); });
    r.Method("ActualizarInfo", [this](int ID) { ActualizarInfo(ID); });
    r.Method("Fin", [this] { Fin(); });
}

}  // namespace nebula
