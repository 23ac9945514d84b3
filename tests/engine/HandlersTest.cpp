/*
 * Checks the tables of methods that classes declare as handlers, and calls made through them with
 * type-erased arguments. A class fills its table in a static DeclareHandlers, attaching marks that
 * carry codes; look-ups then find methods by name or visit them by code. The sample classes differ
 * in what is virtual, static, private or inherited, so that one table entry meets each case.
 * Invoke checks the std::any arguments against the method's parameters and throws when they do not
 * fit.
 */
#include "engine/core/Handlers.h"

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace handlerstest {

struct Codes : engine::HandlerMark {
    explicit Codes(std::vector<int> list) : codes(std::move(list)) {}
    const std::vector<int>& MarkCodes() const override { return codes; }
    std::vector<int> codes;
};
// Derives from Codes, so a visit by Codes also meets these marks, while a visit by OtherCodes
// leaves plain Codes out.
struct OtherCodes : Codes {
    using Codes::Codes;
};

// Being polymorphic and holding data, it takes the front of Derived and pushes the Base part to a
// non-zero offset.
struct Padding {
    virtual ~Padding() = default;
    long long pad[4] = {};
};

class Base {
public:
    virtual ~Base() = default;
    std::vector<std::string> log;

    virtual void OnA(int code, const std::any&) { log.push_back("Base.OnA" + std::to_string(code)); }
    int Sum(int a, int b) const noexcept { return a + b + bias; }
    static std::string Name(int code, const std::string& payload) { return payload + std::to_string(code); }

    // As a member, this function may take the address of the private OnHidden. Code 1 is given
    // twice to OnA on purpose, to show that repeats are kept.
    static void DeclareHandlers(engine::HandlerList<Base>& list) {
        list.Public("OnA", &Base::OnA, Codes({1, 1}), OtherCodes({2}))
            .Public("Sum", &Base::Sum)
            .Public("Name", &Base::Name, Codes({3}))
            .Private("OnHidden", &Base::OnHidden, Codes({4}));
    }

protected:
    int bias = 0;

private:
    void OnHidden(int, const std::any&) {}
};

// A second base first, so that Base sits at an offset inside Derived.
class Derived : public Padding, public Base {
public:
    void OnA(int code, const std::any&) override { log.push_back("Derived.OnA" + std::to_string(code)); }
    void OnB(int code, int* where) { *where = code; }

    // Naming Base as the second argument is what brings its methods into this table.
    static void DeclareHandlers(engine::HandlerList<Derived, Base>& list) {
        list.Public("OnB", &Derived::OnB, Codes({5})).Public("OnA", &Derived::OnA, Codes({6}));
    }
};

// Has no declaration of its own; the name look-up finds the one in Derived, so both tables list
// the same names.
class Undeclared : public Derived {};

}  // namespace handlerstest

using namespace handlerstest;

namespace {

std::vector<std::string> Names(const std::vector<engine::HandlerMethod>& table) {
    std::vector<std::string> names;
    for (const auto& method : table) names.push_back(method.Name());
    return names;
}

}  // namespace

TEST(Handlers, TablesListOwnMethodsThenInheritedOnesInAFixedOrder) {
    EXPECT_EQ(Names(engine::HandlersOf<Base>()), (std::vector<std::string>{"OnA", "Sum", "Name", "OnHidden"}));
    // Own first; the base's static Name, private OnHidden and overridden OnA are left out.
    EXPECT_EQ(Names(engine::HandlersOf<Derived>()), (std::vector<std::string>{"OnB", "OnA", "Sum"}));
    EXPECT_EQ(Names(engine::HandlersOf<Undeclared>()), (std::vector<std::string>{"OnB", "OnA", "Sum"}));
    EXPECT_EQ(engine::FindHandler<Derived>("OnA")->Marks().size(), 1u);  // its own mark only
    // Sum was declared by Base but is reached through Derived's table, so the two type queries
    // give different answers.
    EXPECT_EQ(engine::FindHandler<Derived>("Sum")->DeclaringType(), typeid(Base));
    EXPECT_EQ(engine::FindHandler<Derived>("Sum")->Owner(), typeid(Derived));
}

TEST(Handlers, CodesAreVisitedPerMarkKindAndRepeatsTwice) {
    std::vector<std::pair<int, std::string>> all;
    engine::ForEachCode<Base, Codes>([&](const engine::HandlerMethod& m, int code) { all.emplace_back(code, m.Name()); });
    EXPECT_EQ(all, (std::vector<std::pair<int, std::string>>{{1, "OnA"}, {1, "OnA"}, {2, "OnA"}, {3, "Name"}, {4, "OnHidden"}}));
    std::vector<int> other;
    engine::ForEachCode<Base, OtherCodes>([&](const engine::HandlerMethod&, int code) { other.push_back(code); });
    EXPECT_EQ(other, std::vector<int>{2});
}

TEST(Handlers, InvokeAdjustsToTheBaseAndDispatchesVirtually) {
    Undeclared target;
    Base& base = target;
    base.log.clear();
    // The entry was declared with Base's OnA, yet the log must show the override, as a call
    // through a member pointer to a virtual method does.
    engine::FindHandler<Base>("OnA")->Invoke(&base, 7, std::any());
    const std::any args[] = {std::any(2), std::any(3)};
    // The target is passed as an Undeclared, so its address must be moved past Padding before Sum
    // reads bias. The result is 2 + 3 + 0 = 5.
    EXPECT_EQ(std::any_cast<int>(engine::FindHandler<Undeclared>("Sum")->Invoke(&target, args)), 5);
    int where = 0;
    engine::FindHandler<Undeclared>("OnB")->Invoke(&target, 8, std::any(&where));
    EXPECT_EQ(where, 8);
    EXPECT_EQ(base.log, std::vector<std::string>{"Derived.OnA7"});
    const std::any named[] = {std::any(1), std::any(std::string("n"))};
    // A static method needs no target, so null is accepted here.
    EXPECT_EQ(std::any_cast<std::string>(engine::FindHandler<Base>("Name")->Invoke(nullptr, named)), "n1");
}

TEST(Handlers, ArgumentsThatDoNotFitThrowHandlerCallError) {
    Base base;
    const engine::HandlerMethod* sum = engine::FindHandler<Base>("Sum");
    // A double is not converted to the int parameter; it counts as a misfit.
    const std::any wrongType[] = {std::any(2), std::any(3.0)};
    const std::any tooFew[] = {std::any(2)};
    EXPECT_THROW(sum->Invoke(&base, wrongType), engine::HandlerCallError);
    EXPECT_THROW(sum->Invoke(&base, tooFew), engine::HandlerCallError);
    EXPECT_THROW(sum->Invoke(nullptr, tooFew), engine::HandlerCallError);  // no target for an instance method
    const std::any empties[] = {std::any(), std::any()};
    EXPECT_EQ(std::any_cast<int>(sum->Invoke(&base, empties)), 0);  // empty arguments are defaults
}

TEST(Handlers, AWrongArgumentIsNamedInWordsInTheError) {
    Base base;
    const engine::HandlerMethod* name = engine::FindHandler<Base>("Name");
    const std::any bytes[] = {std::any(1), std::any(std::vector<std::uint8_t>{1, 2})};
    try {
        name->Invoke(nullptr, bytes);
        FAIL() << "a byte payload where text is taken must throw";
    } catch (const engine::HandlerCallError& e) {
        // Arguments are counted from 0, so the second one is argument 1. The message gives both a
        // plain word and the C++ type for what came and what was wanted.
        EXPECT_STREQ(e.what(), "argument 1 of 'Name' is bytes (std::vector<unsigned char>) where it takes text "
                               "(std::string)");
    }
}

TEST(Handlers, TypeNamesReadWithoutTheLibrarysDefaultArguments) {
    EXPECT_EQ(engine::ReadableTypeName(typeid(int)), "int");
    EXPECT_EQ(engine::ReadableTypeName(typeid(std::vector<std::string>)), "std::vector<std::string>");
    EXPECT_EQ(engine::ReadableTypeName(typeid(std::map<std::string, std::vector<int>>)),
              "std::map<std::string, std::vector<int>, std::less<std::string>>");
}

TEST(ThreadedHandlers, TablesBuildOnceWhenFirstAskedFromSeveralThreads) {
    // The type is local to this test, so no other test can have built its table beforehand.
    struct Late {
        void OnX(int, const std::any&) {}
        static void DeclareHandlers(engine::HandlerList<Late>& list) { list.Public("OnX", &Late::OnX, Codes({1})); }
    };
    const std::vector<engine::HandlerMethod>* seen[4] = {};
    std::vector<std::thread> threads;
    // Each thread writes its own slot, and the slots are read after the joins, so the array needs
    // no lock. Equal pointers show that the threads shared one table.
    for (int t = 0; t < 4; ++t) threads.emplace_back([&, t] { seen[t] = &engine::HandlersOf<Late>(); });
    for (auto& thread : threads) thread.join();
    for (const auto* table : seen) EXPECT_EQ(table, seen[0]);
    EXPECT_EQ(seen[0]->size(), 1u);
}
