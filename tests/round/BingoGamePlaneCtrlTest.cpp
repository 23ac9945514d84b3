/*
 * Exercises a single bingo card without a room screen around it. The fixture plays the screen's
 * part through the card's callbacks: it decides whether a number was called, records right and
 * wrong daubs, and marks the cell, which is what later pattern counting relies on. Daubs arrive as
 * taps, as auto daubs by number, as delayed tool daubs or as the free centre, and the tests
 * compare the recorded lists with the card's bingo counts and messages. Taps need the round in
 * play and the card enabled, which the fixture sets up last.
 */
#include "round/BingoGamePlaneCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "RoundFixture.h"
#include "player/PlayerDataMannager.h"

namespace {

using roundtest::RoundProbe;

// The kind tells the sources of a daub apart: the tests expect 1 for a tap or an auto daub by
// number, 2 for a delayed tool daub and 3 for the free centre. The defaulted comparison lets whole
// vectors of daubs be compared in order.
struct Daub {
    int h, v, kind;
    bool operator==(const Daub&) const = default;
};

class CardTest : public roundtest::RoundUiFixture {
protected:
    // The card is made before the probe because the members are declared in that order. The grid
    // is fetched once the numbers have been filled in.
    CardTest() : card(MakeCard()), probe(Listen()) {
        WaitForNumbers(card);
        grid = card.Grid();
        // As a room screen does: a called number is right; a right daub marks the cell.
        card.onSelectNumber = [this](BingoGamePlaneCtrl*, BingoGirdNode* cell, std::int32_t) {
            return std::find(called.begin(), called.end(), cell->number) != called.end();
        };
        // The card leaves marking to this handler. Without the SetNodeSelectd call a right daub
        // would never complete a pattern.
        card.onSelectRightNode = [this](BingoGamePlaneCtrl*, BingoGirdNode* cell, std::int32_t kind) {
            right.push_back({cell->hori, cell->vert, kind});
            cell->SetNodeSelectd(true, false);
        };
        card.onSelectErrorNode = [this](BingoGamePlaneCtrl*, BingoGirdNode* cell, std::int32_t kind) {
            wrong.push_back({cell->hori, cell->vert, kind});
        };
        card.onBingoCountChange = [this](BingoGamePlaneCtrl*, const BingoGamePlaneCtrl::Cells& cells,
                                         std::int32_t n) { rises.emplace_back(cells, n); };
        PlayerDataMannager::gameState(GameState::PlayIng);
        card.PanelCanOpretion = true;
        // Delivers what the setup itself sent and then forgets it, so message counts in the tests
        // start from zero.
        Drain();
        probe.received.clear();
    }
    int Number(int h, int v) { return grid->GetNode(h, v)->number; }
    void Call(int h, int v) { called.push_back(Number(h, v)); }
    // Adds the number to the called list first, so a tap made this way can only be right or
    // refused. A wrong daub needs OnClickGrid without Call.
    void Tap(int h, int v) {
        Call(h, v);
        card.OnClickGrid(&card, h, v);
    }
    // Marks the cell behind the card's back: no callback runs and no bingo is counted. Patterns
    // filled this way are picked up at the next real daub.
    void Mark(int h, int v) { grid->GetNode(h, v)->SetNodeSelectd(false, false); }

    BingoGamePlaneCtrl& card;
    RoundProbe& probe;
    BingoTimeGird* grid = nullptr;
    std::vector<std::int32_t> called;
    std::vector<Daub> right, wrong;
    std::vector<std::pair<BingoGamePlaneCtrl::Cells, std::int32_t>> rises;
};

}  // namespace

TEST_F(CardTest, ItFillsItsGridWithPlainColumnNumbers) {
    const auto& numbers = card.PanelNumber();
    ASSERT_EQ(numbers.size(), 25u);
    EXPECT_EQ(std::set<std::int32_t>(numbers.begin(), numbers.end()).size(), 25u);
    for (int i = 0; i < 25; ++i) {
        // Cells are stored column by column, five to a column, and column c holds 15c+1 to 15c+15.
        // Index 7 is in column 1, so its number lies in 16 to 30. The centre (2, 2) is index 2*5+2
        // = 12.
        EXPECT_EQ((numbers[static_cast<std::size_t>(i)] - 1) / 15, i / 5);
        EXPECT_EQ(grid->allNewGirdNodes()[static_cast<std::size_t>(i)]->number,
                  numbers[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(card.GetNumber(2, 2), numbers[12]);
    EXPECT_EQ(card.PanelDontUseNumbers(), numbers);
    EXPECT_EQ(card.GetNumber(9, 9), -1);
}

TEST_F(CardTest, TapsDaubCalledNumbersOnlyWhileTheRoundIsPlayed) {
    PlayerDataMannager::gameState(GameState::Stop);
    Tap(0, 0);
    PlayerDataMannager::gameState(GameState::PlayIng);
    card.PanelCanOpretion = false;
    Tap(0, 0);
    card.PanelCanOpretion = true;
    // The first two taps were refused by the round state and by the card's own switch; here both
    // allow daubs and the lock alone refuses the tap.
    grid->GetNode(1, 1)->SetIsLock(true);
    Tap(1, 1);
    EXPECT_TRUE(right.empty());
    EXPECT_TRUE(wrong.empty());

    Tap(0, 0);
    card.OnClickGrid(&card, 4, 3);  // not called
    EXPECT_EQ(right, (std::vector<Daub>{{0, 0, 1}}));
    EXPECT_EQ(wrong, (std::vector<Daub>{{4, 3, 1}}));
    const auto& open = card.PanelDontUseNumbers();
    EXPECT_EQ(std::count(open.begin(), open.end(), Number(0, 0)), 0);
    // Just the right daub leaves the open numbers; the wrong one at (4, 3) keeps its number there,
    // so 24 of 25 remain.
    EXPECT_EQ(open.size(), 24u);
}

TEST_F(CardTest, APlayersTapOnACellDaubsIt) {
    Call(3, 2);
    TapPoint(CellPoint(card, 3, 2));
    EXPECT_EQ(right, (std::vector<Daub>{{3, 2, 1}}));
}

TEST_F(CardTest, ADaubCompletingTwoPatternsCountsBothInOneReport) {
    // Fills column 0 and row 0 except for their shared corner, so eight daubs complete nothing and
    // the ninth completes both.
    for (int i = 1; i < 5; ++i) {
        Tap(0, i);
        Tap(i, 0);
    }
    EXPECT_TRUE(rises.empty());
    Tap(0, 0);  // column 0 and row 0 at once
    EXPECT_EQ(card.GetBingoCount(BingoType::ShapeBingo), 2);
    EXPECT_EQ(card.BingoCount, 2);
    ASSERT_EQ(rises.size(), 1u);
    EXPECT_EQ(rises[0].second, 2);
    EXPECT_EQ(rises[0].first.size(), 10u) << "both patterns' cells, the shared corner twice";
    Tap(3, 3);  // completes nothing
    EXPECT_EQ(rises.size(), 1u);
    Drain();
    // Two bingos from one daub still send a single message.
    EXPECT_EQ(probe.Count(ProjectMessage::HavePlayerGetBingo), 1);
}

TEST_F(CardTest, TheInstantBingoItemCountsAsAToolBingo) {
    grid->GetNode(2, 3)->SetNodeItemType(BingoNodeType::Bingo, false);
    Tap(2, 3);
    EXPECT_EQ(card.GetBingoCount(BingoType::ToolsBingo), 1);
    EXPECT_EQ(card.BingoCount, 1);
    ASSERT_EQ(rises.size(), 1u);
    EXPECT_EQ(rises[0].first, (BingoGamePlaneCtrl::Cells{grid->GetNode(2, 3)}));
}

TEST_F(CardTest, TheRocketAddsABingoAtOnceAndReportsItsEndFiveSecondsLater) {
    // The count rises at once, but the rise callback does not run; the rise stays pending until a
    // daub that counts reports it. The one frame plus 4.8 s stays just under five seconds, and the
    // further 0.3 s passes it.
    card.UseHuoJian(false);
    EXPECT_EQ(card.BingoCount, 1);
    EXPECT_EQ(card.GetBingoCount(BingoType::SpecilBingo), 1);
    Step(1);
    EXPECT_TRUE(rises.empty());
    Advance(4.8f);
    Drain();
    EXPECT_EQ(probe.Count(ProjectMessage::OnUseRocketAniFinish), 0);
    Advance(0.3f);
    Drain();
    EXPECT_EQ(probe.Count(ProjectMessage::OnUseRocketAniFinish), 1);
    EXPECT_EQ(probe.Count(ProjectMessage::HavePlayerGetBingo), 0);
    Tap(4, 4);  // the next daub that counts reports the rise
    ASSERT_EQ(rises.size(), 1u);
    EXPECT_EQ(rises[0].second, 1);
    card.PanelCanOpretion = false;
    card.UseHuoJian(false);
    EXPECT_EQ(card.BingoCount, 1) << "a card that takes no daubs takes no rocket";
}

TEST_F(CardTest, TheFreeCentreIsDaubedWithItsOwnKindAndCountsNothing) {
    card.PanalId = 3;
    card.OprationCenter();
    EXPECT_EQ(right, (std::vector<Daub>{{2, 2, 3}}));
    EXPECT_EQ(std::count(card.PanelDontUseNumbers().begin(), card.PanelDontUseNumbers().end(), Number(2, 2)),
              0);
    EXPECT_TRUE(rises.empty());
    EXPECT_EQ(card.BingoCount, 0);
}

TEST_F(CardTest, AutoDaubTakesEveryUndaubedCellOfTheNumberButNotALockedOne) {
    // With nothing called, onSelectNumber would refuse each number, so the recorded daub shows
    // that the auto daub does not ask it.
    called.clear();
    card.AutoSelectBallByNumber(Number(1, 4));
    grid->GetNode(3, 0)->SetIsLock(true);
    card.AutoSelectBallByNumber(Number(3, 0));
    card.AutoSelectBallByNumber(Number(1, 4));  // already daubed
    EXPECT_EQ(right, (std::vector<Daub>{{1, 4, 1}}));
}

TEST_F(CardTest, AToolDaubLocksItsCellAndDaubsItAfterTheDelay) {
    // Row 0 left free: each of its cells would complete its column, and there are more than 4.
    for (int h = 0; h < 5; ++h)
        for (int v = 1; v < 5; ++v) Mark(h, v);
    // Passing no cell lets the card choose one itself. The lock reserves the chosen cell during
    // the delay, so that neither a tap nor an auto daub takes it first.
    card.AutoDeleaySelect(1.0f, nullptr, false);
    BingoGamePlaneCtrl::Cells locked =
        card.GetNodesByConditions({[](BingoGirdNode* c) { return c->isLocked; }});
    ASSERT_EQ(locked.size(), 1u);
    EXPECT_EQ(locked[0]->vert, 0);
    Tap(locked[0]->hori, 0);  // a tap waits for the tool
    EXPECT_TRUE(right.empty());
    Advance(1.1f);
    EXPECT_EQ(right, (std::vector<Daub>{{locked[0]->hori, 0, 2}}));
    EXPECT_FALSE(locked[0]->isLocked);
    EXPECT_GE(card.GetBingoCount(BingoType::ShapeBingo), 5) << "the four full rows and the cell's column";
}

TEST_F(CardTest, ToolsNeedAFreeCell) {
    BingoGirdNode* cell = grid->GetNode(1, 1);
    // An auto daub tool leaves no item on the cell and does not daub it immediately, unlike the
    // Bingo tool, which is placed as an item on a free cell.
    EXPECT_TRUE(card.UseTools(BingoNodeType::AutoSelect1, cell, false));
    EXPECT_EQ(cell->itemType, BingoNodeType::None);
    EXPECT_EQ(cell->itemState, ItemState::UnSelected);
    EXPECT_TRUE(card.UseTools(BingoNodeType::Bingo, nullptr, false));
    EXPECT_EQ(card.GetNodesByType(BingoNodeType::Bingo).size(), 1u);
    for (const auto& c : grid->allNewGirdNodes()) c->SetNodeSelectd(false, false);
    EXPECT_FALSE(card.UseTools(BingoNodeType::Bingo, nullptr, false));
    card.AutoDeleaySelect(1.0f, nullptr, false);  // nothing free: nothing happens
    Advance(1.5f);
    EXPECT_TRUE(right.empty());
}

TEST_F(CardTest, RoundStartItemsAreCoinsAndExperienceOffTheCentre) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Wipes the items of the previous seed; otherwise they would add up and break the limit of
        // two.
        for (const auto& c : grid->allNewGirdNodes()) c->itemType = BingoNodeType::None;
        ClientServerLib::RandomHelper::Seed(seed);
        card.CreateSmallTools();
        const auto coins = card.GetNodesByType(BingoNodeType::Coin).size();
        const auto xp = card.GetNodesByType(BingoNodeType::Xp).size();
        EXPECT_TRUE(coins == 1 || coins == 2);
        EXPECT_TRUE(xp == 1 || xp == 2);
        EXPECT_EQ(grid->GetNode(2, 2)->itemType, BingoNodeType::None);
    }
}
