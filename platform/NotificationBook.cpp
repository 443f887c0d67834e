/*
 * Accepts notifications for registered channels only, and hands out those whose fire time has
 * come.
 */
#include <algorithm>

#include "platform/Log.h"
#include "platform/Notifications.h"

namespace nebula {

bool NotificationBook::Add(const Notification& notification) {
    if (!channels_.contains(notification.channel)) {
        Log::Warn("notifications: \"" + notification.title + "\" dropped: channel \"" + notification.channel +
                  "\" is not registered");
        return false;
    }
    scheduled_.push_back(notification);
    return true;
}

std::vector<Notification> NotificationBook::TakeDue(DateTime now) {
    std::vector<Notification> due;
    std::erase_if(scheduled_, [&](const Notification& n) {
        // A fire time equal to `now` counts as due.
        if (n.fireTime > now) return false;
        due.push_back(n);
        return true;
    });
    // Stable, so reminders with the same fire time stay in the order in which they were scheduled.
    std::stable_sort(due.begin(), due.end(),
                     [](const Notification& a, const Notification& b) { return a.fireTime < b.fireTime; });
    return due;
}

}  // namespace nebula
