#pragma once
// Starts the analytics service on every start of the game scene: initialise it (the game plays on
// meanwhile), then give consent, which starts its data collection. The game sends no events of its
// own. A failure is logged and changes nothing else.
#include "core/Routine.h"
#include "core/Singleton.h"
#include "platform/Analytics.h"

namespace nebula {

class Analisis final : public Singleton<Analisis> {
    NEBULA_COMPONENT(Analisis)
public:
    static constexpr const char* kConsentimiento = "Consent has been provided. The SDK is now collecting data!";

    void Start() override;

    // Starts the data collection; false when the service refused.
    bool GiveConsent();

    void Reflect(Reflector& r) override;

private:
    Routine Iniciar();
    static bool Fallo(const AnalyticsResult& r);
    AnalyticsService* Servicio() const;
};

}  // namespace nebula
