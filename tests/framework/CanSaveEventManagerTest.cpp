/*
 * Follows events from AddEvent into the account store and back after a simulated restart, checking
 * their ids, their order and the stored bytes. The manager works on a list in memory and writes it
 * only when a call passes the save flag, so a restart shows what really reached the file. The last
 * test covers SingleInstanceManager, which finds components by type.
 */
#include "framework/CanSaveEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Fixture.h"
#include "framework/AccountDataManager.h"
#include "framework/ByteBuffer.h"
#include "framework/ProjectDefine.h"
#include "framework/SingleInstanceManager.h"

namespace {

class EventsTest : public engine::Fixture {
protected:
    EventsTest() {
        // The store is static and may still be open from an earlier test, so it is closed before
        // it is opened again.
        AccountDataManager::Close(false);
        AccountDataManager::Init("userData");
    }
    ~EventsTest() override { AccountDataManager::Close(false); }

    // A restart: the store and the manager are made anew from the file.
    CanSaveEventManager* Restart() {
        // The old manager has to go first, or instance() would hand back its list from memory and
        // prove nothing about the file. Pointers to it are dead afterwards, so callers must take
        // the returned one.
        if (CanSaveEventManager* old = CanSaveEventManager::Existing()) engine::DestroyImmediate(old);
        AccountDataManager::Close(false);
        AccountDataManager::Init("userData");
        return CanSaveEventManager::instance();
    }
    // Keeps the list order, which is how the tests see that removal moves elements.
    static std::vector<int> Ids(const CanSaveEventManager& m) {
        std::vector<int> ids;
        for (const auto& e : m.Events()) ids.push_back(e.id);
        return ids;
    }
};

}  // namespace

TEST_F(EventsTest, AFirstStartHasNoEventsAndTheFirstIdIsOne) {
    CanSaveEventManager* events = CanSaveEventManager::instance();
    EXPECT_TRUE(events->Events().empty());
    events->AddEvent(ProjectDefine::NewThemeOpenEvent, "3", true);
    EXPECT_EQ(events->Events().front().id, 1);
}

TEST_F(EventsTest, EventsAndTheirIdsSurviveARestart) {
    CanSaveEventManager* events = CanSaveEventManager::instance();
    events->AddEvent(ProjectDefine::NewThemeOpenEvent, "3", false);
    events->AddEvent(2, "other", false);
    // Only this call saves, and it stores the whole list, including the two events added before it
    // without the flag.
    events->AddEvent(ProjectDefine::NewThemeOpenEvent, "4", true);
    ASSERT_TRUE(events->GetEvent(ProjectDefine::NewThemeOpenEvent, true, true));

    events = Restart();
    // Taking id 1 moved the last event, id 3, into its place, and that order was stored.
    EXPECT_EQ(Ids(*events), (std::vector<int>{3, 2}));
    // The last id given out is kept as well, so the next event gets 4 even though only two are
    // left.
    EXPECT_EQ(events->NowEventId(), 3);
    EXPECT_EQ(events->GetEvent(ProjectDefine::NewThemeOpenEvent, false, false)->data, "4");
    events->AddEvent(ProjectDefine::NewThemeOpenEvent, "5", true);
    EXPECT_EQ(events->Events().back().id, 4);  // ids are never reused
}

TEST_F(EventsTest, TakingAnEventSwapsTheLastIntoItsPlace) {
    CanSaveEventManager* events = CanSaveEventManager::instance();
    for (const char* level : {"1", "2", "3"}) events->AddEvent(ProjectDefine::NewThemeOpenEvent, level, false);
    auto first = events->GetEvent(ProjectDefine::NewThemeOpenEvent, true, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(Ids(*events), (std::vector<int>{3, 2}));
    // Id 3 now stands before id 2, so events of one type are not taken in the order they were
    // added.
    EXPECT_EQ(events->GetEvent(ProjectDefine::NewThemeOpenEvent, true, true)->id, 3);

    auto all = events->GetEvents(ProjectDefine::NewThemeOpenEvent, true, true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(events->CheckHaveEvent(ProjectDefine::NewThemeOpenEvent));
    EXPECT_FALSE(events->GetEvent(ProjectDefine::NewThemeOpenEvent, true, true));
}

TEST_F(EventsTest, RemovingAnUnknownIdWithTheSaveFlagStillWritesTheFile) {
    CanSaveEventManager* events = CanSaveEventManager::instance();
    events->AddEvent(1, "x", false);
    EXPECT_FALSE(AccountDataManager::HasKey(CanSaveEventManager::_saveDatakey));
    // No event has id 99, but the flag alone triggers the write, which carries the unsaved event
    // along.
    events->RemoveEvent(99, true);
    EXPECT_TRUE(AccountDataManager::HasKey(CanSaveEventManager::_saveDatakey));
    EXPECT_EQ(Ids(*Restart()), (std::vector<int>{1}));
}

TEST_F(EventsTest, StoresTheDocumentedBytes) {
    CanSaveEventManager* events = CanSaveEventManager::instance();
    events->AddEvent(1, "7", true);
    const auto bytes = AccountDataManager::GetBytes(CanSaveEventManager::_saveDatakey, std::nullopt);
    ASSERT_TRUE(bytes);
    // Four little-endian ints, each 1 here, then the text as a two-byte count and its one
    // character, 19 bytes in all.
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, '7'}));
}

TEST_F(EventsTest, ADamagedStoredQueueGivesAnEmptyOneAndAClosedStoreToo) {
    // Stored before the manager exists, so that it meets these bytes when it starts. After the int
    // 5 only two bytes remain, too few for another int.
    AccountDataManager::SetBytes(CanSaveEventManager::_saveDatakey, std::vector<std::uint8_t>{5, 0, 0, 0, 9, 0}, true);
    CanSaveEventManager* events = CanSaveEventManager::instance();
    EXPECT_TRUE(events->Events().empty());
    EXPECT_TRUE(console.Contains(engine::LogType::Error, "damaged"));

    engine::DestroyImmediate(events);
    AccountDataManager::Close(false);
    // With no open store the manager still starts, just with an empty list.
    events = CanSaveEventManager::instance();
    EXPECT_TRUE(events->Events().empty());
}

TEST_F(EventsTest, RefusesEventDataTooLongToStore) {
    CanSaveEventManager* events = CanSaveEventManager::instance();
    // 70000 bytes exceed the 65535 that the two-byte count of a stored string can express. The
    // event is kept out of the list in memory too, so list and file cannot drift apart.
    events->AddEvent(1, std::string(70000, 'd'), true);
    EXPECT_TRUE(events->Events().empty());
    EXPECT_TRUE(console.Contains(engine::LogType::Error, "refused"));
}

namespace {
class TopBarLike : public engine::Component {};
}  // namespace

TEST_F(EventsTest, TheInstanceRegistryGivesTheLatestLiveEntry) {
    SingleInstanceManager& registry = *SingleInstanceManager::Instance();
    auto make = [](const char* name) { return &engine::GameObject::Create(name).AddComponent<TopBarLike>(); };
    TopBarLike* a = make("A");
    TopBarLike* b = make("B");
    TopBarLike* c = make("C");
    // Existing in the scene is not enough; a component is found only after AddInstance.
    EXPECT_EQ(registry.GetInstance<TopBarLike>(), nullptr);
    registry.AddInstance(a);
    registry.AddInstance(b);
    registry.AddInstance(c);
    // Destroyed without telling the registry, which therefore has to cope with dead entries by
    // itself.
    engine::DestroyImmediate(&a->gameObject());
    TopBarLike* d = make("D");
    registry.AddInstance(d);
    EXPECT_EQ(registry.GetInstance<TopBarLike>(), d);
    engine::DestroyImmediate(&d->gameObject());
    EXPECT_EQ(registry.GetInstance<TopBarLike>(), c);  // a destroyed last entry is passed over
    registry.DestroyInstance(c);
    EXPECT_EQ(registry.GetInstance<TopBarLike>(), b);
    registry.DestroyInstance(b);
    // The type is spelled out because it cannot be deduced from nullptr.
    registry.AddInstance<TopBarLike>(nullptr);
    EXPECT_EQ(registry.GetInstance<TopBarLike>(), nullptr);
}
