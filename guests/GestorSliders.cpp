/*
 * Lends progress bars to timed stays and animates them. Colocar takes a bar from the pool, places
 * it and starts its fill; Update then advances it each frame, and Devolver takes it back by token.
 * The token is the bar's place in barras_ plus one, and enUso_ runs parallel to that list. Both
 * grow when the pool creates a bar and are emptied only in Awake, so a token keeps naming the same
 * bar.
 */
#include "guests/GestorSliders.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Prefab.h"
#include "core/UI.h"
#include "platform/Log.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorSliders, Inst)

namespace {
constexpr float kAnchoRelleno = 1.4f;  // the fill bar's length at value 1 (the template's "Relleno/Barra")
}  // namespace

// Draws at once, so a reused bar does not show its last full state until the next Update.
void BarraProgreso::Empezar(float segundos) {
    T = segundos;
    if (obj.Slider) obj.Slider->value = 0;
    Inicio = obj.Slider ? obj.Slider->value : 0;
    Transcurrido = 0;
    Dibujar();
}

void BarraProgreso::Update() {
    // A bar at its maximum is left as it is; it stays visible until its holder returns it.
    if (!obj.Slider || obj.Slider->value == obj.Slider->maxValue) return;
    Transcurrido += static_cast<float>(engine().time.deltaTime);
    // With T = 8 and 2 seconds gone, t is 0.25. A time of zero or less fills the bar on the first
    // update instead of dividing by it.
    const float t = T > 0 ? std::clamp(Transcurrido / T, 0.0f, 1.0f) : 1.0f;
    obj.Slider->value = Inicio + (1 - Inicio) * t;
    Dibujar();
}

void BarraProgreso::Dibujar() {
    if (!obj.Relleno || !obj.Slider) return;
    const float v = std::clamp(obj.Slider->value, 0.0f, 1.0f);
    // The small minimum keeps the scale from reaching zero.
    obj.Relleno->localScale = {std::max(v, 0.001f), 1, 1};
    // Scaling shrinks the bar from both ends, so it is moved left by half the missing length. At v
    // = 0.25 that is 0.525, which leaves the left end at -0.7, where it is at full length.
    obj.Relleno->localPosition = {-(1 - v) * kAnchoRelleno / 2, 0, 0};
}

void BarraProgreso::Reflect(Reflector& r) {
    r.Field("T", T);
    r.Field("Inicio", Inicio);
    r.Field("Transcurrido", Transcurrido);
    r.Field("Id", Id);
    r.Property("value", [this] { return obj.Slider ? obj.Slider->value : 0.0f; });
}

void GestorSliders::Awake() {
    pool_ = ObjectPool{};
    barras_.clear();
    enUso_.clear();
    if (!Slider || !PadreSliders) {
        Log::Warn("GestorSliders: no bar template or surface; stays show no progress bar");
        return;
    }
    // Set before the preload, which makes its bars through it. Bars made later, when the pool runs
    // dry, get their components and token here too.
    pool_.onCreate = [this](GameObject* piece) {
        piece->localPosition = {0, 0, 0};
        auto* b = piece->GetComponent<BarraProgreso>();
        if (!b) b = piece->AddComponent<BarraProgreso>();
        b->obj.SlidGame = piece;
        b->obj.Slider = piece->GetComponent<nebula::Slider>();
        if (!b->obj.Slider) b->obj.Slider = piece->AddComponent<nebula::Slider>();
        b->obj.Relleno = piece->Find("Relleno");
        barras_.emplace_back(b);
        enUso_.push_back(false);
        // Taken after the bar was added, so the first token is 1 and 0 stays free to mean no bar.
        b->Id = static_cast<int>(barras_.size());
    };
    pool_.PreLoadInto(ObjectPool::KeyOf(*Slider), *Slider, kIniciales, PadreSliders);
}

SliderObj GestorSliders::GetObject(const Prefab& templ) {
    if (!Inst) return {};
    GameObject* o = Inst->pool_.GetObject(ObjectPool::KeyOf(templ), templ);
    auto* b = o ? o->GetComponent<BarraProgreso>() : nullptr;
    if (!b) return {};
    Inst->enUso_[static_cast<size_t>(b->Id - 1)] = true;
    return b->obj;
}

void GestorSliders::RecicleObject(const Prefab& templ, const SliderObj& bar) {
    if (!Inst || !bar.SlidGame) return;
    // The mark is cleared here and set in GetObject, so EnUso also counts bars taken without
    // Colocar.
    if (auto* b = bar.SlidGame->GetComponent<BarraProgreso>()) Inst->enUso_[static_cast<size_t>(b->Id - 1)] = false;
    Inst->pool_.RecicleObject(ObjectPool::KeyOf(templ), bar.SlidGame);
}

int GestorSliders::Colocar(Vec3 punto, float segundos) {
    if (!Slider || !PadreSliders) return 0;
    const SliderObj bar = GetObject(*Slider);
    if (!bar.SlidGame) return 0;
    // The surface's y is the world z: the point (4, 0, -7) with a correction of (0, 1) lands at
    // (4, -6).
    bar.SlidGame->localPosition = {punto.x + Rectificacion.x, punto.z + Rectificacion.y, 0};
    auto* b = bar.SlidGame->GetComponent<BarraProgreso>();
    b->Empezar(segundos);
    return b->Id;
}

void GestorSliders::Devolver(int token) {
    // Returning a bar twice could let the pool lend it to two stays at once. A token names the bar
    // and not the stay, so a caller must forget it after returning it: the next stay may get the
    // same number.
    if (token <= 0 || static_cast<size_t>(token) > barras_.size() || !enUso_[static_cast<size_t>(token - 1)]) return;
    BarraProgreso* b = barras_[static_cast<size_t>(token - 1)].get();
    if (!b || !Slider) return;
    b->obj.SlidGame->SetActive(false);
    RecicleObject(*Slider, b->obj);
}

int GestorSliders::Libres() const {
    return Slider ? static_cast<int>(pool_.Idle(ObjectPool::KeyOf(*Slider))) : 0;
}

int GestorSliders::EnUso() const { return static_cast<int>(std::count(enUso_.begin(), enUso_.end(), true)); }

void GestorSliders::Reflect(Reflector& r) {
    r.Field("PadreSliders", PadreSliders);
    r.Field("Rectificacion", Rectificacion);
    r.Field("Barras", barras_);
    r.Property("Libres", [this] { return Libres(); });
    r.Property("Creadas", [this] { return Creadas(); });
    r.Property("EnUso", [this] { return EnUso(); });
    r.Method("Colocar", [this](Vec3 p, float s) { return Colocar(p, s); });
    r.Method("Devolver", [this](int t) { Devolver(t); });
}

}  // namespace nebula
