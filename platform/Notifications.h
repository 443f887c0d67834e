#pragma once
// Local reminder notifications: channels, and notifications scheduled for a local fire time.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/DateTime.h"

namespace nebula {

struct NotificationChannel {
    std::string id, name, description, group;
    int importance = 3;  // 3 = default importance
    bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
    std::string channel;  // id of a registered channel
    std::string title, text;
    DateTime fireTime;  // local wall-clock time
    std::string smallIcon, largeIcon;
    bool operator==(const Notification&) const = default;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;  // again with an id: replaces it
    // A notification for a channel that is not registered is dropped with a warning, as on a phone.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
};

// The channels and scheduled notifications both services below keep.
class NotificationBook final {
public:
    void Register(const NotificationChannel& channel) { channels_[channel.id] = channel; }
    bool Add(const Notification& notification);
    void Clear() { scheduled_.clear(); }
    // Removes and returns the notifications due at `now`, in order of fire time.
    std::vector<Notification> TakeDue(DateTime now);

    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
    const std::vector<Notification>& Scheduled() const { return scheduled_; }  // in order of scheduling

private:
    std::map<std::string, NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
};

// Headless: keeps the list for the driver's `notifications` command.
class ScriptedNotifications final : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override { book_.Register(channel); }
    void Schedule(const Notification& notification) override { book_.Add(notification); }
    void CancelAllDisplayed() override {}  // nothing is ever displayed
    void CancelAllScheduled() override { book_.Clear(); }

    const std::vector<Notification>& Scheduled() const { return book_.Scheduled(); }
    const std::map<std::string, NotificationChannel>& Channels() const { return book_.Channels(); }

private:
    NotificationBook book_;
};

// Desktop: keeps channels and scheduled notifications in a JSON file (rewritten whole at each change),
// so that they outlive the program; the program shows those that Due() hands it while it runs.
// An unreadable or malformed file is logged and replaced at the next change; a failed write is
// logged and the notifications stay in memory.
class FileNotifications final : public NotificationService {
public:
    explicit FileNotifications(std::filesystem::path file);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    // Shown notifications are brief messages of the program that go by themselves.
    void CancelAllDisplayed() override {}
    void CancelAllScheduled() override;

    std::vector<Notification> Due(DateTime now);  // removes them from the file
    const std::vector<Notification>& Scheduled() const { return book_.Scheduled(); }

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    NotificationBook book_;
};

}  // namespace nebula
