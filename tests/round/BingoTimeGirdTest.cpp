/*
 * Drives the cell grid of one bingo card through lookups, clicks and daubs, and checks the cells,
 * the reported taps and the winnings booked for the round. The fixture class makes a card, waits
 * for its numbers and puts its own click handler on the grid, which records the column and row of
 * a tap. Daubs are made on the cells directly. Their rewards go to static player values, so the
 * tests that read them set them first.
 */
#include "round/BingoTimeGird.h"

#include <gtest/gtest.h>

#include <optional>

#include "RoundFixture.h"
#include "engine/ui/UiSystem.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "round/BingoToolUiCtrl.h"

namespace {

class GridTest : public roundtest::RoundUiFixture {
protected:
    GridTest() : card(MakeCard()) {
        WaitForNumbers(card);
        grid = card.Grid();
        grid->onClickBingTimeGird = [this](BingoGamePlaneCtrl*, std::int32_t h, std::int32_t v) {
            taps.emplace_back(h, v);
        };
    }
    BingoGamePlaneCtrl& card;
    BingoTimeGird* grid = nullptr;
    std::vector<std::pair<int, int>> taps;
};

// The field order is that of the braces in the expectations below: {3, 100, 0, 0, 0} is 3
// experience and 100 coins. All five are compared, so a reward booked under the wrong heading
// fails too.
struct Booked {
    int xp, coins, gems, boxes, pieces;
    bool operator==(const Booked&) const = default;
};
Booked Winnings() {
    return {PlayerGlobalData::getXpForNowBureau, PlayerGlobalData::getCoinForNowBureau,
            PlayerGlobalData::getZhuanShiForNowBureau, PlayerDataMannager::getBoxForNowBureau,
            PlayerDataMannager::nowBureauGetPuzzle};
}

}  // namespace

TEST_F(GridTest, CellsAreFoundByIndexRowColumnAndPattern) {
    ASSERT_EQ(grid->allNewGirdNodes().size(), 25u);
    // Cells are stored column by column, index = h * 5 + v: (4, 4) is 24, (2, 2) is 12, and (3, 1)
    // further down takes number 16 of the panel.
    EXPECT_EQ(grid->GetNode(4, 4), grid->allNewGirdNodes()[24].get());
    EXPECT_EQ(grid->GetNode(2, 2), grid->allNewGirdNodes()[12].get());
    EXPECT_EQ(grid->GetNode(5, 0), nullptr);
    EXPECT_EQ(grid->GetNode(0, -1), nullptr);
    EXPECT_TRUE(grid->GetHoriNodes(5).empty());
    EXPECT_EQ(grid->GetPos(9, 9), (engine::Vector3{}));

    const auto patterns = grid->GetBingoShape();
    ASSERT_EQ(patterns.size(), 13u);
    for (int v = 0; v < 5; ++v) {
        EXPECT_EQ(patterns[3][static_cast<std::size_t>(v)], grid->GetNode(0, v))
            << "column 0 from the bottom";
        EXPECT_EQ(patterns[4][static_cast<std::size_t>(v)], grid->GetNode(v, 0)) << "row 0 from the left";
    }
    EXPECT_EQ(patterns[0], (std::vector<BingoGirdNode*>{grid->GetNode(0, 0), grid->GetNode(0, 4),
                                                        grid->GetNode(4, 0), grid->GetNode(4, 4)}));
    EXPECT_EQ(patterns[1].front(), grid->GetNode(0, 4));
    EXPECT_EQ(patterns[2].front(), grid->GetNode(0, 0));
    // Cells are laid out from the grid's lower-left corner, 80 pixels apart, and show their numbers.
    EXPECT_NEAR(grid->GetNode(0, 0)->pos.x, 480, 0.01);
    // Positions are cell centres: the lattice starts at (440, 160), as the tap test shows, and
    // half of 80 added to each gives (480, 200).
    EXPECT_NEAR(grid->GetNode(0, 0)->pos.y, 200, 0.01);
    EXPECT_NEAR(grid->GetNode(3, 1)->pos.x, 480 + 240, 0.01);
    EXPECT_EQ(grid->GetNode(3, 1)->number, card.PanelNumber()[16]);
}

TEST_F(GridTest, ATapHitsTheCellUnderItAndTheFarEdgesAreOutside) {
    grid->ExecuteClick({440, 160, 0});  // the lattice origin
    // The lattice spans 5 * 80 = 400 pixels each way, so 839.9 falls in column 4 (399.9 / 80),
    // while 840 would be column 5 and must be rejected.
    grid->ExecuteClick({839.9f, 559.9f, 0});
    grid->ExecuteClick({840, 300, 0});  // right edge
    grid->ExecuteClick({500, 560, 0});  // top edge
    // (439 - 440) / 80 is a small negative fraction that plain truncation would turn into column
    // 0, so this point must not end up as a tap there.
    grid->ExecuteClick({439, 300, 0});  // left of the card
    // The cell is marked directly, without a daub. (540, 260) lies 100 pixels from the origin both
    // ways, 1.25 cells, hence cell (1, 1).
    grid->GetNode(1, 1)->itemState = ItemState::Selected;
    grid->ExecuteClick({540, 260, 0});  // a daubed cell
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{0, 0}, {4, 4}}));
    // The click at (600, 300) is in the undaubed cell (2, 1), so only this switch can be what
    // stops it.
    grid->girdCanClick = false;
    grid->ExecuteClick({600, 300, 0});
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(GridTest, APlayersTapReachesTheCell) {
    TapPoint(CellPoint(card, 3, 2));
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{3, 2}}));
}

TEST_F(GridTest, ADaubBooksItsItemsRewardOnce) {
    PlayerGlobalData::gameNowPlayLevel = 3;
    struct Case {
        BingoNodeType item;
        Booked after;
    };
    // A plain cell books 1 experience, the experience item 20, and the other items listed here 3
    // beside their own reward; AddTime leaves nothing else in these counters.
    const Case cases[] = {
        {BingoNodeType::None, {1, 0, 0, 0, 0}},    {BingoNodeType::Xp, {20, 0, 0, 0, 0}},
        {BingoNodeType::Coin, {3, 100, 0, 0, 0}},  {BingoNodeType::ZhuanShi, {3, 0, 1, 0, 0}},
        {BingoNodeType::Box, {3, 0, 0, 1, 0}},     {BingoNodeType::MapSprite, {3, 0, 0, 0, 1}},
        {BingoNodeType::AddTime, {3, 0, 0, 0, 0}},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        PlayerGlobalData::ResetOnGameStart();
        PlayerDataMannager::getBoxForNowBureau = 0;
        PlayerDataMannager::nowBureauGetPuzzle = 0;
        // Every case takes a cell not daubed before, since a second daub books nothing: cases 0 to
        // 4 use column 0, cases 5 and 6 the first cells of column 1.
        BingoGirdNode* cell = grid->GetNode(i / 5, i % 5);
        ++i;
        cell->SetNodeItemType(c.item, false);
        cell->SetNodeSelectd(true, true);
        // The repeat must book nothing: if it did, the Xp case would read 40 instead of 20.
        cell->SetNodeSelectd(true, true);
        EXPECT_EQ(Winnings(), c.after);
        EXPECT_EQ(cell->itemState, ItemState::Selected);
        EXPECT_FALSE(cell->text.Get()->activeSelf());
        EXPECT_TRUE(cell->seleced.Get()->activeSelf());
    }
}

TEST_F(GridTest, TheFifthPoolDiamondPaysThePoolAndResetsIt) {
    PlayerGlobalData::gameNowPlayLevel = 1;
    // With three diamonds in the pool already, the first two daubs below bring it to four and then
    // five.
    PlayerDataMannager::playerGameDiamonCount(3);
    PlayerDataMannager::PlayerGameCoinForDiamon(12345);
    PlayerGlobalData::ResetOnGameStart();
    auto daubDiamond = [&](int h) {
        BingoGirdNode* cell = grid->GetNode(h, 0);
        cell->SetNodeItemType(BingoNodeType::Diamond, false);
        cell->SetNodeSelectd(false, true);
    };
    daubDiamond(0);
    EXPECT_EQ(PlayerGlobalData::getCoinForNowBureau, 0);
    daubDiamond(1);
    EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), 0) << "a full pool is emptied where it pays";
    EXPECT_EQ(PlayerGlobalData::getCoinForNowBureau, 12345);
    EXPECT_EQ(PlayerDataMannager::PlayerGameCoinForDiamon(),
              PlayerDataMannager::PlayerStartGameCoinForDiamon());
    daubDiamond(2);  // the sixth starts a new pool and books nothing
    EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), 1);
    EXPECT_EQ(PlayerGlobalData::getCoinForNowBureau, 12345);
    EXPECT_EQ(PlayerGlobalData::getXpForNowBureau, 3);
}

TEST_F(GridTest, TheFirstPoolDiamondStartsThePoolsWindow) {
    PlayerDataMannager::playerGameDiamonCount(0);
    BingoGirdNode* cell = grid->GetNode(0, 0);
    cell->SetNodeItemType(BingoNodeType::Diamond, false);
    cell->SetNodeSelectd(false, true);
    // Both sides are compared to the tick, so the check holds only while the engine's clock stands
    // still between daub and reading; a frame stepped in between could break it.
    EXPECT_EQ(PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(),
              std::to_string(engine::DateTime::Now().Ticks()));
}

TEST_F(GridTest, ItemIconsComeFromTheDisplayLayersTemplates) {
    engine::GameObject& layer = CreateRect("Layer", *uiRoot, {0, 0}, {1280, 720});
    // The layer is kept inactive until the templates and the component are in place, so that on
    // activation the component meets a complete tree.
    layer.SetActive(false);
    engine::GameObject& fly = CreateRect("FlyObj", layer, {0, 0}, {10, 10});
    CreateRect("Auto1", fly, {0, 0}, {60, 60}).AddComponent<engine::Image>();
    CreateRect("BingoEffect", fly, {0, 0}, {60, 60}).AddComponent<engine::Image>();
    layer.AddComponent<BingoToolUiCtrl>();
    layer.SetActive(true);

    BingoGirdNode* cell = grid->GetNode(1, 2);
    cell->SetNodeItemType(BingoNodeType::Coin, false);
    // The call returns the icon it made, or null when there is no template for the type or, as for
    // the effect below, the cell has it already.
    engine::GameObject* icon = cell->SetNodeItemType(BingoNodeType::AutoSelect1, true);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "samllTool");
    EXPECT_EQ(icon->transform().parent(), cell->nodeObj.Get());
    // The icon lies small in a corner of the cell, clear of the number in its middle.
    engine::UiSystem::UpdateLayout();
    std::optional<engine::Rect> cellAt = engine::UiSystem::ScreenRectOf(cell->nodeObj.Get()->gameObject());
    std::optional<engine::Rect> iconAt = engine::UiSystem::ScreenRectOf(*icon);
    ASSERT_TRUE(cellAt && iconAt);
    EXPECT_GE(iconAt->xMin(), cellAt->center().x) << "right of the cell's middle";
    EXPECT_LE(iconAt->yMax(), cellAt->center().y) << "below the cell's middle";
    EXPECT_LE(iconAt->xMax(), cellAt->xMax());
    EXPECT_GE(iconAt->yMin(), cellAt->yMin());
    EXPECT_EQ(cell->itemType, BingoNodeType::Coin) << "the auto-daub tool keeps the cell's item";
    EXPECT_EQ(cell->SetNodeItemType(BingoNodeType::Box, true), nullptr) << "no template for boxes here";

    ASSERT_NE(cell->SetNodeItemType(BingoNodeType::BingoEffect, true), nullptr);
    EXPECT_EQ(cell->SetNodeItemType(BingoNodeType::BingoEffect, true), nullptr);
    int effects = 0;
    for (int c = 0; c < cell->nodeObj.Get()->childCount(); ++c)
        effects += cell->nodeObj.Get()->GetChild(c)->gameObject().name == "BingoEffect";
    EXPECT_EQ(effects, 1);
    EXPECT_FALSE(cell->text.Get()->activeSelf());
}

TEST_F(GridTest, ThePowerTiersAreTheGatherTypes) {
    for (auto type : {BingoNodeType::BasicPower, BingoNodeType::RarePower, BingoNodeType::EpicPower})
        EXPECT_TRUE(BingoNodeTypeExtent::IsGatherPower(type));
    EXPECT_FALSE(BingoNodeTypeExtent::IsGatherPower(BingoNodeType::Coin));
    EXPECT_EQ(BingoNodeTypeExtent::GetGatherPowers(BingoNodeType::RarePower),
              (std::vector<BingoNodeType>{BingoNodeType::AddBall_1, BingoNodeType::ZhuanShi,
                                          BingoNodeType::AutoSelect1}));
}
