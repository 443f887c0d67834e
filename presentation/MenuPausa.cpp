/*
 * Decides what Escape does and runs the pause menu. The UI is laid out and walked front to back
 * for a close button that a real click would reach; if one is found it is clicked, otherwise Abrir
 * shows the menu. Abrir saves the time scale and Controles::Moverse before overriding them, and
 * Reanudar writes the saved values back. Abierto guards both, so that saving and restoring stay
 * paired.
 */
#include "presentation/MenuPausa.h"

#include "core/Engine.h"
#include "core/FrontToBack.h"
#include "core/GameObject.h"
#include "inventory/Inventario.h"
#include "inventory/Etiquetas.h"
#include "inventory/Language.h"
#include "presentation/Ajustes.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"
#include "scenedata/WelcomeData.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuPausa, Inst)

namespace {

// A close button counts when a click at its centre would land on it: panels that slide out of view
// stay switched on, and a button under another window is not the top one.
bool Clicable(Engine& engine, GameObject& o, Button& b) {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return false;
    const Vec2 c = rt->ScreenMin() + rt->ScreenSize() * 0.5f;
    // Written as a negated "inside" test, so a NaN coordinate also counts as off screen.
    if (!(c.x >= 0 && c.y >= 0 && c.x < static_cast<float>(engine.screenWidth) && c.y < static_cast<float>(engine.screenHeight)))
        return false;
    const std::vector<UIHit> hits = engine.ui().HitTest(c);
    if (hits.empty()) return false;
    // The topmost hit is often a child such as an icon, so the walk climbs to the nearest active
    // Selectable, the one that would take the click. If that is another control, b is covered and
    // does not count.
    for (GameObject* g = hits.front().object; g; g = g->parent())
        for (auto& comp : g->components())
            if (auto* s = dynamic_cast<Selectable*>(comp.get()); s && s->isActiveAndEnabled()) return s == &b;
    return false;
}

}  // namespace

Button* TopmostCloseButton(Engine& engine) {
    // The hit tests read screen rectangles, so the layout must be brought up to date first.
    engine.ui().Layout();
    Button* found = nullptr;
    // Returning true ends the walk at the frontmost match. The costly hit test comes last, after
    // the cheap checks.
    auto visit = [&](GameObject& o) {
        if (o.tag != "Close") return false;
        auto* b = o.GetComponent<Button>();
        if (b == nullptr || !b->enabled() || !b->interactable || !Clicable(engine, o, *b)) return false;
        found = b;
        return true;
    };
    return FrontToBack(engine.ui(), visit) ? found : nullptr;
}

void MenuPausa::Escape(Engine& engine) {
    if (Button* close = TopmostCloseButton(engine)) close->Click();
    else if (Inst) Inst->Abrir();
}

void MenuPausa::Escape() { Escape(engine()); }

void MenuPausa::Abrir() {
    // A second call would save the paused scale 0 as the one to restore, and resuming would leave
    // the game frozen.
    if (Abierto) return;
    Abierto = true;
    Controles* c = Controles::Instance;
    moverseAntes_ = !c || c->Moverse;
    if (c) c->Moverse = false;
    escalaAntes_ = engine().time.timeScale;
    engine().time.timeScale = 0;
    if (textos) PonerTextos(*textos, Etiquetas, Inventario::Inst ? Inventario::Inst->Idioma : 0);
    // The settings window opens only over a free camera, as its own button does.
    if (BotonAjustes) BotonAjustes->interactable = moverseAntes_ && Ajustes::Inst;
    if (Efectos::Inst) Efectos::Inst->Sonido2D(sound::kWindowOpen);
    if (Ventana) Ventana->SetActive(true);
}

// Restores what was saved rather than fixed defaults: a scale of 2 goes to 0 and back to 2, and a
// camera already held before the pause stays held.
void MenuPausa::Reanudar() {
    if (!Abierto) return;
    Abierto = false;
    engine().time.timeScale = escalaAntes_;
    if (Controles::Instance) Controles::Instance->Moverse = moverseAntes_;
    if (Ventana) Ventana->SetActive(false);
    if (Efectos::Inst) Efectos::Inst->Sonido2D(sound::kWindowClose);
}

void MenuPausa::AbrirAjustes() {
    // Resuming comes first; done afterwards, it would write the old Moverse over anything the
    // settings window had set.
    Reanudar();
    if (Ajustes::Inst) Ajustes::Inst->Abrir();
}

void MenuPausa::Salir() {
    // The salir handler may leave the program running, so the pause is undone before it is called.
    // Without a handler the engine quits directly.
    Reanudar();
    if (auto& salir = AjustesEscritorio::Get().salir) salir();
    else engine().Quit();
}

void MenuPausa::OnDestroy() {
    // A scene change while paused must not leave the next scene frozen.
    if (Abierto) engine().time.timeScale = escalaAntes_;
}

void MenuPausa::Reflect(Reflector& r) {
    r.Field("Ventana", Ventana);
    r.Field("BotonAjustes", BotonAjustes);
    r.Field("Abierto", Abierto);
    r.Method("Abrir", [this] { Abrir(); });
    r.Method("Reanudar", [this] { Reanudar(); });
    r.Method("AbrirAjustes", [this] { AbrirAjustes(); });
    r.Method("Salir", [this] { Salir(); });
    r.Method("Escape", [this] { Escape(); });
}

}  // namespace nebula
