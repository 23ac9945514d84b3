// The planned bingo counts: the shape and weights of the 20-slot plans, checked as statistics over many plans
// of the seeded shared generator, and the way cards draw from a room's stored plan.
#include <gtest/gtest.h>

#include <map>

#include "PlayerFixture.h"
#include "shared/JsonHelper.h"

namespace {

class BingoPlanTest : public playertest::PlayerFixture {
protected:
    // Draws for the current room's cards after its first play, as the game screen does.
    static void PlayedTwice(int room) {
        // The room is set before the count. With no count set, or a count of 1, a draw gives 1 and
        // no plan is stored, so the 2 is what makes the later draws come from a plan.
        PlayerGlobalData::gameNowPlayLevel = room;
        PlayerGlobalData::playerPlayNowlevelTimes(2);
    }
    // Reads the plan back from the stored text and not from the live data, so a test sees what has
    // really been saved. A missing or unreadable text, or a text without this room, gives a
    // default record. Callers therefore check data before they look into it.
    static PlayerDataMannager::CardBingoCountData StoredPlan(int room) {
        auto plans =
            ClientServerLib::JsonHelper::FromJson<std::map<int, PlayerDataMannager::CardBingoCountData>>(
                Stored("specilBingoProbaility"));
        if (!plans || !plans->count(room)) return {};
        return plans->at(room);
    }
};

// Adds up histograms over many plans, so that the tests can compare shares with the intended
// weights. Use a fresh one for each sample, since nothing resets the totals.
struct PlanStatistics {
    int plans = 0;
    std::map<int, int> firstAt;  // slot of the first non-zero count
    std::map<int, int> gaps;     // slots between two non-zero counts, the first at slot 15 or before (so that
                                 // every gap it can draw fits in the plan and none is counted less often)
    std::map<int, int> counts;   // the non-zero counts
    int slotZeroNonZero = 0;
    int nonZero = 0;

    // Walks one plan from slot 0 up. A plan that begins 0, 0, 1, 0, 2 adds one to firstAt[2],
    // gaps[2], counts[1] and counts[2], and two to nonZero. The plan must have at least one slot,
    // because slot 0 is read at the end without a check.
    void Add(const std::vector<std::int32_t>& plan) {
        ++plans;
        // -1 means that no non-zero count has been seen yet; 0 would not do, as it is a real slot.
        int last = -1;
        for (int i = 0; i < static_cast<int>(plan.size()); ++i) {
            if (plan[static_cast<std::size_t>(i)] == 0) continue;
            ++nonZero;
            ++counts[plan[static_cast<std::size_t>(i)]];
            // From slot 15 the longest gap, 4, still lands on slot 19, the last one. From slot 17
            // only a gap of 2 would fit, so counting such late gaps would push the share of 2
            // above its true weight.
            if (last < 0)
                ++firstAt[i];
            else if (last <= 15)
                ++gaps[i - last];
            last = i;
        }
        if (plan[0] != 0) ++slotZeroNonZero;
    }
    // The part of all entries that fell on key: {1: 7, 2: 2, 3: 1} with key 1 gives 7 / 10 = 0.7.
    // A key that never came up, or an empty histogram, gives 0 and no division by zero.
    static double Share(const std::map<int, int>& histogram, int key) {
        int total = 0;
        for (const auto& [k, n] : histogram) total += n;
        auto it = histogram.find(key);
        return it == histogram.end() || total == 0 ? 0.0 : static_cast<double>(it->second) / total;
    }
    // The map is ordered, so the keys come out ascending and can be compared with a literal list.
    // That comparison fails both for a value that should not occur and for one that never came up.
    static std::vector<int> Keys(const std::map<int, int>& histogram) {
        std::vector<int> keys;
        for (const auto& [k, n] : histogram) keys.push_back(k);
        return keys;
    }
};

// Seeding once before the loop makes the whole run repeatable, while the plans still differ from
// each other as they draw on one continuing sequence.
PlanStatistics Sample(int room, int plans, std::uint32_t seed) {
    ClientServerLib::RandomHelper::Seed(seed);
    PlanStatistics stats;
    for (int i = 0; i < plans; ++i) {
        const auto plan = PlayerDataMannager::GetLevelDatas(room);
        EXPECT_EQ(plan.size(), 20u);
        stats.Add(plan);
    }
    return stats;
}

}  // namespace

TEST_F(BingoPlanTest, OrdinaryRoomsPlanOneToFourBingosEveryTwoToFourSlots) {
    for (std::uint32_t seed : {1u, 77u, 4096u}) {
        SCOPED_TRACE(seed);
        const PlanStatistics stats = Sample(3, 10000, seed);
        EXPECT_EQ(stats.slotZeroNonZero, 0) << "the first gap is at least 2";
        // The first gap is counted from just before the plan, at slot -1, so gaps of 2, 3 and 4
        // put the first bingo at slot 1, 2 or 3.
        EXPECT_EQ(PlanStatistics::Keys(stats.firstAt), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(PlanStatistics::Keys(stats.gaps), (std::vector<int>{2, 3, 4}));
        EXPECT_EQ(PlanStatistics::Keys(stats.counts), (std::vector<int>{1, 2, 3, 4}));
        // The margins follow the sample size. Each plan gives one first slot but several gaps, so
        // the gaps below can be held to half the margin.
        for (int k : {1, 2, 3}) EXPECT_NEAR(PlanStatistics::Share(stats.firstAt, k), 1.0 / 3, 0.02) << k;
        for (int k : {2, 3, 4}) EXPECT_NEAR(PlanStatistics::Share(stats.gaps, k), 1.0 / 3, 0.01) << k;
        EXPECT_NEAR(PlanStatistics::Share(stats.counts, 1), 0.70, 0.01);
        EXPECT_NEAR(PlanStatistics::Share(stats.counts, 2), 0.20, 0.01);
        EXPECT_NEAR(PlanStatistics::Share(stats.counts, 3), 0.09, 0.005);
        EXPECT_NEAR(PlanStatistics::Share(stats.counts, 4), 0.01, 0.002);
        // About one card in three is planned to win: 6.37 counts a plan, worked out over the gap draws.
        EXPECT_NEAR(static_cast<double>(stats.nonZero) / stats.plans, 6.37, 0.05);
    }
}

TEST_F(BingoPlanTest, SpecialRoomsPlanSingleBingosEveryTwoOrThreeSlots) {
    for (int room : {2, 4, 6, 8, 16}) {
        SCOPED_TRACE(room);
        // Each room gets a seed of its own, 902 for room 2 up to 916 for room 16, so the rooms are
        // not judged on one and the same sequence.
        const PlanStatistics stats = Sample(room, 4000, 900u + static_cast<std::uint32_t>(room));
        EXPECT_EQ(PlanStatistics::Keys(stats.counts), (std::vector<int>{1}));
        EXPECT_EQ(PlanStatistics::Keys(stats.firstAt), (std::vector<int>{1, 2}));
        EXPECT_EQ(PlanStatistics::Keys(stats.gaps), (std::vector<int>{2, 3}));
        EXPECT_NEAR(PlanStatistics::Share(stats.gaps, 2), 0.5, 0.02);
        // Gaps of 2 and 3 average 2.5, and 20 / 2.5 = 8. The gap that runs past the end of the
        // plan adds no bingo, which brings the mean down to about 7.72.
        EXPECT_NEAR(static_cast<double>(stats.nonZero) / stats.plans, 7.72, 0.05);
    }
    // Room 10 is even and still ordinary, so the special rooms cannot be told by parity.
    for (int room : {1, 3, 5, 7, 9, 10, 15, 17})
        EXPECT_FALSE(PlayerDataMannager::IsSpecilLevel(room)) << room;
}

TEST_F(BingoPlanTest, FirstPlaysOfARoomPlanOneBingoAndStoreNoPlan) {
    PlayerGlobalData::gameNowPlayLevel = 3;
    InFrame([] {
        // -1 asks for the current room. Four draws of 1 in a row could not come from a plan, whose
        // slot 0 is 0.
        for (int card = 0; card < 4; ++card) EXPECT_EQ(PlayerDataMannager::GetCardBingoCount(-1), 1);
        PlayerGlobalData::playerPlayNowlevelTimes(1);
        EXPECT_EQ(PlayerDataMannager::GetCardBingoCount(-1), 1);
    });
    // A save would be due on the next frame, so the frames must pass before the missing key proves
    // anything.
    Step(2);
    EXPECT_FALSE(engine::Prefs::HasKey("specilBingoProbaility"));
    EXPECT_EQ(PlayerDataMannager::probalityData(), nullptr);
}

TEST_F(BingoPlanTest, CardsDrawTheRoomsPlanInOrderAndTheDrawsAreStoredOnceNextFrame) {
    PlayedTwice(3);
    std::vector<std::int32_t> drawn;
    InFrame([&] {
        for (int card = 0; card < 4; ++card) drawn.push_back(PlayerDataMannager::GetCardBingoCount(-1));
    });
    EXPECT_FALSE(engine::Prefs::HasKey("specilBingoProbaility")) << "stored on the next frame";
    Step(1);
    const auto plan = StoredPlan(3);
    ASSERT_TRUE(plan.data);
    ASSERT_EQ(plan.data->size(), 20u);
    EXPECT_EQ(plan.index, 4);
    // The stored index is the next slot to draw: after four draws it is 4, and the draws equal
    // slots 0 to 3.
    EXPECT_EQ(drawn, std::vector<std::int32_t>(plan.data->begin(), plan.data->begin() + 4));
    EXPECT_EQ(drawn[0], 0);
}

TEST_F(BingoPlanTest, TheTwentyFirstDrawStartsANewPlan) {
    PlayedTwice(5);
    std::vector<std::int32_t> first;
    InFrame([&] {
        for (int card = 0; card < 20; ++card) first.push_back(PlayerDataMannager::GetCardBingoCount(5));
    });
    Step(1);
    // Index 20 is one past the last slot. The used-up plan stays stored as it is until the next
    // draw replaces it, takes slot 0 of the new one and leaves the index at 1.
    EXPECT_EQ(StoredPlan(5).index, 20);
    EXPECT_EQ(StoredPlan(5).data, first);
    InFrame([] { EXPECT_EQ(PlayerDataMannager::GetCardBingoCount(5), 0) << "slot 0 of a new plan"; });
    Step(1);
    EXPECT_EQ(StoredPlan(5).index, 1);
    EXPECT_NE(StoredPlan(5).data, first);
}

TEST_F(BingoPlanTest, APlanSurvivesARestartWithItsPosition) {
    PlayedTwice(7);
    InFrame([] {
        for (int card = 0; card < 6; ++card) PlayerDataMannager::GetCardBingoCount(-1);
    });
    Step(1);
    const auto before = StoredPlan(7);
    Restart();
    // Only the room is set again, not the play count. Had the count been lost in the restart, the
    // draws would all give 1 and the comparison would fail.
    PlayerGlobalData::gameNowPlayLevel = 7;
    std::vector<std::int32_t> next;
    InFrame([&] {
        // Six draws before the restart and 14 after it use up exactly the 20 slots, so no new plan
        // mixes into the comparison.
        for (int card = 0; card < 14; ++card) next.push_back(PlayerDataMannager::GetCardBingoCount(-1));
    });
    EXPECT_EQ(next, std::vector<std::int32_t>(before.data->begin() + 6, before.data->end()));
}

TEST_F(BingoPlanTest, RoomsKeepPlansOfTheirOwn) {
    PlayedTwice(3);
    InFrame([] { PlayerDataMannager::GetCardBingoCount(-1); });
    PlayedTwice(4);
    InFrame([] {
        PlayerDataMannager::GetCardBingoCount(-1);
        PlayerDataMannager::GetCardBingoCount(-1);
    });
    Step(1);
    EXPECT_EQ(StoredPlan(3).index, 1);
    const auto special = StoredPlan(4);
    EXPECT_EQ(special.index, 2);
    ASSERT_TRUE(special.data);
    // Room 4 is a special room, so a count above 1 here would mean that it had been given an
    // ordinary plan.
    for (int count : *special.data) EXPECT_LE(count, 1);
}

TEST_F(BingoPlanTest, ADamagedPlanIsKeptAsideAndABrokenPositionStartsANewPlan) {
    PlayedTwice(3);
    // The stored data for room 3 holds nothing but ones, so a draw of 0 can only come from a new
    // plan. For room 9, index 0 already equals the size of its empty data, which counts as used
    // up.
    engine::Prefs::SetString("specilBingoProbaility",
                             R"({"3":{"index":-4,"data":[1,1,1]},"9":{"index":0,"data":[]}})");
    EXPECT_EQ(PlayerDataMannager::GetCardBingoCount(-1), 0) << "a fresh plan, not a read before its start";
    EXPECT_EQ(PlayerDataMannager::probalityData()->at(3).data->size(), 20u);
    PlayerGlobalData::gameNowPlayLevel = 9;
    PlayerGlobalData::playerPlayNowlevelTimes(2);
    EXPECT_EQ(PlayerDataMannager::GetCardBingoCount(-1), 0) << "an empty plan is used up";

    // Drops the plans already loaded, so that the next draw reads the text set below.
    playertest::ForgetPlayerState();
    PlayedTwice(3);
    // Here the text as a whole does not read, as the index is not a number, so it is copied under
    // the .damaged key before a new plan starts.
    engine::Prefs::SetString("specilBingoProbaility", R"({"3":{"index":"x"}})");
    EXPECT_EQ(PlayerDataMannager::GetCardBingoCount(-1), 0);
    EXPECT_EQ(Stored("specilBingoProbaility.damaged"), R"({"3":{"index":"x"}})");
}
