/*
 * Brings the analytics service up in a coroutine and, once it is ready, turns its data collection
 * on. Start leaves early without a service, and a failed step ends the sequence there.
 */
#include "rewards/Analisis.h"

#include "core/Engine.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Analisis, Inst)

AnalyticsService* Analisis::Servicio() const { return engine().platform ? engine().platform->analytics : nullptr; }

void Analisis::Start() {
    if (!Servicio()) {
        Log::Warn("analytics: there is no analytics service");
        return;
    }
    StartCoroutine(Iniciar());
}

// The consent-check error is ours to report; the service has logged any other failure itself.
bool Analisis::Fallo(const AnalyticsResult& r) {
    if (r.Ok()) return false;
    if (r.error == AnalyticsResult::Error::ConsentCheck) Log::Warn(r.message);
    return true;
}

// Uses the service unchecked, because Start runs this only after finding one.
Routine Analisis::Iniciar() {
    AnalyticsService* servicio = Servicio();
    const auto inicio = servicio->Initialize();
    while (!inicio->IsDone()) co_await NextFrame{};
    if (Fallo(inicio->Result())) co_return;
    GiveConsent();
}

// Also callable by name through Reflect, without Start's check, so it looks for the service
// itself.
bool Analisis::GiveConsent() {
    AnalyticsService* servicio = Servicio();
    if (!servicio) return false;
    if (Fallo(servicio->StartDataCollection())) return false;
    Log::Info(kConsentimiento);
    return true;
}

void Analisis::Reflect(Reflector& r) {
    r.Method("GiveConsent", [this] { return GiveConsent(); });
}

}  // namespace nebula
