/*
 * Keeps notification channels and scheduled notifications in a JSON file, so that they outlast the
 * program. The in-memory book_ is the working copy: the constructor fills it from the file, and
 * the public methods change it first and then write the whole file again through Save. ToJson and
 * the two From functions are counterparts, so a field added to one side has to be added to the
 * other. Failing to write is logged, not thrown.
 */
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Notifications.h"

namespace nebula {
namespace {

using nlohmann::json;

json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"group", c.group},
            {"importance", c.importance}};
}

json ToJson(const Notification& n) {
    return {{"channel", n.channel},     {"title", n.title},
            {"text", n.text},           {"fireTime", n.fireTime.ToDisplayText()},
            {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}};
}

// Field readers that throw json::exception with the field's name on a missing or mistyped value.
std::string Text(const json& j, const char* key) { return j.at(key).get<std::string>(); }

NotificationChannel ChannelFrom(const json& j) {
    return {Text(j, "id"), Text(j, "name"), Text(j, "description"), Text(j, "group"),
            j.at("importance").get<int>()};
}

// The exception for an unreadable time is caught in Load, like those for missing fields, and costs
// only this one entry.
Notification NotificationFrom(const json& j) {
    const auto fire = DateTime::ParseDisplayText(Text(j, "fireTime"));
    if (!fire) throw std::invalid_argument("fireTime is not YYYY-MM-DD HH:MM:SS");
    return {Text(j, "channel"),   Text(j, "title"),    Text(j, "text"), *fire,
            Text(j, "smallIcon"), Text(j, "largeIcon")};
}

}  // namespace

FileNotifications::FileNotifications(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
    book_.Register(channel);
    Save();
}

void FileNotifications::Schedule(const Notification& notification) {
    // Nothing is written when the book answers false.
    if (book_.Add(notification)) Save();
}

void FileNotifications::CancelAllScheduled() {
    book_.Clear();
    Save();
}

std::vector<Notification> FileNotifications::Due(DateTime now) {
    auto due = book_.TakeDue(now);
    // A call that finds nothing due leaves the file alone, so frequent polling causes no writes.
    if (!due.empty()) Save();
    return due;
}

void FileNotifications::Load() {
    std::error_code ec;
    // A missing file is normal and gives an empty book without a warning. The error_code form does
    // not throw; a path that cannot be examined is treated as missing.
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed or empty text yields a discarded value, which the next test
    // catches.
    const json doc = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warn("notifications: " + file_.string() +
                  " is not a JSON object; starting with no notifications");
        return;
    }
    // Each entry stands alone: a damaged one is skipped, the others kept.
    auto each = [&](const char* list, auto add) {
        const auto it = doc.find(list);
        if (it == doc.end() || !it->is_array()) return;
        for (size_t i = 0; i < it->size(); ++i) {
            try {
                add((*it)[i]);
            } catch (const std::exception& e) {
                Log::Warn("notifications: " + file_.string() + ": " + list + "[" + std::to_string(i) +
                          "] skipped: " + e.what());
            }
        }
    };
    // Entries go straight into book_ instead of through RegisterChannel and Schedule, so loading
    // never rewrites the file. A skipped entry therefore stays on disk until the next save.
    each("channels", [&](const json& j) { book_.Register(ChannelFrom(j)); });
    each("scheduled", [&](const json& j) { book_.Add(NotificationFrom(j)); });
}

void FileNotifications::Save() const {
    json channels = json::array(), scheduled = json::array();
    for (const auto& [id, channel] : book_.Channels())
        channels.push_back(ToJson(channel));
    for (const auto& n : book_.Scheduled())
        scheduled.push_back(ToJson(n));
    const json doc = {{"channels", channels}, {"scheduled", scheduled}};

    // Written beside the file and renamed over it, so that a crash leaves the old file or the new one.
    std::filesystem::path temp = file_;
    // Appending to the full path keeps the temporary file in the same directory, as a rename
    // cannot cross file systems.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        // The replace handler swaps invalid UTF-8 for a replacement character; the default handler
        // would throw here.
        out << doc.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
        // Closing flushes the buffered text, so a full disk shows in the stream state tested next.
        // Returning then leaves the previous file untouched.
        out.close();
        if (!out) {
            Log::Error("notifications: cannot write " + temp.string() +
                       "; the notifications are kept in memory");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file_, ec);
    if (ec) Log::Error("notifications: cannot replace " + file_.string() + ": " + ec.message());
}

}  // namespace nebula
