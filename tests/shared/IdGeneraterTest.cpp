#include "shared/IdGenerater.h"

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "shared/ClockFixture.h"
#include "shared/RandomHelper.h"

using ClientServerLib::IdGenerater;
using ClientServerLib::RandomHelper;
using ClientServerLib::UniqueIdGenerater;

namespace {

class IdGeneraterTest : public ClockFixture {
protected:
    IdGeneraterTest() : ClockFixture(engine::DateTime(2020, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc)) {}
};

}  // namespace

TEST_F(IdGeneraterTest, CirculationIdsCountUpByOne) {
    const std::uint32_t first = IdGenerater::GetCirculationId();
    EXPECT_EQ(IdGenerater::GetCirculationId(), first + 1);
    EXPECT_EQ(IdGenerater::GetCirculationId(), first + 2);
}

TEST_F(IdGeneraterTest, UniqueIdsLayMaskSecondsAndCounter) {
    UniqueIdGenerater generator(1);
    generator.SetMask(40000);
    const std::int64_t a = generator.GetUniqueId();
    const std::int64_t b = generator.GetUniqueId();
    EXPECT_EQ(b - a, 1);
    EXPECT_EQ(a & 0xFFFF, 1);
    EXPECT_EQ((a >> 16) & 0xFFFFFFFF, 1577836800);  // 2020-01-01 in epoch seconds
    EXPECT_EQ(IdGenerater::GetAppId(a), -25536);     // 40000 as a signed 16-bit number
}

TEST_F(IdGeneraterTest, AMissingMaskIsDrawnWithoutTouchingTheGamesGenerator) {
    RandomHelper::Seed(99);
    const double expected = RandomHelper::NextDouble();
    RandomHelper::Seed(99);
    UniqueIdGenerater generator(5);
    const std::int64_t id = generator.GetUniqueId();
    const int mask = static_cast<std::uint16_t>(static_cast<std::uint64_t>(id) >> 48);
    EXPECT_GE(mask, 0);
    EXPECT_LE(mask, 10000);
    EXPECT_EQ(RandomHelper::NextDouble(), expected);  // the shared sequence went on undisturbed
}

TEST_F(IdGeneraterTest, StaticGeneratorKeepsItsCounterAcrossMaskChanges) {
    IdGenerater::SetUniqueIdMask(7);
    const std::int64_t a = IdGenerater::GetUniqueId();
    IdGenerater::SetUniqueIdMask(8);
    const std::int64_t b = IdGenerater::GetUniqueId();
    EXPECT_EQ(IdGenerater::GetAppId(a), 7);
    EXPECT_EQ(IdGenerater::GetAppId(b), 8);
    EXPECT_EQ(((b & 0xFFFF) - (a & 0xFFFF) + 0x10000) % 0x10000, 1);
}

TEST(ThreadedIdGenerater, IdsFromManyThreadsAreDistinct) {
    std::vector<std::vector<std::int64_t>> ids(4);
    std::vector<std::uint32_t> circulation(4 * 1000);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < ids.size(); ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 1000; ++i) {
                ids[t].push_back(IdGenerater::GetUniqueId());
                circulation[t * 1000 + static_cast<std::size_t>(i)] = IdGenerater::GetCirculationId();
            }
        });
    for (auto& thread : threads) thread.join();
    std::set<std::int64_t> unique;
    for (const auto& list : ids) unique.insert(list.begin(), list.end());
    EXPECT_EQ(unique.size(), 4000u);
    EXPECT_EQ(std::set<std::uint32_t>(circulation.begin(), circulation.end()).size(), circulation.size());
}
