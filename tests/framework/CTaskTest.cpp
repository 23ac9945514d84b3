/*
 * Checks that finishing a CTask runs what waits on it, be it a suspended coroutine or a plain
 * callback, and that MyWeakReference notices when its object is destroyed.
 */
#include "framework/CTask.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/testing/Fixture.h"
#include "framework/MyWeakReference.h"

namespace {

// A coroutine that starts at once and is resumed only by what it awaits.
struct Eager {
    struct promise_type {
        Eager get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        // The frame frees itself when the body ends, so a waiting coroutine depends on its task
        // being finished.
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
};

// The task is copied into the coroutine frame, yet Finish on the caller's copy must resume it, so
// copies have to share their state.
Eager WaitFor(CTask task, int& stage) {
    stage = 1;
    co_await task;
    stage = 2;
}

class CTaskTest : public engine::Fixture {};

}  // namespace

TEST_F(CTaskTest, ResumesTheCoroutineThatAwaitsItWhenFinished) {
    CTask task;
    int stage = 0;
    WaitFor(task, stage);
    EXPECT_EQ(stage, 1);
    EXPECT_FALSE(task.IsCompleted());
    task.Finish();
    // Finish resumes the coroutine before it returns.
    EXPECT_EQ(stage, 2);
    int again = 0;
    WaitFor(task, again);  // already finished: no wait
    EXPECT_EQ(again, 2);
}

TEST_F(CTaskTest, KeepsTheLastContinuationAndLogsOneThatThrows) {
    CTask task;
    int runs = 0;
    task.GetAwaiter().OnCompleted([&] { runs += 1; });
    task.GetAwaiter().OnCompleted([&] {
        runs += 10;
        throw std::runtime_error("continuation failed");
    });
    task.Finish();
    // 10, not 11: the second callback replaced the first, and its exception ended up in the log
    // instead of leaving Finish.
    EXPECT_EQ(runs, 10);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "continuation failed"));
    CTask idle;
    idle.Finish();
    EXPECT_TRUE(idle.IsCompleted());
}

TEST_F(CTaskTest, AWeakReferenceSeesItsSceneObjectDie) {
    engine::GameObject& object = engine::GameObject::Create("Watched");
    MyWeakReference toObject(&object);
    MyWeakReference toTransform(&object.transform());
    MyWeakReference toNothing(nullptr);
    EXPECT_TRUE(toObject.isAlive());
    EXPECT_FALSE(toTransform.isAlive());  // not a scene object or component
    EXPECT_FALSE(toNothing.isAlive());
    engine::DestroyImmediate(&object);
    EXPECT_FALSE(toObject.isAlive());
    EXPECT_EQ(toObject.Target(), nullptr);
}
