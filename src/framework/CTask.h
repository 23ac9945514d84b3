#pragma once
// A minimal awaitable task: it completes once, by an explicit Finish, and resumes the one continuation stored
// last. A continuation that throws is logged as a warning. Main thread; copies share one state.
//     CTask loaded;  ...  co_await loaded;   (in a coroutine that resumes by handle)   ...  loaded.Finish();

#include <coroutine>
#include <functional>
#include <memory>

class CTask {
public:
    class Awaiter {
    public:
        bool IsCompleted() const { return state == 1; }
        void GetResult() const {}
        // Replaces an earlier continuation.
        void OnCompleted(std::function<void()> next) { continuation = std::move(next); }
        void Finish();

    private:
        int state = 0;  // 0 pending, 1 finished
        std::function<void()> continuation;
    };

    CTask() : waiter(std::make_shared<Awaiter>()) {}

    Awaiter& GetAwaiter() const { return *waiter; }
    void Finish() const { waiter->Finish(); }
    bool IsCompleted() const { return waiter->IsCompleted(); }

    // What co_await uses: a handle on the shared state (awaiters are copied by some compilers, so the state
    // must not live in the object co_await sees).
    struct Await {
        std::shared_ptr<Awaiter> waiter;
        bool await_ready() const { return waiter->IsCompleted(); }
        void await_suspend(std::coroutine_handle<> handle) const {
            waiter->OnCompleted([handle] { handle.resume(); });
        }
        void await_resume() const {}
    };
    Await operator co_await() const { return Await{waiter}; }

private:
    std::shared_ptr<Awaiter> waiter;
};
