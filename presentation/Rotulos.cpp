#include "presentation/Rotulos.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "inventory/Inventario.h"
#include "inventory/Language.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Rotulos, Inst)

namespace {

constexpr Vec2 kDesvio{18, -34};  // canvas units from the pointer to the box's top-left corner
constexpr float kMargen = 14;     // canvas units of box around the text
constexpr float kAlto = 40;
constexpr float kLatino = 12;     // estimated canvas units per character at the box's size
constexpr float kAncho = 23;      // per CJK character

// A width for the box without measuring the font: CJK glyphs (three-byte UTF-8) are about twice as wide.
float AnchoEstimado(const std::string& s) {
    float w = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        w += n == 3 ? kAncho : kLatino;
        i += n;
    }
    return w + 2 * kMargen;
}

}  // namespace

const std::string& Rotulo::Nombre() const {
    static const std::string none;
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : kEnglish;
    if (idioma < 0 || static_cast<size_t>(idioma) >= Nombres.size()) return none;
    return Nombres[static_cast<size_t>(idioma)];
}

void Rotulo::Reflect(Reflector& r) { r.Field("Nombres", Nombres); }

void Rotulos::Update() {
    const std::optional<Vec2>& h = engine().input.hover();
    if (!h) {
        visto_.reset();
        Ocultar();
        return;
    }
    // A resting pointer is looked at again now and then: a window may slide in under it.
    if (visto_ && visto_->x == h->x && visto_->y == h->y && --espera_ > 0) return;
    visto_ = *h;
    espera_ = kCada;
    if (const Rotulo* r = Bajo(*h)) Mostrar(*r, *h);
    else Ocultar();
}

// The name of the topmost thing under the point that takes taps, from it or what it is part of.
Rotulo* Rotulos::Bajo(Vec2 p) {
    const std::vector<UIHit> hits = engine().ui().HitTest(p);
    if (hits.empty()) return nullptr;
    for (GameObject* g = hits.front().object; g; g = g->parent())
        if (auto* r = g->GetComponent<Rotulo>(); r && r->enabled()) return r;
    return nullptr;
}

void Rotulos::Mostrar(const Rotulo& r, Vec2 p) {
    if (!Globo || !Texto || r.Nombre().empty()) return Ocultar();
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : kEnglish;
    Texto->text = r.Nombre();
    Texto->font = Texto->material = FontSetOf(idioma);
    auto* rt = Globo->GetComponent<RectTransform>();
    const Canvas* c = Globo->parent() ? Globo->parent()->GetComponent<Canvas>() : nullptr;
    if (rt) {
        const float escala = c && c->scaleFactor > 0 ? c->scaleFactor : 1;
        const Vec2 pantalla = Vec2{static_cast<float>(engine().screenWidth), static_cast<float>(engine().screenHeight)} *
                              (1 / escala);
        const float ancho = AnchoEstimado(r.Nombre());
        rt->sizeDelta = {ancho, kAlto};
        // Beside and below the pointer, kept on the screen.
        Vec2 esquina = p * (1 / escala) + kDesvio;
        esquina.x = std::clamp(esquina.x, 0.0f, std::max(0.0f, pantalla.x - ancho));
        esquina.y = std::clamp(esquina.y, kAlto, std::max(kAlto, pantalla.y));
        rt->anchoredPosition = {esquina.x + ancho / 2, esquina.y - kAlto / 2};
        if (auto* tr = Texto->gameObject().GetComponent<RectTransform>()) tr->sizeDelta = {ancho, kAlto};
    }
    if (!Globo->activeSelf()) Globo->SetActive(true);
}

void Rotulos::Ocultar() {
    if (Globo && Globo->activeSelf()) Globo->SetActive(false);
}

void Rotulos::Reflect(Reflector& r) {
    r.Field("Globo", Globo);
    r.Field("Texto", Texto);
}

}  // namespace nebula
