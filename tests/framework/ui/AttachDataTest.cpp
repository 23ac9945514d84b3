/*
 * Tests values attached to game objects, the static tables of AttachData, and the close callbacks
 * and child queries of EngineExtention. Attached values live in a DataContaner component on the
 * object, while a static cache speeds up finding that component. Static tables are kept apart by
 * owner instead. Because cache and tables outlive a single object, the tests check what is dropped
 * when an object or an owner goes.
 */
#include "framework/ui/AttachDataExtention.h"

#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/ui/AttachData.h"
#include "framework/ui/EngineExtention.h"

namespace {

class AttachDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The cache is static, so entries from an earlier test would otherwise change the counts
        // checked here.
        DataContaner::ClearnCahce();
    }
    void TearDown() override { engine::Engine::Reset(); }
};

}  // namespace

TEST_F(AttachDataTest, ReadsBackByTypeAndWarnsOnAnotherType) {
    engine::GameObject& go = engine::GameObject::Create("Holder");
    AttachDataExtention::AddData(&go, "count", 3);
    EXPECT_EQ(AttachDataExtention::GetData<int>(&go, "count"), 3);
    // Capturing starts just before the mismatched read, so the count below covers that read alone.
    engine::ConsoleCapture console;
    // An int is stored, so asking for a bool gives the fallback and one warning. The stored value
    // stays, as the next check shows.
    EXPECT_FALSE(AttachDataExtention::GetData<bool>(&go, "count", false));
    EXPECT_EQ(console.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(AttachDataExtention::HasData(&go, "count"));
    EXPECT_EQ(AttachDataExtention::GetData<int>(&go, "Count", -1), -1);  // keys are case-sensitive
    AttachDataExtention::RemoveData(&go, "count");
    EXPECT_FALSE(AttachDataExtention::HasData(&go, "count"));
}

TEST_F(AttachDataTest, ReadingNeverAddsAContainer) {
    engine::GameObject& go = engine::GameObject::Create("Fresh");
    EXPECT_EQ(AttachDataExtention::GetData<int>(&go, "x", 9), 9);
    EXPECT_FALSE(AttachDataExtention::HasData(&go, "x"));
    AttachDataExtention::RemoveData(&go, "x");
    // Reading, asking and removing have all run by now, and none of them left a component on the
    // object.
    EXPECT_EQ(go.GetComponent<DataContaner>(), nullptr);
    AttachDataExtention::AddData(&go, "", 1);
    EXPECT_EQ(go.GetComponent<DataContaner>(), nullptr);
    AttachDataExtention::AddData<int>(nullptr, "x", 1);  // ignored
}

TEST_F(AttachDataTest, AFullCacheEmptiesAndLosesNoValue) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 502; ++i) {
        objects.push_back(&engine::GameObject::Create("O" + std::to_string(i)));
        AttachDataExtention::AddData(objects.back(), "i", i);
    }
    // 501 cached after the first 501 writes; the 502nd lookup missed a cache of more than 500 and emptied it.
    EXPECT_EQ(DataContaner::CacheCount(), 1u);
    // Every value is still found although the cache was emptied, since the values sit on the
    // objects and the cache only holds the way to them.
    for (int i = 0; i < 502; ++i) EXPECT_EQ(AttachDataExtention::GetData<int>(objects[static_cast<std::size_t>(i)], "i"), i);
}

TEST_F(AttachDataTest, ADestroyedObjectLeavesTheCache) {
    engine::GameObject& go = engine::GameObject::Create("Gone");
    AttachDataExtention::AddData(&go, "k", 1);
    EXPECT_EQ(DataContaner::CacheCount(), 1u);
    engine::DestroyImmediate(&go);
    // An entry left behind would refer to an object that no longer exists.
    EXPECT_EQ(DataContaner::CacheCount(), 0u);
}

TEST_F(AttachDataTest, StaticTablesDropOnlyTheChosenOwner) {
    using Table = AttachData<std::string, int>;
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    Table::Attach("a", 1);
    // The same key can hold one value without an owner and another under an owner; neither
    // overwrites the other.
    Table::Attach("a", 2, &owner);
    EXPECT_EQ(Table::GetData("a"), 1);
    EXPECT_EQ(Table::GetData("a", &owner), 2);
    Table::Destroy(&owner);
    EXPECT_FALSE(Table::HasKey("a", &owner));
    EXPECT_TRUE(Table::HasKey("a"));
    // The owner's entry went with Destroy above, so it is put back to show that the call without
    // an owner leaves it alone.
    Table::Attach("a", 2, &owner);
    Table::Destroy();
    EXPECT_FALSE(Table::HasKey("a"));
    EXPECT_TRUE(Table::HasKey("a", &owner));
    Table::DestroyAll();
    // After DestroyAll there is no table at all for the owner: the result is null, not an empty
    // table.
    EXPECT_EQ(Table::GetDic(false, &owner), nullptr);
}

namespace {

// Target for member function callbacks. It writes to a log it does not own, so the vector must
// live as long as callbacks may run.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void Closed(engine::GameObject* go) { log->push_back(name + ":" + go->name); }
    void Throws(engine::GameObject*) { throw std::runtime_error("boom"); }
};

}  // namespace

TEST_F(AttachDataTest, CloseCallbacksRunInOrderAndRemoveOneAtATime) {
    engine::GameObject& window = engine::GameObject::Create("Window");
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    EngineExtention::AddCloseCallback(&window, {&a, &Recorder::Closed});
    EngineExtention::AddCloseCallback(&window, {&b, &Recorder::Closed});
    // The same pair of object and method is added a second time on purpose: duplicates are kept
    // and run twice.
    EngineExtention::AddCloseCallback(&window, {&a, &Recorder::Closed});
    EngineExtention::ExecuteCloseCallback(&window);
    // Running the callbacks does not use them up, so the second run repeats the same three
    // entries.
    EngineExtention::ExecuteCloseCallback(&window);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Window", "b:Window", "a:Window", "a:Window", "b:Window", "a:Window"}));

    log.clear();
    // One call removes one match, the earliest: a, b, a becomes b, a.
    EngineExtention::RemoveCloseCallback(&window, {&a, &Recorder::Closed});
    EngineExtention::ExecuteCloseCallback(&window);
    EXPECT_EQ(log, (std::vector<std::string>{"b:Window", "a:Window"}));

    log.clear();
    // Without a callback to match, the whole list is cleared.
    EngineExtention::RemoveCloseCallback(&window);
    EngineExtention::ExecuteCloseCallback(&window);
    EXPECT_TRUE(log.empty());
}

TEST_F(AttachDataTest, AThrowingCallbackEndsTheRunWithAWarning) {
    engine::GameObject& window = engine::GameObject::Create("Window");
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    EngineExtention::AddWillCloseCallback(&window, {&a, &Recorder::Closed});
    EngineExtention::AddWillCloseCallback(&window, {&a, &Recorder::Throws});
    EngineExtention::AddWillCloseCallback(&window, {&a, &Recorder::Closed});
    engine::ConsoleCapture console;
    EngineExtention::ExecuteWillCloseCallback(&window);
    // The second callback throws, so the third never runs and the log holds one entry. The
    // exception stays inside the call and its text goes into the warning.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Window"}));
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "boom"));
}

TEST_F(AttachDataTest, ChildQueriesWalkFromTheLastChild) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    for (const char* name : {"c0", "c1", "c2"}) engine::GameObject::Create(name, &parent);
    std::vector<std::string> names;
    for (auto* child : EngineExtention::GetChilds(&parent)) names.push_back(child->name);
    EXPECT_EQ(names, (std::vector<std::string>{"c2", "c1", "c0"}));
    EXPECT_EQ(EngineExtention::GetChild(&parent, {[](engine::GameObject* c) { return c->name == "c9"; }}), nullptr);
    // Both c0 and c1 satisfy the test; c1 wins because the search starts at the end.
    EXPECT_EQ(EngineExtention::GetChild(&parent, {[](engine::GameObject* c) { return c->name != "c2"; }})->name, "c1");
    EXPECT_EQ(EngineExtention::GetLastChild(&parent)->name, "c2");
    EXPECT_EQ(EngineExtention::GetLastChild(nullptr), nullptr);
    // Missing parts become 0, and numbers after the third are ignored.
    EXPECT_EQ(EngineExtention::ArrayToVector3({1, 2}), engine::Vector3(1, 2, 0));
    EXPECT_EQ(EngineExtention::ArrayToVector3({1, 2, 3, 4, 5}), engine::Vector3(1, 2, 3));
    EXPECT_EQ(EngineExtention::ArrayToVector3({}), engine::Vector3());
}
