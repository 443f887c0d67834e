#include "presentation/PunteroTutorial.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/GameObject.h"

namespace nebula {
namespace {

constexpr float kHaloMargen = 18;   // canvas units the glow reaches beyond the target
constexpr float kSeparacion = 46;   // canvas units between the target's edge and the arrow's centre
constexpr float kVaiven = 10;       // canvas units the arrow moves to and fro
constexpr float kVaivenMundo = 0.6f;  // metres a world arrow bobs
constexpr float kRitmo = 4;           // radians a second of the to-and-fro

Canvas* CanvasDe(GameObject* o) {
    for (GameObject* g = o; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Dentro(const GameObject* o, const GameObject* raiz) {
    for (const GameObject* g = o; g; g = g->parent())
        if (g == raiz) return true;
    return false;
}

}  // namespace

void PunteroTutorial::OnEnable() { tiempo_ = 0; }

void PunteroTutorial::Update() {
    tiempo_ += static_cast<float>(engine().time.deltaTime);
    if (dura > 0 && tiempo_ >= dura) {
        gameObject().SetActive(false);
        return;
    }
    if (mundo) {
        if (!base_) {
            alturaBase_ = gameObject().localPosition.y;
            base_ = true;
        }
        Vec3 p = gameObject().localPosition;
        p.y = alturaBase_ + kVaivenMundo * std::sin(tiempo_ * kRitmo);
        gameObject().localPosition = p;
        return;
    }
    Seguir();
}

void PunteroTutorial::VerPartes(bool on) {
    if (halo && halo->gameObject().activeSelf() != on) halo->gameObject().SetActive(on);
    if (flecha && flecha->gameObject().activeSelf() != on) flecha->gameObject().SetActive(on);
}

// The target's rectangle of the last layout, in pixels, turned into this canvas's units.
void PunteroTutorial::Seguir() {
    GameObject* blanco = Blanco();
    auto* rt = blanco ? blanco->GetComponent<RectTransform>() : nullptr;
    const Canvas* propio = CanvasDe(&gameObject());
    if (!rt || !blanco->activeInHierarchy() || !propio || rt->ScreenSize().x <= 0) {
        VerPartes(false);
        return;
    }
    const Vec2 centroPx = rt->ScreenMin() + rt->ScreenSize() * 0.5f;
    if (Tapado(blanco, centroPx, propio)) {
        VerPartes(false);
        return;
    }
    VerPartes(true);
    const float escala = propio->scaleFactor > 0 ? propio->scaleFactor : 1;
    const Vec2 tam = rt->ScreenSize() * (1 / escala);
    const Vec2 centro = (rt->ScreenMin() + rt->ScreenSize() * 0.5f) * (1 / escala);
    if (halo) {
        halo->anchoredPosition = centro;
        halo->sizeDelta = {tam.x + 2 * kHaloMargen, tam.y + 2 * kHaloMargen};
    }
    if (flecha) {
        // The arrow stands on the side it points from, out of the target's way.
        const float alcance = std::fabs(direccion.x) * tam.x * 0.5f + std::fabs(direccion.y) * tam.y * 0.5f;
        const float d = alcance + kSeparacion + kVaiven * (0.5f + 0.5f * std::sin(tiempo_ * kRitmo));
        flecha->anchoredPosition = centro - direccion * d;
    }
}

// The first thing under the target's centre that takes taps, leaving out the guide's own canvas:
// when it is neither the target nor a part of it nor what the target stands on, something (a menu
// slid over it) hides the target from the player.
bool PunteroTutorial::Tapado(GameObject* blanco, Vec2 centroPx, const Canvas* propio) const {
    for (const UIHit& h : engine().ui().HitTest(centroPx)) {
        if (CanvasDe(h.object) == propio) continue;
        return !Dentro(h.object, blanco) && !Dentro(blanco, h.object);
    }
    return false;
}

GameObject* PunteroTutorial::Blanco() const {
    if (!objetivo || !primerHijo) return objetivo.get();
    for (GameObject* hijo : objetivo->children())
        if (hijo->activeSelf()) return hijo;
    return nullptr;
}

bool PunteroTutorial::Apunta() const {
    if (!gameObject().activeInHierarchy()) return false;
    if (mundo) return true;
    return (halo && halo->gameObject().activeSelf()) || (flecha && flecha->gameObject().activeSelf());
}

void PunteroTutorial::Reflect(Reflector& r) {
    r.Field("objetivo", objetivo);
    r.Field("flecha", flecha);
    r.Field("halo", halo);
    r.Field("direccion", direccion);
    r.Field("mundo", mundo);
    r.Field("dura", dura);
    r.Field("primerHijo", primerHijo);
    r.Method("Apunta", [this] { return Apunta(); });
}

void FundidoTutorial::Update() {
    tiempo_ += static_cast<float>(engine().time.deltaTime);
    if (imagen) imagen->color.a = std::clamp(1 - tiempo_ / std::max(duracion, 0.01f), 0.0f, 1.0f);
}

void FundidoTutorial::Reflect(Reflector& r) {
    r.Field("imagen", imagen);
    r.Field("duracion", duracion);
}

}  // namespace nebula
