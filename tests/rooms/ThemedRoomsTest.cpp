// The themed rooms played on the fake clock: each room of the room table gets its own screen, cards and
// pieces from the one game-screen window, and plays its own rules to the summary.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "VdioRoundFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIType.h"
#include "player/PlayerGD.h"
#include "rooms/BingoDiamonGameMainUICtrl.h"
#include "rooms/BingoDiamonPlaneCtrl.h"
#include "rooms/BingoGiftGameMainUICtrl.h"
#include "rooms/BingoGiftGamePlaneCtrl.h"
#include "rooms/ClassVideoBingoPlaneCtrl.h"
#include "rooms/VideBingoTreePigPlaneCtrl.h"
#include "rooms/VideoBingoGoldMinerGameUICtrl.h"
#include "rooms/VideoBingoGoldMinerPlaneCtrl.h"
#include "rooms/VideoBingoPirateMainUICtrl.h"
#include "rooms/VideoBingoPiratePlaneCtrl.h"
#include "rooms/VideoBingoThreePigMainCtrl.h"

namespace {

// The numbers are the room's entries in the room table, as OpenRound takes them.
constexpr int PirateRoom = 2, GoldRoom = 4, PigsRoom = 6, DiamondsRoom = 8, GiftRoom = 16;

class ThemedRoomsTest : public VdioRoundFixture {
protected:
    // Null when the card is missing or belongs to another room's class, so callers assert it
    // before use.
    template <class T>
    static T* RoomCard(int index) {
        return dynamic_cast<T*>(Card(index));
    }
    // Whether the number is among the balls of this round, called or still to come. The list holds
    // 27 or 29 balls, so a number of a card can be missing from it and then never gets called.
    static bool OnBallList(int number) {
        const auto& balls = Screen()->callNumbers;
        return std::find(balls.begin(), balls.end(), number) != balls.end();
    }
    // Daubs a card's cell as a tool does, then lets the counts and their messages settle.
    void ToolDaub(BingoGamePlaneCtrl* card, BingoGirdNode* cell) {
        // A missing or already daubed cell is passed over, which lets callers hand in cells
        // without looking at them first. The number need not have been called, so the tests can
        // daub cells in an order of their own.
        if (cell && cell->itemState == ItemState::UnSelected)
            card->AutoSelectNode(BingoGamePlaneCtrl::ToolDaub, cell, false);
        Step(2);
    }
    static bool SummaryShown() {
        return UIManager::instance()->FindWindow(UIType::BingoTimeSumary);
    }
    // Opens a room's round with the cards planned as given (1 to win, 0 to lose) before they make their
    // numbers, and plays it to its first ball.
    void OpenRoom(int room, std::vector<int> targets) {
        // One card is opened for each target, in the same order.
        OpenRound(static_cast<int>(targets.size()), room);
        ASSERT_NE(Screen(), nullptr);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            ASSERT_NE(Card(static_cast<int>(i)), nullptr);
            // The plan decides which cells are barred when the numbers are made, so a target set
            // on a card that already has its numbers would come too late.
            ASSERT_TRUE(Card(static_cast<int>(i))->PanelNumber().empty())
                << "the plan must come before the numbers";
            Card(static_cast<int>(i))->TargetBingoCount = targets[i];
        }
        // The cards get their numbers during this time.
        Advance(ToFirstBall);
    }
    // A called, undaubed cell without an item (a pool diamond's tip would pause the round).
    static BingoGirdNode* PlainCalledCell(int card) {
        // The centre at (2, 2) is free and is left out. The search takes the first match in grid
        // order; as a daubed cell no longer matches, calling again gives the next one.
        for (const auto& node : Card(card)->Grid()->allNewGirdNodes())
            if (node->itemState == ItemState::UnSelected && node->itemType == BingoNodeType::None &&
                !(node->hori == 2 && node->vert == 2) && Caller().IsCalled(node->number))
                return node.get();
        return nullptr;
    }
    // The cast is not checked, so this may only be given cards of the themed rooms.
    static std::vector<BingoGirdNode*> Special(BingoGamePlaneCtrl* card) {
        return static_cast<ThemedPlaneCtrl*>(card)->SpecialCellsOf();
    }
    // The part of an object's screen rectangle that the rectangle masks above it let show.
    static engine::Rect VisibleRect(engine::GameObject& object) {
        // An object without a screen rectangle counts as empty, that is, as not visible.
        engine::Rect shown = engine::UiSystem::ScreenRectOf(object).value_or(engine::Rect{});
        // Masks can be nested, so each one found on the way to the root cuts the rectangle
        // further.
        for (engine::Transform* up = object.transform().parent(); up; up = up->parent()) {
            auto* mask = up->gameObject().GetComponent<engine::RectMask>();
            auto* rect = up->gameObject().GetComponent<engine::RectTransform>();
            std::optional<engine::Rect> clip = engine::UiSystem::ScreenRectOf(up->gameObject());
            // A width of zero is ruled out here because the next step divides by it.
            if (!mask || !rect || !clip || rect->rect().width <= 0) continue;
            // The padding is in the mask's own units and has to be scaled to the screen: a padding
            // of 4 on a mask 200 wide that covers 100 on the screen becomes 2.
            const float pad = mask->padding * clip->width / rect->rect().width;
            shown = engine::Rect::MinMax(std::max(shown.xMin(), clip->xMin() + pad),
                                         std::max(shown.yMin(), clip->yMin() + pad),
                                         std::min(shown.xMax(), clip->xMax() - pad),
                                         std::min(shown.yMax(), clip->yMax() - pad));
        }
        // When a mask and the object do not meet, the edges cross and the size turns negative.
        // Zero makes that read as nothing visible.
        shown.width = std::max(shown.width, 0.0f);
        shown.height = std::max(shown.height, 0.0f);
        return shown;
    }
};

}  // namespace

// Each room is opened with one card planned to win and one to lose, played by a few taps and then
// run to its end, all in one process. A room that left something behind would disturb the next.
TEST_F(ThemedRoomsTest, EveryRoomOfTheTablePlaysItsOwnRulesToTheSummary) {
    struct Room {
        int room;
        const char* screen;
        const char* card;
        // Paths below the card and below one of its cells that only have to exist; they show that
        // the room's own pieces were built in.
        std::vector<const char*> cardParts;
        std::vector<const char*> cellParts;
        // The name of the screenshot taken in the middle of the round, or null for none.
        const char* shot;
    };
    const std::vector<Room> rooms = {
        {1, "VdioBingoGameUICtrl", "ClassVideoBingoPlaneCtrl", {"Header"}, {"Text"}, nullptr},
        {PirateRoom,
         "VideoBingoPirateMainUICtrl",
         "VideoBingoPiratePlaneCtrl",
         {"VdioBingoPirateSpecil"},
         {"Water", "Bound"},
         "rooms-pirate-mid"},
        {GoldRoom,
         "VideoBingoGoldMinerGameUICtrl",
         "VideoBingoGoldMinerPlaneCtrl",
         {"Specil/CoinCount", "Specil/CoinIcon"},
         {"NoGold"},
         "rooms-gold-miner-mid"},
        {PigsRoom,
         "VideoBingoThreePigMainCtrl",
         "VideBingoTreePigPlaneCtrl",
         {"Houses/Grass/Land", "Materials/Stone", "HouseCreateAni"},
         {"MaterialBack"},
         "rooms-three-pigs-mid"},
        {DiamondsRoom,
         "BingoDiamonGameMainUICtrl",
         "BingoDiamonPlaneCtrl",
         {"Diamoms", "RelicBack"},
         {"NoDiamon", "HaveDiamon"},
         "rooms-diamonds-mid"},
        {GiftRoom,
         "BingoGiftGameMainUICtrl",
         "BingoGiftGamePlaneCtrl",
         {"GiftEffct/Rewards"},
         {"TopLine"},
         "rooms-gift-mid"},
    };
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.screen);
        OpenRoom(r.room, {1, 0});
        ASSERT_NE(Screen(), nullptr);
        // The registered name is that of the actual class, so a screen that fell back to a common
        // base would be noticed.
        EXPECT_EQ(engine::ComponentRegistry::NameOf(*Screen()), r.screen);
        ASSERT_NE(Card(0), nullptr);
        EXPECT_EQ(engine::ComponentRegistry::NameOf(*Card(0)), r.card);
        for (const char* part : r.cardParts) EXPECT_NE(Card(1)->transform().Find(part), nullptr) << part;
        for (const char* part : r.cellParts) EXPECT_NE(Cell(1, 3, 3)->nodeObj->Find(part), nullptr) << part;
        EXPECT_EQ(Screen()->callNumbers.size(), r.room == PirateRoom ? 27u : 29u);
        for (int i = 0; i < 10; ++i) {
            Caller().DoCallNumber();
            Advance(0.6);
        }
        Advance(2.0);
        for (int card = 0; card < 2; ++card) {
            // Up to four taps a card. Each tap daubs the cell just found, so the next search finds
            // another; when no called cell is open, the turn is skipped.
            for (int k = 0; k < 4; ++k) {
                if (BingoGirdNode* cell = PlainCalledCell(card)) {
                    ASSERT_TRUE(TapCell(cell));
                }
            }
        }
        Advance(1.5);
        if (r.shot) {
            EXPECT_TRUE(Shoot(r.shot));
        }
        CallAllBalls();
        // Long enough for the last calls to play out and for the delayed end of the round.
        Advance(50);
        EXPECT_EQ(PlayerDataMannager::gameState(), GameState::GameOver);
        // The summary comes up after the end and takes the place of the game screen, which must be
        // gone by then.
        Advance(5);
        EXPECT_TRUE(SummaryShown());
        EXPECT_EQ(Screen(), nullptr);
        UIManager::instance()->CloseAll();
        Step(2);
    }
}

// The enemy has 9 hit points and the card 9 cannons, so each cannon is needed. That makes one cell
// off the ball list enough to keep a losing card from its bingo.
TEST_F(ThemedRoomsTest, PirateCannonsSinkTheEnemyOnlyOnACardPlannedToWin) {
    OpenRoom(PirateRoom, {1, 0});
    auto* win = RoomCard<VideoBingoPiratePlaneCtrl>(0);
    auto* lose = RoomCard<VideoBingoPiratePlaneCtrl>(1);
    ASSERT_TRUE(win && lose);
    ASSERT_EQ(Special(win).size(), 9u);
    ASSERT_EQ(Special(lose).size(), 9u);
    int offList = 0;
    for (BingoGirdNode* cell : Special(lose)) offList += OnBallList(cell->number) ? 0 : 1;
    EXPECT_TRUE(offList == 1 || offList == 2) << "the calls alone cannot sink the enemy of a losing card";
    for (BingoGirdNode* cell : Special(win)) EXPECT_TRUE(OnBallList(cell->number));
    EXPECT_FALSE(Cell(0, 2, 2)->nodeObj->Find("Bound")->gameObject().activeSelf())
        << "the free centre never fires";

    std::vector<BingoGirdNode*> cannons = Special(win);
    // Eight of the nine cannons leave the enemy with 9 - 8 = 1 point, so the bingo must not come
    // before the last one.
    for (std::size_t i = 0; i + 1 < cannons.size(); ++i) ToolDaub(win, cannons[i]);
    EXPECT_EQ(VideoBingoPirateSpecilCtrl::GetShipHp(win->spcilCtrl()->RightShip()), 1);
    EXPECT_EQ(win->BingoCount, 0);
    EXPECT_TRUE(cannons[0]->nodeObj->Find("Bound")->gameObject().activeSelf());
    ToolDaub(win, cannons.back());
    EXPECT_EQ(win->BingoCount, 1);
    // A card with its bingo is locked and takes no more daubs from the player.
    EXPECT_FALSE(win->PanelCanOpretion);
    EXPECT_TRUE(win->bingoEffect()->gameObject().activeSelf());

    // A daub on a plain cell of the other card shows water and leaves the enemy's 9 points alone.
    BingoGirdNode* plain = nullptr;
    for (const auto& cell : lose->Grid()->allNewGirdNodes())
        if (cell->specilType == 0 && cell->itemState == ItemState::UnSelected) plain = cell.get();
    ToolDaub(lose, plain);
    EXPECT_TRUE(plain->nodeObj->Find("Water")->gameObject().activeSelf());
    EXPECT_EQ(VideoBingoPirateSpecilCtrl::GetShipHp(lose->spcilCtrl()->RightShip()), 9);
}

// The player taps the cannons of a card planned to win until the enemy sinks: the wreck goes down into the
// sea of the card's header, not over its cells; the burst plays and goes; the footer counts the bingo.
TEST_F(ThemedRoomsTest, PirateBingoSinksTheEnemyInItsSeaAndTheFooterCountsIt) {
    PlayerDataMannager::playerGameDiamonCount(99);  // no pool diamond on the cells: its tip would pause
    OpenRoom(PirateRoom, {1, 0});
    auto* win = RoomCard<VideoBingoPiratePlaneCtrl>(0);
    ASSERT_TRUE(win);
    // Each cannon is tapped once its ball is called, before the enemy's shots sink the player's ship.
    while (win->BingoCount == 0 && !Caller().CallNumberIsFinish()) {
        // The player's ship loses a point at every third call and would sink with the 27th and
        // last ball. The cannons of a winning card are all on the ball list, so the bingo has to
        // come by then, and the loop's second condition ends it if it does not.
        Caller().DoCallNumber();
        Step(1);
        // These are real taps on the cell, so a cannon has to wait for its ball, unlike with the
        // tool daubs of the other tests.
        for (BingoGirdNode* cannon : Special(win))
            if (cannon->itemState == ItemState::UnSelected && Caller().IsCalled(cannon->number)) {
                ASSERT_TRUE(TapCell(cannon));
                Step(2);
            }
        Advance(0.5);
    }
    ASSERT_EQ(win->BingoCount, 1);
    // The footer has one mark for each number of bingos: with the first bingo, mark 1 replaces
    // mark 0.
    auto footer = [win](int tip) {
        return win->transform().Find("Buttons/Tip" + std::to_string(tip))->gameObject().activeSelf();
    };
    EXPECT_TRUE(win->bingoEffect()->gameObject().activeSelf());
    EXPECT_TRUE(footer(1));
    EXPECT_FALSE(footer(0));
    Advance(ClassVideoBingoPlaneCtrl::BingoEffectSeconds + 0.2);  // the sinking (1 s) is over too
    EXPECT_FALSE(win->bingoEffect()->gameObject().activeSelf()) << "the burst does not stay on the card";
    EXPECT_TRUE(footer(1));

    engine::Transform* wreck = win->spcilCtrl()->ShipIc(win->spcilCtrl()->RightShip())->shipIcon.Get();
    ASSERT_TRUE(wreck);
    // The position has to be the exact sunk one, since the test of the visible part below depends
    // on where the icon came to rest.
    EXPECT_FLOAT_EQ(wreck->localPosition.y, VideoBingoPirateSpecilCtrl::SunkIconY);
    // The icon's full rectangle may reach over the cells; what counts is the part that the masks
    // let through.
    const engine::Rect shown = VisibleRect(wreck->gameObject());
    EXPECT_GT(shown.height, 0) << "the top of the wreck stays in sight";
    // Row 4 is the one next to the header, so the wreck would cover it first.
    for (int h = 0; h < 5; ++h) {
        SCOPED_TRACE(h);
        const auto cell = engine::UiSystem::ScreenRectOf(Cell(0, h, 4)->nodeObj->gameObject());
        ASSERT_TRUE(cell);
        EXPECT_FALSE(shown.Overlaps(*cell)) << "the wreck is drawn over the top row";
    }
    EXPECT_TRUE(Shoot("rooms-pirate-bingo"));
}

TEST_F(ThemedRoomsTest, PirateEnemyFiresEveryThirdCountedCallAndBetsCloseAtTheTwelfth) {
    // Both cards are planned to lose and nothing is daubed, so only the enemy's shots change the
    // hit points.
    OpenRoom(PirateRoom, {0, 0});
    Caller().Stop();  // the test calls the balls
    auto* card = RoomCard<VideoBingoPiratePlaneCtrl>(0);
    auto* locked = RoomCard<VideoBingoPiratePlaneCtrl>(1);
    ASSERT_TRUE(card && locked);
    VideoBingoPirateSpecilCtrl* ships = card->spcilCtrl();
    Advance(0.7);
    while (!Caller().CallNumberIsFinish()) {
        const int called = static_cast<int>(Caller().aleryCallNumbers.size());
        // Locked before the fourth call, the second card keeps its count at 3 to the end while the
        // first goes on to 27.
        if (called == 3) locked->LockByRoom();  // a card out of play counts no more calls
        Caller().DoCallNumber();
        Advance(0.7);
        const int n = called + 1;
        SCOPED_TRACE(n);
        EXPECT_EQ(card->callBallCount, n);
        // Whole-number division gives one shot for every three calls: 9 - 11 / 3 = 6 after the
        // 11th call, 5 after the 12th and 0 after the 27th.
        EXPECT_EQ(VideoBingoPirateSpecilCtrl::GetShipHp(ships->LeftShip()), 9 - n / 3);
        // The bet can still be chosen after the 11th call and no longer after the 12th.
        EXPECT_EQ(ships->leftShip_ic->winSelect->gameObject().activeSelf(), n < 12)
            << "unchosen bets vanish at 12";
    }
    EXPECT_EQ(Caller().aleryCallNumbers.size(), 27u);
    EXPECT_EQ(locked->callBallCount, 3);
    // A sunk ship of one's own locks the card without counting as a bingo.
    EXPECT_FALSE(card->PanelCanOpretion) << "its own ship sank with the last ball";
    EXPECT_EQ(card->BingoCount, 0);
}

TEST_F(ThemedRoomsTest, PirateSideBetPaysByShipAndSurvivalAndTakesOnlyCoveredStakes) {
    // A stake of 5 pays 10 on the player's ship and 8 on the enemy's if that ship is still afloat
    // at the end, and nothing if it sank. With 4 gems the stake of 5 is not covered, so the gems
    // stay at 4 and no side is taken.
    struct Case {
        ShipPosType side;
        bool survives;
        int stake;
        std::int64_t gems;
        std::int64_t gemsAfterBet;
        int paid;
    };
    const Case cases[] = {
        {ShipPosType::Left, true, 5, 30, 25, 10}, {ShipPosType::Left, false, 5, 30, 25, 0},
        {ShipPosType::Right, true, 5, 30, 25, 8}, {ShipPosType::Right, false, 5, 30, 25, 0},
        {ShipPosType::Right, true, 5, 4, 4, 0},   {ShipPosType::Left, true, 5, 4, 4, 0},
        {ShipPosType::Left, true, 0, 30, 30, 0},  {ShipPosType::Right, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(c.side) << " survives " << c.survives
                                        << " stake " << c.stake << " gems " << c.gems);
        OpenRoom(PirateRoom, {1});
        // Stake, gems and winnings are static and would carry over from the case before, so each
        // case sets them before it places its bet.
        PlayerDataMannager::PerBitCardCount = c.stake;
        PlayerGD::w().DiamonCount = c.gems;
        PlayerDataMannager::nowBureauBetWin = 0;
        auto* card = RoomCard<VideoBingoPiratePlaneCtrl>(0);
        ASSERT_NE(card, nullptr);
        VideoBingoPirateSpecilCtrl* ships = card->spcilCtrl();
        auto& ic = c.side == ShipPosType::Left ? ships->leftShip_ic : ships->righShip_ic;
        // Switching the toggle on places the bet; the stake leaves the gems during the frames that
        // follow.
        ic->winSelect->SetIsOn(true);
        Step(8);
        EXPECT_EQ(PlayerGD::r().DiamonCount, c.gemsAfterBet);
        // A stake of 0 is covered even by 0 gems, so the side is taken although it can pay
        // nothing.
        EXPECT_EQ(ships->WinSelect(), c.gems >= c.stake ? c.side : ShipPosType::None);
        engine::Transform* target = c.side == ShipPosType::Left ? ships->LeftShip() : ships->RightShip();
        // The ship is sunk by its hit points alone, so the outcome does not depend on the balls
        // called.
        if (!c.survives) VideoBingoPirateSpecilCtrl::SetShipHp(target, 0);
        Screen()->DoGameOver();
        Screen()->DoGameOver();  // a second end pays nothing more
        EXPECT_EQ(PlayerDataMannager::nowBureauBetWin, c.paid);
        Advance(6);
        UIManager::instance()->CloseAll();
        Step(2);
    }
}

// Two cards and two rockets give several chances to end the round or pay a bet twice; the sums at
// the end show that each happened once.
TEST_F(ThemedRoomsTest, PirateRocketWithTwoCardsEndsOnceAndPaysEachBetOnce) {
    OpenRoom(PirateRoom, {0, 0});
    PlayerDataMannager::PerBitCardCount = 5;
    PlayerGD::w().DiamonCount = 30;
    PlayerDataMannager::nowBureauBetWin = 0;
    for (int i = 0; i < 2; ++i)
        RoomCard<VideoBingoPiratePlaneCtrl>(i)->spcilCtrl()->leftShip_ic->winSelect->SetIsOn(true);
    Step(4);
    // Each card takes its own stake: 30 - 2 * 5 = 20.
    EXPECT_EQ(PlayerGD::r().DiamonCount, 20);
    for (int i = 0; i < 5; ++i) {
        Caller().DoCallNumber();
        Advance(0.7);
    }
    Screen()->UseHuoJian();
    Screen()->UseHuoJian();  // a second rocket finds the enemies sinking or sunk
    // Time for the rockets to land and the enemies to sink, before the check of the hit points.
    Advance(4.5);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(VideoBingoPirateSpecilCtrl::GetShipHp(
                      RoomCard<VideoBingoPiratePlaneCtrl>(i)->spcilCtrl()->RightShip()),
                  0);
        EXPECT_GE(Card(i)->BingoCount, 1);
    }
    Advance(3);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::GameOver);
    // Each stake of 5 on the player's ship pays 10, so two cards make 20. The same sum is checked
    // again once the summary is up, in case showing it paid a second time.
    EXPECT_EQ(PlayerDataMannager::nowBureauBetWin, 20) << "each card's bet on its own afloat ship, paid once";
    Advance(5);
    EXPECT_TRUE(SummaryShown());
    EXPECT_EQ(PlayerDataMannager::nowBureauBetWin, 20);
}

// The card keeps two counts: the coins of the daubed cells, which decide the bingo at once, and
// the counter text, which follows as the coins land.
TEST_F(ThemedRoomsTest, GoldMinerCountsLandedCoinsToThirtyAndAPlannedLoserStaysShort) {
    OpenRoom(GoldRoom, {1, 0});
    auto* win = RoomCard<VideoBingoGoldMinerPlaneCtrl>(0);
    auto* lose = RoomCard<VideoBingoGoldMinerPlaneCtrl>(1);
    ASSERT_TRUE(win && lose);
    EXPECT_EQ(win->cointext->text, "0/30");
    // The gold of a card adds up to 30 whether it is planned to win or lose; what differs is how
    // much of it lies on numbers that get called.
    int total = 0, reachable = 0;
    for (BingoGirdNode* cell : Special(lose)) {
        EXPECT_GE(cell->specilType, 1);
        EXPECT_LE(cell->specilType, 5);
        total += cell->specilType;
        if (OnBallList(cell->number)) reachable += cell->specilType;
    }
    EXPECT_EQ(total, 30);
    EXPECT_LT(reachable, 30) << "daubing the called numbers leaves a planned loser short";
    EXPECT_GE(Special(win).size(), 6u);
    EXPECT_LE(Special(win).size(), 9u);

    std::vector<BingoGirdNode*> gold = Special(win);
    ToolDaub(win, gold[0]);
    // The count rises with the daub, before a single coin has landed.
    EXPECT_EQ(win->nowCoinCount, gold[0]->specilType);
    EXPECT_EQ(win->cointext->text, "0/30") << "the counter waits for the coins to land";
    // The wait grows by 0.3 s for each coin: a cell with 3 coins needs 1.3 + 0.9 = 2.2 s.
    Advance(1.3 + 0.3 * gold[0]->specilType);
    EXPECT_EQ(win->cointext->text, std::to_string(gold[0]->specilType) + "/30");
    // Only two frames pass between these daubs, so coins are still in flight when the last cell
    // brings the bingo. The three checks below rest on that.
    for (std::size_t i = 1; i < gold.size(); ++i) ToolDaub(win, gold[i]);
    EXPECT_EQ(win->BingoCount, 1);
    EXPECT_FALSE(win->PanelCanOpretion) << "locked at the moment of the bingo";
    EXPECT_FALSE(win->bingoEffect()->gameObject().activeSelf()) << "the effect waits for the coins";
    // The effect comes and goes within the 4 s, so it is looked for after each frame; a single
    // check at the end would miss it.
    bool effectShown = false;  // it follows the coins, then goes
    for (const double until = engine::Time::time + 4; engine::Time::time < until;) {
        Step(1);
        effectShown |= win->bingoEffect()->gameObject().activeSelf();
    }
    EXPECT_EQ(win->cointext->text, "30/30");
    EXPECT_TRUE(effectShown);
    EXPECT_TRUE(gold[0]->nodeObj->Find("NoGold")->gameObject().activeSelf());
}

TEST_F(ThemedRoomsTest, ThreePigsBuildEachHouseFromThreeMaterialsAndWinWithTheLast) {
    OpenRoom(PigsRoom, {1});
    auto* card = RoomCard<VideBingoTreePigPlaneCtrl>(0);
    ASSERT_NE(card, nullptr);
    std::map<int, std::vector<BingoGirdNode*>> byType;
    // Grouped by material, so the houses can be built one after another: 1 belongs to the Grass
    // house and 3 to the Stone house.
    for (BingoGirdNode* cell : Special(card)) byType[cell->specilType].push_back(cell);
    ASSERT_EQ(byType.size(), 3u);
    for (auto& [type, cells] : byType) EXPECT_EQ(cells.size(), 3u) << type;

    engine::Transform* straw = card->houses->Find("Grass");
    for (BingoGirdNode* cell : byType[1]) ToolDaub(card, cell);
    EXPECT_TRUE(byType[1][0]->nodeObj->Find("MaterialBack")->gameObject().activeSelf());
    // The third material only starts the building; the house itself shows later.
    EXPECT_FALSE(straw->Find("Icon")->gameObject().activeSelf());
    Advance(2.1);
    EXPECT_TRUE(straw->Find("Icon")->gameObject().activeSelf())
        << "a house stands 2 s after its third material";
    EXPECT_FALSE(straw->Find("Land")->gameObject().activeSelf());
    for (BingoGirdNode* cell : byType[2]) ToolDaub(card, cell);
    // Leaves one cell of the last material open, so eight of the nine materials are in and the
    // card must not have its bingo yet.
    for (std::size_t i = 0; i + 1 < byType[3].size(); ++i) ToolDaub(card, byType[3][i]);
    EXPECT_EQ(card->BingoCount, 0);
    Advance(1.0);
    Shoot("rooms-three-pigs-building");
    ToolDaub(card, byType[3].back());
    // The bingo counts with the daub, while its effect is held back until the last house stands.
    EXPECT_EQ(card->BingoCount, 1);
    EXPECT_FALSE(card->bingoEffect()->gameObject().activeSelf());
    Advance(2.1);
    EXPECT_TRUE(card->houses->Find("Stone/Icon")->gameObject().activeSelf());
    EXPECT_TRUE(card->bingoEffect()->gameObject().activeSelf()) << "the effect follows the last house";
    // About 4.6 s after the bingo, which is past the 4 s the end takes. There is only this one
    // card, so no other keeps the round open.
    Advance(2.5);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::GameOver)
        << "every card has its bingo: the end 4 s later";
}

TEST_F(ThemedRoomsTest, DiamondsFillTheRelicInItsShuffledOrderAndTheFifthWins) {
    OpenRoom(DiamondsRoom, {1, 0});
    auto* card = RoomCard<BingoDiamonPlaneCtrl>(0);
    ASSERT_NE(card, nullptr);
    // The order is random, so a sorted copy is used to check that each slot is named once.
    std::vector<int> order = card->diamonListIndex;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    std::vector<BingoGirdNode*> diamonds = Special(card);
    ASSERT_EQ(diamonds.size(), 5u);
    for (std::size_t i = 0; i < diamonds.size(); ++i) {
        ToolDaub(card, diamonds[i]);
        Advance(1.1);
        // The i-th diamond goes to the child named by the i-th entry: with an order that starts 4,
        // 3, the first diamond lights child 4 and the second child 3.
        const int slot = card->diamonListIndex[i];
        EXPECT_TRUE(card->diamonList->GetChild(slot)->gameObject().activeSelf()) << i;
        EXPECT_TRUE(diamonds[i]->nodeObj->Find("HaveDiamon")->gameObject().activeSelf());
        // The bingo needs all five, so it may not come with any of the first four.
        EXPECT_EQ(card->BingoCount, i + 1 == diamonds.size() ? 1 : 0);
    }
    EXPECT_FALSE(card->PanelCanOpretion);
    // Longer than the 4 s after which a round ends when each card has its bingo.
    Advance(5);
    EXPECT_NE(PlayerDataMannager::gameState(), GameState::GameOver)
        << "the losing card keeps the round going";
}

TEST_F(ThemedRoomsTest, ARelicWithFewerSlotsPlacesNoDiamondThereButStillCounts) {
    OpenRoom(DiamondsRoom, {1});
    auto* card = RoomCard<BingoDiamonPlaneCtrl>(0);
    ASSERT_NE(card, nullptr);
    // A fixed order in place of the shuffled one puts the two slots that are about to go missing
    // first, so the first two diamonds have nowhere to land.
    card->diamonListIndex = {4, 3, 0, 1, 2};
    // Child 4 goes before child 3: the other way round, 4 would have moved down to index 3 and the
    // second call would ask for a child that is no longer there.
    engine::DestroyImmediate(&card->diamonList->GetChild(4)->gameObject());
    engine::DestroyImmediate(&card->diamonList->GetChild(3)->gameObject());  // three slots left
    for (BingoGirdNode* cell : Special(card)) ToolDaub(card, cell);
    Advance(1.5);
    // The bingo follows the number of collected diamonds and not the lit slots, so it comes
    // although two diamonds found no place.
    EXPECT_EQ(card->nowGetDiamonCount, 5);
    EXPECT_EQ(card->BingoCount, 1);
    EXPECT_EQ(card->diamonList->childCount(), 3);
}

TEST_F(ThemedRoomsTest, GiftsDropFromTheTopRowFallAndTwoOnTheBottomOpenIntoCoins) {
    OpenRoom(GiftRoom, {1, 1});
    auto* card = RoomCard<BingoGiftGamePlaneCtrl>(0);
    ASSERT_NE(card, nullptr);
    // Only cells of the top row take new gifts, and the line marks them: row 4 has it, row 3 does
    // not.
    EXPECT_TRUE(Cell(0, 1, 4)->nodeObj->Find("TopLine")->gameObject().activeSelf());
    EXPECT_FALSE(Cell(0, 1, 3)->nodeObj->Find("TopLine")->gameObject().activeSelf());
    // A gift over an undaubed cell waits; daubing the cells below lets it fall to the bottom.
    ToolDaub(card, Cell(0, 0, 4));
    // Type 1 marks a cell that holds a gift. It moves from cell to cell as the gift falls, so the
    // tests follow the gift by it.
    EXPECT_EQ(Cell(0, 0, 4)->specilType, 1);
    EXPECT_EQ(card->nowGiftCount, 1);
    EXPECT_FALSE(Cell(0, 0, 4)->nodeObj->Find("TopLine")->gameObject().activeSelf());
    // Rows 0 to 2 are daubed but row 3 is not, so the gift stays above the gap. Closing that gap
    // lets it fall through the whole column at once.
    for (int v : {1, 2, 0}) ToolDaub(card, Cell(0, 0, v));
    EXPECT_EQ(Cell(0, 0, 4)->specilType, 1) << "row 3 is still open";
    ToolDaub(card, Cell(0, 0, 3));
    EXPECT_EQ(Cell(0, 0, 0)->specilType, 1);
    Advance(0.6);
    EXPECT_EQ(card->BingoCount, 0) << "one gift on the bottom row is no bingo";
    // A column daubed to the bottom drops the new gift at once.
    for (int v : {0, 1, 2, 3}) ToolDaub(card, Cell(0, 3, v));
    // Read before the daub, because the coins are paid at the moment of the bingo and not when the
    // gifts open.
    const int coinsBefore = PlayerGlobalData::getCoinForNowBureau;
    ToolDaub(card, Cell(0, 3, 4));
    EXPECT_EQ(Cell(0, 3, 0)->specilType, 1);
    EXPECT_EQ(card->BingoCount, 1);
    // The pair of gifts on the bottom row is counted as one collected reward.
    EXPECT_EQ(card->getGiftCount, 1);
    EXPECT_FALSE(card->PanelCanOpretion);
    const int paid = PlayerGlobalData::getCoinForNowBureau - coinsBefore;
    EXPECT_GE(paid, 20);
    EXPECT_LE(paid, 600);
    Advance(1.0);
    Shoot("rooms-gift-opening");
    Advance(1.5);
    engine::Transform* rewards = card->_giftOpenEffect->transform().Find("Rewards");
    // The second child holds the coins; its text must show the amount that was really paid and not
    // a new draw.
    ASSERT_EQ(rewards->childCount(), 2);
    EXPECT_EQ(rewards->GetChild(1)->Find("Count")->gameObject().GetComponent<engine::Text>()->text,
              "+" + std::to_string(paid));
    Advance(1.5);
    // About 4 s after the bingo the opened gifts are gone, and only then does the card's bingo
    // effect show.
    EXPECT_FALSE(card->_giftOpenEffect->activeSelf());
    EXPECT_TRUE(card->bingoEffect()->gameObject().activeSelf());

    // A fourth top-row daub makes no gift; a late tool daub on the locked card changes nothing of its room.
    auto* second = RoomCard<BingoGiftGamePlaneCtrl>(1);
    // Three top-row daubs make three gifts, which is the most a card gets; the fourth leaves its
    // cell without one.
    for (int h : {0, 1, 2, 3}) ToolDaub(second, Cell(1, h, 4));
    EXPECT_EQ(second->nowGiftCount, 3);
    EXPECT_EQ(Cell(1, 3, 4)->specilType, 0);
    const int before = PlayerGlobalData::getCoinForNowBureau;
    // A tool daub can still reach a locked card, so the room's own rules have to hold back: no
    // gift, no second bingo and no coins.
    ToolDaub(card, Cell(0, 1, 4));
    EXPECT_EQ(card->nowGiftCount, 2) << "the locked card's late daub makes no gift";
    EXPECT_EQ(card->BingoCount, 1);
    EXPECT_EQ(PlayerGlobalData::getCoinForNowBureau, before);
}

// A draw varies a base amount and must work on a copy of it. If it wrote the result back, the
// amounts would drift from one draw to the next.
TEST_F(ThemedRoomsTest, GiftDrawsPayFromTheBaseAmountsSoRepeatedDrawsNeverCompound) {
    OpenRoom(GiftRoom, {1});
    auto* room = dynamic_cast<BingoGiftGameMainUICtrl*>(Screen());
    ASSERT_NE(room, nullptr);
    // Many seeds on the same screen give a change to the base amounts the chance to build up and
    // leave the range.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        const GiftCollection paid = room->DoReward();
        ASSERT_EQ(paid.items.size(), 1u);
        EXPECT_GE(paid.items[0].count, 20);
        EXPECT_LE(paid.items[0].count, 600);
    }
    // The base amounts themselves are unchanged after sixty draws.
    EXPECT_EQ(room->giftRewards[0].items[0].count, 200);
    EXPECT_EQ(room->giftRewards[1].items[0].count, 300);
    EXPECT_EQ(room->giftRewards[2].items[0].count, 400);
    // The same draw twice pays the same: nothing of the first draw carries into the second.
    engine::Random::InitState(99);
    // Seeding again before the second draw makes both use the same random numbers, so a difference
    // could only come from state the first one left behind.
    const int first = room->DoReward().items[0].count;
    engine::Random::InitState(99);
    EXPECT_EQ(room->DoReward().items[0].count, first);
}

