/*
 * Gathers refresh requests in one coroutine, whose handle alerta_ marks a refresh as pending, and
 * then sets the icon from both machines' RecogerYa.
 */
#include "presentation/InterfazPrincipal.h"

#include "core/GameObject.h"
#include "production/GestorMaquinaMadera.h"
#include "production/GestorMaquinaMuebles.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(InterfazPrincipal, Inst)

void InterfazPrincipal::CheckAlerta() {
    // Several changes in one frame make one refresh, from the state at its end.
    if (!alerta_) alerta_ = StartCoroutine(Alerta());
}

Routine InterfazPrincipal::Alerta() {
    co_await NextFrame();
    // Cleared before the flags are read, so a later request starts a new refresh instead of being
    // taken for this one.
    alerta_.Clear();
    const bool W = GestorMaquinaMadera::Inst && GestorMaquinaMadera::Inst->RecogerYa;
    const bool F = GestorMaquinaMuebles::Inst && GestorMaquinaMuebles::Inst->RecogerYa;
    if (!AlertaIm) co_return;
    AlertaIm->gameObject().SetActive(W || F);
    // With neither ready this also gives 1, but the next line then leaves the sprite alone.
    const size_t k = W && F ? 2 : W ? 0 : 1;
    if ((W || F) && k < AlertasSpr.size()) AlertaIm->sprite = AlertasSpr[k];
}

void InterfazPrincipal::Reflect(Reflector& r) {
    r.Field("AlertaIm", AlertaIm);
    r.Field("AlertasSpr", AlertasSpr);
    r.Method("CheckAlerta", [this] { CheckAlerta(); });
}

}  // namespace nebula
