/*
 * Tests the quest list by writing quest states straight into the quest manager, opening the window
 * and reading its rows by index. A tap on a row's Receive button must pay the reward at once and
 * move the quest to WaitReSet, so that neither a second press nor an earlier payment through
 * another pop-up pays it twice. The coin checks count from 3000, so one "Warm Up" reward of 500
 * gives 3500. The last tests follow the reward icons to the top bar and switch between the two
 * quest groups.
 */
#include "lobby/QuestUICtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIType.h"
#include "lobby/LobbyComponents.h"
#include "meta/GameTaskMananger.h"
#include "meta/PopupFixture.h"
#include "meta/QuestFinishUICtrl.h"
#include "meta/TopBarCtrl.h"
#include "player/PlayerGD.h"

namespace {

// The rows are the direct children of this object, so a child index is a row number.
const std::string List = "QuestUI/Content/TaskBody/Viewport/TaskBodyList";

class QuestUICtrlTest : public PopupFixture {
protected:
    QuestUICtrlTest() {
        RegisterLobbyComponents();
        GameTaskMananger::instance()->OutInit();
    }
    // Tests write through the returned pointer to set up a quest. They do so before Open, so that
    // the rows are first drawn from the new state.
    static std::shared_ptr<QuestSaveItem> Quest(int id) {
        return GameTaskMananger::instance()->GetQuestSaveItemById(id);
    }
    void Open() {
        UIManager::instance()->OpenUI(UIType::QuestUI);
        Advance(0.4);
    }
    static engine::GameObject* Row(int index) { return Part(List)->GetChild(index); }
    // A part that the row lacks counts as not shown, and so does an active part under an inactive
    // parent, because the whole chain of parents is asked.
    static bool RowShows(int index, const char* part) {
        engine::Transform* t = Row(index)->transform().Find(part);
        return t && t->gameObject().activeInHierarchy();
    }
    // Needs a part that exists and carries a Text; unlike RowShows it does not test for a missing
    // one.
    static std::string RowText(int index, const char* part) {
        return Row(index)->transform().Find(part)->gameObject().GetComponent<engine::Text>()->text;
    }
    // Finds the part through its row index and taps its screen position, so no path from the root
    // has to tell one row from another.
    void TapRow(int index, const char* part) {
        const engine::Vector3 at = Row(index)->transform().Find(part)->position();
        TapPoint({at.x, at.y});
    }
};

}  // namespace

// Puts one quest in each state: quest 1 finished, quest 2 under way at 45, quest 3 waiting for its
// reset. Quest n is drawn in row n - 1.
TEST_F(QuestUICtrlTest, EachRowShowsItsQuestsState) {
    Quest(1)->state = QuestState::Finish, Quest(1)->count = 3;
    Quest(2)->count = 45;
    Quest(3)->state = QuestState::WaitReSet;
    Open();
    Shot("QuestUI");
    ASSERT_EQ(Part(List)->childCount(), 6);
    EXPECT_EQ(RowText(0, "Title"), "Warm Up");
    EXPECT_EQ(RowText(1, "Descript"), "Daub 60 tiles");
    EXPECT_EQ(RowText(0, "RewardCount"), "500");
    struct Case {
        int row;
        bool bar, receive, mark;
    };
    // Each state shows one of the three parts and hides the other two: a finished quest its
    // Receive button, a running one its progress bar, a waiting one its mark.
    for (const Case& c :
         {Case{0, false, true, false}, Case{1, true, false, false}, Case{2, false, false, true}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(RowShows(c.row, "ProgressSlider"), c.bar);
        EXPECT_EQ(RowShows(c.row, "Receive"), c.receive);
        EXPECT_EQ(RowShows(c.row, "WaitRestMark"), c.mark);
    }
    // 45 of the 60 tiles are daubed, and 45 / 60 = 0.75.
    EXPECT_FLOAT_EQ(
        Row(1)->transform().Find("ProgressSlider")->gameObject().GetComponent<engine::Slider>()->value(),
        0.75f);
    EXPECT_EQ(RowText(1, "ProgressSlider/ProgressText"), "45/60");
    EXPECT_TRUE(Shown("QuestUI/Content/Menus/On"));
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(QuestUICtrlTest, TakingARewardPaysItAtOnceAndOnlyOnce) {
    Quest(1)->state = QuestState::Finish;
    auto& probe = Probe();
    Open();
    // A double press that reaches the game in one frame.
    const engine::Vector3 at = Row(0)->transform().Find("Receive")->position();
    for (int press = 0; press < 2; ++press) {
        PressAt({at.x, at.y});
        ReleaseAt({at.x, at.y});
    }
    // Both presses are queued before this single frame, so the second is handled with no frame
    // between them. The first must already have changed the quest's state: 3000 + 500 = 3500,
    // where a second payment would give 4000.
    Step(1);
    EXPECT_EQ(Quest(1)->state, QuestState::WaitReSet);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3500);
    EXPECT_TRUE(RowShows(0, "WaitRestMark"));
    EXPECT_FALSE(RowShows(0, "Receive"));
    Step(3);
    // The whole list is compared, so a second entry fails the test as well as a wrong one.
    EXPECT_EQ(probe.received, (std::vector<std::pair<int, std::string>>{{1, "3000"}}));
}

TEST_F(QuestUICtrlTest, ARewardTakenFromTheFinishedQuestPopUpIsNotPaidAgainByTheList) {
    Quest(1)->state = QuestState::Finish;  // "Warm Up", 500 coins
    Open();
    ASSERT_TRUE(RowShows(0, "Receive"));
    const auto& configs = GameTaskMananger::instance()->TaskConfigs();
    // The configuration is looked up by id, so the test does not depend on the order of the list;
    // the check below guards the dereference.
    const auto warmUp =
        std::find_if(configs.begin(), configs.end(), [](const auto& c) { return c->id == 1; });
    ASSERT_NE(warmUp, configs.end());
    QuestFinishUICtrl::Show(**warmUp, {});
    Advance(0.6);
    ASSERT_TRUE(TapPart("QuestFinishUI/Content/CloseButton"));
    Advance(1);
    ASSERT_EQ(PlayerGD::r().CoinCount, 3500) << "paid by the pop-up";
    ASSERT_TRUE(RowShows(0, "Receive")) << "the list still offers it";
    // The row still shows the offer it was drawn with, so the tap has to go by the quest's current
    // state: the total stays at 3500 while the quest moves on to WaitReSet.
    TapRow(0, "Receive");
    EXPECT_EQ(PlayerGD::r().CoinCount, 3500);
    EXPECT_EQ(Quest(1)->state, QuestState::WaitReSet);
}

TEST_F(QuestUICtrlTest, ARewardTakenWithTheTopBarOpenFliesItsIconsThere) {
    // The bar's coin icon is where the reward icons should land, so the bar is created before the
    // reward is taken.
    auto& bar = *engine::Instantiate("Prefabs/Common/TopBar", uiRoot)->GetComponent<TopBarCtrl>();
    Quest(1)->state = QuestState::Finish;  // "Warm Up", 500 coins
    Open();
    const engine::Vector3 start = Row(0)->transform().Find("RewardIcon")->position();
    TapRow(0, "Receive");
    // The flight is watched in four stretches that follow one another: 0.4, 0.5, 1.2 and 0.1
    // seconds. The first position seen must lie within a tenth of the whole distance from the
    // row's icon, and the last within a tenth of it from the bar's.
    const Flight early = WatchFlight("RewardIcon", 0.4);
    ASSERT_TRUE(early.first);
    EXPECT_LT((*early.first - start).Magnitude(), 0.1f * (start - bar.coinIcon()->position()).Magnitude())
        << "they set off from the row's icon";
    Shot("QuestUI-claim-mid-flight");
    const Flight setOff = WatchFlight("RewardIcon", 0.5);
    // The largest number in the air may fall in either of the first two stretches, so the greater
    // one counts. A reward of 500 coins reaches the cap of 7.
    EXPECT_EQ(std::max(early.most, setOff.most), 7) << "one icon a coin, at most 7";
    const Flight landing = WatchFlight("RewardIcon", 1.2);
    ASSERT_TRUE(landing.last);
    const engine::Vector3 target = bar.coinIcon()->position();
    EXPECT_LT((*landing.last - target).Magnitude(), 0.1f * (start - target).Magnitude());
    // Once landed, the icons must be gone and not rest on the bar.
    EXPECT_EQ(WatchFlight("RewardIcon", 0.1).most, 0);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3500) << "paid once, at the tap";
}

TEST_F(QuestUICtrlTest, TheSwitchShowsTheOtherGroupInTheSameRows) {
    Open();
    ASSERT_TRUE(TapPart("QuestUI/Content/Menus"));
    EXPECT_TRUE(Shown("QuestUI/Content/Menus/Off"));
    EXPECT_FALSE(Shown("QuestUI/Content/Menus/On"));
    EXPECT_EQ(RowText(0, "Title"), "Regular");
    // The other group fills six rows too; index 5 is the last of them.
    EXPECT_EQ(RowText(5, "Title"), "Weekly Legend");
    ASSERT_TRUE(TapPart("QuestUI/Content/CloseButton"));
    Advance(0.6);
    EXPECT_FALSE(IsOpen(UIType::QuestUI));
}
