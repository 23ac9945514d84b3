// Posts from other threads: run under ThreadSanitizer too (suite names start with "Threaded").
#include "framework/MessageManger.h"

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Fixture.h"

using ClientServerLib::InnerMsgHanderAttribute;

namespace {

class Counter : public engine::Component {
public:
    static void DeclareHandlers(engine::HandlerList<Counter>& list) {
        // Both ends of the range count: the four threads send ids 300 to 303, and the test expects
        // every one to arrive.
        list.Public("OnPosted", &Counter::OnPosted, InnerMsgHanderAttribute(300, 303));
    }
    // Packs id and value into one number: id 302 with value 7 becomes 3020007. Values must stay
    // below 10000 for the division and remainder below to separate them again.
    void OnPosted(int id, int value) { received.push_back(id * 10000 + value); }
    std::vector<int> received;
};

class ThreadedMessageManger : public engine::Fixture {};

}  // namespace

TEST_F(ThreadedMessageManger, DeliversPostsFromOtherThreadsOnTheMainThreadOnePerFrame) {
    while (MessageManger::QueuedCount() > 0) MessageManger::instance()->Update();
    Counter& counter = engine::GameObject::Create("Counter").AddComponent<Counter>();
    // Registered before any thread posts, so that no message is delivered without its receiver.
    MessageManger::instance()->AddEvent(&counter);

    constexpr int threads = 4;
    constexpr int perThread = 50;
    std::atomic<bool> go{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([t, &go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < perThread; ++i) MessageManger::SendMessage(300 + t, i);
        });
    }
    go = true;
    // Frames run while the threads post: delivery and posting share the queue lock.
    Step(20);
    for (auto& p : posters) p.join();
    const std::size_t early = counter.received.size();
    // One delivery a frame means that 20 frames bring at most 20 messages, however many are
    // waiting.
    EXPECT_LE(early, 20u);
    // 200 frames drain all 200 messages even if none arrived during the first 20.
    Step(threads * perThread);
    ASSERT_EQ(counter.received.size(), static_cast<std::size_t>(threads * perThread));
    // Each thread's messages arrive in its own posting order.
    for (int t = 0; t < threads; ++t) {
        int next = 0;
        for (int v : counter.received) {
            if (v / 10000 == 300 + t) {
                EXPECT_EQ(v % 10000, next++);
            }
        }
        // Reaching 50 with each value in turn shows that no message was lost, doubled or swapped.
        EXPECT_EQ(next, perThread);
    }
}
