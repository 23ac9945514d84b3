#pragma once
// The GoogleTest fixture of engine and game tests: a Harness (temporary data folder, fake clock, seeded Random,
// headless frames, console capture) with the build's assets. Derive a test's fixture from it:
//   class FrameTest : public engine::Fixture {};
//   TEST_F(FrameTest, StartRunsBeforeTheFirstUpdate) { ...; Step(1); EXPECT_EQ(probe.log, ...); }
// UI tests derive from engine/testing/UiFixture.h, which adds taps.

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace engine {

class Fixture : public ::testing::Test, public Harness {
protected:
#ifdef BINGO_ASSETS_DIR
    Fixture() : Harness(BINGO_ASSETS_DIR) {}
#else
    Fixture() : Harness("assets") {}
#endif
};

}  // namespace engine
