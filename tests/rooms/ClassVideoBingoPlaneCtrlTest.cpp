#include "rooms/ClassVideoBingoPlaneCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "VdioRoundFixture.h"
#include "round/BingoGirdNode.h"
#include "round/BingoNumber.h"

namespace {

// Open patterns made of fresh cells: each pattern lists cells by name, shared names are shared cells.
struct Patterns {
    std::map<std::string, std::unique_ptr<BingoGirdNode>> cells;
    std::vector<BingoGamePlaneCtrl::Cells> open;

    explicit Patterns(const std::vector<std::vector<std::string>>& lines,
                      const std::set<std::string>& daubed = {}) {
        for (const auto& line : lines) {
            BingoGamePlaneCtrl::Cells pattern;
            for (const std::string& name : line) {
                auto& cell = cells[name];
                if (!cell) {
                    cell = std::make_unique<BingoGirdNode>();
                    if (daubed.count(name)) cell->itemState = ItemState::Selected;
                }
                pattern.push_back(cell.get());
            }
            open.push_back(pattern);
        }
    }
};

class ClassCardRoundTest : public VdioRoundFixture {};

}  // namespace

TEST(ClassVideoBingoPlaneCtrl, TheRocketCompletesTheLeastSharedOpenPatternTheFirstAmongEquals) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> lines;
        std::set<std::string> daubed;
        int chosen;
    };
    const std::vector<Case> cases = {
        {"one open pattern", {{"a", "b"}}, {}, 0},
        {"a tie goes to the earlier pattern", {{"a", "b"}, {"c", "d"}}, {}, 0},
        {"shared cells weigh more", {{"a", "x"}, {"x", "b"}, {"c", "d"}}, {}, 2},
        {"daubed cells count nothing", {{"a", "b", "c"}, {"d", "e", "f"}}, {"d", "e"}, 1},
        {"no open pattern", {}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Patterns p(c.lines, c.daubed);
        EXPECT_EQ(ClassVideoBingoPlaneCtrl::ChooseRocketPattern(p.open), c.chosen);
    }
}

TEST(ClassVideoBingoPlaneCtrl, APlannedCardReservesAtMostThreeLines) {
    for (int planned : {1, 2, 3, 5}) {
        SCOPED_TRACE(planned);
        std::vector<BingoNumber> cells = ClassVideoBingoPlaneCtrl::GetShapeNumbers(planned);
        // Every line has 5 cells (corners and centre too); a shared cell is listed twice.
        EXPECT_EQ(cells.size(), 5u * std::min(planned, 3));
    }
}

TEST_F(ClassCardRoundTest, ALosingCardCannotCompleteAPatternFromTheBallListAlone) {
    OpenRound(2);
    Card(0)->TargetBingoCount = 0;  // planned before the numbers are made (0.1 s after the card starts)
    Card(1)->TargetBingoCount = 0;
    Advance(ToFirstBall);
    VdioBingoGameUICtrl* screen = Screen();
    for (int card = 0; card < 2; ++card) {
        for (const auto& node : Card(card)->Grid()->allNewGirdNodes())
            if (std::count(screen->callNumbers.begin(), screen->callNumbers.end(), node->number))
                Card(card)->AutoSelectNode(BingoGamePlaneCtrl::ToolDaub, node.get(), false);
        EXPECT_EQ(Card(card)->GetBingoCount(BingoType::ShapeBingo), 0) << "card " << card;
    }
}

TEST_F(ClassCardRoundTest, ALockedCardStillTakesTheRocket) {
    PlayAsClassicRoom(2);
    OpenRound(2, 2);
    Advance(ToFirstBall);
    DaubCells(0, Lines({0, 4}, {0}));  // corners... four bingos: column 0, column 4, row 0 and ...
    Step(2);
    Card(0)->SetPlaneCanOpration(false);
    const int before = Card(0)->BingoCount;
    Card(0)->UseHuoJian(false);
    EXPECT_GT(Card(0)->BingoCount, before);
}

// The rocket cancels the end countdown, so each classic card asks for the end itself, whatever the rocket does
// on it: a line completed in flight, one completed at once off the page shown, or nothing on a card with no
// open pattern left.
TEST_F(ClassCardRoundTest, TheRocketEndsTheRoundOnTimeWhateverItDoesOnTheCard) {
    struct Case {
        const char* name;
        bool onPage;
        bool full;
    };
    for (Case c : {Case{"on the page shown", true, false}, Case{"off the page shown", false, false},
                   Case{"no open pattern", true, true}}) {
        SCOPED_TRACE(c.name);
        OpenRound(1);
        Advance(ToFirstBall);
        CallAllBalls();
        Advance(3.2);
        if (c.full)
            for (const auto& node : Card(0)->Grid()->allNewGirdNodes()) node->itemState = ItemState::Selected;
        Screen()->RemoveCallNumberFinishWait();  // as the screen's rocket does first
        Card(0)->UseHuoJian(c.onPage);
        Advance(ClassVideoBingoPlaneCtrl::RocketEndSeconds - 0.2);
        EXPECT_EQ(PlayerDataMannager::gameState(), GameState::PlayIng);
        Advance(0.4);
        EXPECT_EQ(PlayerDataMannager::gameState(), GameState::GameOver);
        UIManager::instance()->CloseAll();
        Step(2);
    }
}
