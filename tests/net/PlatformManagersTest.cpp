// SDKManager and NotificationManger on the engine's desktop stand-ins of the phone side.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/MainThread.h"
#include "engine/core/Prefs.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/NativeBridge.h"
#include "engine/testing/Fixture.h"
#include "net/NotificationManger.h"
#include "net/SDKManager.h"
#include "player/PlayerGD.h"

namespace {

namespace fs = std::filesystem;

// The bridge, the booked notifications and the player data are reached through static calls, so
// they outlive a single test. The fixture clears them before each test, and the bridge and player
// data again afterwards, so that no handler or switched-off setting leaks into the next one.
class PlatformManagersTest : public engine::Fixture {
protected:
    PlatformManagersTest() {
        engine::NativeBridge::Reset();
        engine::LocalNotifications::Reload();
        PlayerGD::Clearn();
    }
    ~PlatformManagersTest() override {
        engine::NativeBridge::Reset();
        PlayerGD::Clearn();
    }
    // Creating the instance is not enough: an answer that arrives before Start has run finds no
    // handler. Tests therefore call this first, even where they ignore the returned reference.
    SDKManager& Sdk() {
        auto* sdk = SDKManager::instance();
        Step(1);  // Start registers the "notifi" and "takephoto" handlers
        return *sdk;
    }
    // Missing and empty text both give a null JSON value. Indexing that with "data" turns it into
    // an object with a null member of size 0, so an unwritten ledger reads as zero entries instead
    // of failing to parse.
    nlohmann::json Ledger() {
        auto text = engine::Prefs::GetString(NotificationManger::notifiDatakey, "");
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }
};

}  // namespace

TEST_F(PlatformManagersTest, APhotoAnswerRunsTheRequestsCallbackOnTheMainThreadEachTime) {
    auto& sdk = Sdk();
    fs::create_directories(engine::NativeBridge::PhotoFolder());
    std::ofstream(fs::path(engine::NativeBridge::PhotoFolder()) / "me.jpg", std::ios::binary)
        << "\xff\xd8\xff";
    int runs = 0;
    bool onMain = true;
    sdk.TakePhoto(2, (dataDir / "GameTemp" / "temp.jpg").string(), SDKManager::Action::Function([&] {
                      ++runs;
                      onMain = onMain && engine::MainThread::IsMainThread();
                  }));
    // The answer is not delivered inside TakePhoto; it waits for the next step, so the callback
    // cannot run while the caller is still in the call.
    EXPECT_EQ(runs, 0);
    Step(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(fs::exists(dataDir / "GameTemp" / "temp.jpg"));
    sdk.AndroidToEngine(R"({"tag":"takephoto","code":1,"data":""})");  // a second answer runs it again
    EXPECT_EQ(runs, 2);
    // Code 0 must not run the callback, so the count stays at 2 although the callback is still
    // set.
    sdk.AndroidToEngine(R"({"tag":"takephoto","code":0,"data":""})");
    EXPECT_EQ(runs, 2);
}

TEST_F(PlatformManagersTest, AnswersWithoutATagOrHandlerAreDroppedAndHandlersAreReplacedByTag) {
    auto& sdk = Sdk();
    std::vector<std::string> seen;
    auto handler = [&](const char* name) {
        return SDKManager::AnswerHandler::Function([&seen, name](int code,
                                                                 const std::optional<std::string>& data) {
            // The placeholder keeps absent data apart from empty data, which would otherwise look
            // the same in the list.
            seen.push_back(std::string(name) + ":" + std::to_string(code) + ":" + data.value_or("<null>"));
        });
    };
    sdk.AddEvent("x", handler("first"));
    sdk.AddEvent("x", handler("second"));
    // The first six inputs reach no handler: empty text, text that is not JSON, an array, a
    // missing tag, a numeric tag and an unknown one. The last two do: without code and data the
    // handler gets -1 and no value, giving "second:-1:<null>", and the full answer gives
    // "second:3:d".
    for (const char* json : {"", "not json", "[1,2]", R"({"code":1})", R"({"tag":5})", R"({"tag":"unknown"})",
                             R"({"tag":"x"})", R"({"tag":"x","code":3,"data":"d"})"})
        sdk.AndroidToEngine(json);
    EXPECT_EQ(seen, (std::vector<std::string>{"second:-1:<null>", "second:3:d"}));
    // Removing a tag that was never added must be harmless, and an answer for a removed tag is
    // dropped, so the list keeps its two entries.
    sdk.RemoveEvent("x");
    sdk.RemoveEvent("never-added");
    sdk.AndroidToEngine(R"({"tag":"x"})");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(PlatformManagersTest, ANotifiAnswerReachesItsHandlerButRunsNothingUnlessACallbackIsSet) {
    auto& sdk = Sdk();
    std::vector<std::string> registered;
    // No callback is set yet, so this answer is used up and not kept for later: the list below
    // holds "8" and no "7".
    sdk.AndroidToEngine(R"({"tag":"notifi","code":1,"data":"7"})");
    sdk.notifiRegistCallback =
        SDKManager::TextAction::Function([&](const std::string& d) { registered.push_back(d); });
    engine::NativeBridge::Answer("notifi", 1, "8");  // as the platform sends it
    Step(1);
    EXPECT_EQ(registered, std::vector<std::string>{"8"});
}

TEST_F(PlatformManagersTest, OnTheDesktopNothingIsBookedAndNoLedgerEntryWritten) {
    Sdk();
    NotificationManger::instance()->Notification("Bonus", "Gems are waiting", 14400,
                                                 NotificationManger::SpecilBounds);
    EXPECT_TRUE(engine::LocalNotifications::All().empty());
    EXPECT_EQ(Ledger()["data"].size(), 0u);
}

// Due times are compared, not delays. The first falls at 0 + 14400 s; after 5 s a delay of 14396
// falls at 14401, 1 s away, and is skipped. A delay of 14380 falls at 14385, 15 s away, and is
// booked. The spin note also falls at 14401 but has another type, so it does not count as a
// duplicate.
TEST_F(PlatformManagersTest, NotificationsAreBookedDeDuplicatedWithinTenSecondsAndCancelledInTheLedger) {
    engine::Application::platform = engine::Platform::Phone;
    Sdk();
    auto& notes = *NotificationManger::instance();
    notes.Notification("Bonus", "Gems are waiting", 14400, NotificationManger::SpecilBounds);
    clock->Advance(engine::TimeSpan::FromSeconds(5));
    notes.Notification("Bonus", "Gems are waiting", 14396,
                       NotificationManger::SpecilBounds);  // 1 s apart: skipped
    EXPECT_EQ(Ledger()["data"].size(), 1u);
    notes.Notification("Bonus", "Gems are waiting", 14380, NotificationManger::SpecilBounds);  // 15 s apart
    notes.Notification("Spin", "Spin again", 14396, NotificationManger::DaliySpin);            // another type
    auto ledger = Ledger();
    ASSERT_EQ(ledger["data"].size(), 3u);
    auto first = ledger["data"][0];
    // The ledger keeps the delay as it was passed in, not the due time.
    EXPECT_EQ(first["time"], 14400);
    EXPECT_EQ(first["type"], 1);
    EXPECT_TRUE(first["startTime"].is_string());
    // The id is stored as text and has to be converted before it can look up the booked
    // notification.
    EXPECT_EQ(engine::LocalNotifications::Status(std::stoi(first["id"].get<std::string>())),
              engine::NotificationStatus::Scheduled);
    auto all = engine::LocalNotifications::All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].smallIcon, "icon_small");
    EXPECT_EQ(all[0].largeIcon, "icon_large");
    EXPECT_TRUE(all[0].autoCancel);

    notes.RemoveAllNotifiCation();
    // The fallback "-" would come back if the key were gone, so this shows that the key stays and
    // holds empty text.
    EXPECT_EQ(engine::Prefs::GetString(NotificationManger::notifiDatakey, "-"), "");
    for (const auto& n : engine::LocalNotifications::All())
        EXPECT_EQ(n.status, engine::NotificationStatus::Cancelled);
}

TEST_F(PlatformManagersTest, NothingIsBookedWithTheSwitchOffOrWithoutADelay) {
    engine::Application::platform = engine::Platform::Phone;
    Sdk();
    auto& notes = *NotificationManger::instance();
    // A delay must be above zero; both zero and a negative one are ignored without a ledger entry.
    notes.Notification("t", "c", 0, 1);
    notes.Notification("t", "c", -5, 1);
    PlayerGD::w().CanNotifications = false;
    notes.Notification("t", "c", 100, 1);
    EXPECT_TRUE(engine::Prefs::GetString(NotificationManger::notifiDatakey, "").empty());
    EXPECT_TRUE(engine::LocalNotifications::All().empty());
}

TEST_F(PlatformManagersTest, ExpiredLedgerEntriesGoAtTheNextWakeAndDeliveredOnesLeaveTheTray) {
    engine::Application::platform = engine::Platform::Phone;
    Sdk();
    NotificationManger::instance()->Notification("soon", "c", 60, 1);
    NotificationManger::instance()->Notification("later", "c", 3600, 1);
    // 61 s is past the 60 s note but leaves the 3600 s one 3539 s to go.
    clock->Advance(engine::TimeSpan::FromSeconds(61));
    Step(1);  // the frame hook delivers "soon"; SDKManager takes it out of the tray
    auto all = engine::LocalNotifications::All();
    ASSERT_EQ(all.size(), 2u);
    // A note taken out of the tray stays in the list as cancelled, which is why the size is still
    // 2.
    EXPECT_EQ(all[0].status, engine::NotificationStatus::Cancelled);
    EXPECT_EQ(all[1].status, engine::NotificationStatus::Scheduled);

    // The ledger is pruned when the manager wakes, so the old one has to be gone at once for the
    // next instance() call to create a new one.
    engine::DestroyImmediate(&NotificationManger::instance()->gameObject());
    NotificationManger::instance();  // a new wake
    auto ledger = Ledger();
    ASSERT_EQ(ledger["data"].size(), 1u);
    EXPECT_EQ(ledger["data"][0]["time"], 3600);
}
