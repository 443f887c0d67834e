/*
 * Checks two notification services against the same rules: one that lives in memory and one that
 * stores its channels and reminders in a JSON file. A channel has to be registered before a
 * reminder on it is accepted, and registration outlasts cancelling. The file tests build a second
 * object on the same path, so what it reports can have come only from disk. Refusals and damage
 * are observed through the log, which the fixture empties first.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Notifications.h"
#include "tests/support/ScratchDir.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;

// Dereferences the parse result directly, so the text has to be a valid date and time such as
// 2026-01-01 16:00:00.
DateTime At(const char* text) { return *DateTime::ParseDisplayText(text); }

const NotificationChannel kChannel{"channel_id", "Notification Channel", "Reminder notifications", "", 3};
const NotificationChannel kChannel2{"channel_id2", "Notification Channel2", "Reminder notifications2", "", 3};

Notification Reminder(const char* channel, const char* title, const char* fire) {
    return {channel, title, "Entra y recógela", At(fire), "icon_1", "icon_0"};
}

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::TakeLines();
    }
    void TearDown() override {
        Log::SetEcho(true);
    }
    testing_support::ScratchDir scratch{"nebula-notes"};
    fs::path dir = scratch.path;
    // Built on demand; the file does not exist until a test or a service writes it.
    fs::path file() const { return dir / "notifications.json"; }
};

TEST_F(NotificationsTest, OnlyRegisteredChannelsTakeNotifications) {
    ScriptedNotifications n;
    // With no channel registered yet, the reminder is dropped with one log line; registering the
    // channel later does not bring it back, as the count of two below shows.
    n.Schedule(Reminder("channel_id", "early", "2026-01-01 16:00:00"));
    EXPECT_TRUE(n.Scheduled().empty());
    const auto lines = Log::TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"channel_id\" is not registered"), std::string::npos) << lines[0];

    n.RegisterChannel(kChannel);
    n.RegisterChannel(kChannel2);
    n.Schedule(Reminder("channel_id", "max", "2026-01-01 16:00:00"));
    n.Schedule(Reminder("channel_id2", "daily", "2026-01-02 09:15:00"));
    ASSERT_EQ(n.Scheduled().size(), 2u);
    EXPECT_EQ(n.Scheduled()[1], Reminder("channel_id2", "daily", "2026-01-02 09:15:00"));

    n.CancelAllDisplayed();
    n.CancelAllScheduled();
    EXPECT_TRUE(n.Scheduled().empty());
    n.Schedule(Reminder("channel_id", "max", "2026-01-01 16:01:00"));  // channels stay registered
    EXPECT_EQ(n.Scheduled().size(), 1u);
}

TEST_F(NotificationsTest, TheFileKeepsNotificationsUntilTheyAreDue) {
    {
        // The inner scope destroys this object before the second one opens the file, so nothing is
        // shared in memory.
        FileNotifications n(file());
        n.RegisterChannel(kChannel);
        n.RegisterChannel(kChannel2);
        n.Schedule(Reminder("channel_id2", "daily", "2026-01-02 09:15:00"));
        n.Schedule(Reminder("channel_id", "max", "2026-01-01 16:00:00"));
    }
    FileNotifications n(file());
    ASSERT_EQ(n.Scheduled().size(), 2u);
    // The list follows the order of the Schedule calls, not the fire times: daily was scheduled
    // first though it is due a day later.
    EXPECT_EQ(n.Scheduled()[0], Reminder("channel_id2", "daily", "2026-01-02 09:15:00"));
    // One second before the earlier reminder nothing is due, and asking must not remove anything.
    EXPECT_TRUE(n.Due(At("2026-01-01 15:59:59")).empty());
    // Due at exactly their time, earliest first.
    const auto due = n.Due(At("2026-01-02 09:15:00"));
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].title, "max");
    EXPECT_EQ(due[1].title, "daily");
    // A fresh object reads the file again, which shows that Due removed the reminders there and
    // not just from its own list.
    EXPECT_TRUE(FileNotifications(file()).Scheduled().empty());

    n.Schedule(Reminder("channel_id", "again", "2026-01-03 10:00:00"));  // channels were kept too
    n.CancelAllScheduled();
    EXPECT_TRUE(FileNotifications(file()).Scheduled().empty());
}

TEST_F(NotificationsTest, ADamagedFileLosesOnlyWhatIsDamaged) {
    // Two entries are damaged: a channel whose id is a number and a reminder whose time is not a
    // date. Each costs one log line, and their sound neighbours load.
    std::ofstream(file()) << R"({"channels": [{"id": "channel_id", "name": "N", "description": "D",
        "group": "", "importance": 3}, {"id": 5}],
      "scheduled": [{"channel": "channel_id", "title": "kept", "text": "t", "fireTime": "2026-01-01 16:00:00",
        "smallIcon": "icon_1", "largeIcon": "icon_0"},
        {"channel": "channel_id", "title": "bad time", "text": "t", "fireTime": "tomorrow",
        "smallIcon": "icon_1", "largeIcon": "icon_0"}]})";
    FileNotifications n(file());
    ASSERT_EQ(n.Scheduled().size(), 1u);
    EXPECT_EQ(n.Scheduled()[0].title, "kept");
    EXPECT_EQ(Log::TakeLines().size(), 2u);

    // Opening the stream truncates the file, so this replaces the earlier content. Nothing can be
    // salvaged now, and a single line names the file.
    std::ofstream(file()) << "{ not json";
    EXPECT_TRUE(FileNotifications(file()).Scheduled().empty());
    const auto lines = Log::TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file().string()), std::string::npos);
}

}  // namespace
}  // namespace nebula
