/*
 * Creates the top bar prefab in a test UI and checks its counters, floating change texts, flying
 * icons, buttons and head picture. A number can change by two routes: a change message carries the
 * old value while the record already holds the new one, or a crediting method of the bar writes
 * the record itself and queues no message. In both cases the text counts up or down over time, and
 * the change floats once the count has ended. A bar has to exist and have run one frame before a
 * message is sent, and a queued message has to be delivered before time is advanced, because the
 * count starts on delivery.
 */
#include "meta/TopBarCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MetaFixture.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/MessageManger.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ProjectMessage.h"
#include "meta/IChargeWindow.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"

namespace {

// Kept outside the fixture so that the capture-free lambda installed in IChargeWindow::show can
// write to it. It outlives a single test, so the fixture's constructor empties it.
std::vector<int> chargeTabs;

class TopBarTest : public metatest::MetaUiFixture {
protected:
    TopBarTest() { chargeTabs.clear(); }
    // The hook is static and would otherwise carry over into the next test; the test without a
    // charge window depends on finding it null.
    ~TopBarTest() override { IChargeWindow::show = nullptr; }

    // Every call instantiates another bar, which the instance test uses to have two alive. Records
    // that the bar should show from the start must be set before this call; the reference is good
    // until the bar's object is destroyed.
    TopBarCtrl& Bar() {
        engine::GameObject* bar = engine::Instantiate("Prefabs/Common/TopBar", uiRoot);
        EXPECT_NE(bar, nullptr);
        Step(1);  // its Start registers the message handlers
        return *bar->GetComponent<TopBarCtrl>();
    }
    // The path is relative to the bar, so "Coin/Count" is looked up as
    // "Canvas/UIRoot/TopBar/Coin/Count". A missing object and a missing Text both give "(none)",
    // which makes a comparison fail with a readable value instead of dereferencing null.
    std::string Shown(const char* path) {
        engine::GameObject* o = engine::GameObject::Find(std::string("Canvas/UIRoot/TopBar/") + path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(none)";
    }
    // The floating "+n" clones under the bar (the hidden templates are not counted).
    std::vector<std::string> Floating(TopBarCtrl& bar) {
        // Texts are collected in child order, so the expected lists check the order of the clones
        // as well as their wording.
        std::vector<std::string> texts;
        for (int i = 0; i < bar.transform().childCount(); ++i) {
            engine::GameObject& child = bar.transform().GetChild(i)->gameObject();
            if (child.name == "AddText" && child.activeSelf())
                texts.push_back(child.GetComponent<engine::Text>()->text);
        }
        return texts;
    }
    // Delivers one queued message per step until the queue is empty.
    void Deliver() {
        while (MessageManger::QueuedCount() > 0) Step(1);
    }
};

}  // namespace

TEST_F(TopBarTest, ShowsTheRecordsGroupedAndThePowerStockPlain) {
    PlayerGD::w().CoinCount = 1234567;
    PlayerGD::w().DiamonCount = 30;
    PlayerGlobalData::PlayerCurrentLevel(3);
    PlayerGlobalData::PlayerXpNumber(250);
    // ChangeToolsCount takes a difference, not a total: adding 1200 minus the present count leaves
    // exactly 1200 of this type. A number above 999 is needed here, since below that grouped and
    // plain text look the same.
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::Coin,
                                         1200 - PlayerDataMannager::GetToolsCount(BingoNodeType::Coin), true);
    const int stock = PlayerDataMannager::GetAllToolsCount();
    TopBarCtrl& bar = Bar();
    EXPECT_EQ(Shown("Coin/Count"), "1,234,567");
    EXPECT_EQ(Shown("Diamond/Count"), "30");
    EXPECT_EQ(Shown("PlayerLevel/PlayerLevel"), "VIP.3");
    EXPECT_EQ(Shown("Power/Count"), std::to_string(stock));  // not grouped
    // 250 points fill a quarter of the bar, so level 3 spans 1000 points.
    EXPECT_FLOAT_EQ(bar.levelSlider->value(), 0.25f);
    EXPECT_EQ(TopBarCtrl::instance(), &bar);
}

TEST_F(TopBarTest, ChangeMessagesCountFromTheOldValueAndFloatTheChange) {
    TopBarCtrl& bar = Bar();
    PlayerGD::w().CoinCount = 3500;
    // The payload is the value before the change, as a 64-bit integer. With 1000 sent and 3500 in
    // the record, the text runs from 1,000 to 3,500 and the float reads 3500 - 1000 = "+2,500".
    MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, std::int64_t{1000});
    Deliver();
    Advance(0.5);
    // Removes the group separator before parsing, for example "2,250" becomes "2250". Index 1 is
    // right because the values expected at this moment have four digits.
    const int halfway = std::stoi(std::string(Shown("Coin/Count")).erase(1, 1));
    // The bounds are wide around the midpoint of 2250, so the check proves that the text is moving
    // without depending on the exact frame.
    EXPECT_GT(halfway, 1500);
    EXPECT_LT(halfway, 3000);
    // Brings the total to 1.1 s, just past the one-second count; the float appears only after the
    // count has ended.
    Advance(0.6);
    EXPECT_EQ(Shown("Coin/Count"), "3,500");
    EXPECT_EQ(Floating(bar), (std::vector<std::string>{"+2,500"}));
    Advance(2.1);
    EXPECT_TRUE(Floating(bar).empty());  // each "+n" is gone after its 2 s

    PlayerGD::w().CoinCount = 2000;  // a spend of 1,500
    MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, std::int64_t{3500});
    Deliver();
    Advance(1.1);
    // 2000 - 3500 gives -1500. A loss is written without a group separator, unlike the "+2,500"
    // above.
    EXPECT_EQ(Floating(bar), (std::vector<std::string>{"-1500"}));
}

TEST_F(TopBarTest, APowerUpPurchaseCountsTheStockAndEndsGrouped) {
    TopBarCtrl& bar = Bar();
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::Coin, 1200, true);
    // The stock has already been raised, so the old total is worked out by taking the 1200 off
    // again. The message needs that old total to start the count from.
    const int before = PlayerDataMannager::GetAllToolsCount() - 1200;
    // The power message carries a 32-bit integer, whereas the coin message carries a 64-bit one;
    // the payload type has to match the message.
    MessageManger::SendMessage(ProjectMessage::PlayerPowerDataChange, std::int32_t{before});
    Deliver();
    Advance(1.1);
    // After a count the power text is grouped like the coins, although the same text is plain when
    // the bar first appears.
    EXPECT_EQ(Shown("Power/Count"), PlayerGlobalData::GetMonoyString(PlayerDataMannager::GetAllToolsCount()));
    EXPECT_EQ(Floating(bar), (std::vector<std::string>{"+1,200"}));
}

// The test player starts with 3000 coins and 30 diamonds, hence 3700 and 35. The records are
// checked before any time passes, which shows that the credit does not wait for the animation.
TEST_F(TopBarTest, CreditingWritesTheRecordAtOnceAndFloatsTheAmountAfterTheCount) {
    TopBarCtrl& bar = Bar();
    bar.LerpAddCoin(700, 1);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3700);
    bar.LerpAddZhuanShi(5, 1);
    EXPECT_EQ(PlayerGD::r().DiamonCount, 35);
    // A change message starts a count of its own, so a queued one here would animate the same
    // amount again.
    EXPECT_EQ(MessageManger::QueuedCount(), 0u);  // no change message
    Advance(0.5);
    // Halfway through the one-second count nothing floats yet; the amounts appear when the numbers
    // have arrived.
    EXPECT_TRUE(Floating(bar).empty());
    Advance(0.6);
    EXPECT_EQ(Shown("Coin/Count"), "3,700");
    EXPECT_EQ(Shown("Diamond/Count"), "35");
    EXPECT_EQ(Floating(bar), (std::vector<std::string>{"+700", "+5"}));
    Advance(2.1);
    // A credit of zero still runs its count and floats, and its text is "0" without a plus sign.
    bar.LerpAddCoin(0, 0.5f);
    Advance(0.6);
    EXPECT_EQ(Floating(bar), (std::vector<std::string>{"0"}));
}

TEST_F(TopBarTest, ASecondCountOnTheSameTextRetargetsItAndOnlyItsChangeFloats) {
    TopBarCtrl& bar = Bar();
    bar.LerpAddCoin(100, 1);
    Advance(0.5);
    // At 1.1 s after the first call the text must already rest on 3000 + 100 + 200 = 3300. Had the
    // second count its own start time, it would run until 1.5 s and the text would still be
    // moving.
    bar.LerpAddCoin(200, 1);  // keeps the first count's start time: ends 1 s after the first began
    Advance(0.6);
    EXPECT_EQ(Shown("Coin/Count"), "3,300");
    // The first count was taken over before it ended, so its "+100" does not appear, although its
    // coins are in the record.
    EXPECT_EQ(Floating(bar), (std::vector<std::string>{"+200"}));
}

TEST_F(TopBarTest, FlyingIconsCreditAtOnceAndLandOneByOne) {
    TopBarCtrl& bar = Bar();
    const engine::Vector3 start = uiRoot->transform().position();
    // Looks at direct children by name, so an icon that has landed must have left the bar or lost
    // its name for the count to fall back to zero.
    auto iconsUnder = [](engine::GameObject& parent) {
        int n = 0;
        for (int i = 0; i < parent.transform().childCount(); ++i)
            if (parent.transform().GetChild(i)->gameObject().name == "Icon") ++n;
        return n;
    };
    int landed = 0;
    // The amount, 50, is independent of the three icons: the record gets it once, at the call,
    // while the callback runs once for each landing icon.
    bar.FlyObjAddCoin(
        50, start, 0.5f, 0.2f, 3, [&] { ++landed; }, nullptr);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3050);
    Advance(0.25);
    EXPECT_EQ(iconsUnder(bar.gameObject()), 1);
    Advance(0.45);
    EXPECT_EQ(iconsUnder(bar.gameObject()), 2);  // the first has landed, the third not yet left
    EXPECT_EQ(landed, 1);
    Advance(1);
    EXPECT_EQ(landed, 3);  // after every icon
    EXPECT_EQ(iconsUnder(bar.gameObject()), 0);

    bar.FlyObjAddCoin(10, start, 0.5f, 0.2f, 0, {}, nullptr);  // no icon, still credited
    EXPECT_EQ(PlayerGD::r().CoinCount, 3060);
    Step(2);
    EXPECT_EQ(iconsUnder(bar.gameObject()), 0);
    bar.FlyObjAddCoin(10, start, 0.5f, 0, 5, {}, nullptr);  // no interval: one icon, at once
    EXPECT_EQ(iconsUnder(bar.gameObject()), 1);
    Advance(0.6);
    EXPECT_EQ(iconsUnder(bar.gameObject()), 0);

    int once = 0;
    // This form moves icons without crediting an amount. Four icons at 0.1 s intervals with a
    // flight of 0.5 s need at most 0.9 s, so 1.2 s covers them all, and the callback has run once
    // rather than four times.
    bar.ShowCotiuneFlayObj(
        &bar.coinIcon()->gameObject(), start, bar.coinIcon()->position(), {0.3f, 0.3f, 0.3f}, 0.5f, 0.1f, 4,
        [&] { ++once; }, nullptr);
    Advance(1.2);
    EXPECT_EQ(once, 1);  // the end-scale form calls back when the last icon arrives
}

TEST_F(TopBarTest, ExperienceBeyondTheLevelFillsTheBarAndKeepsTheLevel) {
    TopBarCtrl& bar = Bar();
    bar.LerpAddXp(100, 1);  // 100 of 200 at level 1
    EXPECT_EQ(PlayerGlobalData::PlayerXpNumber(), 100);
    Advance(0.5);
    // Halfway from 0 to 0.5 the slider is near 0.25; the tolerance absorbs the frame on which the
    // check falls.
    EXPECT_NEAR(bar.levelSlider->value(), 0.25f, 0.03f);
    Advance(0.6);
    EXPECT_FLOAT_EQ(bar.levelSlider->value(), 0.5f);
    // The record becomes 400 although level 1 needs 200. The slider stops at 1.0 instead of
    // showing 2.0, the surplus stays in the record and the level is not raised.
    bar.LerpAddXp(300, 0.5f);
    Advance(0.6);
    EXPECT_EQ(PlayerGlobalData::PlayerXpNumber(), 400);
    EXPECT_FLOAT_EQ(bar.levelSlider->value(), 1.0f);
    EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 1);
    EXPECT_EQ(Shown("PlayerLevel/PlayerLevel"), "VIP.1");
}

TEST_F(TopBarTest, TheModeShowsSettingsInTheLobbyAndHomeElsewhere) {
    TopBarCtrl& bar = Bar();
    // Called without an argument, this leaves the bar in its lobby look, with settings visible and
    // home hidden. The two buttons swap places with the mode, so each check of one is paired with
    // a check of the other.
    bar.InitTopBarToType();
    EXPECT_TRUE(bar.m_SetButton->activeSelf());
    EXPECT_FALSE(bar.m_HomeButton->activeSelf());
    bar.topBarType(TopBarType::BingoTime);
    EXPECT_FALSE(bar.m_SetButton->activeSelf());
    EXPECT_TRUE(bar.m_HomeButton->activeSelf());
    Shoot("topbar-bet");
    int home = 0;
    bar.onClickBackHome.AddListener([&] { ++home; });
    Step(1);
    ASSERT_TRUE(Tap("Canvas/UIRoot/TopBar/Home"));
    EXPECT_EQ(home, 1);
}

TEST_F(TopBarTest, TheCountersOpenTheChargeWindowOnTheirTabs) {
    Bar();
    IChargeWindow::show = [](int tab) { chargeTabs.push_back(tab); };
    // Both the counter and the "Add" button inside it are tapped. Seven taps must give exactly
    // seven entries, so a tap on "Add" must not also reach the counter around it. The buy button
    // shares tab 1 with the diamonds.
    for (const char* path : {"Coin/Add", "Coin", "Diamond/Add", "Diamond", "Power/Add", "Power", "Buybutton"})
        ASSERT_TRUE(Tap(std::string("Canvas/UIRoot/TopBar/") + path)) << path;
    EXPECT_EQ(chargeTabs, (std::vector<int>{0, 0, 1, 1, 2, 2, 1}));
}

// Tap returning true means that the button was there and took the tap. With the hook null, the
// charge button ends in a warning, and the bar must still exist after all three taps.
TEST_F(TopBarTest, WindowsThatAreNotThereYetLogAndOpenNothing) {
    Bar();
    ASSERT_TRUE(Tap("Canvas/UIRoot/TopBar/Coin/Add"));  // no charge window installed
    ASSERT_TRUE(Tap("Canvas/UIRoot/TopBar/Set"));
    ASSERT_TRUE(Tap("Canvas/UIRoot/TopBar/PlayerHeadPic/HeadPic"));
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "charge window")) << console.Text();
    EXPECT_NE(engine::GameObject::Find("Canvas/UIRoot/TopBar"), nullptr);
}

TEST_F(TopBarTest, APictureChosenInThePickerOpenedFromTheBarBecomesTheHeadPictureAndIsAnnounced) {
    // As the app wires it: the player's own picture is the stored code.
    ProjectCommonFunction::ownHeadPicCode = [] { return PlayerData::r().HeadPic; };
    // A failed ASSERT leaves the test early, so the static hook is cleared by a destructor rather
    // than by a last statement that might not run.
    struct Unwire {
        ~Unwire() { ProjectCommonFunction::ownHeadPicCode = nullptr; }
    } unwire;
    TopBarCtrl& bar = Bar();
    std::vector<std::shared_ptr<const engine::Sprite>> told;
    bar.onChangeHeadPic = [&told](std::shared_ptr<const engine::Sprite> sprite) { told.push_back(sprite); };
    ASSERT_TRUE(Tap("Canvas/UIRoot/TopBar/PlayerHeadPic/HeadPic"));
    Advance(0.5);  // the picker's list shows 0.4 s after it starts
    engine::GameObject* list =
        engine::GameObject::Find("Canvas/UIRoot/PlayerHeadPicUICtrl/Content/HeadPicList/Viewport/Content");
    ASSERT_NE(list, nullptr) << "the bar's head picture opens the picker";
    // The third entry is used below, so a shorter list has to end the test here.
    ASSERT_GE(list->childCount(), 3);
    const engine::Vector3 third = list->GetChild(2)->transform().position();
    TapPoint({third.x, third.y});
    Advance(1);
    // ASSERT rather than EXPECT, because told[0] is read next. A size of exactly one also catches
    // a choice announced twice.
    ASSERT_EQ(told.size(), 1u) << "the bar tells its listener of the choice";
    ASSERT_NE(told[0], nullptr);
    auto* image = bar._headPic->gameObject().GetComponent<engine::Image>();
    // The picker also announces the change (message 2), on which the bar loads the stored picture afresh.
    ASSERT_NE(image->sprite, nullptr);
    // Compares names, not pointers: after the message the bar may hold another sprite object for
    // the same picture. The stored global below is compared by pointer, since it must be the very
    // sprite handed to the listener.
    EXPECT_EQ(image->sprite->name(), told[0]->name()) << "the bar shows the chosen picture";
    // The third entry, index 2, is stored as the two-character text "03", not as a number.
    EXPECT_EQ(PlayerData::r().HeadPic, "03");
    EXPECT_EQ(PlayerGlobalData::headPicSprite, told[0]);
}

TEST_F(TopBarTest, TheLatestLiveBarIsTheInstance) {
    TopBarCtrl& first = Bar();
    TopBarCtrl& second = Bar();
    EXPECT_EQ(TopBarCtrl::instance(), &second);
    // Destroys at once instead of at the end of a frame, so instance() can be checked on the next
    // line.
    engine::DestroyImmediate(&second.gameObject());
    EXPECT_EQ(TopBarCtrl::instance(), &first);
    // Shows that the bar which becomes the instance again still handles messages: it counts from
    // 3000 to 9000 after the newer bar has gone.
    PlayerGD::w().CoinCount = 9000;
    MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, std::int64_t{3000});
    Deliver();
    Advance(1.1);
    EXPECT_EQ(Shown("Coin/Count"), "9,000");
    engine::DestroyImmediate(&first.gameObject());
    EXPECT_EQ(TopBarCtrl::instance(), nullptr);
}

// Only writes a screenshot for a person to look at; it checks nothing of the look itself.
TEST_F(TopBarTest, LooksRightInTheLobby) {
    PlayerGD::w().CoinCount = 128450;
    PlayerGD::w().DiamonCount = 1260;
    PlayerGlobalData::PlayerCurrentLevel(12);
    PlayerGlobalData::PlayerXpNumber(900);
    TopBarCtrl& bar = Bar();
    // Dating is the mode used for the lobby picture; the BingoTime look gets its own picture in
    // the mode test.
    bar.topBarType(TopBarType::Dating);
    Step(2);
    EXPECT_TRUE(Shoot("topbar-lobby"));
}

TEST_F(TopBarTest, TheRisingPlusNStaysOnTheScreenBelowItsCounter) {
    TopBarCtrl& bar = Bar();
    // Short counts of 0.1 s make the floats start early, so their rise falls within the frames
    // watched below.
    bar.LerpAddCoin(100, 0.1f);
    bar.LerpAddZhuanShi(2, 0.1f);
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::Coin, 3, true);
    // An old value of 0 makes the whole power stock count as the change, which gives the power
    // counter a float too.
    MessageManger::SendMessage(ProjectMessage::PlayerPowerDataChange, std::int32_t{0});
    Deliver();
    // The diamond counter's rectangle serves as the limit for the floats of all three counters.
    std::optional<engine::Rect> counter =
        engine::UiSystem::ScreenRectOf(*engine::GameObject::Find("Canvas/UIRoot/TopBar/Diamond"));
    ASSERT_TRUE(counter);
    int seen = 0;
    float highest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step(1);
        for (int i = 0; i < bar.transform().childCount(); ++i) {
            engine::GameObject& child = bar.transform().GetChild(i)->gameObject();
            if (child.name != "AddText" || !child.activeSelf()) continue;
            std::optional<engine::Rect> at = engine::UiSystem::ScreenRectOf(child);
            ASSERT_TRUE(at);
            ++seen;
            // Y grows upward here, so yMax is a text's top edge, and the largest one over all
            // frames is the highest point reached.
            highest = std::max(highest, at->yMax());
        }
    }
    // Without this the test would pass when no float ever appeared, because highest would still be
    // 0.
    EXPECT_GT(seen, 0);
    // Its top at the highest point: on the screen (720 px), and under its counter's number, which it would
    // hide otherwise (a few pixels over the counter's rim are fine).
    EXPECT_LE(highest, counter->yMin() + 8) << "the counter spans " << counter->yMin() << ".." << counter->yMax();
}
