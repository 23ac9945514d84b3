/*
 * Pins down object identity and lifetime, and how Ref follows them. An object can end in two ways,
 * by being marked destroyed while its memory remains or by being deleted, and a Ref must read null
 * after either. Comparisons between Refs depend on that same reading, not on the pointer first
 * stored.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Ref.h"

namespace {

// Makes MarkDestroyed() callable from a test and carries a value to read through a Ref.
class Probe : public engine::Object {
public:
    void Destroy() { MarkDestroyed(); }
    int value = 7;
};

class DerivedProbe : public Probe {};

TEST(Object, InstanceIdsAreUniqueAndNeverReused) {
    std::set<int> ids;
    for (int i = 0; i < 100; ++i) {
        auto probe = std::make_unique<Probe>();  // freed each turn, so its address may come back
        // insert() reports false for a value already in the set, so a repeated id fails at once.
        EXPECT_TRUE(ids.insert(probe->GetInstanceID()).second);
    }
}

TEST(Object, MarkDestroyedIsIdempotentAndEndsLife) {
    Probe probe;
    EXPECT_TRUE(probe.IsAlive());
    probe.Destroy();
    probe.Destroy();
    EXPECT_FALSE(probe.IsAlive());
    EXPECT_FALSE(probe.Token()->alive);
}

TEST(Ref, ReadsNullAfterMarkDestroyed) {
    Probe probe;
    engine::Ref<Probe> ref(&probe);
    ASSERT_EQ(ref.Get(), &probe);
    EXPECT_EQ(ref->value, 7);
    probe.Destroy();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
}

// Out of line, so the compiler does not flag the Refs' reads after the delete it would otherwise see inlined.
[[gnu::noinline]] void DeleteProbe(std::unique_ptr<DerivedProbe>& probe) { probe.reset(); }

TEST(Ref, ReadsNullAfterTargetIsDeleted) {
    auto probe = std::make_unique<DerivedProbe>();
    engine::Ref<DerivedProbe> derived(probe.get());
    // Converting to the base type and copying must both keep track of the same target, so all
    // three Refs are made before the delete.
    engine::Ref<Probe> base = derived;
    const engine::Ref<Probe> copy = base;
    ASSERT_TRUE(copy);
    DeleteProbe(probe);
    EXPECT_FALSE(derived);
    EXPECT_FALSE(base);
    EXPECT_EQ(copy.Get(), nullptr);
}

TEST(Ref, EqualityComparesWhatTheRefsRead) {
    Probe a;
    Probe b;
    engine::Ref<Probe> refA(&a);
    engine::Ref<Probe> refA2(&a);
    engine::Ref<Probe> refB(&b);
    engine::Ref<Probe> empty;
    EXPECT_TRUE(refA == refA2);
    EXPECT_FALSE(refA == refB);
    EXPECT_FALSE(refA == empty);
    EXPECT_TRUE(refA == &a);
    b.Destroy();
    EXPECT_TRUE(refB == empty);  // a destroyed target reads null
    EXPECT_TRUE(refB == nullptr);
    // Empties this Ref only; the object lives on, so refA2 still reads it.
    refA.Reset();
    EXPECT_TRUE(refA == empty);
    EXPECT_TRUE(refA2);
}

}  // namespace
