#include "shared/FunHelper.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "shared/CTuple.h"

using ClientServerLib::CTuple;
using ClientServerLib::ExceptionHandler;
using ClientServerLib::FunHelper;

namespace {
int Fail() { throw std::runtime_error("boom"); }
}  // namespace

TEST(FunHelper, DoRepeatsWithTheIndex) {
    std::vector<int> seen;
    FunHelper::Do([&](int i) { seen.push_back(i); }, 3);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(FunHelper::Do([](int i) { return i * i; }, 3), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(FunHelper::Do([] { return 7; }), 7);
}

TEST(FunHelper, SafeInvokePassesArgumentsAndSwallowsFailuresSilently) {
    engine::ConsoleCapture console;
    int sum = 0;
    FunHelper::SafeInvoke([&](int a, int b, int c) { sum = a + b + c; }, 1, 2, 3);
    EXPECT_EQ(sum, 6);
    FunHelper::SafeInvoke([](int) { throw std::runtime_error("boom"); }, 1);  // no handler: returns normally
    FunHelper::SafeInvoke(std::function<void()>());                          // null: nothing
    EXPECT_EQ(console.Count(), 0);

    std::string reported;
    FunHelper::SafeInvoke([](int) { throw std::runtime_error("boom"); }, 1,
                          [&](const std::exception& e) { reported = e.what(); });
    EXPECT_EQ(reported, "boom");
    EXPECT_EQ(FunHelper::SafeInvoke([](int a, int b) { return a * b; }, 6, 7), 42);
    EXPECT_EQ(FunHelper::SafeInvoke([](int) -> int { throw 5; }, 1, [&](const std::exception& e) { reported = e.what(); }), 0);
    EXPECT_NE(reported, "boom");  // a non-std failure arrives as a std::exception too
}

TEST(FunHelper, TryGivesTheHandlersResultOrTheDefault) {
    EXPECT_EQ(FunHelper::Try(Fail), 0);
    EXPECT_EQ(FunHelper::Try(std::function<int()>()), 0);
    EXPECT_EQ(FunHelper::Try(Fail, [](const std::exception&) { return 9; }), 9);
    bool seen = false;
    EXPECT_EQ(FunHelper::Try(Fail, ExceptionHandler([&](const std::exception&) { seen = true; })), 0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(FunHelper::Try([] { return 4; }, [](const std::exception&) { return 9; }), 4);

    using Pair = CTuple<int, std::string>;
    EXPECT_EQ(FunHelper::Try([]() -> Pair { throw std::logic_error("x"); }), Pair{});
    EXPECT_EQ(FunHelper::Try([]() -> Pair { throw std::logic_error("x"); },
                             [](const std::exception& e) { return Pair{1, e.what()}; }),
              (Pair{1, "x"}));
}
