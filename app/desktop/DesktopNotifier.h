#pragma once
// Reminders shown by the desktop's own notification service (freedesktop notifications over D-Bus,
// through libnotify), so that one falling due while the window is minimised or behind others is
// still seen. Without libnotify at build time, or without a notification service at run time (no
// session bus, a bare virtual display), Show says so once in the log and returns false; the game
// shows its in-window message either way.
#include <string>

namespace nebula {

class DesktopNotifier final {
public:
    DesktopNotifier();
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    bool Show(const std::string& title, const std::string& text);

private:
    bool ready_ = false;
    bool warned_ = false;
};

}  // namespace nebula
