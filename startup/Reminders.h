#pragma once
// The refresh of the reminder notifications, called whenever the date is saved and every minute
// once the player has passed the welcome-back screen. The reminder component plugs itself in.
#include <functional>

namespace nebula {

struct Reminders {
    static std::function<void()>& Refresh() {
        static std::function<void()> f;
        return f;
    }
    static void RefreshNow() {
        if (auto& f = Refresh()) f();
    }
};

}  // namespace nebula
