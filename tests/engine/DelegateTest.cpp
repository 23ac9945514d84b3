/*
 * Checks delegates that tie a method or a function to a target and do nothing once an
 * engine::Object target is destroyed. Calling a dead or empty delegate gives a default result,
 * while its target can still be compared. The totals kept by Counter and SubCounter show which
 * method ran and how often. Plain is no engine::Object, so its delegates depend on the target
 * staying alive.
 */
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using engine::Delegate;

class Counter : public engine::Object {
public:
    void Add(int n) { total += n; }
    void Sub(int n) { total -= n; }
    int Get() const { return total; }
    // Adds 100 per unit where Add adds 1 and the override adds 1000, so the total tells which one
    // ran.
    virtual void Hit(int n) { total += 100 * n; }
    // Marks the object as destroyed without freeing it.
    void Destroy() { MarkDestroyed(); }
    int total = 0;
};

class SubCounter : public Counter {
public:
    void Hit(int n) override { total += 1000 * n; }
};

// A target that is not an Object: assumed to outlive its delegates.
struct Plain {
    std::vector<std::string> seen;
    void Note(const std::string& s) { seen.push_back(s); }
};

TEST(Delegate, CallsTheMethodOnItsTarget) {
    Counter c;
    Delegate<void(int)> add(&c, &Counter::Add);
    add(3);
    add(4);
    EXPECT_EQ(c.total, 7);
    auto get = Delegate(&c, &Counter::Get);  // deduced as Delegate<int()>
    EXPECT_EQ(get(), 7);

    Plain p;
    Delegate<void(const std::string&)> note(&p, &Plain::Note);
    note("x");
    EXPECT_EQ(p.seen, std::vector<std::string>{"x"});
    EXPECT_TRUE(note.IsAlive());
}

TEST(Delegate, VirtualMethodDispatchesToTheOverride) {
    SubCounter s;
    // The pointer names the base method, but a virtual method called through a member pointer
    // follows the real type of the object.
    Delegate<void(int)> hit(&s, &Counter::Hit);
    hit(1);
    EXPECT_EQ(s.total, 1000);
}

TEST(Delegate, NeverRunsAfterItsTargetIsDestroyed) {
    auto c = std::make_unique<Counter>();
    Delegate<void(int)> add(c.get(), &Counter::Add);
    Delegate<int()> get(c.get(), &Counter::Get);
    // The lambda does not use c. Passing c as the target is enough to make the function die with
    // it.
    auto fn = Delegate<int()>::Function([] { return 42; }, c.get());
    // Taken while the target is alive, to show later that a copy goes dead as well.
    auto copy = add;
    ASSERT_TRUE(add);
    ASSERT_EQ(fn(), 42);

    c->Destroy();  // marked, memory still there: a call would be visible
    add(5);
    EXPECT_EQ(c->total, 0);
    EXPECT_FALSE(add.IsAlive());
    EXPECT_EQ(get(), 0);  // R{} when dead
    EXPECT_EQ(fn(), 0);

    c.reset();  // freed: the delegates must not touch it (ASan would see it)
    copy(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(fn(), 0);
}

TEST(Delegate, EqualityIsTheSameMethodOnTheSameTarget) {
    Counter a;
    Counter b;
    SubCounter s;
    Plain p;
    // Functions count as equal only when one is a copy of the other. A second one with the same
    // body is a different function.
    auto fn = Delegate<void(int)>::Function([](int) {});
    const auto fnCopy = fn;
    auto fnSame = Delegate<void(int)>::Function([](int) {});
    struct Case {
        const char* name;
        Delegate<void(int)> x;
        Delegate<void(int)> y;
        bool equal;
    };
    const Case cases[] = {
        {"same method, same target", {&a, &Counter::Add}, {&a, &Counter::Add}, true},
        {"same method, other target", {&a, &Counter::Add}, {&b, &Counter::Add}, false},
        {"other method, same target", {&a, &Counter::Add}, {&a, &Counter::Sub}, false},
        {"base pointer and derived pointer to one object",
         {&s, &Counter::Add},
         {static_cast<Counter*>(&s), &Counter::Add},
         true},
        {"virtual method, same target", {&s, &Counter::Hit}, {&s, &Counter::Hit}, true},
        {"virtual method, other target", {&s, &Counter::Hit}, {&a, &Counter::Hit}, false},
        {"function and its copy", fn, fnCopy, true},
        {"two functions with the same body", fn, fnSame, false},
        {"function and a method", fn, {&a, &Counter::Add}, false},
        {"two empty delegates", {}, {}, true},
        {"empty and bound", {}, {&a, &Counter::Add}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared both ways round, because equality must not depend on the order.
        EXPECT_EQ(c.x == c.y, c.equal);
        EXPECT_EQ(c.y == c.x, c.equal);
    }
    (void)p;
}

TEST(Delegate, StaysEqualAfterTargetIsDestroyedSoItCanBeRemoved) {
    Counter c;
    Delegate<void(int)> x(&c, &Counter::Add);
    Delegate<void(int)> y(&c, &Counter::Add);
    c.Destroy();
    EXPECT_TRUE(x == y);
    EXPECT_EQ(x.Target(), static_cast<const void*>(&c));
}

TEST(Delegate, ObjectAtTheAddressOfADestroyedOneDoesNotMatchOldDelegates) {
    // Raw storage, aligned for Counter, lets the test build two objects at the same address one
    // after the other. Both have to be destroyed by hand.
    alignas(Counter) unsigned char storage[sizeof(Counter)];
    auto* first = new (storage) Counter();
    Delegate<void(int)> old(first, &Counter::Add);
    first->~Counter();
    auto* second = new (storage) Counter();
    Delegate<void(int)> fresh(second, &Counter::Add);
    // The address and the method are the same here, so comparing only those two would wrongly give
    // true.
    EXPECT_FALSE(old == fresh);
    fresh(2);
    old(5);
    // Only fresh may have an effect: a total of 7 would mean that old had reached the new object.
    EXPECT_EQ(second->total, 2);
    second->~Counter();
}

TEST(Delegate, ReportsItsTargetAndEmptyState) {
    Counter c;
    Delegate<void(int)> empty;
    EXPECT_FALSE(empty);
    empty(3);  // no call, no crash
    EXPECT_EQ(empty.Target(), nullptr);
    EXPECT_EQ((Delegate<void(int)>(&c, &Counter::Add).Target()), &c);
    EXPECT_EQ(Delegate<void()>::Function([] {}, &c).Target(), &c);
    // A null function gives an empty delegate, not one that fails when called.
    EXPECT_FALSE(Delegate<void()>::Function(nullptr));
}

}  // namespace
