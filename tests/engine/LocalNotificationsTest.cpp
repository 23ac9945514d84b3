/*
 * Checks scheduling, delivery, cancelling and persistence of local notifications against a clock
 * the tests move by hand. Time passing does nothing by itself: a test schedules, advances the
 * clock and then calls Update(), which delivers what is due. Subscribers hear of a delivery during
 * Update(), while the native bridge's answer waits for MainThread::RunPosted(). The notification
 * list is static state backed by a file, so Reload() serves both to isolate tests and to imitate a
 * restart.
 */
#include "engine/platform/LocalNotifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/platform/NativeBridge.h"
#include "engine/testing/Fixture.h"

namespace {

namespace fs = std::filesystem;

class LocalNotificationsTest : public engine::Fixture {
protected:
    LocalNotificationsTest() { engine::LocalNotifications::Reload(); }
    // Reset() drops any answer receiver a test installed, whose captured locals are already gone
    // by now. This body runs before the base fixture's destructor, so Reload() still sees the
    // fixture's environment.
    ~LocalNotificationsTest() override {
        engine::NativeBridge::Reset();
        engine::LocalNotifications::Reload();
    }
    static engine::LocalNotification Note(const std::string& title) {
        engine::LocalNotification n;
        n.title = title;
        n.text = "text";
        return n;
    }
};

}  // namespace

TEST_F(LocalNotificationsTest, FiresWhenTheClockPassesItsTimeAndNotBefore) {
    std::vector<std::string> received;
    int sub = engine::LocalNotifications::SubscribeReceived(
        [&](const engine::LocalNotification& n) { received.push_back(n.title); });
    int early = engine::LocalNotifications::Schedule(Note("early"), 60);
    int late = engine::LocalNotifications::Schedule(Note("late"), 3600);
    // One second short of the first delay; the next step reaches exactly 60, which shows that a
    // notification is due at its time and not only after it.
    clock->Advance(engine::TimeSpan::FromSeconds(59));
    engine::LocalNotifications::Update();
    EXPECT_TRUE(received.empty());
    clock->Advance(engine::TimeSpan::FromSeconds(1));
    engine::LocalNotifications::Update();
    EXPECT_EQ(received, std::vector<std::string>{"early"});
    EXPECT_EQ(engine::LocalNotifications::Status(early), engine::NotificationStatus::Delivered);
    EXPECT_EQ(engine::LocalNotifications::Status(late), engine::NotificationStatus::Scheduled);
    engine::LocalNotifications::Update();
    EXPECT_EQ(received.size(), 1u);  // delivered once
    // The callback holds a reference to the local vector, so it must be removed before the test
    // returns.
    engine::LocalNotifications::UnsubscribeReceived(sub);
}

TEST_F(LocalNotificationsTest, DeliveryAlsoAnswersThroughTheNativeBridge) {
    std::vector<nlohmann::json> answers;
    engine::NativeBridge::SetAnswerReceiver(
        [&](const std::string& json) { answers.push_back(nlohmann::json::parse(json)); });
    int id = engine::LocalNotifications::Schedule(Note("n"), 1);
    clock->Advance(engine::TimeSpan::FromSeconds(2));
    engine::LocalNotifications::Update();
    // The bridge posts its answer to the main-thread queue, so nothing reaches the receiver until
    // the queue is run. The id arrives as a string, not as a JSON number.
    engine::MainThread::RunPosted();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (nlohmann::json{{"tag", "notifi"}, {"code", 1}, {"data", std::to_string(id)}}));
}

TEST_F(LocalNotificationsTest, CancelledNotificationsNeverFire) {
    int received = 0;
    int sub =
        engine::LocalNotifications::SubscribeReceived([&](const engine::LocalNotification&) { ++received; });
    int a = engine::LocalNotifications::Schedule(Note("a"), 10);
    engine::LocalNotifications::Schedule(Note("b"), 10);
    engine::LocalNotifications::Cancel(a);
    EXPECT_EQ(engine::LocalNotifications::Status(a), engine::NotificationStatus::Cancelled);
    // Covers "b", which the single Cancel() left scheduled; both would otherwise be due long
    // before the 100 seconds are over.
    engine::LocalNotifications::CancelAll();
    clock->Advance(engine::TimeSpan::FromSeconds(100));
    engine::LocalNotifications::Update();
    EXPECT_EQ(received, 0);
    // Only two notifications were scheduled, so 999 was never handed out. A cancelled id, by
    // contrast, keeps its own status.
    EXPECT_EQ(engine::LocalNotifications::Status(999), engine::NotificationStatus::Unknown);
    engine::LocalNotifications::UnsubscribeReceived(sub);
}

TEST_F(LocalNotificationsTest, ScheduledNotificationsSurviveARestartInTheDataFolder) {
    int id = engine::LocalNotifications::Schedule(Note("kept"), 120);
    // The file has to exist straight after Schedule(), with no Update() or explicit save in
    // between.
    ASSERT_TRUE(fs::exists(engine::LocalNotifications::FilePath()));
    engine::LocalNotifications::Reload();  // as a new run would
    auto all = engine::LocalNotifications::All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, id);
    EXPECT_EQ(all[0].title, "kept");
    EXPECT_GT(engine::LocalNotifications::Schedule(Note("next"), 1), id);  // ids are not reused
}

TEST_F(LocalNotificationsTest, ADamagedFileStartsEmpty) {
    { std::ofstream(engine::LocalNotifications::FilePath()) << "{not json"; }
    // Unreadable content is treated as an empty list, and numbering starts over, so the next id is
    // 1. After reading a good file it continues above the saved ids instead.
    engine::LocalNotifications::Reload();
    EXPECT_TRUE(engine::LocalNotifications::All().empty());
    EXPECT_EQ(engine::LocalNotifications::Schedule(Note("x"), 1), 1);
}
