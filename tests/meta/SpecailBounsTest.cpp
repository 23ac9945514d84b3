/*
 * Tests the timed gem bonus button, whose state follows from the time passed since the last
 * collection, kept in LGSBT. Until more than four hours have passed it shows a countdown, after
 * that a collect button. A tap pays the gems, stamps the time, restarts the countdown and books a
 * reminder for the end of the wait. The tests set the stamp before creating the button, then move
 * the fake clock or tap.
 */
#include "meta/SpecailBouns.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "MetaFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Template.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/ui/Text.h"
#include "meta/TopBarCtrl.h"
#include "net/NotificationManger.h"

namespace {

class GemBonusTest : public metatest::MetaUiFixture {
protected:
    GemBonusTest() {
        // The platform is a static setting that outlives the test, so the destructor puts Desktop
        // back.
        engine::Application::platform = engine::Platform::Phone;
        engine::LocalNotifications::Reload();
    }
    ~GemBonusTest() override { engine::Application::platform = engine::Platform::Desktop; }

    SpecailBouns& Button() {
        engine::GameObject* button = engine::Instantiate("Prefabs/Common/SpecailBouns", uiRoot);
        return *button->GetComponent<SpecailBouns>();
    }
    // Moves the stamp back instead of the clock forward: with 3:59:30 passed, 30 seconds of the
    // four hours remain.
    void CollectedAgo(engine::TimeSpan ago) { PlayerGD::w().LGSBT = engine::DateTime::Now().Subtract(ago); }
    static std::string Countdown() {
        engine::GameObject* time = engine::GameObject::Find("Canvas/UIRoot/SpecailBouns/Time");
        // Find sees only active objects, so a null result here means the countdown is hidden.
        return time ? time->GetComponent<engine::Text>()->text : "(hidden)";
    }
    static bool Collectable() {
        return engine::GameObject::Find("Canvas/UIRoot/SpecailBouns/Collect") != nullptr;
    }
};

}  // namespace

TEST_F(GemBonusTest, TheBonusIsReadyOnlyOnceFourHoursHavePassed) {
    struct Case {
        engine::TimeSpan ago;
        std::string countdown;
        bool ready;
    };
    const Case cases[] = {
        {engine::TimeSpan(3, 59, 30), "00:00:30", false},
        {engine::TimeSpan(4, 0, 0), "00:00:00", false},  // exceeding, not reaching, makes it ready
        {engine::TimeSpan(4, 0, 1), "(hidden)", true},
        {engine::TimeSpan(0, 0, 0), "04:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        CollectedAgo(c.ago);
        SpecailBouns& button = Button();
        EXPECT_EQ(Countdown(), c.countdown);
        EXPECT_EQ(Collectable(), c.ready);
        EXPECT_EQ(button.m_IsUpdateTime, !c.ready);
        // The lookups go by path, so the old button must be gone at once, or the next case could
        // read its texts instead.
        engine::DestroyImmediate(&button.gameObject());
    }
}

TEST_F(GemBonusTest, TheCountdownTurnsIntoTheButtonAtTheFirstRefreshPastFourHours) {
    CollectedAgo(engine::TimeSpan(3, 59, 58));
    Button();
    Step(1);
    Advance(1.1);
    EXPECT_EQ(Countdown(), "00:00:01");
    Shoot("gem-bonus-countdown");
    // Starting 2 s short, the wait is exactly four hours at 2 s, which is not yet enough. 3.3 s in
    // total leaves room for one more refresh.
    Advance(2.2);
    EXPECT_TRUE(Collectable());
    Shoot("gem-bonus-ready");
    EXPECT_EQ(Countdown(), "(hidden)");
}

TEST_F(GemBonusTest, CollectingPaysTheGemsAtOnceAndBooksTheNextReminder) {
    CollectedAgo(engine::TimeSpan(5, 0, 0));
    TopBarCtrl& bar = *engine::Instantiate("Prefabs/Common/TopBar", uiRoot)->GetComponent<TopBarCtrl>();
    Button();
    Step(2);
    EXPECT_TRUE(engine::LocalNotifications::All().empty());  // nothing to remind of: it is ready
    ASSERT_TRUE(Tap("Canvas/UIRoot/SpecailBouns/Collect"));
    // 30 + 6, read straight after the tap, before the top bar has caught up.
    EXPECT_EQ(PlayerGD::r().DiamonCount, 36);
    EXPECT_LT((engine::DateTime::Now() - PlayerGD::r().LGSBT).TotalSeconds(), 0.1);  // stamped by the tap
    EXPECT_EQ(Countdown(), "04:00:00");
    EXPECT_FALSE(Collectable());
    Step(2);
    const auto booked = engine::LocalNotifications::All();
    ASSERT_EQ(booked.size(), 1u);
    // Both values are UTC ticks, so the difference is independent of the time zone. Four hours are
    // 14400 s; the tolerance covers the frames stepped since the tap.
    const double dueIn =
        engine::TimeSpan(booked[0].fireUtcTicks - engine::DateTime::UtcNow().Ticks()).TotalSeconds();
    EXPECT_NEAR(dueIn, 14400, 1);
    // The booking may use any one of the given pairs, but title and text must come from the same
    // pair.
    bool known = false;
    for (const auto& [title, text] : SpecailBouns::notifiStrings)
        known = known || (booked[0].title == title && booked[0].text == text);
    EXPECT_TRUE(known) << booked[0].title << " / " << booked[0].text;
    Advance(1.1);
    EXPECT_EQ(bar.zhuanShiText->text, "36");
}

namespace {

// A clock that moves on with every reading, as a real one does between two reads in one frame: whatever reads
// it twice for one action sees two instants.
class TickingClock : public engine::Clock {
public:
    explicit TickingClock(std::shared_ptr<engine::Clock> base) : base(std::move(base)) {}
    std::int64_t UtcNowTicks() const override {
        // fetch_add returns the count before the increase, so the first reading is unshifted, the
        // second is 300 ms late and the third 600 ms. The counter is mutable because the method is
        // const.
        return base->UtcNowTicks() + reads.fetch_add(1) * engine::TimeSpan::TicksPerMillisecond * 300;
    }
    engine::TimeSpan LocalOffset(std::int64_t utcTicks) const override { return base->LocalOffset(utcTicks); }

private:
    std::shared_ptr<engine::Clock> base;
    mutable std::atomic<std::int64_t> reads{0};
};

}  // namespace

TEST_F(GemBonusTest, ACollectionReadsTheClockOnceForItsCountdownAndItsReminder) {
    CollectedAgo(engine::TimeSpan(5, 0, 0));
    Button();
    Step(2);
    auto previous = engine::Clock::Current();
    engine::Clock::Set(std::make_shared<TickingClock>(previous));
    // The results are stored and asserted only after the old clock is back: a failing ASSERT
    // leaves the test at once and would keep the ticking clock installed for later tests.
    const bool tapped = QuickTap("Canvas/UIRoot/SpecailBouns/Collect");
    const std::string countdown = Countdown();
    Step(2);  // the booking reaches the ledger
    const std::string ledger = NotificationManger::instance()->notificationData();
    engine::Clock::Set(previous);
    ASSERT_TRUE(tapped);
    EXPECT_EQ(countdown, "04:00:00");
    // With these arguments a malformed ledger gives a discarded value instead of an exception;
    // contains() is then false and the assertion prints the text.
    const auto booked = nlohmann::json::parse(ledger, nullptr, false);
    ASSERT_TRUE(booked.contains("data") && booked["data"].size() == 1) << ledger;
    // Stamp and reminder must share one instant for exactly 14400. A missing "time" reads as 0 and
    // fails too.
    EXPECT_EQ(booked["data"][0].value("time", 0), 14400) << "whole hours ahead: " << ledger;
}

TEST_F(GemBonusTest, WithoutATopBarTheGemsAreStillPaid) {
    CollectedAgo(engine::TimeSpan(4, 0, 1));
    // Sets the size of the bonus, so 30 + 9 gems are expected instead of the 36 of the test above.
    PlayerGlobalData::SpecilBounsCount(9);
    Button();
    Step(1);
    ASSERT_TRUE(Tap("Canvas/UIRoot/SpecailBouns/Collect"));
    EXPECT_EQ(PlayerGD::r().DiamonCount, 39);
}

TEST_F(GemBonusTest, TheReminderTextsAreTheFourGiven) {
    // The texts are compared by position and letter for letter, so changing the order or the
    // wording in the table fails here.
    EXPECT_EQ(SpecailBouns::notifiStrings[0].first, "Your funnny bingo!");
    EXPECT_EQ(SpecailBouns::notifiStrings[0].second, "Hourly bonus is ready now!");
    EXPECT_EQ(SpecailBouns::notifiStrings[1].first, "Bonus,Bonus,Bonus!");
    EXPECT_EQ(SpecailBouns::notifiStrings[1].second, "Collect puzzles and earn more hourly bonus!");
    EXPECT_EQ(SpecailBouns::notifiStrings[2].first, "Free Gems!");
    EXPECT_EQ(SpecailBouns::notifiStrings[2].second, "Bingo is ready! Call out now!");
    EXPECT_EQ(SpecailBouns::notifiStrings[3].first, "Gift,Free Gift!");
    EXPECT_EQ(SpecailBouns::notifiStrings[3].second, "Quest Bingo Marrowby and Collect kinds gifts!");
}
