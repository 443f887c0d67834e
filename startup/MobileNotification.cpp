/*
 * Keeps the scheduled reminders in step with the game through the Reminders hook, so code that
 * saves a date needs no knowledge of this component. Awake plugs EnviarMensaje into the hook and
 * OnDestroy unplugs it. Each refresh reads the time service, the claim count and the saved
 * language afresh.
 */
#include "startup/MobileNotification.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/Keys.h"
#include "platform/Platform.h"
#include "startup/MenuInicial.h"
#include "startup/Reminders.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MobileNotification, Inst)

void MobileNotification::Awake() {
    // A duplicate must return before the hook is set, or the hook would point at an object about
    // to be destroyed.
    if (!IsInst()) {
        engine().Destroy(&gameObject());
        return;
    }
    engine().DontDestroyOnLoad(&gameObject());
    Reminders::Refresh() = [this] { EnviarMensaje(); };
}

void MobileNotification::OnDestroy() {
    // A dying duplicate must not unplug the survivor.
    if (IsInst()) Reminders::Refresh() = nullptr;
}

const std::string& MobileNotification::En(const LanguageTexts& t, int idioma) {
    return t[static_cast<size_t>(idioma >= 0 && idioma < 6 ? idioma : 1)];
}

void MobileNotification::EnviarMensaje() {
    Platform* p = engine().platform;
    WroldTimeAPI* api = WroldTimeAPI::Inst;
    if (!p || !p->notifications || !api) return;
    NotificationService& s = *p->notifications;
    s.CancelAllDisplayed();
    s.CancelAllScheduled();
    Programadas.clear();
    auto enviar = [&](const Notification& n) {
        s.Schedule(n);
        Programadas.push_back(n.channel + " " + n.fireTime.ToDisplayText());
    };
    const int idioma = SavedGame::GetInt(keys::kIdioma);

    s.RegisterChannel({kCanal, "Notification Channel", "Reminder notifications", "", 3});
    enviar({kCanal, En(Maximo.title, idioma), En(Maximo.text, idioma),
                api->SacarTiempoActual() + TimeSpan::Minutes(api->MinutosDesconectadoMaximo), kIconoPequeno,
                kIconoGrande});

    // Outside the game scene the calendar is not built; its count is the saved one.
    const int reclamados = MenuInicial::Inst ? MenuInicial::Inst->NumRecompensas : SavedGame::GetInt(keys::kNumRecompensas);
    // After 6 claims the seventh gift is still to come; at 7 only the first reminder remains.
    if (reclamados > 6) return;
    s.RegisterChannel({kCanal2, "Notification Channel2", "Reminder notifications2", "", 3});
    // Counted from the claim, not from now, so repeated refreshes do not push it back: a claim at
    // 9:00 fires at 9:00 the next day.
    enviar({kCanal2, En(Diario.title, idioma), En(Diario.text, idioma), api->FechaRecogida + TimeSpan::Hours(24),
                kIconoPequeno, kIconoGrande});
}

void MobileNotification::Reflect(Reflector& r) {
    r.Method("EnviarMensaje", [this] { EnviarMensaje(); });
    r.Field("Programadas", Programadas);
}

}  // namespace nebula
