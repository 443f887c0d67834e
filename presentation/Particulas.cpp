/*
 * OnEnable activates the listed effects and starts Apagar, which deactivates this component's own
 * object and leaves the effects' flags on.
 */
#include "presentation/Particulas.h"

#include "core/GameObject.h"

namespace nebula {

void Particulas::OnEnable() {
    for (GameObject* p : Particulass)
        if (p) p->SetActive(true);
    StartCoroutine(Apagar());
}

Routine Particulas::Apagar() {
    co_await Seconds(kDuracion);
    gameObject().SetActive(false);
}

void Particulas::Reflect(Reflector& r) { r.Field("Particulass", Particulass); }

}  // namespace nebula
