/*
 * Runs the recycled lists on real game objects inside the engine's test fixture: building the
 * children, moving them by an offset, sliding them over time and refilling emptied slots. MakeList
 * configures a list and initialises it, and the callbacks it installs write to dataCalls and
 * posCalls. The tests then compare those records, the children's data indexes and their positions
 * with the slots the window should have.
 */
#include "framework/ui/FixCountScorll.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/testing/Fixture.h"
#include "framework/ui/FixCountScollPro.h"

namespace {

std::shared_ptr<const engine::Template> RowTemplate() {
    std::string error;
    auto row = engine::Template::Parse(R"({"name": "Row"})", "Tests/Row", error);
    EXPECT_TRUE(row) << error;
    return row;
}

class FixCountScorllTest : public engine::Fixture {
protected:
    // The list type defaults to the plain one; tests of timed moves and refilling name
    // FixCountScollPro instead.
    template <class List = FixCountScorll>
    List& MakeList(FixCountScorllAspect aspect, engine::Vector2 active, engine::Vector2 child) {
        auto& list = engine::GameObject::Create("List").AddComponent<List>();
        list.childPrefab = RowTemplate();
        list.aspect = aspect;
        list.activeSize = active;
        list.childSize = child;
        // Both callbacks are set before InitFixCountScorll, so calls made while the children are
        // being built would be recorded too.
        list.onUpdateChildItemDataIndex = [this](int data, engine::GameObject*) { dataCalls.push_back(data); };
        list.onUpdateChildItemPosIndex = [this](int, engine::GameObject*) { ++posCalls; };
        list.InitFixCountScorll();
        return list;
    }
    static std::vector<int> DataIndexes(FixCountScorll& list) {
        std::vector<int> out;
        for (auto& child : list.childItems()) out.push_back(child->dataIndex);
        return out;
    }

    std::vector<int> dataCalls;
    int posCalls = 0;
};

}  // namespace

TEST_F(FixCountScorllTest, AVerticalListCoversItsWindowWithOneChildMore) {
    auto& list = MakeList(FixCountScorllAspect::vertical, {300, 500}, {300, 100});
    ASSERT_EQ(list.childItems().size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(list.childItems()[static_cast<std::size_t>(k)]->position().y, 250 - 50 - 100.0f * k);
    }
}

TEST_F(FixCountScorllTest, ScrollingUpMovesTheTopChildToTheBottom) {
    auto& list = MakeList(FixCountScorllAspect::vertical, {300, 500}, {300, 100});
    // Kept to show that recycling moves the existing object to the other end instead of creating a
    // new one.
    engine::GameObject* top = list.childItems().front()->item.Get();
    // The spare child reaches 100 below the window, so a move of 101 opens a gap of 1 at the
    // bottom.
    list.Move({0, 101, 0});
    EXPECT_EQ(DataIndexes(list), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list.childItems().back()->item.Get(), top);
    // The old last child is now at -300 + 101 = -199, so the recycled one belongs at -299.
    EXPECT_FLOAT_EQ(list.childItems().back()->position().y, list.childItems()[4]->position().y - 100);
    EXPECT_EQ(posCalls, 6);
    EXPECT_EQ(dataCalls, std::vector<int>{6});
}

TEST_F(FixCountScorllTest, ScrollingPastTheStartGivesNegativeRows) {
    auto& list = MakeList(FixCountScorllAspect::vertical, {300, 500}, {300, 100});
    // One unit down already bares the top edge, because the spare child sits at the other end. The
    // last child goes to the front and takes index 0 - 1 = -1; the index is not held at 0.
    list.Move({0, -1, 0});
    EXPECT_EQ(DataIndexes(list), (std::vector<int>{-1, 0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(list.childItems()[0]->position().y, list.childItems()[1]->position().y + 100);
}

TEST_F(FixCountScorllTest, AHorizontalListRecycledBackwardsPlacesTheChildOneWidthLeft) {
    auto& list = MakeList(FixCountScorllAspect::horizontal, {450, 80}, {100, 80});
    float firstX = list.childItems().front()->position().x;
    // The first child starts at -225 + 50 = -175 and moves to -174, so the child recycled to its
    // left lands at -274.
    list.Move({1, 0, 0});
    EXPECT_EQ(list.childItems().front()->dataIndex, -1);
    EXPECT_FLOAT_EQ(list.childItems().front()->position().x, firstX + 1 - 100);
}

TEST_F(FixCountScorllTest, NothingMovesWhileMovingIsOff) {
    auto& list = MakeList(FixCountScorllAspect::vertical, {300, 500}, {300, 100});
    list.canMove = false;
    // A move of 500 would recycle several children, so unchanged indexes show that the call was
    // ignored.
    list.Move({0, 500, 0});
    EXPECT_EQ(DataIndexes(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(FixCountScorllTest, SteppedMovesSlideOnTheFixedRateStep) {
    auto& list = MakeList<FixCountScollPro>(FixCountScorllAspect::vertical, {300, 500}, {300, 100});
    std::vector<float> slots;
    for (auto& child : list.childItems()) slots.push_back(child->position().y);
    list.Move(2, 0.4f);  // two steps down, 0.2 s each
    EXPECT_TRUE(list.IsMoving());
    // A row is recycled to the top as soon as the list slides down, so the child that began in
    // slot 0 is now second, at about 200 - 50 = 150. The tolerance of 15 leaves room for the
    // position advancing in fixed-rate jumps.
    Advance(0.1);
    // Half-way through the first step: every child is half a slot down from where the step began.
    EXPECT_NEAR(list.childItems()[1]->position().y, slots[0] - 50, 15);
    // 0.6 s have now passed, more than the 0.4 s of the whole move. Two rows were added at the
    // top, so the indexes start at -2 while the children rest on the original slot positions.
    Advance(0.5);
    EXPECT_FALSE(list.IsMoving());
    EXPECT_EQ(DataIndexes(list), (std::vector<int>{-2, -1, 0, 1, 2, 3}));
    for (std::size_t k = 0; k < slots.size(); ++k) EXPECT_NEAR(list.childItems()[k]->position().y, slots[k], 1e-3);
}

TEST_F(FixCountScorllTest, ReFillDropsNewChildrenIntoTheEmptiedSlots) {
    auto& list = MakeList<FixCountScollPro>(FixCountScorllAspect::vertical, {300, 400}, {300, 100});
    ASSERT_EQ(list.Slots().size(), 5u);
    std::vector<engine::GameObject*> before;
    for (auto& child : list.childItems()) before.push_back(child->item.Get());
    list.RemoveCantanerChild(1);
    list.RemoveCantanerChild(3);
    list.ReFillCantaner(0.2f);
    const auto& slots = list.Slots();
    // The survivors 0, 2 and 4 keep their order and sink to the last slots: child 4 has no hole
    // beneath it, child 2 passes one and child 0 passes two. That leaves slots 0 and 1 for the new
    // children.
    EXPECT_EQ(slots[4].child->item.Get(), before[4]);  // unchanged
    EXPECT_EQ(slots[3].child->item.Get(), before[2]);
    EXPECT_EQ(slots[2].child->item.Get(), before[0]);
    // Just the two new children are announced, both with data index 0; building, removing and
    // sinking add no data calls.
    EXPECT_EQ(dataCalls, (std::vector<int>{0, 0}));
    Advance(0.45);  // the longest moves take 2 x 0.2 s
    for (std::size_t k = 0; k < slots.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(slots[k].child, nullptr);
        EXPECT_NEAR(slots[k].child->position().y, slots[k].position.y, 1e-3);
    }
}
