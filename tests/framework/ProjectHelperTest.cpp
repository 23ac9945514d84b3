/*
 * Checks the small text, colour, time, file and UI helpers by calling them directly and comparing
 * results. Pure conversions run as plain tests, while those that touch files or game objects use
 * the engine fixture and its temporary data folder. Unreadable input is expected to give a
 * fallback value (zero, white, -1 or an empty optional) rather than an exception.
 */
#include "framework/ProjectCommonFunction.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Fixture.h"
#include "framework/ProjectExtent.h"

namespace {

class ProjectHelperTest : public engine::Fixture {};

engine::DateTime At(int hour, int minute, int second) { return engine::DateTime(2026, 1, 1, hour, minute, second); }

}  // namespace

TEST(ProjectCommonFunction, CountdownTextCountsWholeHours) {
    struct Case {
        engine::TimeSpan total;
        engine::DateTime now;
        std::string text;
    };
    engine::DateTime start = At(0, 0, 0);
    // Remaining time is total - (now - start). 27 h less 1 h gives 26:00:00, so hours do not roll
    // over into days, and 1 min less 5 min would be negative and is shown as zero.
    const Case cases[] = {
        {engine::TimeSpan::FromHours(27), At(1, 0, 0), "26:00:00"},
        {engine::TimeSpan::FromHours(10), At(0, 30, 0), "09:30:00"},
        {engine::TimeSpan::FromMinutes(6), At(0, 0, 53), "00:05:07"},
        {engine::TimeSpan::FromMinutes(1), At(0, 5, 0), "00:00:00"},  // run out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProjectCommonFunction::GetSusPlusTime(c.total, start, c.now), c.text);
    }
}

TEST(ProjectCommonFunction, ParsesNumbersColoursAndSpans) {
    // An unreadable item becomes 0 and keeps its place, so later indexes do not shift.
    EXPECT_EQ(ProjectCommonFunction::StringToIntArrary("3,x,7", ','), (std::vector<std::int32_t>{3, 0, 7}));
    // Fractions are cut toward zero: -1.5 gives -1, not -2.
    EXPECT_EQ(ProjectCommonFunction::StringToIntArrary("2.9;-1.5", ';'), (std::vector<std::int32_t>{2, -1}));
    EXPECT_EQ(ProjectCommonFunction::StringToIntArrary("", ','), std::nullopt);

    engine::Color tint = ProjectCommonFunction::HexStringToColor("#666666FF");
    // 0x66 is 102, and 102 / 255 = 0.4.
    EXPECT_FLOAT_EQ(tint.r, 0.4f);
    EXPECT_FLOAT_EQ(tint.a, 1);
    EXPECT_EQ(ProjectCommonFunction::HexStringToColor("red"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ProjectCommonFunction::HexStringToColor("#f00"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ProjectCommonFunction::HexStringToColor("not a colour"), engine::Color::White());
    // Five digits fit no accepted colour length, so the fallback is white again.
    EXPECT_EQ(ProjectCommonFunction::HexStringToColor("#12345"), engine::Color::White());

    EXPECT_EQ(ProjectCommonFunction::StringToTimeSpan("01:30:00").Ticks(), engine::TimeSpan::FromMinutes(90).Ticks());
    // The part before the dot is days: 24 h + 2 h = 26 h.
    EXPECT_EQ(ProjectCommonFunction::StringToTimeSpan("1.02:00:00").Ticks(), engine::TimeSpan::FromHours(26).Ticks());
    // The sign covers the whole span, fraction included.
    EXPECT_EQ(ProjectCommonFunction::StringToTimeSpan("-00:00:01.5").Ticks(), -engine::TimeSpan::FromSeconds(1.5).Ticks());
    EXPECT_EQ(ProjectCommonFunction::StringToTimeSpan("25:00").Ticks(), 0);
    EXPECT_EQ(ProjectCommonFunction::StringToTimeSpan("soon").Ticks(), 0);
    EXPECT_EQ(ProjectCommonFunction::StringToTimeSpan("").Ticks(), 0);
}

TEST_F(ProjectHelperTest, FilesNeverUsedAreTheOldestAndGetDeleted) {
    std::filesystem::path folder = dataDir / "cache";
    std::filesystem::create_directories(folder);
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the clean-up runs.
    for (const char* name : {"fresh.jpg", "stale.jpg", "unknown.jpg"}) std::ofstream(folder / name) << "x";
    ProjectCommonFunction::SetFileLastAccessTime("fresh.jpg", engine::DateTime::Now());
    ProjectCommonFunction::SetFileLastAccessTime("stale.jpg", engine::DateTime::Now().Subtract(engine::TimeSpan::FromDays(10)));
    // A file with no recorded time reports the minimum date, which is older than any limit. That
    // is why unknown.jpg goes although it was written a moment ago.
    EXPECT_EQ(ProjectCommonFunction::GetFileLastAccessTime("unknown.jpg").Ticks(), engine::DateTime::MinValue.Ticks());
    ProjectCommonFunction::DeleteTimeOutFile(folder, engine::TimeSpan::FromDays(7));
    EXPECT_TRUE(std::filesystem::exists(folder / "fresh.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "stale.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "unknown.jpg"));

    // The explicit length 8 keeps the zero bytes, which would otherwise end the text. The low byte
    // comes first: 02 01 reads as 0x0102.
    std::ofstream(folder / "version.bin", std::ios::binary) << std::string("\x02\x01\0\0\0\0\0\0", 8);
    EXPECT_EQ(ProjectCommonFunction::GetFileVersion(folder / "version.bin"), 0x0102);
    std::ofstream(folder / "short.bin") << "1234";
    EXPECT_EQ(ProjectCommonFunction::GetFileVersion(folder / "short.bin"), -1);
    EXPECT_EQ(ProjectCommonFunction::GetFileVersion(folder / "none.bin"), -1);
}

TEST_F(ProjectHelperTest, OnOffButtonsAndItemRecords) {
    engine::GameObject& button = engine::GameObject::Create("Button");
    engine::GameObject& on = engine::GameObject::Create("On", &button);
    engine::GameObject& off = engine::GameObject::Create("Off", &button);
    ProjectCommonFunction::UpdateButton(&button, false);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    ProjectCommonFunction::UpdateTogleButton(&button, true);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());

    struct Row {
        int level = 0;
    };
    // Without a factory a lookup only searches; with one, the made record is stored and later
    // lookups return the same pointer.
    EXPECT_EQ(ProjectExtent::GetItemCtrl<Row>(&button.transform()), nullptr);
    auto made = ProjectExtent::GetItemCtrl<Row>(&button.transform(), [] { return std::make_shared<Row>(Row{3}); });
    EXPECT_EQ(ProjectExtent::GetItemCtrl<Row>(&button.transform()), made);
    EXPECT_EQ(ProjectExtent::GetItemCtrl<Row>(nullptr, [] { return std::make_shared<Row>(); }), nullptr);
}
