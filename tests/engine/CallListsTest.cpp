// The per-frame call lists follow structure changes without a walk of the whole scene: after any mix of changes,
// made between frames or inside callbacks, they hold what that walk gives, and the calls keep the hierarchy
// order.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "LifecycleProbe.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Template.h"

namespace {

using enginetest::FrameProbe;
using enginetest::Log;
using enginetest::Record;
using Lines = std::vector<std::string>;
using engine::GameObject;
using engine::detail::SceneAccess;

class CallListsTest : public enginetest::ProbeFixture {};

TEST_F(CallListsTest, CallsFollowTheHierarchyAfterEachKindOfChange) {
    // The objects are made in the order A, B, A1, C, which is not the hierarchy's order A, A1, B,
    // C, so lists kept in order of creation would fail the first check.
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    auto& a1 = GameObject::Create("A1", &a);
    auto& c = GameObject::Create("C", &b);
    for (auto* o : {&a, &b, &a1, &c}) o->AddComponent<FrameProbe>();
    Step(2);
    // Steps one frame and returns the names that were updated, in order. The 7 characters cut off
    // are ".Update"; a ".LateUpdate" line doesn't end in that, because of the dot, and is left
    // out.
    auto updates = [&] {
        Log().clear();
        Step(1);
        Lines out;
        for (auto& line : Log())
            if (line.ends_with(".Update")) out.push_back(line.substr(0, line.size() - 7));
        return out;
    };
    ASSERT_EQ(updates(), (Lines{"A", "A1", "B", "C"}));

    a1.SetParent(&b);  // to the end of B's children
    EXPECT_EQ(updates(), (Lines{"A", "B", "C", "A1"}));
    a1.SetAsFirstSibling();
    EXPECT_EQ(updates(), (Lines{"A", "B", "A1", "C"}));
    // Switching B off takes its whole subtree out of the lists, and switching it on again restores
    // the same places.
    b.SetActive(false);
    EXPECT_EQ(updates(), (Lines{"A"}));
    b.SetActive(true);
    EXPECT_EQ(updates(), (Lines{"A", "B", "A1", "C"}));
    b.SetAsFirstSibling();
    EXPECT_EQ(updates(), (Lines{"B", "A1", "C", "A"}));
    // A new component goes after the object's others and before its children; a new object where it is made.
    auto& d = GameObject::Create("D", &b);
    d.AddComponent<FrameProbe>();
    GameObject::Create("E", &a1).AddComponent<FrameProbe>();
    Step(1);  // their Start
    EXPECT_EQ(updates(), (Lines{"B", "A1", "E", "C", "D", "A"}));
    // E is a child of A1 and goes with it. Below, only B's component is destroyed, so B's children
    // C and D keep running.
    engine::DestroyImmediate(&a1);
    engine::Destroy(b.GetComponent<FrameProbe>());
    Step(1);
    EXPECT_EQ(updates(), (Lines{"C", "D", "A"}));
    // Compares the kept lists with a fresh walk of the scene, which also covers lists whose order
    // the log doesn't show.
    EXPECT_TRUE(SceneAccess::CallListsMatchScene());
}

class Reparenter : public FrameProbe {
public:
    engine::Ref<GameObject> moved, to;
    void Update() override {
        FrameProbe::Update();
        // Moves the object once: `moved` is cleared afterwards, so later frames change nothing. An
        // empty `to` makes the object a root.
        if (GameObject* m = moved.Get()) m->SetParent(to.Get());
        moved = nullptr;
    }
};

TEST_F(CallListsTest, AMoveDuringUpdatesReordersTheLateUpdatesOfThatFrame) {
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    auto& mover = GameObject::Create("Mover").AddComponent<Reparenter>();
    a.AddComponent<FrameProbe>();
    b.AddComponent<FrameProbe>();
    Step(2);
    mover.moved = &a;
    mover.to = &b;
    Log().clear();
    Step(1);
    // A had its Update before Mover put it under B, so the updates keep the old order. The late
    // updates come from the changed hierarchy, with A after its new parent.
    EXPECT_EQ(Log(), (Lines{"A.Update", "B.Update", "Mover.Update", "B.LateUpdate", "A.LateUpdate",
                            "Mover.LateUpdate"}));
}

// Per-frame methods in every mix, so the three lists differ.
class UpdateOnly : public engine::Component {
    void Update() override {}
};
class LateOnly : public engine::Component {
    void LateUpdate() override {}
};
class FixedAndLate : public engine::Component {
    void FixedUpdate() override {}
    void LateUpdate() override {}
};
// Overrides none of the per-frame methods, so it must appear in none of the lists, however it is
// moved or switched.
class NoCalls : public engine::Component {};

// Runs the test's changes in its Update: structure changes inside the walk of the lists.
class Changer : public engine::Component {
public:
    std::function<void()> change;
    void Update() override {
        if (change) change();
    }
};

TEST_F(CallListsTest, RandomChangesLeaveTheListsAsAWalkOfTheSceneGivesThem) {
    engine::ComponentRegistry::Register<UpdateOnly>("CallListsUpdateOnly");
    engine::ComponentRegistry::Register<LateOnly>("CallListsLateOnly");
    engine::ComponentRegistry::Register<FixedAndLate>("CallListsFixedAndLate");
    engine::ComponentRegistry::Register<NoCalls>("CallListsNoCalls");
    // The fixed seed gives the same changes in each run, so a failing round can be reproduced. The
    // engine's numbers are fixed by the C++ standard, unlike those of the library's distributions,
    // hence the plain remainder in `pick`, which needs n above 0.
    std::mt19937 random(20261230);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<engine::Ref<GameObject>> objects;
    // Drops references to objects that are gone, then picks one of the rest; null when none is
    // left. An object destroyed by Destroy can still be picked until it really goes.
    auto live = [&]() -> GameObject* {
        std::erase_if(objects, [](const auto& ref) { return !ref; });
        return objects.empty() ? nullptr : objects[pick(objects.size())].Get();
    };
    auto addComponent = [&](GameObject& o) {
        switch (pick(4)) {
            case 0: o.AddComponent<UpdateOnly>(); break;
            case 1: o.AddComponent<LateOnly>(); break;
            case 2: o.AddComponent<FixedAndLate>(); break;
            default: o.AddComponent<NoCalls>(); break;
        }
    };
    auto changeOnce = [&] {
        // Both are picked before anything changes, so neither is stale below. They may be the same
        // object, or one may lie under the other.
        GameObject* o = live();
        GameObject* other = live();
        // Creating has two cases of eleven, while each kind of destroying has one that acts only a
        // third of the time. A destroyed object takes its children along, so this weighting helps
        // keep the scene from running empty.
        switch (pick(11)) {
            case 0:
            case 1: {
                auto& made = GameObject::Create("Made", pick(4) == 0 ? nullptr : o);
                objects.emplace_back(&made);
                if (pick(3) != 0) addComponent(made);
                break;
            }
            case 2:
                if (o) addComponent(*o);
                break;
            case 3:
                if (o && pick(3) == 0) engine::Destroy(o);
                break;
            case 4:
                if (o && pick(3) == 0) engine::DestroyImmediate(o);
                break;
            case 5:
                if (o) o->SetActive(!o->activeSelf());
                break;
            case 6:
                // An object can't go under its own descendant, which would close a loop in the
                // hierarchy, so such a pick changes nothing. One move in four makes the object a
                // root.
                if (o && (!other || !other->IsChildOf(*o))) o->SetParent(pick(4) == 0 ? nullptr : other);
                break;
            case 7:
                // The index runs from 0 to 3 whatever the number of siblings, so it can also ask
                // for a place past the last one.
                if (o) o->SetSiblingIndex(static_cast<int>(pick(4)));
                break;
            case 8:
                // The count is also the divisor in `pick`, so an object without components has to
                // be left out.
                if (o && o->componentCount() > 0) {
                    auto index = static_cast<int>(pick(static_cast<std::size_t>(o->componentCount())));
                    engine::DestroyImmediate(o->GetComponentAt(index));
                }
                break;
            case 9:
                if (o && o->componentCount() > 0) {
                    auto index = static_cast<int>(pick(static_cast<std::size_t>(o->componentCount())));
                    engine::Component* c = o->GetComponentAt(index);
                    c->SetEnabled(!c->enabled());
                }
                break;
            default:
                // A copy brings its whole subtree, so copying without a limit could multiply the
                // scene. Only the copy's root is tracked: its children count neither towards the
                // 200 nor as later picks.
                if (o && objects.size() < 200)
                    if (GameObject* copy = engine::Instantiate(*o, pick(2) == 0 ? other : nullptr))
                        objects.emplace_back(copy);
                break;
        }
    };
    // Every third object is a root, ten in all; the others go under a random earlier one, which
    // gives trees of mixed depth.
    for (int i = 0; i < 30; ++i) {
        auto& o = GameObject::Create("Start" + std::to_string(i), i % 3 == 0 ? nullptr : live());
        objects.emplace_back(&o);
        addComponent(o);
    }
    // Not added to `objects`, so the random changes can't pick it and it lasts through all rounds.
    auto& changer = GameObject::Create("Changer").AddComponent<Changer>();
    for (int round = 0; round < 400; ++round) {
        int changes = static_cast<int>(pick(5));
        for (int i = 0; i < changes; ++i) changeOnce();
        // Checked before the frame in about one round of three; in the others the frame itself is
        // the first to meet the changes.
        if (pick(3) == 0) {
            ASSERT_TRUE(SceneAccess::CallListsMatchScene()) << "after round " << round;
        }
        // In about half of the rounds one more change runs inside the walk of the lists. The
        // function holds a copy of the lambda, but its captures are references, so it draws from
        // the same random sequence and object list.
        changer.change = pick(2) == 0 ? std::function<void()>(changeOnce) : nullptr;
        Step(1);
        ASSERT_TRUE(SceneAccess::CallListsMatchScene()) << "after the frame of round " << round;
    }
}

// Neighbours in a list that share a type are run by one call: each still gets its own method, a neighbour
// switched off or on by an earlier one's Update is skipped or run in that same frame, and one that throws is
// logged on its own while the rest of the row runs.
class RowMember : public FrameProbe {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // Logged before the test's function runs, so a member that throws still leaves its line.
        FrameProbe::Update();
        if (onUpdate) onUpdate();
    }
};
class RowMemberWithItsOwn final : public RowMember {
public:
    // Derives from RowMember without calling its Update, so running the base's method on it by
    // mistake would show up as "Own.Update".
    void Update() override { Record(*this, "OwnUpdate"); }
};
class HiddenUpdate : public engine::Component {
    void Update() override { Record(*this, "HiddenUpdate"); }
};

TEST_F(CallListsTest, NeighboursOfOneTypeEachGetTheirOwnCallInTheirFrame) {
    auto& row = GameObject::Create("Row");
    std::vector<RowMember*> members;
    // Six neighbours of one type, then two of other types, then one more of the first type that is
    // cut off from the row.
    for (const char* name : {"M0", "M1", "M2", "M3", "M4", "M5"})
        members.push_back(&GameObject::Create(name, &row).AddComponent<RowMember>());
    GameObject::Create("Own", &row).AddComponent<RowMemberWithItsOwn>();
    GameObject::Create("Hidden", &row).AddComponent<HiddenUpdate>();
    GameObject::Create("M6", &row).AddComponent<RowMember>();
    Step(2);
    auto updates = [&] {
        Log().clear();
        Step(1);
        Lines out;
        // "OwnUpdate" and "HiddenUpdate" have no dot before "Update", so lines are kept by the
        // bare ending and the late updates are taken out separately.
        for (auto& line : Log())
            if (line.ends_with("Update") && !line.ends_with("LateUpdate")) out.push_back(line);
        return out;
    };
    ASSERT_EQ(updates(), (Lines{"M0.Update", "M1.Update", "M2.Update", "M3.Update", "M4.Update", "M5.Update",
                                "Own.OwnUpdate", "Hidden.HiddenUpdate", "M6.Update"}));

    members[1]->onUpdate = [] { throw std::runtime_error("row fault"); };
    members[2]->onUpdate = [&] { members[3]->SetEnabled(false); };
    engine::ConsoleCapture capture;
    // M1 is listed because it logged before it threw. M3 is missing because M2, earlier in the
    // same frame, switched it off; M4 and M5 still run after both.
    EXPECT_EQ(updates(), (Lines{"M0.Update", "M1.Update", "M2.Update", "M4.Update", "M5.Update", "Own.OwnUpdate",
                                "Hidden.HiddenUpdate", "M6.Update"}));
    EXPECT_EQ(capture.Count(engine::LogType::Exception), 1);
    EXPECT_TRUE(capture.Contains("Update of 'Row/M1'"));

    // Switched on again (it was started) by an earlier neighbour: it runs in that frame.
    members[1]->onUpdate = nullptr;
    // M3 had its Start long ago, so it needs no extra frame to begin and runs right after M2.
    members[2]->onUpdate = [&] { members[3]->SetEnabled(true); };
    EXPECT_EQ(updates(), (Lines{"M0.Update", "M1.Update", "M2.Update", "M3.Update", "M4.Update", "M5.Update",
                                "Own.OwnUpdate", "Hidden.HiddenUpdate", "M6.Update"}));
    // Destroyed by an earlier neighbour: still there for the frame, but not run.
    members[2]->onUpdate = [&] { engine::DestroyImmediate(members[4]->gameObject()); };
    EXPECT_EQ(updates(), (Lines{"M0.Update", "M1.Update", "M2.Update", "M3.Update", "M5.Update", "Own.OwnUpdate",
                                "Hidden.HiddenUpdate", "M6.Update"}));
    // The function still reaches for members[4], whose object is now destroyed, so it must be
    // cleared before another frame is stepped.
    members[2]->onUpdate = nullptr;
    EXPECT_TRUE(SceneAccess::CallListsMatchScene());
}

}  // namespace
