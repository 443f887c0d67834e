/*
 * Passes reminders to the desktop through libnotify, or, when built without it, provides a Show
 * that always returns false. The constructor's result in ready_ decides whether Show tries at all
 * and whether the destructor shuts the library down.
 */
#include "app/desktop/DesktopNotifier.h"

#include "platform/Log.h"

#ifdef NEBULA_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace nebula {

#ifdef NEBULA_HAVE_LIBNOTIFY

DesktopNotifier::DesktopNotifier() { ready_ = notify_init("Nebula Inn"); }

DesktopNotifier::~DesktopNotifier() {
    if (ready_) notify_uninit();
}

bool DesktopNotifier::Show(const std::string& title, const std::string& text) {
    GError* error = nullptr;
    bool shown = false;
    if (ready_) {
        NotifyNotification* n = notify_notification_new(title.c_str(), text.c_str(), "dialog-information");
        notify_notification_set_app_name(n, "Nebula Inn");
        shown = notify_notification_show(n, &error);
        g_object_unref(G_OBJECT(n));
    }
    // Later failures stay silent, though Show still tries each time. error is null when
    // notify_init failed, hence the fallback text.
    if (!shown && !warned_) {
        warned_ = true;
        Log::Warn(std::string("desktop notifications unavailable: ") +
                  (error ? error->message : "no notification service") + "; reminders show in the window only");
    }
    if (error) g_error_free(error);
    return shown;
}

#else

DesktopNotifier::DesktopNotifier() = default;
DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::Show(const std::string&, const std::string&) {
    if (!warned_) {
        warned_ = true;
        Log::Info("built without libnotify: reminders show in the window only");
    }
    return false;
}

#endif

}  // namespace nebula
