/*
 * Plays the animated demos of the rule pop-up, one for each themed room, and checks that they
 * follow the rooms' rules. A test opens the pop-up on a level, takes the demo's panel and either
 * daubs cells itself with the demo's clip stopped or lets the clip play the sequence. A daub
 * changes the panel's state at once, while what is shown follows over time, so the tests advance
 * the clock between a daub and the check of its effect. Tests that go through several levels close
 * the pop-up after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RoomsFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "rooms/BingoRulerUICtrl.h"
#include "rooms/RulerAijiDiamonListCtrl.h"
#include "rooms/RulerBingoGridNode.h"
#include "rooms/RulerClassGiftpanleCtrl.h"
#include "rooms/RulerGirdCtrl.h"
#include "rooms/RulerGoldMinerPlaneCtrl.h"
#include "rooms/RulerPiratePlaneCtrl.h"
#include "rooms/RulerThreePigPlaneCtrl.h"
#include "rooms/VideoBingoPirateSpecilCtrl.h"

namespace {

// The themed demos in the rule pop-up, each opened on its level. The content's own clip is stopped where a
// test daubs the cells itself, so the sequence cannot interleave.
class ThemedDemoTest : public RoomsUiFixture {
protected:
    // The level is set on the window through the open callback, and two frames pass before the
    // demo is looked for. The result is null when the window, its demo or the expected panel type
    // is missing, so callers assert it before use.
    template <class Panel>
    Panel* OpenDemo(int level, bool stopClip = true) {
        UIManager::instance()->OpenUI(UIType::BingoRuluerUI, {}, [level](engine::GameObject* window) {
            window->GetComponent<BingoRulerUICtrl>()->Level = level;
        });
        Step(2);
        auto* window = UIManager::instance()->FindWindow(UIType::BingoRuluerUI);
        auto* ruler = window ? window->GetComponent<BingoRulerUICtrl>() : nullptr;
        if (!ruler || !ruler->demo()) return nullptr;
        // Pass false for stopClip to have the demo play its own sequence.
        if (stopClip) ruler->demo()->GetComponent<engine::Animation>()->Stop();
        return ruler->demo()->GetComponent<Panel>();
    }
    // Numbers run from 1 to 25, bottom to top within a column and column by column from the left:
    // 6 to 10 are the second column, 10 is its top cell and 13 is the centre of the card.
    template <class Panel>
    static RulerBingoGridNode* Cell(Panel* panel, int number) {
        return panel->GetNodeByNumber(number);
    }
};

TEST_F(ThemedDemoTest, PirateShipsFireOnCannonCellsAndEveryThirdDaubAcrossResets) {
    auto* panel = OpenDemo<RulerPiratePlaneCtrl>(2);
    ASSERT_TRUE(panel);
    auto* ships = panel->spcilCtrl.Get();
    ASSERT_TRUE(ships);
    // The left ship is the player's and the right one the enemy, so a cannon lowers the second
    // number and an enemy shot the first.
    auto hp = [ships] {
        return std::pair{VideoBingoPirateSpecilCtrl::GetShipHp(ships->LeftShip()),
                         VideoBingoPirateSpecilCtrl::GetShipHp(ships->RightShip())};
    };
    EXPECT_EQ(hp(), (std::pair{9, 9}));
    struct Daub {
        int cell;
        std::pair<int, int> after;  // player's ship, enemy
    };
    // Entry "2": cannons on 1, 19 and 21; the enemy fires on the 3rd and 6th daub, the centre being the 1st.
    const Daub firstPass[] = {{13, {9, 9}}, {1, {9, 8}},  {7, {8, 8}},  {19, {8, 7}},
                              {25, {8, 7}}, {21, {7, 6}}, {17, {7, 6}}, {9, {7, 6}}};
    // Cell 7 is the third daub and no cannon, so only the player's ship is hit: {8, 8}. Cell 21 is
    // the sixth daub and a cannon, so both lose a point: {7, 6}.
    for (const auto& daub : firstPass) {
        SCOPED_TRACE(daub.cell);
        panel->OnNodeSelect(Cell(panel, daub.cell));
        // The hit points drop with the daub itself; only the shots and the bars need time.
        EXPECT_EQ(hp(), daub.after);
    }
    EXPECT_TRUE(Cell(panel, 1)->ViewChild("Bound")->activeSelf());
    EXPECT_FALSE(Cell(panel, 7)->ViewChild("Bound")->activeSelf());
    EXPECT_TRUE(Cell(panel, 7)->ViewChild("Water")->activeSelf());
    Advance(2.0);  // the shots land and the hit-point bars show what is left
    // With 7 points left, the bar's child 6 is its last lit one and child 7 is off.
    EXPECT_EQ(ships->ShipIc(ships->LeftShip())->hPSlider->GetChild(6)->gameObject().activeSelf(), true);
    EXPECT_EQ(ships->ShipIc(ships->LeftShip())->hPSlider->GetChild(7)->gameObject().activeSelf(), false);

    panel->ResetNodes();
    // The ships are whole again, but the daub count is not part of the reset. That is why the next
    // daub, the ninth, brings an enemy shot.
    EXPECT_EQ(hp(), (std::pair{9, 9}));
    EXPECT_FALSE(Cell(panel, 1)->ViewChild("Bound")->activeSelf());
    EXPECT_EQ(panel->callNumberCount, 8) << "the count goes on across resets";
    panel->SelectCenter();  // the 9th daub: the enemy fires at once
    EXPECT_EQ(hp(), (std::pair{8, 9}));
}

TEST_F(ThemedDemoTest, GoldCoinsArriveOneByOneAndTheCounterCountsThem) {
    auto* panel = OpenDemo<RulerGoldMinerPlaneCtrl>(4);
    ASSERT_TRUE(panel);
    RulerBingoGridNode* gold = Cell(panel, 11);
    // The type of a gold cell is its number of coins, so this cell must raise the counter three
    // times.
    ASSERT_EQ(gold->specilType, 3);
    panel->OnNodeSelect(gold);
    // An emptied gold cell has a mark of its own and does not show the usual one.
    EXPECT_TRUE(gold->ViewChild("NoGold")->activeSelf());
    EXPECT_FALSE(gold->seleced->activeSelf());
    std::vector<std::pair<double, std::string>> shown;
    const double start = engine::Time::time;
    std::string last = panel->cointext->text;
    // The text is sampled after each frame and noted with its time when it changes, so two coins
    // landing together would show up as a missing step.
    while (engine::Time::time - start < 2.0) {
        Step(1);
        if (panel->cointext->text != last) {
            last = panel->cointext->text;
            shown.emplace_back(engine::Time::time - start, last);
        }
    }
    ASSERT_EQ(shown.size(), 3u);
    // The first coin lands after 0.8 s and each further one 0.3 s later.
    const double expected[] = {0.8, 1.1, 1.4};
    const char* texts[] = {"1/30", "2/30", "3/30"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(shown[i].first, expected[i], 0.07) << i;
        EXPECT_EQ(shown[i].second, texts[i]);
    }
    panel->ResetNodes();
    EXPECT_EQ(panel->cointext->text, "0/30");
    EXPECT_FALSE(gold->ViewChild("NoGold")->activeSelf());
}

TEST_F(ThemedDemoTest, TheThirdWoodBuildsTheWoodenHouseTwoSecondsLater) {
    auto* panel = OpenDemo<RulerThreePigPlaneCtrl>(6);
    ASSERT_TRUE(panel);
    auto* house = panel->House(RulerThreePigPlaneCtrl::HouseType::Wood);
    ASSERT_TRUE(house);
    auto built = [house] { return house->transform().Find("Icon")->gameObject().activeSelf(); };
    // Cells 3, 8 and 18 hold the wood. Two of them are daubed first, and the wait is longer than a
    // house takes to build, so a house begun too early would be seen.
    for (int cell : {3, 8}) panel->OnNodeSelect(Cell(panel, cell));
    Advance(2.5);
    EXPECT_FALSE(built()) << "two materials build nothing";
    EXPECT_TRUE(Cell(panel, 3)->ViewChild("MaterialBack")->activeSelf());
    panel->OnNodeSelect(Cell(panel, 18));
    // 1.9 s and then 0.2 s more put the end of the two-second build between the two checks.
    Advance(1.9);
    EXPECT_FALSE(built());
    Advance(0.2);
    EXPECT_TRUE(built());
    EXPECT_FALSE(house->transform().Find("Land")->gameObject().activeSelf());
    // The materials are counted by kind, so another house must not rise with this one.
    EXPECT_FALSE(panel->House(RulerThreePigPlaneCtrl::HouseType::Grass)
                     ->transform()
                     .Find("Icon")
                     ->gameObject()
                     .activeSelf());
    panel->ResetNodes();
    EXPECT_FALSE(built());
    EXPECT_TRUE(panel->collectMaterials.empty());
    EXPECT_FALSE(Cell(panel, 3)->ViewChild("MaterialBack")->activeSelf());
}

TEST_F(ThemedDemoTest, TheRelicFillsItsSlotsInAShuffledOrderAndTakesNoDiamondPastTheLast) {
    auto* panel = OpenDemo<RulerBingoPanelCtrl>(8);
    ASSERT_TRUE(panel);
    auto* relic = panel->GetComponentInChildren<RulerAijiDiamonListCtrl>();
    ASSERT_TRUE(relic);
    // The order is shuffled and cannot be expected as such. A sorted copy shows that it names each
    // of the five slots once, which the relic needs to fill up.
    std::vector<int> order = relic->diamonListIndex;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    // Six diamond cells in one pass: the sixth has no slot to fly to.
    int added = 0;
    // The cells go straight to the relic here, without a daub. Five calls succeed, and the sixth
    // is refused and must not raise the count.
    for (int cell : {1, 2, 3, 4, 5, 6}) added += relic->AddDiamon(Cell(panel, cell)) ? 1 : 0;
    EXPECT_EQ(added, 5);
    EXPECT_EQ(relic->nowDiamonCount, 5);
    // Long enough for the diamonds to arrive, since a slot lights up only then.
    Advance(1.1);
    for (const auto& slot : relic->alldiamons) EXPECT_TRUE(slot->activeSelf());
    // A daubed diamond cell shows its gem; the panel's reset hides it and leaves the relic full.
    RulerBingoGridNode* gem = Cell(panel, 5);
    panel->OnNodeSelect(gem);
    EXPECT_TRUE(gem->ViewChild("diamon")->activeSelf());
    panel->ResetNodes();
    EXPECT_FALSE(gem->ViewChild("diamon")->activeSelf());
    for (const auto& slot : relic->alldiamons) EXPECT_TRUE(slot->activeSelf());
    // Emptying the relic is a step apart from the panel's reset, so a finished relic can stay in
    // view while the cells start over.
    relic->ResetAllDiamon();
    for (const auto& slot : relic->alldiamons) EXPECT_FALSE(slot->activeSelf());
}

// The collecting demos as they play: each pass reaches the goal its rule text names before its bingo shows,
// and the next pass starts from nothing.
TEST_F(ThemedDemoTest, EachPassOfACollectingDemoReachesItsGoalBeforeItsBingo) {
    struct Case {
        int level;
        // Reads how far the collection has come as text, so a counter label and a number of lit
        // slots can be compared in the same way.
        std::function<std::string(RulerBingoPanelCtrl&)> progress;
        std::string goal, empty;
    };
    // The cast to the gold panel holds because that function is used only with level 4, whose demo
    // is that panel.
    const Case cases[] = {
        {4, [](RulerBingoPanelCtrl& p) { return static_cast<RulerGoldMinerPlaneCtrl&>(p).cointext->text; },
         "30/30", "0/30"},
        {8,
         [](RulerBingoPanelCtrl& p) {
             auto* relic = p.GetComponentInChildren<RulerAijiDiamonListCtrl>();
             return std::to_string(std::count_if(relic->alldiamons.begin(), relic->alldiamons.end(),
                                                 [](const auto& slot) { return slot->activeSelf(); }));
         },
         "5", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto* panel = OpenDemo<RulerBingoPanelCtrl>(c.level, false);
        ASSERT_TRUE(panel);
        engine::Transform* effect = panel->transform().Find("BingoEffect");
        ASSERT_TRUE(effect);
        engine::GameObject* bingo = &effect->gameObject();
        // The second pass shows that nothing collected in the first is carried over.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            double waited = 0;
            // The wait is bounded, so a demo that never reaches its bingo fails instead of
            // hanging. The time is not set back between the two loops: 14 s for the bingo to show
            // and 28 s for the whole pass.
            while (!bingo->activeSelf() && waited < 14) {
                Advance(0.1);
                waited += 0.1;
            }
            ASSERT_TRUE(bingo->activeSelf());
            // Checked while the bingo is still showing, as the collection is emptied once it has
            // gone.
            EXPECT_EQ(c.progress(*panel), c.goal);
            while (bingo->activeSelf() && waited < 28) {
                Advance(0.1);
                waited += 0.1;
            }
            Advance(0.2);
            EXPECT_EQ(c.progress(*panel), c.empty);
        }
        UIManager::instance()->Close(UIType::BingoRuluerUI);
        Step(1);
    }
}

TEST_F(ThemedDemoTest, AGiftWaitsOnTheTopRowUntilTheNextDaubThenFallsAsFarAsTheDaubsReach) {
    auto* panel = OpenDemo<RulerClassGiftpanleCtrl>(16);
    ASSERT_TRUE(panel);
    auto daub = [&](int cell) { panel->OnNodeSelect(Cell(panel, cell)); };
    // The column is opened below its top cell first. The gift that then appears on 10 could fall
    // the whole way, which shows that it waits for the next daub all the same.
    for (int cell : {6, 7, 8, 9}) daub(cell);  // the I column below its top cell
    daub(10);
    EXPECT_EQ(Cell(panel, 10)->specilType, 1);
    EXPECT_TRUE(Cell(panel, 10)->ViewChild("gift"));
    EXPECT_FALSE(Cell(panel, 10)->ViewChild("TopLine")->activeSelf());
    daub(1);  // anywhere: the gift falls to the bottom row
    EXPECT_EQ(Cell(panel, 10)->specilType, 0);
    EXPECT_EQ(Cell(panel, 6)->specilType, 1);
    EXPECT_TRUE(Cell(panel, 6)->ViewChild("gift"));
    // Cell 1 is daubed already, so 2 to 5 complete the first column, and 5, its top cell, receives
    // the second gift.
    for (int cell : {2, 3, 4, 5}) daub(cell);
    daub(15);  // the gift of the B column falls; a new one waits on the N column
    // The gifts on the bottom row come in column order, not in the order they landed: 6 was
    // reached first but is listed second.
    auto bottom = panel->CheckGetBingo();
    ASSERT_EQ(bottom.size(), 2u);
    EXPECT_EQ(bottom[0], Cell(panel, 1));
    EXPECT_EQ(bottom[1], Cell(panel, 6));
    Advance(0.6);

    auto* effect = panel->_giftOpenEffect.Get();
    // The checks follow the effect's course: after 0.9 s the cells' gifts are gone and the big one
    // shows, by 1.9 s the rewards are out, and by 4.0 s the effect is hidden.
    panel->ShowBIngoEffect();
    EXPECT_TRUE(effect->activeSelf());
    Advance(0.9);
    EXPECT_FALSE(Cell(panel, 1)->ViewChild("gift"));
    EXPECT_TRUE(effect->transform().Find("Gift")->gameObject().activeSelf());
    EXPECT_FALSE(effect->transform().Find("Rewards")->gameObject().activeSelf());
    Advance(1.0);
    EXPECT_TRUE(effect->transform().Find("Rewards")->gameObject().activeSelf());
    Advance(2.1);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_TRUE(Cell(panel, 15)->ViewChild("gift")) << "a third gift stays where it lies";
}

// The gift line marks the row gifts drop into, as on the room's cards: when the demo starts and after a pass,
// whose reset covers listed cells of every row.
TEST_F(ThemedDemoTest, OnlyTheTopRowCarriesTheGiftLine) {
    auto* panel = OpenDemo<RulerClassGiftpanleCtrl>(16);
    ASSERT_TRUE(panel);
    // Collects the row of each cell that shows its line. Rows count from 0 at the bottom, so 4 is
    // the top row.
    auto linesShown = [&] {
        std::vector<int> rows;
        for (const auto& cell : panel->gird->allNodes)
            if (cell->ViewChild("TopLine")->activeSelf()) rows.push_back(cell->vert);
        return rows;
    };
    // The parentheses matter: this is five times the value 4, while braces would make a list of 5
    // and 4.
    EXPECT_EQ(linesShown(), std::vector<int>(5, 4)) << "one line per column, each on the top row";
    // Daubs the demo's own listed cells, so the reset that follows covers the same cells as it
    // does after a played pass.
    for (int cell : panel->selectNodeIndexs) panel->OnNodeSelect(Cell(panel, cell));
    EXPECT_LT(linesShown().size(), 5u) << "the gifts dropped in hid their lines";
    panel->ResetNodes();
    EXPECT_EQ(linesShown(), std::vector<int>(5, 4));
}

// Every line a demo shows fits its box at the demo's size, so no rule loses its last words.
TEST_F(ThemedDemoTest, EveryDemoTextFitsItsBox) {
    for (int level : {1, 2, 4, 6, 8, 16}) {
        SCOPED_TRACE(level);
        auto* panel = OpenDemo<RulerBingoPanelCtrl>(level);
        ASSERT_TRUE(panel);
        for (engine::Text* text : panel->gameObject().GetComponentsInChildren<engine::Text>(true)) {
            // An empty label has no words to lose, so it is passed over.
            if (text->text.empty()) continue;
            const engine::Rect box = text->gameObject().GetComponent<engine::RectTransform>()->rect();
            EXPECT_LE(text->preferredHeight(), box.height) << text->gameObject().name << ": " << text->text;
        }
        UIManager::instance()->Close(UIType::BingoRuluerUI);
        Step(1);
    }
}

TEST_F(ThemedDemoTest, ScreenshotsOfTheThemedDemos) {
    for (int level : {2, 4, 6, 8, 16}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(OpenDemo<RulerBingoPanelCtrl>(level, false));
        // The clip is running here, so the wait decides which moment is pictured; level 16 is
        // taken later than the others.
        Advance(level == 16 ? 11.0 : 6.0);
        EXPECT_TRUE(Screenshot(ScreenshotPath("rule-demo-" + std::to_string(level))));
        UIManager::instance()->Close(UIType::BingoRuluerUI);
        Step(1);
    }
}

}  // namespace
