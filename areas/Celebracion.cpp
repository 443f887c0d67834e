/*
 * Each activation starts a coroutine that switches the object off after kDuracion seconds.
 */
#include "areas/Celebracion.h"

#include "core/GameObject.h"

namespace nebula {

void Celebracion::OnEnable() { StartCoroutine(Apagar()); }

Routine Celebracion::Apagar() {
    co_await Seconds(kDuracion);
    gameObject().SetActive(false);
}

void Celebracion::Reflect(Reflector&) {}

}  // namespace nebula
