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
    auto* rt = objetivo ? objetivo->GetComponent<RectTransform>() : nullptr;
    const Canvas* propio = CanvasDe(&gameObject());
    if (!rt || !objetivo->activeInHierarchy() || !propio || rt->ScreenSize().x <= 0) {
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

void PunteroTutorial::Reflect(Reflector& r) {
    r.Field("objetivo", objetivo);
    r.Field("flecha", flecha);
    r.Field("halo", halo);
    r.Field("direccion", direccion);
    r.Field("mundo", mundo);
    r.Field("dura", dura);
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
