#include "guests/GuestsScene.h"

#include "core/UIBuilder.h"
#include "guests/GestorNave.h"

namespace nebula {
namespace {

constexpr int kIconos = 4;           // full stars 1 to 4; the bar beside them fills towards the fifth
constexpr float kLado = 64;          // icon side
constexpr float kBarraAlto = 91.5f;  // the bar's full height: the top of the rating's line
constexpr Color kEstrella{1, 1, 1, 1};
constexpr Color kMarco{0.12f, 0.08f, 0.25f, 0.85f};
constexpr Color kRelleno{1.0f, 0.80f, 0.15f, 1};

}  // namespace

void BuildGuests(SceneContext& ctx) {
    Engine& e = ctx.engine;
    auto* nave = e.CreateObject("GestorNave")->AddComponent<GestorNave>();

    // Under the gold counter at the top left: four star icons and the partial-star bar.
    const UIBuilder ui{e};
    const float ancho = kIconos * kLado + 34;
    const Vec2 tamano{ancho + 16, kBarraAlto + 16};
    GameObject* panel = ui.Box(ctx.hud, "Estrellas", {0, 1}, {30 + tamano.x / 2, -100 - tamano.y / 2}, tamano,
                               "rounded", kMarco);
    for (int k = 0; k < kIconos; ++k) {
        const float x = -ancho / 2 + kLado / 2 + static_cast<float>(k) * kLado;
        Image* im = ui.Icon(panel, nave->EstrellasSpr[0], {0.5f, 0.5f}, {x, 0}, {kLado - 4, kLado - 4}, kEstrella);
        im->gameObject().name = "Estrella" + std::to_string(k);
        nave->EstrellasIm.emplace_back(im);
    }
    GameObject* marco = ui.Box(panel, "Barra", {0.5f, 0.5f}, {ancho / 2 - 10, 0}, {18, kBarraAlto}, "rounded",
                               {0.05f, 0.03f, 0.12f, 1});
    GameObject* relleno = ui.Box(marco, "Relleno", {0.5f, 0}, {0, 0}, {14, 9.1f}, "rounded", kRelleno);
    auto* rt = relleno->GetComponent<RectTransform>();
    rt->pivot = {0.5f, 0};
    nave->SliderEstr = rt;
}

}  // namespace nebula
