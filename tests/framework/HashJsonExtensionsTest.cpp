#include "framework/HashJsonExtensions.h"

#include <gtest/gtest.h>

#include "engine/testing/Fixture.h"

namespace {
class HashJsonTest : public engine::Fixture {};
}  // namespace

TEST_F(HashJsonTest, ConvertsValuesAsTheStoredMapsNeed) {
    const auto map = HashJsonExtensions::DecodeJson(
        R"({"half":2.5,"odd":3.5,"text":"12","yes":"TRUE","one":1,"nil":null,"big":9000000000,"list":[1,2.6,"3"],
            "inner":{"a":1},"word":"abc","flag":true})");
    ASSERT_TRUE(map);
    const Hashtable* m = &*map;
    EXPECT_EQ(HashJsonExtensions::GetInt(m, "half"), 2);
    EXPECT_EQ(HashJsonExtensions::GetInt(m, "odd"), 4);
    EXPECT_EQ(HashJsonExtensions::GetInt(m, "text"), 12);
    EXPECT_EQ(HashJsonExtensions::GetInt(m, "flag"), 1);
    EXPECT_EQ(HashJsonExtensions::GetInt(m, "nil"), 0);
    EXPECT_EQ(HashJsonExtensions::GetInt(m, "missing"), -1);
    EXPECT_EQ(HashJsonExtensions::GetLong(m, "big"), 9000000000);
    EXPECT_TRUE(HashJsonExtensions::GetBool(m, "yes"));
    EXPECT_TRUE(HashJsonExtensions::GetBool(m, "one"));
    EXPECT_TRUE(HashJsonExtensions::GetBool(m, "missing", true));
    EXPECT_EQ(HashJsonExtensions::GetString(m, "word"), "abc");
    EXPECT_EQ(HashJsonExtensions::GetString(m, "one"), std::nullopt);
    EXPECT_NE(HashJsonExtensions::GetHashtable(m, "inner"), nullptr);
    EXPECT_EQ(HashJsonExtensions::GetHashtable(m, "list"), nullptr);
    EXPECT_EQ(HashJsonExtensions::GetIntArray(m, "list"), (std::vector<std::int32_t>{1, 3, 3}));
    EXPECT_EQ(HashJsonExtensions::GetInt(nullptr, "one"), -1);

    // Values that do not convert or fit give the default and a warning.
    EXPECT_EQ(HashJsonExtensions::GetInt(m, "big"), -1);
    EXPECT_EQ(HashJsonExtensions::GetInt(m, "word"), -1);
    EXPECT_FALSE(HashJsonExtensions::GetBool(m, "word"));
    EXPECT_EQ(console.Count(engine::LogType::Warning), 3);
}

TEST_F(HashJsonTest, DecodesOnlyItsKindAndWritesSortedOrIndented) {
    EXPECT_FALSE(HashJsonExtensions::DecodeJson("[1]"));
    EXPECT_FALSE(HashJsonExtensions::DecodeJson("{bad"));
    EXPECT_FALSE(HashJsonExtensions::DecodeArrayJosn("{}"));
    const auto map = HashJsonExtensions::DecodeJson(R"({"b":1,"a":{"d":2,"c":3}})");
    EXPECT_EQ(HashJsonExtensions::ToJson(*map), R"({"b":1,"a":{"d":2,"c":3}})");
    EXPECT_EQ(HashJsonExtensions::ToJson(*map, false, true), R"({"a":{"c":3,"d":2},"b":1})");
    EXPECT_NE(HashJsonExtensions::ToJson(*map, true).find('\n'), std::string::npos);
}
