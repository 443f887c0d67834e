/*
 * Raises pooled coins that animate themselves and then return. GetObject places a hidden coin and
 * calls Arrancar; a frame later the animation starts, Update turns its progress into height, and
 * its events call Suena and finally SeAcabo, which recycles the coin. Each coin's AnimDinero
 * points to an ExtraGold entry owned by the manager, so the entries must outlive the coins' use.
 */
#include "guests/GestorExtraOro.h"

#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Prefab.h"
#include "platform/Log.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorExtraOro, Inst)

namespace {
constexpr const char* kControlador = "Moneda";
constexpr const char* kSubir = "Subir";
constexpr float kAlcance = 20;
const Vec3 kGiro{-21.6f, -30.8f, 53.3f};
constexpr float kEscala = 0.27f;
}  // namespace

void RegistrarControladorMoneda(Engine& e, float duracion, float sonido) {
    // The first registration wins; later calls with other timings change nothing.
    if (e.FindAnimatorController(kControlador)) return;
    AnimatorControllerDef d;
    d.name = kControlador;
    d.states.push_back({kSubir, duracion, false, {{sonido, "Suena", false, {}}, {duracion, "SeAcabo", false, {}}}});
    d.defaultState = kSubir;
    e.RegisterAnimatorController(d);
}

// ---------------------------------------------------------------- manager

void GestorExtraOro::Awake() {
    pool_ = ObjectPool{};
    entradas_.clear();
    Creadas = 0;
    if (!GoldPre || !PadreSliders) {
        Log::Error("GestorExtraOro has no coin template or surface; payments raise no pop-ups");
        return;
    }
    // Coins come out of the pool hidden, so GetObject can switch the animator off before showing
    // them.
    pool_.showOnGet = false;
    pool_.onCreate = [this](GameObject* o) {
        ++Creadas;
        o->localPosition = {};
        o->localEulerAngles = kGiro;
        o->localScale = {kEscala, kEscala, kEscala};
        auto e = std::make_unique<ExtraGold>();
        // Held by unique_ptr, so the raw pointer kept in AnimScr->Extra stays valid as entradas_
        // grows.
        e->SlidGame = o;
        e->anim = o->GetComponent<Animator>();
        e->AnimScr = o->GetComponent<AnimDinero>();
        if (e->AnimScr) e->AnimScr->Extra = e.get();
        entradas_.push_back(std::move(e));
    };
    // Runs after onCreate is set, since a coin made without its entry would be refused by
    // GetObject. The callback stays in place for coins made later.
    pool_.PreLoadInto(ObjectPool::KeyOf(*GoldPre), *GoldPre, kIniciales, PadreSliders);
}

ExtraGold* GestorExtraOro::GetObject(const Prefab* plantilla, Vec3 posicion) {
    // The pool lacks this key when Awake stopped early, and the caller then gets null.
    if (!plantilla || !pool_.Has(ObjectPool::KeyOf(*plantilla))) return nullptr;
    GameObject* o = pool_.GetObject(*plantilla);
    AnimDinero* a = o ? o->GetComponent<AnimDinero>() : nullptr;
    if (!a || !a->Extra) return nullptr;
    ExtraGold* e = a->Extra;
    if (e->anim) e->anim->SetEnabled(false);
    o->SetActive(true);
    // Only the drawn position is shifted by Rectificacion. For (3, 5, 0) and a shift of (0.5, 1)
    // the coin lies at (3.5, 6, 0), while Pos keeps (3, 5, 0) for the sound.
    a->Base = {posicion.x + Rectificacion.x, posicion.y + Rectificacion.y, 0};
    o->localPosition = a->Base;
    a->Pos = {posicion.x, posicion.y, 0};
    a->Arrancar();
    return e;
}

void GestorExtraOro::RecicleObject(const Prefab* plantilla, ExtraGold* e) {
    // A pop-up already back in the pool is not queued twice.
    if (!plantilla || !e || !e->SlidGame || !e->SlidGame->activeSelf()) return;
    pool_.RecicleObject(*plantilla, e->SlidGame);
}

int GestorExtraOro::Libres() const { return GoldPre ? static_cast<int>(pool_.Idle(ObjectPool::KeyOf(*GoldPre))) : 0; }

void GestorExtraOro::Reflect(Reflector& r) {
    r.Field("PadreSliders", PadreSliders);
    r.Field("Rectificacion", Rectificacion);
    r.Field("Creadas", Creadas);
    r.Property("Libres", [this] { return Libres(); });
    r.Method("GetObject", [this](Vec3 p) { GetObject(GoldPre, p); });
}

// ---------------------------------------------------------------- pop-up

void AnimDinero::Arrancar() { StartCoroutine(ArrancarLuego()); }

Routine AnimDinero::ArrancarLuego() {
    co_await NextFrame();
    if (!Extra || !Extra->anim) co_return;
    Extra->anim->SetEnabled(true);
    Extra->anim->Play(kSubir, 0);
}

void AnimDinero::Update() {
    // The rise: the surface's local −z is up.
    const Animator* a = Extra ? Extra->anim : nullptr;
    // With the animator off t is 0, so a reused coin waits at Base until ArrancarLuego starts it.
    // Halfway through, a height of 1.5 gives Base.z − 0.75.
    const float t = a && a->enabled() ? a->NormalizedTime() : 0;
    gameObject().localPosition = {Base.x, Base.y, Base.z - Altura * t};
}

void AnimDinero::Suena() {
    // Pos stores the world z in its y, so it is unpacked here to a point on the floor.
    if (Efectos::Inst) Efectos::Inst->RealizarSonido(sound::kCoin, {Pos.x, 0, Pos.y}, 1, 0, nullptr, kAlcance, 1);
}

void AnimDinero::SeAcabo() {
    // Without a manager there is no pool to return to, and the coin is just hidden.
    if (GestorExtraOro::Inst) GestorExtraOro::Inst->RecicleObject(GestorExtraOro::Inst->GoldPre, Extra);
    else gameObject().SetActive(false);
}

void AnimDinero::Reflect(Reflector& r) {
    r.Field("Pos", Pos);
    r.Method("Suena", [this] { Suena(); });
    r.Method("SeAcabo", [this] { SeAcabo(); });
}

}  // namespace nebula
