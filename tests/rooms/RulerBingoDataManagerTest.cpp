/*
 * Checks how the rule demos' table is read from text and how its entries are looked up by level.
 * The parsing cases hand text straight to the parser and need no assets, while the lookups run in
 * the UI fixture against the shipped table. The lookups share a static map that is filled by the
 * first one that finds its section, so the play type matters only until then.
 */
#include "rooms/RulerBingoDataManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "RoomsFixture.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerGlobalData.h"

namespace {

using Entries = std::map<std::int32_t, std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>>;

// Turns the parsed items into plain pairs that compare with ==. A refused text stays nullopt,
// which keeps it apart from a section that was found but gave no entries.
std::optional<Entries> Parse(const std::string& text, const std::string& section = "VdioBingo") {
    auto parsed = RulerBingoDataManager::ParseRulerDatas(text, section);
    if (!parsed) return std::nullopt;
    Entries entries;
    for (const auto& [level, item] : *parsed) entries[level] = {item.selectNodeIndex, item.nodeSpecilType};
    return entries;
}

TEST(RulerBingoDataManager, ParsesTheSectionOfThePlayTypeAndSkipsMalformedEntries) {
    struct Case {
        const char* name;
        std::string text;
        // nullopt means the text as a whole is refused; otherwise these are the entries that
        // survive.
        std::optional<Entries> expected;
    };
    // A valid entry placed beside a broken one shows that only the broken one is dropped. It goes
    // as a whole: with selectindex [0, 2] the valid 2 is not kept either.
    const std::string good = R"("1": {"selectindex": [1, 2, 3, 4, 5], "speciltypes": []})";
    const Case cases[] = {
        {"left column bottom to top", "{\"VdioBingo\": {" + good + "}}", Entries{{1, {{1, 2, 3, 4, 5}, {}}}}},
        {"short speciltypes leave the rest without a type",
         R"({"VdioBingo": {"2": {"selectindex": [5, 9, 17], "speciltypes": [3]}}})",
         Entries{{2, {{5, 9, 17}, {3}}}}},
        {"missing section", R"({"Pirate": {"1": {"selectindex": [1], "speciltypes": []}}})", std::nullopt},
        {"not an object", "[1, 2]", std::nullopt},
        {"not JSON", "{\"VdioBingo\": ", std::nullopt},
        {"speciltypes longer than selectindex",
         "{\"VdioBingo\": {" + good + R"(, "3": {"selectindex": [1], "speciltypes": [1, 2]}}})",
         Entries{{1, {{1, 2, 3, 4, 5}, {}}}}},
        {"cell numbers outside 1..25",
         "{\"VdioBingo\": {" + good +
             R"(, "3": {"selectindex": [0, 2], "speciltypes": []}, "4": {"selectindex": [26], "speciltypes": []}}})",
         Entries{{1, {{1, 2, 3, 4, 5}, {}}}}},
        {"a missing array", "{\"VdioBingo\": {" + good + R"(, "5": {"selectindex": [3]}}})",
         Entries{{1, {{1, 2, 3, 4, 5}, {}}}}},
        {"a level that is no number",
         "{\"VdioBingo\": {" + good + R"(, "x": {"selectindex": [3], "speciltypes": []}}})",
         Entries{{1, {{1, 2, 3, 4, 5}, {}}}}},
        {"an entry that is no object", "{\"VdioBingo\": {" + good + R"(, "6": [3]}})",
         Entries{{1, {{1, 2, 3, 4, 5}, {}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Parse(c.text), c.expected);
    }
}

class RulerTableTest : public RoomsUiFixture {};

// Level 0 is no entry of its own but stands for gameNowPlayLevel, so with that at 2 it must give
// the same cells as asking for 2. An unknown level such as 99 gives no value.
TEST_F(RulerTableTest, LooksUpTheShippedTableAndTheCurrentRoomForLevelZero) {
    auto classic = RulerBingoDataManager::GetRulerData(1);
    ASSERT_TRUE(classic);
    EXPECT_FALSE(classic->selectNodeIndex.empty());
    PlayerGlobalData::gameNowPlayLevel = 2;
    auto current = RulerBingoDataManager::GetRulerData(0);
    auto pirate = RulerBingoDataManager::GetRulerData(2);
    ASSERT_TRUE(current && pirate);
    EXPECT_EQ(current->selectNodeIndex, pirate->selectNodeIndex);
    EXPECT_FALSE(RulerBingoDataManager::GetRulerData(99));
}

TEST_F(RulerTableTest, EveryRoomWithADemoPanelHasAWellFormedEntry) {
    for (int level : {1, 2, 4, 6, 8, 16}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(RulerBingoDataManager::GetRulerData(level));
    }
    // A warning logged on the way fails the test even when each lookup found its entry.
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}

// The lookup in the missing section has to come first, because a loaded map would answer it. The
// failure must leave the map null: that is what lets the second lookup load the right section.
TEST_F(RulerTableTest, AMissingSectionLoadsNothingAndTheNextLookupTriesAgain) {
    GameTypeMannager::gamePlayType = GamePalyType::Pirate;
    EXPECT_FALSE(RulerBingoDataManager::GetRulerData(1));
    EXPECT_EQ(RulerBingoDataManager::rulerDatas(), nullptr);
    GameTypeMannager::gamePlayType = GamePalyType::VdioBingo;
    EXPECT_TRUE(RulerBingoDataManager::GetRulerData(1));
    // Once loaded the map stays: another play type still finds the first section's entries.
    GameTypeMannager::gamePlayType = GamePalyType::Pirate;
    EXPECT_TRUE(RulerBingoDataManager::GetRulerData(1));
    // The play type is static and outlives this test's fixture object, so it is put back.
    GameTypeMannager::gamePlayType = GamePalyType::VdioBingo;
}

}  // namespace
