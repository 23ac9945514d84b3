#include "framework/MessageManger.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"
#include "framework/AppConst.h"
#include "framework/ProjectMessage.h"

using ClientServerLib::InnerMsgHanderAttribute;

namespace {

std::vector<std::string>* busLog = nullptr;

class Listener : public engine::Component {
public:
    std::string tag;
    std::function<void()> onCoins;

    static void DeclareHandlers(engine::HandlerList<Listener>& list) {
        list.Public("OnCoins", &Listener::OnCoins, InnerMsgHanderAttribute(ProjectMessage::PlayerCoinCountChange));
        list.Public("OnCall", &Listener::OnCall, InnerMsgHanderAttribute(ProjectMessage::OnCallNumber));
        list.Public("OnAny", &Listener::OnAny, InnerMsgHanderAttribute(std::vector{200, 200}));
    }

    void OnCoins(int id, std::int64_t before) {
        busLog->push_back(tag + ":" + std::to_string(id) + ":" + std::to_string(before) + "@" +
                          std::to_string(engine::Time::frameCount));
        if (onCoins) onCoins();
    }
    void OnCall(int, int number) { busLog->push_back(tag + ":call" + std::to_string(number)); }
    void OnAny(int, const std::any& payload) { busLog->push_back(tag + ":any" + (payload.has_value() ? "+" : "-")); }
};

class StaticListener {
public:
    static void DeclareHandlers(engine::HandlerList<StaticListener>& list) {
        list.Public("OnFinish", &StaticListener::OnFinish,
                    InnerMsgHanderAttribute(ProjectMessage::OnCallNumberFinish));
    }
    static void OnFinish(int id, const std::any&) { busLog->push_back("static:" + std::to_string(id)); }
};

class BusTest : public engine::Fixture {
protected:
    BusTest() {
        busLog = &log;
        while (MessageManger::QueuedCount() > 0) MessageManger::instance()->Update();  // left by an earlier test
        bus = MessageManger::instance();
    }
    ~BusTest() override { busLog = nullptr; }

    Listener* Make(const std::string& tag) {
        Listener* l = &engine::GameObject::Create(tag).AddComponent<Listener>();
        l->tag = tag;
        return l;
    }
    std::string Frame(int offset) const { return std::to_string(engine::Time::frameCount + offset); }

    MessageManger* bus = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(BusTest, DeliversOneMessagePerFrameInPostingOrder) {
    Listener* a = Make("a");
    bus->AddEvent(a);
    MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, std::int64_t{10});
    MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, std::int64_t{20});
    MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, std::int64_t{30});
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1:10@" + Frame(-2), "a:1:20@" + Frame(-1), "a:1:30@" + Frame(0)}));
}

TEST_F(BusTest, CallsTheLastRegisteredFirstAndDropsMessagesNobodyHandles) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    bus->AddEvent(a);
    bus->AddEvent(b);
    bus->AddEvent(c);
    bus->AddEvent<StaticListener>();
    MessageManger::SendMessage(ProjectMessage::OnConnectServerError, true);  // nobody listens
    MessageManger::SendMessage(ProjectMessage::OnCallNumber, 7);
    MessageManger::SendMessage(ProjectMessage::OnCallNumberFinish);
    MessageManger::SendMessage(200);
    Step(4);
    EXPECT_EQ(log, (std::vector<std::string>{"c:call7", "b:call7", "a:call7", "static:101", "c:any-", "c:any-",
                                             "b:any-", "b:any-", "a:any-", "a:any-"}));
    EXPECT_EQ(MessageManger::QueuedCount(), 0u);
}

TEST_F(BusTest, ATwiceRegisteredObjectHearsTwiceUntilOneRemoval) {
    Listener* a = Make("a");
    bus->AddEvent(a);
    bus->AddEvent(a);
    MessageManger::SendMessage(ProjectMessage::OnCallNumber, 1);
    Step(1);
    bus->RemoveEvent(a);
    MessageManger::SendMessage(ProjectMessage::OnCallNumber, 2);
    Step(1);
    bus->RemoveEvent(a);
    MessageManger::SendMessage(ProjectMessage::OnCallNumber, 3);
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:call1", "a:call1", "a:call2"}));
    EXPECT_EQ(bus->HandlerCount(ProjectMessage::OnCallNumber), 0u);
}

TEST_F(BusTest, AThrowingHandlerIsLoggedAndTheEarlierRegisteredStillRun) {
    AppConst::IsOpenLog = false;
    Listener* a = Make("a");
    Listener* b = Make("b");
    b->onCoins = [] { throw std::runtime_error("handler broke"); };
    bus->AddEvent(a);
    bus->AddEvent(b);
    MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, std::int64_t{5});
    MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, 5);  // an int where the handler takes int64
    Step(2);
    AppConst::IsOpenLog = true;
    EXPECT_EQ(log.size(), 2u) << ::testing::PrintToString(log);  // b then a for the first; none for the second
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "handler broke"));
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "HandlerCallError"));
}

TEST_F(BusTest, APostFromAHandlerArrivesInALaterFrame) {
    Listener* a = Make("a");
    bool posted = false;
    a->onCoins = [&] {
        if (posted) return;
        posted = true;
        MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, std::int64_t{99});
    };
    bus->AddEvent(a);
    MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, std::int64_t{1});
    Step(1);
    EXPECT_EQ(log.size(), 1u);
    Step(1);
    EXPECT_EQ(log.back(), "a:1:99@" + Frame(0));
}

TEST_F(BusTest, DeliveryWalksASnapshotSkippingHandlersRemovedMeanwhile) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    Listener* late = Make("late");
    bus->AddEvent(a);
    bus->AddEvent(b);
    bus->AddEvent(c);
    c->onCoins = [&] {
        bus->RemoveEvent(a);   // removed meanwhile: skipped
        bus->AddEvent(late);   // added meanwhile: waits for the next message
    };
    MessageManger::SendMessage(ProjectMessage::PlayerCoinCountChange, std::int64_t{1});
    Step(1);
    ASSERT_EQ(log.size(), 2u) << ::testing::PrintToString(log);
    EXPECT_EQ(log[0].substr(0, 2), "c:");
    EXPECT_EQ(log[1].substr(0, 2), "b:");
}

TEST_F(BusTest, ADestroyedTargetIsSkippedAndDropped) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    bus->AddEvent(a);
    bus->AddEvent(b);
    engine::DestroyImmediate(&b->gameObject());
    MessageManger::SendMessage(ProjectMessage::OnCallNumber, 4);
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:call4"}));
    EXPECT_EQ(bus->HandlerCount(ProjectMessage::OnCallNumber), 1u);
}

TEST_F(BusTest, MessagesPostedBeforeTheBusExistsWaitForIt) {
    engine::DestroyImmediate(&bus->gameObject());
    MessageManger::SendMessage(ProjectMessage::OnCallNumber, 8);
    Step(2);
    Listener* a = Make("a");
    MessageManger::instance()->AddEvent(a);
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:call8"}));
}
