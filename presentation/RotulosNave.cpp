/*
 * Shows one machine's name at a time, driven by the hover point. Start gathers the buildings once;
 * each frame Update resolves the pointer to at most one of them and shows, moves and fills the
 * matching label while hiding the others. Edificios, Rotulos and Nombres are parallel, so one
 * index must mean the same machine in all three.
 */
#include "presentation/RotulosNave.h"

#include "core/Camera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/UI.h"
#include "areas/Almacen.h"
#include "areas/Naves.h"
#include "inventory/Inventario.h"
#include "presentation/Controles.h"
#include "production/GestorMaquinaMadera.h"
#include "production/GestorMaquinaMuebles.h"
#include "production/Invernadero.h"

namespace nebula {

void RotulosNave::Start() {
    auto de = [](Component* c) { return c ? &c->gameObject() : nullptr; };
    // Same order as kClaves, by which BuildPresentation pushes labels and names. An absent
    // building leaves null, keeping later indices aligned.
    Edificios = {de(Almacen::Inst), de(Invernadero::Inst), de(GestorMaquinaMadera::Inst), de(GestorMaquinaMuebles::Inst),
                 de(Naves::Inst)};
}

void RotulosNave::Update() {
    const Controles* c = Controles::Instance;
    CameraRig* cam = engine().mainCamera;
    const bool ver = c && cam && c->Nave == 1 && c->Moverse;
    // The machine under a resting mouse pointer, found as a tap there would find it.
    const GameObject* apuntado = nullptr;
    // With no target, apuntado stays null and the loop below still runs, which hides a label left
    // showing.
    if (ver)
        if (const auto& punto = engine().input.hover())
            if (const auto a = c->Alcanzar(*punto)) apuntado = &a->edificio.componente->gameObject();
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    Mostrado = -1;
    for (size_t k = 0; k < Rotulos.size(); ++k) {
        Text* t = Rotulos[k];
        if (!t || !t->gameObject().parent()) continue;
        GameObject& o = *t->gameObject().parent();  // the label's box
        GameObject* edificio = k < Edificios.size() ? Edificios[k] : nullptr;
        // Without the null test, a missing building would equal a null apuntado and show its
        // label.
        const bool mostrar = edificio && edificio == apuntado;
        if (o.activeSelf() != mostrar) o.SetActive(mostrar);
        if (!mostrar) continue;
        Mostrado = static_cast<int>(k);
        auto* rt = o.GetComponent<RectTransform>();
        const float escala = canv && canv->scaleFactor > 0 ? canv->scaleFactor : 1.0f;
        const Vec2 p = cam->WorldToScreen(edificio->position());
        // At scale 1.5, screen point (960, 540) with Altura 36 gives (640, 396).
        if (rt) rt->anchoredPosition = {p.x / escala, p.y / escala + Altura};
        if (k < Nombres.size() && idioma >= 0 && idioma < 6) t->text = Nombres[k][static_cast<size_t>(idioma)];
    }
}

void RotulosNave::Reflect(Reflector& r) {
    r.Field("Edificios", Edificios);
    r.Field("Rotulos", Rotulos);
    r.Field("Mostrado", Mostrado);
    r.Field("Altura", Altura);
}

}  // namespace nebula
