#include "shared/CompentManager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

using namespace ClientServerLib;

namespace componenttest {

std::vector<std::string>* journal = nullptr;
void Note(const std::string& line) {
    if (journal) journal->push_back(line);
}

class Ticker : public ComponentBase, public IStart, public IUpdate {
public:
    void Awake() override { Note("Ticker.Awake"); }
    void Start() override { Note("Ticker.Start"); }
    void Update() override { Note("Ticker.Update"); }
    void OnDestroy() override { Note("Ticker.OnDestroy"); }
};
class FastTicker : public Ticker {};
class Broken : public ComponentBase, public IUpdate {
public:
    void Update() override { throw std::runtime_error("tick"); }
};

class Actor : public ActorBase {
public:
    explicit Actor(ClientServerLib::CompentManager* registry) : registry(registry) {}
    ICompentManager* CompentManager() override { return registry; }

private:
    ClientServerLib::CompentManager* registry;
};

class Maker : public Actor, public IComponentCreater {
public:
    using Actor::Actor;
    std::shared_ptr<IComponent> CreateComponent(std::type_index type) override {
        made.push_back(type);
        return std::make_shared<FastTicker>();
    }
    std::vector<std::type_index> made;
};

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &lines; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> lines;
    CompentManager registry;
};

}  // namespace componenttest

using namespace componenttest;

TEST_F(ComponentTest, AddingTwiceGivesOneComponentWokenOnce) {
    Actor actor(&registry);
    const auto first = actor.AddComponent<Ticker>();
    const auto second = actor.AddComponent<Ticker>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Actor(), &actor);
    EXPECT_EQ(lines, std::vector<std::string>{"Ticker.Awake"});
}

TEST_F(ComponentTest, ATickStartsOnceThenUpdatesEachTime) {
    Actor actor(&registry);
    actor.AddComponent<Ticker>();
    registry.ExeUpdate(nullptr);
    registry.ExeUpdate(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"Ticker.Awake", "Ticker.Start", "Ticker.Update", "Ticker.Update"}));
}

TEST_F(ComponentTest, RemovingOneCallsOnDestroyButRemovingAllDoesNot) {
    Actor actor(&registry);
    const auto ticker = actor.AddComponent<Ticker>();
    EXPECT_TRUE(actor.RemoveComponent<Broken>());  // none there: true, nothing changes
    EXPECT_TRUE(actor.RemoveComponent<Ticker>());
    EXPECT_EQ(ticker->Actor(), nullptr);
    EXPECT_EQ(actor.GetComponent<Ticker>(), nullptr);
    registry.ExeUpdate(nullptr);  // removed before its first tick: not started
    actor.AddComponent<Ticker>();
    actor.RemoveAllCompoent();
    registry.ExeUpdate(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"Ticker.Awake", "Ticker.OnDestroy", "Ticker.Awake"}));
}

TEST_F(ComponentTest, SubclassesCountAndCreatersMakeTheirOwn) {
    Maker maker(&registry);
    const auto made = maker.AddComponent<Ticker>();
    EXPECT_NE(std::dynamic_pointer_cast<FastTicker>(made), nullptr);
    EXPECT_EQ(maker.made, std::vector<std::type_index>{typeid(Ticker)});
    EXPECT_EQ(maker.GetComponent<Ticker>(), made);
    Actor none(nullptr);
    EXPECT_EQ(none.AddComponent<Ticker>(), nullptr);
    EXPECT_TRUE(none.RemoveComponent<Ticker>());
}

TEST_F(ComponentTest, AFailingUpdateGoesToTheHandlerAndTheTickGoesOn) {
    Actor actor(&registry);
    actor.AddComponent<Broken>();
    actor.AddComponent<Ticker>();
    int failures = 0;
    registry.ExeUpdate([&](const std::exception&) { ++failures; });
    registry.ExeUpdate(nullptr);  // dropped without a handler
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"Ticker.Awake", "Ticker.Start", "Ticker.Update", "Ticker.Update"}));
}
