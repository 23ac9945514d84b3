/*
 * Exercises ObjectHelper on small types that describe themselves: enums through ENGINE_ENUM,
 * fields through ENGINE_FIELDS and methods through DeclareHandlers. The helper can only find what
 * these tables list, by the name given there. The tests cover calls by name, enum lookups,
 * equality widened by a map, and copying between unrelated structs.
 */
#include "shared/ObjectHelper.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using ClientServerLib::ObjectHelper;

namespace objecttest {

// Declared out of numeric order and without a zero value, so that position by value differs from
// position by declaration.
enum class Color : std::uint8_t { Red = 5, Green = 1, Blue = 200 };
ENGINE_ENUM(Color, Red, Green, Blue)
enum class Signed { Low = -1, Zero = 0, High = 3 };
ENGINE_ENUM(Signed, Low, Zero, High)

class Calculator {
public:
    static int Twice(int x) { return 2 * x; }
    // The table, not the C++ access level alone, tells the helper whether a name is private or
    // public.
    static void DeclareHandlers(engine::HandlerList<Calculator>& list) {
        list.Private("Add", &Calculator::Add).Public("Twice", &Calculator::Twice).Public("Show", &Calculator::Show);
    }
    int Show(int x) const { return x; }

private:
    // The offset proves that the call reached the given object: 1 + 2 + 100 = 103.
    int Add(int a, int b) const { return a + b + offset; }
    int offset = 100;
};

struct Source {
    std::optional<std::string> name;
    int level = 3;
    std::shared_ptr<int> shared;
    // Target has no field of this name, so copying must pass over it.
    std::string onlyHere = "x";
    ENGINE_FIELDS(Source, name, level, shared, onlyHere)
};
struct Target {
    std::optional<std::string> name = "keep";
    // Wider than Source's int, so the copy has to convert the number.
    long long level = 0;
    std::shared_ptr<int> shared;
    ENGINE_FIELDS(Target, name, level, shared)
};
struct Mismatched {
    // An int cannot become a vector, which makes the copy throw.
    std::vector<int> level;
    ENGINE_FIELDS(Mismatched, level)
};

}  // namespace objecttest

using namespace objecttest;

TEST(ObjectHelper, CallsMethodsOfTheTableByName) {
    Calculator calculator;
    const std::any args[] = {std::any(1), std::any(2)};
    EXPECT_EQ(std::any_cast<int>(ObjectHelper::CallPrivateMethod(&calculator, "Add", args)), 103);
    EXPECT_FALSE(ObjectHelper::CallPrivateMethod(&calculator, "Show", args).has_value());  // public: not found
    EXPECT_FALSE(ObjectHelper::CallPrivateMethod(&calculator, "Nope", args).has_value());
    const std::any one[] = {std::any(21)};
    EXPECT_EQ(std::any_cast<int>(ObjectHelper::CallStaticMethod<Calculator>("Twice", one)), 42);
    // Add is listed as private and needs an object, so the static lookup yields an empty any.
    EXPECT_FALSE(ObjectHelper::CallStaticMethod<Calculator>("Add", one).has_value());
}

TEST(ObjectHelper, EnumNamesAndPositions) {
    EXPECT_EQ(ObjectHelper::FromString<Color>("Blue"), Color::Blue);
    // Names are case-sensitive. An unknown one gives the zero value, which no Color enumerator
    // has.
    EXPECT_EQ(ObjectHelper::FromString<Color>("blue"), Color{});
    // Positions follow the sorted values 1, 5, 200, so 1 is at 0 and 200 at 2; a value outside the
    // enum gives -1.
    EXPECT_EQ(ObjectHelper::EnumIndex<Color>(1), 0);    // Green is the smallest
    EXPECT_EQ(ObjectHelper::EnumIndex<Color>(200), 2);
    EXPECT_EQ(ObjectHelper::EnumIndex<Color>(7), -1);
    EXPECT_EQ(ObjectHelper::EnumIndex<Signed>(-1), 2);  // compared as unsigned, -1 is the largest
    EXPECT_EQ(ObjectHelper::EnumIndex<Signed>(0), 0);
}

TEST(ObjectHelper, SuperEqualityOverALikenessMap) {
    const std::map<int, std::vector<int>> onlyB{{2, {1}}};
    const std::map<int, std::vector<int>> shared{{1, {9}}, {2, {9}}};
    EXPECT_TRUE(ObjectHelper::IsSuperEqual(1, 1, static_cast<const std::map<int, std::vector<int>>*>(nullptr)));
    EXPECT_FALSE(ObjectHelper::IsSuperEqual(1, 2, static_cast<const std::map<int, std::vector<int>>*>(nullptr)));
    // Key 2 lists 1, which is enough even though 1 has no entry of its own.
    EXPECT_TRUE(ObjectHelper::IsSuperEqual(1, 2, &onlyB));
    // Neither key lists the other, but both list 9, and a common entry also makes them equal.
    EXPECT_TRUE(ObjectHelper::IsSuperEqual(1, 2, &shared));
    EXPECT_FALSE(ObjectHelper::IsSuperEqual(1, 3, &shared));
    // This variant looks one way only: the first value's list must hold the second, so swapping
    // the arguments fails.
    EXPECT_TRUE(ObjectHelper::IsSuperEqualAngle(2, 1, &onlyB));
    EXPECT_FALSE(ObjectHelper::IsSuperEqualAngle(1, 2, &onlyB));
}

TEST(ObjectHelper, LcbfnCopiesSameNamedFieldsButNotNulls) {
    Source source;
    source.level = 8;
    source.shared = std::make_shared<int>(4);
    Target target;
    ObjectHelper::LCBFN(&source, &target);
    EXPECT_EQ(target.name, "keep");  // a null name leaves it
    EXPECT_EQ(target.level, 8);
    EXPECT_EQ(target.shared, source.shared);  // the same pointer, not a copy
    Mismatched mismatched;
    EXPECT_THROW(ObjectHelper::LCBFN(&source, &mismatched), std::invalid_argument);
    // A null source must be accepted; the test passes here by returning normally.
    ObjectHelper::LCBFN(static_cast<const Source*>(nullptr), &target);
    int a = 1, b = 2;
    ObjectHelper::Swap(a, b);
    EXPECT_EQ(a, 2);
}
