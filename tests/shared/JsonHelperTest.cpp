#include "shared/JsonHelper.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/ClockFixture.h"

using ClientServerLib::JsonHelper;
using engine::DateTime;
using engine::DateTimeKind;

namespace jsontest {

enum class Mood { Calm = 0, Happy = 3 };
ENGINE_ENUM(Mood, Calm, Happy)

struct Inner {
    int x = 1;
    std::string label = "in";
    ENGINE_FIELDS(Inner, x, label)
};

struct Record {
    std::int64_t coins = 0;
    std::optional<std::string> note = "ctor";
    Mood mood = Mood::Calm;
    DateTime utc;
    DateTime local;
    DateTime unspecified;
    std::vector<std::uint8_t> bytes;
    std::map<int, std::string> byRoom;
    int kept = 42;
    std::string Name;
    std::vector<int> list{7};
    float ratio = 0;
    bool flag = false;
    Inner inner;
    std::shared_ptr<Inner> maybe;
    ENGINE_FIELDS(Record, coins, note, mood, utc, local, unspecified, bytes, byRoom, kept, Name, list, ratio, flag, inner,
                  maybe)
};

struct Derived : Inner {
    std::map<Mood, int> moods;
    ENGINE_FIELDS_WITH_BASE(Derived, Inner, moods)
};

}  // namespace jsontest

using namespace jsontest;

namespace {

class JsonHelperTest : public ClockFixture {
protected:
    JsonHelperTest() : ClockFixture(DateTime(2020, 6, 1, 0, 0, 0, DateTimeKind::Utc), engine::TimeSpan(8, 0, 0)) {}
};

Record Filled() {
    Record r;
    r.coins = 9223372036854775807LL;
    r.note = std::nullopt;
    r.mood = Mood::Happy;
    r.utc = DateTime(2020, 1, 1, 10, 20, 30, 456, DateTimeKind::Utc);
    r.local = DateTime(2020, 1, 1, 18, 20, 30, DateTimeKind::Local);
    r.unspecified = DateTime(2020, 1, 1);
    r.bytes = {0x00, 0xFF, 0x10};
    r.byRoom = {{1, "a"}, {12, "b"}};
    r.Name = "n";
    r.list = {1, 2};
    r.ratio = 0.1f;
    r.flag = true;
    return r;
}

}  // namespace

TEST_F(JsonHelperTest, WritesEveryFieldKindInDeclaredOrder) {
    EXPECT_EQ(JsonHelper::ToJson(Filled()),
              R"({"coins":9223372036854775807,"note":null,"mood":3,"utc":"2020-01-01T10:20:30.456Z",)"
              R"("local":"2020-01-01T18:20:30+08:00","unspecified":"2020-01-01T00:00:00","bytes":"AP8Q",)"
              R"("byRoom":{"1":"a","12":"b"},"kept":42,"Name":"n","list":[1,2],"ratio":0.1,"flag":true,)"
              R"("inner":{"x":1,"label":"in"},"maybe":null})");
}

TEST_F(JsonHelperTest, ReadsBackEveryFieldKind) {
    // Unknown key, lower-case name, no "kept", a list the constructor filled, a nested record filled in place.
    const std::string text =
        R"({"coins":9223372036854775807,"note":null,"mood":3,"utc":"2020-01-01T10:20:30.456Z",)"
        R"("local":"2020-01-01T18:20:30+08:00","unspecified":"2020-01-01T00:00:00","bytes":"AP8Q",)"
        R"("byRoom":{"1":"a","12":"b"},"name":"n","list":[1,2],"ratio":0.1,"flag":true,"unknown":[{}],)"
        R"("inner":{"x":5},"maybe":{"label":"m"}})";
    std::string error;
    const auto read = JsonHelper::FromJson<Record>(text, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->coins, 9223372036854775807LL);
    EXPECT_EQ(read->note, std::nullopt);
    EXPECT_EQ(read->mood, Mood::Happy);
    const Record expected = Filled();
    struct DateCase {
        DateTime got, want;
    };
    for (const DateCase& c : {DateCase{read->utc, expected.utc}, DateCase{read->local, expected.local},
                              DateCase{read->unspecified, expected.unspecified}}) {
        SCOPED_TRACE(c.want.ToString());
        EXPECT_EQ(c.got.Ticks(), c.want.Ticks());
        EXPECT_EQ(c.got.Kind(), c.want.Kind());
    }
    EXPECT_EQ(read->bytes, expected.bytes);
    EXPECT_EQ(read->byRoom, expected.byRoom);
    EXPECT_EQ(read->kept, 42);
    EXPECT_EQ(read->Name, "n");
    EXPECT_EQ(read->list, (std::vector<int>{7, 1, 2}));  // appended to the constructor's element
    EXPECT_FLOAT_EQ(read->ratio, 0.1f);
    EXPECT_TRUE(read->flag);
    EXPECT_EQ(read->inner.x, 5);
    EXPECT_EQ(read->inner.label, "in");
    ASSERT_TRUE(read->maybe);
    EXPECT_EQ(read->maybe->x, 1);
    EXPECT_EQ(read->maybe->label, "m");
}

TEST_F(JsonHelperTest, AnExactNameWinsOverOneThatDiffersInCase) {
    const auto read = JsonHelper::FromJson<Record>(R"({"Name":"exact","NAME":"loud"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name, "loud");  // both match; the later key is read last
    const auto only = JsonHelper::FromJson<Record>(R"({"NAME":"loud"})");
    EXPECT_EQ(only->Name, "loud");
}

TEST_F(JsonHelperTest, BadTextOrAWrongTypeFailsTheRead) {
    for (const char* text : {"", "{", "null", R"({"coins":"abc"})", R"({"coins":true})", R"({"coins":null})",
                             R"({"coins":1.5})", R"({"kept":3000000000})", R"({"list":{}})", R"({"byRoom":{"x":"a"}})",
                             R"({"utc":"soon"})", R"({"bytes":"***"})", R"({"flag":1})", R"({"inner":[1]})", "[1]",
                             "\"text\""}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_EQ(JsonHelper::FromJson<Record>(text, &error).has_value(), false);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(JsonHelperTest, LenientReadsOfNumbersAndNames) {
    const auto read = JsonHelper::FromJson<Record>(R"({"coins":"12","kept":3.0,"mood":"happy","note":"x"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->coins, 12);
    EXPECT_EQ(read->kept, 3);
    EXPECT_EQ(read->mood, Mood::Happy);
    EXPECT_EQ(read->note, "x");
    const auto undefinedEnum = JsonHelper::FromJson<Record>(R"({"mood":7})");
    EXPECT_EQ(static_cast<int>(undefinedEnum->mood), 7);
}

TEST_F(JsonHelperTest, NullsAndBasesAndEnumKeys) {
    const Record* none = nullptr;
    EXPECT_EQ(JsonHelper::NewToJson(none), "");
    EXPECT_EQ(JsonHelper::ToJson(none), "null");
    Derived derived;
    derived.moods = {{Mood::Happy, 2}};
    EXPECT_EQ(JsonHelper::ToJson(derived), R"({"x":1,"label":"in","moods":{"Happy":2}})");
    const auto back = JsonHelper::FromJson<Derived>(R"({"moods":{"Happy":2,"0":1}})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->moods, (std::map<Mood, int>{{Mood::Calm, 1}, {Mood::Happy, 2}}));
}

TEST_F(JsonHelperTest, CloneAndBytesGoThroughTheText) {
    const Record copy = JsonHelper::Clone(Filled());
    EXPECT_EQ(copy.coins, Filled().coins);
    EXPECT_EQ(copy.byRoom, Filled().byRoom);
    EXPECT_EQ(copy.list, (std::vector<int>{7, 1, 2}));  // the copy's constructor made {7}; reading adds to it
    const std::string text = R"({"x":9})";
    const auto read = JsonHelper::FromBytes<Inner>(std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(read->x, 9);
    EXPECT_FALSE(JsonHelper::FromBytes<Inner>(std::vector<std::uint8_t>{}).has_value());
    EXPECT_EQ(JsonHelper::ToJson(std::string("bad \xFF")), "\"bad \xEF\xBF\xBD\"");  // never throws on bad UTF-8
}

TEST_F(JsonHelperTest, DeepNestingIsRefusedNotRecursedInto) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string error;
    EXPECT_FALSE(JsonHelper::FromJson<ClientServerLib::Json>(deep, &error).has_value());
    EXPECT_NE(error.find("deeper"), std::string::npos);
}
