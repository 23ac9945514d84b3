/*
 * Opens the rules pop-up and follows its looping demo, in which a hand daubs cells on a sample
 * card, then checks how the pop-up closes and how it works with the tutorial and the bet screen.
 * Open sets the level and the auto-open flag from the window's open callback, and the static
 * helpers look the window up again at each call, so they notice when it has closed. The demo is
 * driven by time, so the checks depend on how many seconds have been advanced since opening.
 */
#include "rooms/BingoRulerUICtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RoomsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "engine/ui/Text.h"
#include "meta/TouristGuideManager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "rooms/RulerBingoDataManager.h"
#include "rooms/RulerBingoGridNode.h"
#include "rooms/RulerBingoPanelCtrl.h"
#include "rooms/RulerGirdCtrl.h"
#include "round/BingYaZhuaCtrl.h"

namespace {

// Marks the hosted tutorial step as done before each test, so its overlay does not open over the
// pop-up. The tutorial test sets the state back to -1.
class BingoRulerTest : public RoomsUiFixture {
protected:
    // The tutorial step this pop-up hosts covers it; the tests that are not about it have it done already.
    BingoRulerTest() { TouristGuideManager::SetTouristGuideState(BingoRulerUICtrl::GuideStep, 1); }

    // Returns null if the window is not there after the call. Level 1 has demo content, and
    // isAutoOpen selects the pop-up that closes by itself.
    BingoRulerUICtrl* Open(int level = 1, bool isAutoOpen = false) {
        UIManager::instance()->OpenUI(UIType::BingoRuluerUI, {}, [=](engine::GameObject* window) {
            auto* ruler = window->GetComponent<BingoRulerUICtrl>();
            ruler->Level = level;
            ruler->isAutoOpen = isAutoOpen;
        });
        return Window() ? Window()->GetComponent<BingoRulerUICtrl>() : nullptr;
    }
    static engine::GameObject* Window() { return UIManager::instance()->FindWindow(UIType::BingoRuluerUI); }
    // Null when the pop-up is closed and also when its level has no demo, so callers check it
    // first.
    static RulerBingoPanelCtrl* Panel() {
        auto* window = Window();
        return window ? window->GetComponentInChildren<RulerBingoPanelCtrl>() : nullptr;
    }
    // Needs the pop-up to be open. One child of Hands is the template, so two children mean one
    // visible hand.
    static int HandCount() {
        auto* hands = Window()->transform().Find("content/Hands");
        return hands ? hands->childCount() - 1 : 0;  // the template stays
    }
    // Runs frames for seconds, noting each cell number in the order it gets daubed.
    void RunRecordingDaubs(double seconds, std::vector<int>& order) {
        double until = engine::Time::time + seconds;
        while (engine::Time::time < until) {
            Step(1);
            // Looked up again every frame, because the panel may not be built yet or the window
            // may close during the run.
            auto* panel = Panel();
            if (!panel || !panel->gird) continue;
            const auto& nodes = panel->gird->allNodes;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                // Cells are numbered from 1 here, as in selectNodeIndex, so the centre at index 12
                // is noted as 13.
                int number = static_cast<int>(i) + 1;
                bool daubed = nodes[i] && nodes[i]->selectState == 1;
                // Each number is noted once, in the frame where it is first seen daubed. The
                // caller's list is extended, not cleared, so consecutive runs build one sequence.
                // Cells daubed in the same frame are noted by index.
                bool noted = std::find(order.begin(), order.end(), number) != order.end();
                if (daubed && !noted) order.push_back(number);
            }
        }
    }
};

TEST_F(BingoRulerTest, TheDemoDaubsTheCentreThenTheListedCellsThroughTheHand) {
    ASSERT_TRUE(Open());
    Step(2);
    auto* panel = Panel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->gird->allNodes.size(), 25u);
    auto entry = RulerBingoDataManager::GetRulerData(1);
    ASSERT_TRUE(entry);
    EXPECT_EQ(panel->selectNodeIndexs, entry->selectNodeIndex);

    // Column c holds 15c+1..15c+15, five item icons sit off the centre.
    int items = 0;
    for (std::size_t i = 0; i < 25; ++i) {
        auto* node = panel->gird->allNodes[i].Get();
        // Cells are stored column by column. Index 7 is column 1, row 2, and its number must lie
        // between 16 and 30.
        int column = static_cast<int>(i) / 5;
        EXPECT_GE(node->numberValue, 15 * column + 1);
        EXPECT_LE(node->numberValue, 15 * column + 15);
        EXPECT_EQ(node->hori, column);
        EXPECT_EQ(node->vert, static_cast<int>(i) % 5);
        if (node->nodeType != BingoNodeType::None) ++items;
    }
    EXPECT_EQ(items, 5);
    EXPECT_EQ(panel->gird->allNodes[12]->nodeType, BingoNodeType::None);

    std::vector<int> order;
    // After 2.6 s only the centre is daubed and the hand is busy with the first listed cell. Four
    // more seconds are enough for the rest of the list.
    RunRecordingDaubs(2.6, order);
    EXPECT_EQ(order, std::vector<int>{13});
    EXPECT_EQ(HandCount(), 1) << "the first listed cell is being tapped";
    RunRecordingDaubs(4.0, order);
    // The centre comes first although it is not part of the level's list, so it is put in front by
    // hand.
    std::vector<int> expected{13};
    expected.insert(expected.end(), entry->selectNodeIndex.begin(), entry->selectNodeIndex.end());
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(panel->isStartDoSelectNodes);
    EXPECT_EQ(HandCount(), 0);
}

TEST_F(BingoRulerTest, TheContentsClipShowsTheBingoAndResetsTheCardForTheNextPass) {
    ASSERT_TRUE(Open());
    // By now the daubing is over and the bingo effect is showing; two seconds later the clip has
    // cleared the card, centre included.
    Advance(7.5);
    auto* panel = Panel();
    auto* effect = panel->transform().Find("BingoEffect");
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->gameObject().activeSelf());
    Advance(2.0);  // past the reset
    EXPECT_FALSE(effect->gameObject().activeSelf());
    for (const auto& node : panel->gird->allNodes) EXPECT_EQ(node->selectState, 0);
    // A new list, since the helper would skip 13 if it had already been noted in an earlier pass.
    std::vector<int> order;
    RunRecordingDaubs(1.0, order);
    EXPECT_EQ(order, std::vector<int>{13}) << "the clip loops and starts over";
}

TEST_F(BingoRulerTest, AnAutomaticPopupClosesAfterSixSeconds) {
    ASSERT_TRUE(Open(1, true));
    // Checks at 5.8 s and 6.6 s, on either side of the six seconds.
    Advance(5.8);
    EXPECT_TRUE(Window());
    Advance(0.8);
    EXPECT_FALSE(Window());
}

TEST_F(BingoRulerTest, TheButtonClosesAtOnceAndCancelsTheAutomaticClose) {
    auto* first = Open(1, true);
    ASSERT_TRUE(first);
    Advance(0.5);  // the opening animation has settled
    ASSERT_TRUE(Tap("Canvas/UIRoot/BingoRuler/content/StartGame"));
    // The tap only starts the closing: the window is still there right afterwards and gone 0.6 s
    // later.
    EXPECT_TRUE(Window());
    Advance(0.6);
    EXPECT_FALSE(Window());
    // A second pop-up, opened by the player, is not closed by the first one's timer.
    ASSERT_TRUE(Open(1, false));
    // The first pop-up opened about 1.1 s before this one (0.5 + 0.6), so its six-second mark
    // falls about 4.9 s into this wait. A timer left running would close the second pop-up here.
    Advance(6.0);
    EXPECT_TRUE(Window());
}

TEST_F(BingoRulerTest, ALevelWithoutDemoContentShowsNoDemoAndStillCloses) {
    // No demo exists for level 99. The pop-up still opens, demo() stays null, and closing must not
    // depend on it.
    auto* ruler = Open(99, false);
    ASSERT_TRUE(ruler);
    Step(2);
    EXPECT_FALSE(ruler->demo());
    ruler->CloseUI();
    Advance(0.6);
    EXPECT_FALSE(Window());
}

TEST_F(BingoRulerTest, HostsItsTutorialStepAndHandsTheNextStepToTheBetScreen) {
    // Undoes the fixture's setting, so the step counts as not done and its overlay is due.
    TouristGuideManager::SetTouristGuideState(BingoRulerUICtrl::GuideStep, -1);
    auto* ruler = Open();
    ASSERT_TRUE(ruler);
    const GameAsset step5 = TouristGuideManager::StepAsset(BingoRulerUICtrl::GuideStep);
    // The overlay opens half a second after the pop-up, between the looks at 0.4 s and 0.6 s.
    Advance(0.4);
    EXPECT_FALSE(UIManager::instance()->FindWindow(step5));
    Advance(0.2);
    EXPECT_TRUE(UIManager::instance()->FindWindow(step5));
    EXPECT_TRUE(Screenshot(ScreenshotPath("rule-popup-tutorial-step")));
    // Whatever step number the end carries: the pop-up closes and step 2 is asked for 0.5 s later.
    ruler->EndGuide(-1);
    const GameAsset step2 = TouristGuideManager::StepAsset(BingoRulerUICtrl::NextGuideStep);
    Advance(0.4);
    EXPECT_FALSE(UIManager::instance()->FindWindow(step2));
    Advance(0.2);
    EXPECT_FALSE(Window());
    EXPECT_TRUE(UIManager::instance()->FindWindow(step2)) << "the bet screen's step opens";
}

// The player taps the bet screen's tip button in each room: a themed room shows its own demo, a room without
// one the classic demo.
TEST_F(BingoRulerTest, TheBetScreensTipShowsTheRoomsOwnDemo) {
    struct Case {
        int room;
        int level;
        const char* title;
    };
    // Rooms 1 and 3 both expect level 1: the first is the classic room itself, the third has no
    // demo of its own and falls back to the classic one. The other rooms use their own number as
    // the level.
    const Case cases[] = {{1, 1, "Classic bingo"},    {2, 2, "Pirate battle"},    {3, 1, "Classic bingo"},
                          {4, 4, "Gold rush"},        {6, 6, "Build the houses"}, {8, 8, "Fill the relic"},
                          {16, 16, "Catch the gifts"}};
    PlayerDataMannager::playerIntoLevelTimes(5);  // not a first visit: the pop-up waits for the tap
    TouristGuideManager::SetTouristGuideState(2, TouristGuideCode::FinishTorist);  // no overlay over the tip
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        // Set before the bet screen opens, so the screen is built for this room.
        PlayerGlobalData::gameNowPlayLevel = c.room;
        UIManager::instance()->OpenUI(UIType::BingoTimeYaZhu);
        Step(1);
        Advance(1.0);  // the controls are built and the opening has settled
        // With no pop-up at this point, the one found after the tap must have come from the tap.
        ASSERT_FALSE(Window());
        ASSERT_TRUE(Tap("Canvas/UIRoot/BingoYaZhuUI/YaZhuTip/DaJiang/Tip"));
        Step(2);
        ASSERT_TRUE(Window());
        auto* ruler = Window()->GetComponent<BingoRulerUICtrl>();
        EXPECT_EQ(ruler->Level, c.level);
        ASSERT_TRUE(ruler->demo());
        auto* panel = ruler->demo()->GetComponent<RulerBingoPanelCtrl>();
        ASSERT_TRUE(panel);
        // The level is checked on the pop-up and again on the demo panel, and the title then
        // confirms that the right demo was built.
        EXPECT_EQ(panel->level, c.level);
        auto* title = ruler->demo()->transform().Find("Rule/Title");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->gameObject().GetComponent<engine::Text>()->text, c.title);
        Advance(4.4);
        EXPECT_TRUE(Shoot("rule-popup-room-" + std::to_string(c.room)));
        // Both windows are closed and given a second to go, so that the next room starts with
        // neither on screen.
        ruler->CloseUI();
        UIManager::instance()->Close(UIType::BingoTimeYaZhu);
        Advance(1.0);
        ASSERT_FALSE(Window());
    }
}

TEST_F(BingoRulerTest, ScreenshotMidDemo) {
    ASSERT_TRUE(Open());
    // At 4.4 s the centre is daubed and the hand is still working through the list, so the picture
    // shows a partly daubed card.
    Advance(4.4);
    EXPECT_TRUE(Screenshot(ScreenshotPath("rule-popup-mid-demo")));
}

}  // namespace
