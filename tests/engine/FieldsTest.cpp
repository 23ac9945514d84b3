/*
 * Checks that types can list their members by name and that visitors can walk them. The small
 * types at the top declare their fields through macros, or through a hand-written FieldTable for a
 * struct that has none. The static_asserts check the counts and the enum table at compile time,
 * and the tests use ForEachField on an object or on the type alone.
 */
#include "engine/core/Fields.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fieldstest {

enum class Mode { Off, On = 5 };
ENGINE_ENUM(Mode, Off, On)

struct Pos {
    int x = 1;
    int y = 2;
    ENGINE_FIELDS(Pos, x, y)
};

class Named : public Pos {
public:
    std::string Label() const { return name; }
    // Stands inside the class, so the table can reach name and tags although they are private.
    ENGINE_FIELDS_WITH_BASE(Named, Pos, name, tags)

private:
    std::string name = "n";
    std::vector<std::string> tags;
};

struct Empty {
    ENGINE_FIELDS(Empty)
};

struct Foreign {
    double weight = 0.5;
};

}  // namespace fieldstest

// Describes Foreign from outside without changing it. The listed name "w" differs from the
// member's name. The specialisation has to come before its first use, which is in the asserts
// below.
template <>
struct engine::FieldTable<fieldstest::Foreign> {
    static constexpr auto Get() { return std::make_tuple(engine::Field{"w", &fieldstest::Foreign::weight}); }
};

using namespace fieldstest;

// Two fields from Pos and two of its own.
static_assert(engine::FieldCount<Named>() == 4);
static_assert(engine::FieldCount<Empty>() == 0);
static_assert(engine::HasFields<Foreign>);
static_assert(!engine::HasFields<int>);
// On has the value 5 but stands at index 1, since the table follows the declared order.
static_assert(engine::EnumValuesOf<Mode>()[1].value == Mode::On);

TEST(Fields, VisitsBaseFieldsFirstThenOwnInDeclaredOrder) {
    Named named;
    std::vector<std::string> names;
    engine::ForEachField(named, [&](std::string_view name, auto&) { names.emplace_back(name); });
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "name", "tags"}));
}

TEST(Fields, VisitorsReachPrivateMembersAndConstObjects) {
    Named named;
    engine::ForEachField(named, [](std::string_view name, auto& value) {
        // The lambda is compiled once per member type. Without if constexpr the assignment of text
        // would not compile for the int members.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            if (name == "name") value = "changed";
    });
    EXPECT_EQ(named.Label(), "changed");
    const Pos pos;
    int sum = 0;
    // Both members of Pos are int, so the visitor needs no auto; the sum is 1 + 2.
    engine::ForEachField(pos, [&](std::string_view, const int& value) { sum += value; });
    EXPECT_EQ(sum, 3);
}

TEST(Fields, DescriptorsAndSpecialisedTablesWork) {
    std::map<std::string, std::string> kinds;
    // There is no object here: the visitor gets the field descriptors, which carry the name and
    // the member type.
    engine::ForEachField<Named>([&](const auto& field) {
        using Member = typename std::decay_t<decltype(field)>::MemberType;
        kinds[std::string(field.name)] = std::is_same_v<Member, int> ? "int" : "other";
    });
    EXPECT_EQ(kinds["x"], "int");
    EXPECT_EQ(kinds["tags"], "other");
    Foreign foreign;
    engine::ForEachField(foreign, [](std::string_view name, double& value) {
        EXPECT_EQ(name, "w");
        value = 2;
    });
    EXPECT_EQ(foreign.weight, 2);
    EXPECT_EQ(engine::EnumValuesOf<Mode>()[0].name, "Off");
}
