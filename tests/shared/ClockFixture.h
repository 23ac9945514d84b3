#pragma once
// Installs a fake wall clock (engine::FakeClock) for each test and puts the system clock back after it.

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

class ClockFixture : public ::testing::Test {
protected:
    explicit ClockFixture(engine::DateTime utcNow = engine::DateTime(2026, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc),
                          engine::TimeSpan localOffset = engine::TimeSpan())
        : clock(std::make_shared<engine::FakeClock>(utcNow, localOffset)) {}
    void SetUp() override { engine::Clock::Set(clock); }
    void TearDown() override { engine::Clock::Reset(); }

    std::shared_ptr<engine::FakeClock> clock;
};
