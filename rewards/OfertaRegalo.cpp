#include "rewards/OfertaRegalo.h"

#include <algorithm>

#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/UI.h"
#include "presentation/Controles.h"

namespace nebula {

void OfertaRegalo::Update() {
    // Offered only while no panel holds the camera: over a menu it would be half hidden, and the
    // player could not take it anyway. It comes back when the panel closes.
    const bool libre = !Controles::Instance || Controles::Instance->Moverse;
    const float objetivo = sacar && sacar->GetBool("Sacar") && libre ? 1.0f : 0.0f;
    const float paso = static_cast<float>(engine().time.deltaTime) / kDuracion;
    t = objetivo > t ? std::min(objetivo, t + paso) : std::max(objetivo, t - paso);
    Colocar();
    // Out of sight it takes no touches: a tap at the screen's edge reaches the hotel behind.
    const bool visto = t > 0;
    if (auto* img = gameObject().GetComponent<Image>()) img->raycastTarget = visto;
    if (aspecto && aspecto->gameObject().activeSelf() != visto) aspecto->gameObject().SetActive(visto);
    const bool gemas = aspecto && aspecto->GetBool("Gemas");
    if (Gemas) Gemas->SetActive(gemas);
    if (Oro) Oro->SetActive(!gemas);
}

void OfertaRegalo::Colocar() {
    if (!panel) return;
    // Eases both ends of the slide: t = 0.25 gives 0.15625, t = 0.5 gives 0.5.
    const float e = t * t * (3 - 2 * t);
    panel->anchoredPosition = {fuera.x + (dentro.x - fuera.x) * e, fuera.y + (dentro.y - fuera.y) * e};
}

void OfertaRegalo::Reflect(Reflector& r) {
    r.Field("t", t);
    r.Field("dentro", dentro);
    r.Field("fuera", fuera);
    r.Field("Gemas", Gemas);
    r.Field("Oro", Oro);
}

}  // namespace nebula
