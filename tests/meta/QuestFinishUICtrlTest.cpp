/*
 * Feeds progress to the quest manager, lets the pop-up announce what was finished and checks the
 * payment, the messages and the flying icons. Finished quests wait in the manager's list; the
 * check takes them from there, shows them one after another and runs the callback when none is
 * left. The reward is written at the closing press, before the close animation and the icon
 * flights end. The balances start at 30 gems and 3000 coins, and the expected sums build on these.
 */
#include "meta/QuestFinishUICtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/UIType.h"
#include "engine/core/Template.h"
#include "meta/GameTaskMananger.h"
#include "meta/TopBarCtrl.h"
#include "meta/PopupFixture.h"
#include "player/PlayerGD.h"

namespace {

class QuestFinishUICtrlTest : public PopupFixture {
protected:
    // The manager is reached through a shared instance, so it is initialised here, before a test
    // body reports progress to it.
    QuestFinishUICtrlTest() { GameTaskMananger::instance()->OutInit(); }
    static GameTaskMananger& Quests() { return *GameTaskMananger::instance(); }
    // The id must belong to a quest with a saved record, since the result is dereferenced
    // directly.
    static QuestState StateOf(int id) { return Quests().GetQuestSaveItemById(id)->state; }
    std::string Title() { return TextOf("QuestFinishUI/Content/Title"); }
};

}  // namespace

TEST_F(QuestFinishUICtrlTest, FinishedQuestsAreAnnouncedInFinishingOrderEachPaidAtItsCloseThenTheCallback) {
    // Quest 5 is finished before quest 1, so the expected order differs from the order of the ids.
    Quests().UpdateByTaskType(QuestType::DoubleBingo, 1);   // 5 "Double Trouble", 3 gems
    Quests().UpdateByTaskType(QuestType::PlayAnyRound, 3);  // 1 "Warm Up", 500 coins
    int done = 0;
    auto& probe = Probe();
    QuestFinishUICtrl::CheckNewTaskFinish([&] { ++done; });
    // The list is emptied as soon as the announcing starts, not when the windows close.
    EXPECT_TRUE(Quests().GetNewFinish().empty());
    Advance(0.4);
    Shot("QuestFinishUI");
    EXPECT_EQ(Title(), "Double Trouble");
    EXPECT_EQ(TextOf("QuestFinishUI/Content/FinishTip"), "1 double bingos today!");
    EXPECT_EQ(TextOf("QuestFinishUI/Content/Reward/RewardCount"), "3");
    ASSERT_TRUE(TapPart("QuestFinishUI/Content/NoshareOk"));
    TapPart("QuestFinishUI/Content/CloseButton");  // a second closing press pays nothing
    EXPECT_EQ(PlayerGD::r().DiamonCount, 33) << "paid at once";
    EXPECT_EQ(StateOf(5), QuestState::WaitReSet);
    // Long enough for the first close to end and the next quest's announcement to appear.
    Advance(0.6);
    EXPECT_EQ(Title(), "Warm Up");
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(TapPart("QuestFinishUI/Content/CloseButton"));
    EXPECT_EQ(PlayerGD::r().CoinCount, 3500);
    Advance(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(IsOpen(UIType::QuestFinishUI));
    // One message for each payment, in the order paid, each with the balance before it: 30 gems,
    // then 3000 coins.
    EXPECT_EQ(probe.received, (std::vector<std::pair<int, std::string>>{{20, "30"}, {1, "3000"}}));
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(QuestFinishUICtrlTest, AKillRightAfterTheClaimLosesNothing) {
    Quests().UpdateByTaskType(QuestType::PlayAnyRound, 3);
    QuestFinishUICtrl::CheckNewTaskFinish({});
    Advance(0.4);
    ASSERT_TRUE(TapPart("QuestFinishUI/Content/NoshareOk"));
    Step(1);  // the records' save of the next frame
    Restart();
    // 3000 + 500. A lost claim would leave 3000, and a claim paid again after the restart would
    // give 4000.
    EXPECT_EQ(PlayerGD::r().CoinCount, 3500);
}

TEST_F(QuestFinishUICtrlTest, TheShareRewardReadsByGroupAndSharingChangesNothing) {
    for (auto [id, share] : {std::pair{104, "2,000"}, std::pair{4, "1,000"}}) {
        SCOPED_TRACE(id);
        GameTaskConfig config;
        for (const auto& row : Quests().TaskConfigs())
            if (row->id == id) config = *row;
        // Show is called directly with the table row, so the quest needs no progress or finish
        // first.
        QuestFinishUICtrl::Show(config, {});
        Advance(0.4);
        // Sharing is not offered, so the share buttons are hidden; their text is still filled.
        engine::Transform* label =
            Window(UIType::QuestFinishUI)->transform().Find("Content/ShareButtons/Share/ShareRewardCount");
        // The label is searched from the window's transform because GameObject::Find sees only
        // active objects and this one is hidden.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text, share);
        auto* popup = Window(UIType::QuestFinishUI)->GetComponent<QuestFinishUICtrl>();
        // A hidden button cannot be tapped, so its handler is called directly.
        popup->OnShareClick();
        EXPECT_TRUE(IsOpen(UIType::QuestFinishUI));
        EXPECT_EQ(PlayerGD::r().CoinCount, 3000);
        // Closing through the manager instead of a button pays nothing: the second pass still
        // expects 3000 coins.
        UIManager::instance()->Close(UIType::QuestFinishUI);
    }
}

TEST_F(QuestFinishUICtrlTest, NothingFinishedTellsTheCallbackAtOnce) {
    int done = 0;
    QuestFinishUICtrl::CheckNewTaskFinish([&] { ++done; });
    // No frame has run since the call, so the callback must have been called from within it.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(IsOpen(UIType::QuestFinishUI));
}

TEST_F(QuestFinishUICtrlTest, ClosingFliesTheRewardIconsToTheTopBar) {
    auto& bar = *engine::Instantiate("Prefabs/Common/TopBar", uiRoot)->GetComponent<TopBarCtrl>();
    struct Case {
        QuestType type;
        int count;
        int icons;
        engine::Transform* target;
    };
    // 5 "Double Trouble" pays 3 gems: 3 icons to the gem group; 1 "Warm Up" 500 coins: at most 7 to the coins.
    for (const Case& c : {Case{QuestType::DoubleBingo, 1, 3, bar.zhuanShiPos.Get()},
                          Case{QuestType::PlayAnyRound, 3, 7, bar.coinIcon()}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Quests().UpdateByTaskType(c.type, c.count);
        QuestFinishUICtrl::CheckNewTaskFinish({});
        Advance(0.4);
        // Taken before the tap, because the pop-up and its icon are gone while the flights are
        // still being watched.
        const engine::Vector3 start = Part("QuestFinishUI/Content/Reward/RewardIcon")->transform().position();
        ASSERT_TRUE(QuickTap(std::string(Root) + "QuestFinishUI/Content/NoshareOk"));
        const Flight early = WatchFlight("RewardIcon", 0.4);
        ASSERT_TRUE(early.first);
        EXPECT_LT((*early.first - start).Magnitude(), 0.1f * (start - c.target->position()).Magnitude()) << "they set off from the pop-up's icon";
        if (c.icons == 7) Shot("QuestFinishUI-claim-mid-flight");
        const Flight setOff = WatchFlight("RewardIcon", 0.55);
        // The icons set off one by one, so the peak may fall in either period. The larger count is
        // the one that must match: 3 for the gems, 7 for the 500 coins.
        EXPECT_EQ(std::max(early.most, setOff.most), c.icons)
            << "every icon sets off, though the pop-up has closed meanwhile";
        const Flight landing = WatchFlight("RewardIcon", 1.2);
        ASSERT_TRUE(landing.last);
        EXPECT_LT((*landing.last - c.target->position()).Magnitude(),
                  0.1f * (start - c.target->position()).Magnitude())
            << "they fly to the top bar";
        // Besides checking the landing, this ensures that no leftover copy is counted in the next
        // pass.
        EXPECT_EQ(WatchFlight("RewardIcon", 0.1).most, 0) << "every icon has landed and gone";
        EXPECT_FALSE(IsOpen(UIType::QuestFinishUI));
    }
}
