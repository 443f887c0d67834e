#pragma once
// The two reminders: one for the moment the offline earnings reach their cap if the player left
// now, one for the next daily gift. Nothing of what was scheduled is tracked: every refresh cancels
// everything and schedules both again, so the reminders always follow the latest state. One
// instance survives scene changes; a later duplicate removes itself.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/Notifications.h"
#include "scenedata/WelcomeData.h"

namespace nebula {

class MobileNotification final : public Singleton<MobileNotification> {
    NEBULA_COMPONENT(MobileNotification)
public:
    static constexpr const char* kCanal = "channel_id";
    static constexpr const char* kCanal2 = "channel_id2";
    static constexpr const char* kIconoPequeno = "icon_1";
    static constexpr const char* kIconoGrande = "icon_0";

    ReminderTexts Maximo, Diario;  // by language
    std::vector<std::string> Programadas;  // what the last refresh scheduled: channel and fire time

    void Awake() override;
    void OnDestroy() override;

    void EnviarMensaje();

    // The texts of language `idioma`; an index that is no language uses English.
    static const std::string& En(const LanguageTexts& t, int idioma);

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
