#include "rewards/MenuReview.h"

#include "platform/Log.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuReview, Inst)

void MenuReview::SacarCartelReview() {
    ++Llamadas;
    Log::Info("review prompt offered");
}

void MenuReview::Reflect(Reflector& r) {
    r.Field("Llamadas", Llamadas);
    r.Method("SacarCartelReview", [this] { SacarCartelReview(); });
}

}  // namespace nebula
