/*
 * Checks how a list of argument strings turns into the fields, the leftover flags and the error
 * list of engine::CommandLine. The tests go through the small Parse helper, so no argv array is
 * needed. They cover accepted engine flags, flags kept for the game, and bad input that must give
 * exactly one error.
 */
#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>

namespace {

engine::CommandLine Parse(std::vector<std::string_view> args) { return engine::CommandLine::Parse(args); }

TEST(CommandLine, ReadsTheEngineFlags) {
    auto cl =
        Parse({"--headless", "--frames", "12", "--seconds=2.5", "--data-dir", "/tmp/d", "--assets", "a",
               "--platform", "phone", "--seed", "4294967295", "--scene", "Lobby", "--screenshot", "s.png"});
    // The streamed text is evaluated only when the check fails, so errors.front() is not read from
    // an empty list on success.
    ASSERT_TRUE(cl.IsValid()) << cl.errors.front();
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.frames, 12);
    EXPECT_EQ(cl.seconds, 2.5);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.assetsDir, "a");
    EXPECT_EQ(cl.platform, engine::Platform::Phone);
    // The largest 32-bit unsigned value; one more is refused in the table further down.
    EXPECT_EQ(cl.seed, 4294967295u);
    EXPECT_EQ(cl.scene, "Lobby");
    EXPECT_EQ(cl.screenshot, "s.png");
    EXPECT_TRUE(cl.extra.empty());
}

TEST(CommandLine, KeepsUnknownFlagsForTheGame) {
    auto cl = Parse({"--server", "test", "--verbose", "--level=3", "--headless"});
    ASSERT_TRUE(cl.IsValid());
    EXPECT_EQ(cl.Get("server"), "test");
    // A flag without a value is kept with empty text, which tells it apart from the nullopt of an
    // absent flag.
    EXPECT_EQ(cl.Get("verbose"), "");
    EXPECT_EQ(cl.Get("level"), "3");
    EXPECT_EQ(cl.Get("absent"), std::nullopt);
    EXPECT_TRUE(cl.headless);
}

TEST(CommandLine, RejectsBadValuesWithALineEach) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // In the --data-dir row the next flag must not be swallowed as the value.
    for (const Case& c :
         {Case{{"--frames", "ten"}, "--frames"}, Case{{"--frames", "-1"}, "--frames"},
          Case{{"--frames"}, "--frames needs"}, Case{{"--seconds", "nan"}, "--seconds"},
          Case{{"--seconds", "-2"}, "--seconds"}, Case{{"--platform", "tablet"}, "phone or desktop"},
          Case{{"--seed", "4294967296"}, "--seed"}, Case{{"--data-dir", "--headless"}, "--data-dir"},
          Case{{"stray"}, "unexpected argument 'stray'"}, Case{{"--headless=maybe"}, "--headless"},
          Case{{"--frames", "5x"}, "--frames"}}) {
        SCOPED_TRACE(c.error);
        auto cl = Parse(c.args);
        ASSERT_EQ(cl.errors.size(), 1u);
        EXPECT_NE(cl.errors.front().find(c.error), std::string::npos) << cl.errors.front();
    }
}

}  // namespace
