/*
 * Builds small object trees and checks look-up by name, path and component type, then active
 * state, sibling order, reparenting and destruction. Most checks compare addresses, so a result
 * must be the very object or component that was created. Callback order is read from the log
 * shared with the lifecycle probes, and refused operations are checked by the warnings the
 * fixture's console has gathered. Weak references show when destroyed objects are gone.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include "LifecycleProbe.h"
#include "engine/core/Ref.h"
#include "engine/testing/Fixture.h"

namespace {

using enginetest::LifecycleProbe;
using enginetest::Log;
using Lines = std::vector<std::string>;

class GameObjectTest : public enginetest::ProbeFixture {};

class Marker : public engine::Component {};
class OtherMarker : public engine::Component {};

TEST_F(GameObjectTest, FindLooksForActiveObjectsByNameOrRootPath) {
    auto& root = engine::GameObject::Create("Root");
    auto& panel = engine::GameObject::Create("Panel", &root);
    auto& button = engine::GameObject::Create("Button", &panel);
    auto& hidden = engine::GameObject::Create("Hidden", &root);
    engine::GameObject::Create("Inner", &hidden);
    // Inner is not switched off itself; it drops out of the global search because its parent is
    // inactive.
    hidden.SetActive(false);

    EXPECT_EQ(engine::GameObject::Find("Button"), &button);
    EXPECT_EQ(engine::GameObject::Find("Root/Panel/Button"), &button);
    EXPECT_EQ(engine::GameObject::Find("/Root/Panel"), &panel);
    EXPECT_EQ(engine::GameObject::Find("Panel/Button"), nullptr);  // a path starts at a root
    EXPECT_EQ(engine::GameObject::Find("Inner"), nullptr);         // inactive in the hierarchy
    EXPECT_EQ(engine::GameObject::Find("Root/Hidden/Inner"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Nope"), nullptr);
    EXPECT_EQ(button.Path(), "Root/Panel/Button");
    EXPECT_EQ(root.Path(), "Root");
}

// Unlike the global search, this one starts at a given transform and does not skip inactive
// objects. A bare name matches a direct child, so B, two levels below Root, is found as A/B and
// not as B.
TEST_F(GameObjectTest, TransformFindWalksRelativePathsIncludingInactiveObjects) {
    auto& root = engine::GameObject::Create("Root");
    auto& a = engine::GameObject::Create("A", &root);
    auto& b = engine::GameObject::Create("B", &a);
    a.SetActive(false);
    EXPECT_EQ(root.transform().Find("A/B"), &b.transform());
    EXPECT_EQ(a.transform().Find("B"), &b.transform());
    EXPECT_EQ(root.transform().Find(""), &root.transform());
    EXPECT_EQ(root.transform().Find("B"), nullptr);
}

TEST_F(GameObjectTest, GetComponentInChildrenHonoursIncludeInactive) {
    auto& root = engine::GameObject::Create("Root");
    auto& first = engine::GameObject::Create("First", &root);
    auto& second = engine::GameObject::Create("Second", &root);
    auto& deep = engine::GameObject::Create("Deep", &second);
    auto& m1 = first.AddComponent<Marker>();
    auto& m2 = deep.AddComponent<Marker>();
    root.AddComponent<OtherMarker>();
    // First holds the earlier marker but is now inactive. The default search therefore passes on
    // to m2 under Second, while the search that includes inactive objects gives m1 and keeps
    // hierarchy order.
    first.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m2);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &m1);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&m2}));
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&m1, &m2}));
    EXPECT_EQ(deep.GetComponentInParent<OtherMarker>(), root.GetComponent<OtherMarker>());
    EXPECT_EQ(deep.GetComponentInParent<Marker>(), &m2);  // self first
    EXPECT_EQ(root.GetComponentInParent<Marker>(), nullptr);
}

// Look-ups compare type ids and remember each exact type's casts: they give what dynamic_cast gives for final
// types, bases, interfaces at a non-zero step from the Component, and types absent, on every object of a type.
struct Tagged {
    // The virtual destructor gives Tagged its own vtable pointer. Under the Itanium C++ ABI that
    // lets it take the first place in TaggedFirst; without it the polymorphic Component would be
    // laid out first and the case of a shifted Component would be lost.
    virtual ~Tagged() = default;
    int tag = 0;
};
class Plain : public engine::Component {};
class PlainTagged : public Plain, public Tagged {};   // Tagged after the Component
class TaggedFirst : public Tagged, public engine::Component {};  // the Component after Tagged
class Sealed final : public engine::Component {};

TEST_F(GameObjectTest, LookUpsGiveWhatACastGivesForEveryKindOfType) {
    for (int round = 0; round < 2; ++round) {  // the second round runs on what the first learnt
        auto& root = engine::GameObject::Create("Root");
        auto& o = engine::GameObject::Create("O", &root);
        auto& plain = o.AddComponent<Plain>();
        auto& first = o.AddComponent<PlainTagged>();
        auto& taggedFirst = o.AddComponent<TaggedFirst>();
        auto& sealed = o.AddComponent<Sealed>();
        auto& second = o.AddComponent<PlainTagged>();
        // This cross-cast is the reference result the look-ups are compared with.
        auto asTagged = [](engine::Component& c) { return dynamic_cast<Tagged*>(&c); };
        // Guards the test itself: the Tagged part must lie at another address than the object, or
        // a look-up that forgot to shift the pointer would still pass.
        ASSERT_NE(static_cast<void*>(asTagged(first)), static_cast<void*>(&first));

        // A search for the common base gives the first component added, and not the transform.
        EXPECT_EQ(o.GetComponent<engine::Component>(), &plain);
        EXPECT_EQ(o.GetComponent<Sealed>(), &sealed);
        EXPECT_EQ(root.GetComponent<Sealed>(), nullptr);
        EXPECT_EQ(o.GetComponent<Tagged>(), asTagged(first));
        EXPECT_EQ(o.GetComponents<Tagged>(),
                  (std::vector<Tagged*>{asTagged(first), asTagged(taggedFirst), asTagged(second)}));
        // Derived types count as matches, so both PlainTagged components are listed after the
        // Plain one. TaggedFirst does not derive from Plain and is left out.
        EXPECT_EQ(o.GetComponents<Plain>(), (std::vector<Plain*>{&plain, &first, &second}));
        EXPECT_EQ(root.GetComponentInChildren<TaggedFirst>(), &taggedFirst);
        EXPECT_EQ(o.GetComponentInParent<const Sealed>(), &sealed);

        // Four old entries against three matches: the call must replace the contents, as appending
        // or overwriting in place would leave nulls behind.
        std::vector<Plain*> into{nullptr, nullptr, nullptr, nullptr};
        o.GetComponents(into);
        EXPECT_EQ(into, (std::vector<Plain*>{&plain, &first, &second}));
        root.GetComponentsInChildren(into);
        EXPECT_EQ(into, (std::vector<Plain*>{&plain, &first, &second}));
        std::vector<Tagged*> visited;
        o.ForEachComponent<Tagged>([&](Tagged& t) { visited.push_back(&t); });
        EXPECT_EQ(visited, o.GetComponents<Tagged>());

        // Removing one component must show at once, although the casts learnt for its type are
        // kept. The next Tagged in order is then taggedFirst, not the second PlainTagged.
        engine::DestroyImmediate(&first);
        EXPECT_EQ(o.GetComponent<Tagged>(), asTagged(taggedFirst));
        engine::DestroyImmediate(&sealed);
        EXPECT_EQ(o.GetComponent<Sealed>(), nullptr);
        // Takes the whole tree away, so that the next round meets new objects of types already
        // known.
        engine::DestroyImmediate(&root);
    }
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsTheParents) {
    auto& a = engine::GameObject::Create("A");
    auto& b = engine::GameObject::Create("B", &a);
    auto& c = engine::GameObject::Create("C", &b);
    b.SetActive(false);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    // Moving C from the inactive B to the active A makes it active again without a call to
    // SetActive on it.
    c.SetParent(&a);
    EXPECT_TRUE(c.activeInHierarchy());
    a.SetActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
}

TEST_F(GameObjectTest, SiblingIndexOrdersChildren) {
    auto& root = engine::GameObject::Create("Root");
    auto& a = engine::GameObject::Create("A", &root);
    auto& b = engine::GameObject::Create("B", &root);
    auto& c = engine::GameObject::Create("C", &root);
    auto names = [&] {
        std::string s;
        for (int i = 0; i < root.childCount(); ++i) s += root.GetChild(i)->name;
        return s;
    };
    // The order goes from ABC to BCA, then CBA, then CAB. Index 99 is past the end and is brought
    // down to the last place, 2.
    a.SetAsLastSibling();
    EXPECT_EQ(names(), "BCA");
    c.SetAsFirstSibling();
    EXPECT_EQ(names(), "CBA");
    b.SetSiblingIndex(99);
    EXPECT_EQ(names(), "CAB");
    EXPECT_EQ(b.GetSiblingIndex(), 2);
    EXPECT_EQ(root.GetChild(3), nullptr);
}

TEST_F(GameObjectTest, SetParentRefusesACycleWithOneWarning) {
    auto& a = engine::GameObject::Create("A");
    auto& b = engine::GameObject::Create("B", &a);
    // A is already the parent of B, so this would close a loop. The call must leave both parent
    // links as they were and warn once.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(console.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "SetParent on 'A'"));
}

TEST_F(GameObjectTest, SetParentKeepsTheWorldPlacementOnlyWhenAsked) {
    auto& parent = engine::GameObject::Create("Parent");
    parent.transform().localPosition = {100, 50};
    parent.transform().localScale = {2, 2, 1};
    // When the placement stays, the local values are solved from the parent: (10 - 100) / 2 = -45,
    // (10 - 50) / 2 = -20, and scale 1 / 2 = 0.5. Otherwise the local values stay and the world
    // position follows: 100 + 2 × 10 = 120 and 50 + 2 × 10 = 70.
    for (bool stays : {true, false}) {
        SCOPED_TRACE(stays);
        auto& child = engine::GameObject::Create("Child");
        child.transform().localPosition = {10, 10};
        child.SetParent(&parent, stays);
        if (stays) {
            EXPECT_EQ(child.transform().position(), (engine::Vector3{10, 10}));
            EXPECT_EQ(child.transform().localPosition, (engine::Vector3{-45, -20}));
            EXPECT_EQ(child.transform().localScale, (engine::Vector3{0.5f, 0.5f, 1}));
        } else {
            EXPECT_EQ(child.transform().localPosition, (engine::Vector3{10, 10}));
            EXPECT_EQ(child.transform().position(), (engine::Vector3{120, 70}));
        }
    }
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisablesTheComponents) {
    auto& off = engine::GameObject::Create("Off");
    off.SetActive(false);
    auto& a = engine::GameObject::Create("A");
    a.AddComponent<LifecycleProbe>();
    a.SetParent(&off);
    // Leaving the inactive parent enables the probe a second time. Awake is not repeated.
    a.SetParent(nullptr);
    EXPECT_EQ(Log(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"}));
}

TEST_F(GameObjectTest, AddComponentByNameNeedsARegisteredType) {
    auto& a = engine::GameObject::Create("A");
    EXPECT_EQ(a.AddComponent("NoSuchType"), nullptr);
    EXPECT_EQ(console.Count(engine::LogType::Warning, "NoSuchType"), 1);
}

TEST_F(GameObjectTest, DestroyImmediateTakesTheSubtreeAtOnce) {
    auto& a = engine::GameObject::Create("A");
    auto& b = engine::GameObject::Create("B", &a);
    a.AddComponent<LifecycleProbe>();
    b.AddComponent<LifecycleProbe>();
    engine::Ref<engine::GameObject> refA(&a), refB(&b);
    engine::Ref<engine::Transform> refT(&b.transform());
    Log().clear();
    engine::DestroyImmediate(a);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refT);
    // OnDisable runs through the whole subtree before the first OnDestroy, with parents ahead of
    // children in both passes.
    EXPECT_EQ(Log(), (Lines{"A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
    EXPECT_EQ(engine::GameObject::Find("B"), nullptr);
}

TEST_F(GameObjectTest, ATransformCannotBeDestroyedOnItsOwn) {
    auto& a = engine::GameObject::Create("A");
    // The request is refused with a warning that names the type, and the object keeps living.
    engine::DestroyImmediate(a.transform());
    EXPECT_TRUE(a.IsAlive());
    EXPECT_EQ(console.Count(engine::LogType::Warning, "Transform"), 1);
}

}  // namespace
