/*
 * Checks that a record of done things outlives a restart of the account data, and that cached
 * entries end once their life span has passed. AccountDataManager and ThingChecker keep static
 * state, so the fixture reopens the one and resets the other around each test. The cache test
 * moves the fixture's clock by hand and then steps frames, because expiry takes both.
 */
#include "framework/ThingChecker.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Fixture.h"
#include "framework/AccountDataManager.h"
#include "framework/CacheDataManager.h"

namespace {

class ThingsTest : public engine::Fixture {
protected:
    ThingsTest() {
        // Closing first makes Init open the data afresh, whatever an earlier test left open.
        AccountDataManager::Close(false);
        AccountDataManager::Init("userData");
        ThingChecker::Reset();
    }
    ~ThingsTest() override {
        ThingChecker::Reset();
        AccountDataManager::Close(false);
    }
};

}  // namespace

TEST_F(ThingsTest, RecordedThingsSurviveARestart) {
    EXPECT_FALSE(ThingChecker::ThingIsDo("rated"));
    ThingChecker::AddDoting("rated", "2019-11-27", true);
    AccountDataManager::Close(false);
    AccountDataManager::Init("userData");
    // Without this reset the answer could come from memory and prove nothing about the stored
    // text.
    ThingChecker::Reset();
    EXPECT_TRUE(ThingChecker::ThingIsDo("rated"));
    EXPECT_EQ(AccountDataManager::GetString("ThingChecker", std::nullopt), R"({"rated":"2019-11-27"})");
}

TEST_F(ThingsTest, AStoredTextThatIsNotAMapOfTextsStartsEmpty) {
    AccountDataManager::SetString("ThingChecker", "[1,2]", true);
    EXPECT_FALSE(ThingChecker::ThingIsDo("x"));
    EXPECT_TRUE(console.Contains(engine::LogType::Error, "ThingChecker"));
}

TEST_F(ThingsTest, TheCacheChecksOneEntryAFrameAndDropsExpiredOnes) {
    CacheDataManager* cache = CacheDataManager::instance();
    cache->Cache("short", 1, 2.9, false);  // lives 2 s: the seconds are cut to whole ones
    cache->Cache("forever", 2, 0, false);
    cache->Cache("reset", 3, 2, false);
    clock->Advance(engine::TimeSpan::FromSeconds(1.5));
    cache->Cache("reset", 4, 99, true);  // a new object and a new start; the life span stays 2 s
    clock->Advance(engine::TimeSpan::FromSeconds(1.0));
    // At about 2.5 s "short" is past its 2 s, while "reset" is about 1 s into its new start. Six
    // frames cover three entries at one check each.
    Step(6);
    EXPECT_FALSE(cache->ExitsKey("short"));
    EXPECT_TRUE(cache->ExitsKey("forever"));
    EXPECT_EQ(std::any_cast<int>(cache->GetCacheObj("reset")), 4);
    cache->Opration("forever", [](const std::any& v) { return std::any(std::any_cast<int>(v) + 10); });
    EXPECT_EQ(std::any_cast<int>(cache->GetCacheObj("forever")), 12);
    EXPECT_FALSE(cache->GetCacheObj("none").has_value());
    // "reset" restarted at 1.5 s and so ends near 3.5 s, which this passes.
    Advance(2);
    EXPECT_FALSE(cache->ExitsKey("reset"));
    EXPECT_TRUE(cache->ExitsKey("forever"));
}
