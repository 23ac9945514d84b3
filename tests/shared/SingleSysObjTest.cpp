/*
 * Checks that SingleSysObj makes one object per class, stores it before running Init and holds a
 * re-entrant lock of that class meanwhile, and that DObject's dispose flag stays set. An instance
 * stays stored after the first call, so each singleton test has classes of its own.
 */
#include "shared/SingleSysObj.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "shared/DObject.h"

using ClientServerLib::DObject;
using ClientServerLib::SingleSysObj;

namespace singletontest {

// Atomic because a second, wrongly started Init would run on another thread.
std::atomic<int> slowInits{0};

class Slow : public SingleSysObj<Slow> {
public:
    int reentered = 0;

protected:
    void Init() override {
        ++slowInits;
        // The lock is re-entrant: Init may ask for the instance being made.
        reentered = Instance() == this ? 1 : 0;
        for (int i = 0; i < 1000; ++i) std::this_thread::yield();  // widen the window for a second creator
    }
};

class Other;
class First : public SingleSysObj<First> {
public:
    Other* other = nullptr;

protected:
    // Defined after Other, since calling Other::Instance() needs the complete type.
    void Init() override;
};
class Other : public SingleSysObj<Other> {};
void First::Init() { other = Other::Instance(); }  // another class's lock

int failingInits = 0;
class FailsInInit : public SingleSysObj<FailsInInit> {
protected:
    void Init() override {
        ++failingInits;
        throw std::runtime_error("init");
    }
};

class Packer : public DObject {
public:
    using DObject::Dispose;
    int disposals = 0;
    void Dispose(bool dispoing) override {
        if (dispoing) ++disposals;
        // The base call is what sets the flag IsDispose reports.
        DObject::Dispose(dispoing);
    }
};

}  // namespace singletontest

using namespace singletontest;

TEST(ThreadedSingleSysObj, TwoThreadsAtOnceGetOneObjectInitialisedOnce) {
    std::atomic<bool> go{false};
    Slow* seen[2] = {nullptr, nullptr};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&, t] {
            // Both threads spin here until the flag is set, so that they ask for the instance at
            // nearly the same moment.
            while (!go.load()) {
            }
            seen[t] = Slow::Instance();
        });
    go.store(true);
    // The joins make the plain writes to seen visible to this thread.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(slowInits.load(), 1);
    EXPECT_EQ(seen[0]->reentered, 1);
}

TEST(SingleSysObj, InitMayUseAnotherSingleton) {
    EXPECT_EQ(First::Instance()->other, Other::Instance());
}

TEST(SingleSysObj, AFailingInitLeavesTheInstanceStored) {
    EXPECT_THROW(FailsInInit::Instance(), std::runtime_error);
    // The object was stored before Init threw, so this call returns it without running Init again
    // and the count stays at 1.
    FailsInInit* stored = FailsInInit::Instance();
    EXPECT_NE(stored, nullptr);
    EXPECT_EQ(FailsInInit::Instance(), stored);
    EXPECT_EQ(failingInits, 1);
}

TEST(DObject, DisposeSetsTheFlagOnce) {
    Packer packer;
    EXPECT_FALSE(packer.IsDispose());
    packer.Dispose();
    packer.Dispose();
    EXPECT_TRUE(packer.IsDispose());
    EXPECT_EQ(packer.disposals, 2);  // the override runs each time; the flag is set once
}
