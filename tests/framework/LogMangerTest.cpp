#include "framework/LogManger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/testing/Fixture.h"
#include "framework/AppConst.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"

namespace fs = std::filesystem;

namespace {

class LogTest : public engine::Fixture {
protected:
    LogTest() {
        while (LogManger::QueuedCount() > 0) LogManger::instance()->Update();  // left by an earlier test
        console.Clear();
    }
    ~LogTest() override { AppConst::IsOpenLog = true; }

    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteSize(const fs::path& path, std::uintmax_t size) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc).flush();
        fs::resize_file(path, size);
    }
    // The clock at this local time when the next frame begins (a frame moves it by one step first).
    void ClockAt(int year, int month, int day, int hour, int minute, int second) {
        clock->SetUtcNow(engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Utc));
    }
};

}  // namespace

TEST_F(LogTest, MovesAtMostTwentyQueuedLinesAFrameOldestFirst) {
    LogManger::instance();
    for (int i = 0; i < 45; ++i) LogManger::Log("line " + std::to_string(i));
    const int counts[] = {20, 20, 5};
    int total = 0;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        console.Clear();
        Step(1);
        EXPECT_EQ(console.Count(engine::LogType::Log, "line "), counts[frame]);
        total += counts[frame];
        EXPECT_TRUE(console.Contains("line " + std::to_string(total - 1)));
    }
    EXPECT_EQ(LogManger::QueuedCount(), 0u);
}

TEST_F(LogTest, TheConsoleSwitchDropsAllButExceptions) {
    LogManger::instance();
    AppConst::IsOpenLog = false;
    LogManger::Log("plain");
    LogManger::LogWarning("warned");
    LogManger::LogError("failed");
    LogManger::LogException(std::runtime_error("thrown"));
    Step(1);
    EXPECT_EQ(console.Count(), 1);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "std::runtime_error: thrown"));
}

TEST_F(LogTest, CapsTheQueueAndSaysHowManyLinesWentMissing) {
    for (std::size_t i = 0; i < LogManger::QueueCap + 7; ++i) LogManger::Log("x");
    EXPECT_EQ(LogManger::QueuedCount(), LogManger::QueueCap);
    LogManger::instance();
    Step(1);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "7 queued lines were dropped"));
}

TEST_F(LogTest, FilesEngineMessagesAsTimestampedLinesEveryTwoSecondsOnThePhone) {
    engine::Application::platform = engine::Platform::Phone;
    LogManger* log = LogManger::instance();
    log->Init(true, MyLogLevel::Log);
    const fs::path file = dataDir / "bingo/GameTemp/app.log";
    EXPECT_EQ(fs::path(LogManger::LogFilePath()), file);

    ClockAt(2019, 11, 27, 14, 5, 9);
    engine::Console::Write(engine::LogType::Error, "card missing", "at Deal()");
    engine::Console::Write(engine::LogType::Log, "hello");
    Step(1);
    EXPECT_FALSE(fs::exists(file) && fs::file_size(file) > 0);  // appended only every 2 s
    Advance(2.1);
    const std::string text = ReadText(file);
    EXPECT_EQ(text.rfind("19-11-27 14:05:09:Error-->>>card missing \r\n  StackTrace:-->at Deal()\n", 0), 0u) << text;
    EXPECT_NE(text.find(":Log-->>>hello\n"), std::string::npos) << text;
}

TEST_F(LogTest, TheLevelGivenToInitFiltersFileLines) {
    engine::Application::platform = engine::Platform::Phone;
    LogManger::instance()->Init(true, MyLogLevel::Warning);
    engine::Console::Log("quiet");
    engine::Console::Warning("loud");
    engine::Console::Write(engine::LogType::Assert, "asserted");
    engine::Console::Exception("crashed");
    Advance(2.1);
    const std::string text = ReadText(LogManger::LogFilePath());
    EXPECT_EQ(text.find("quiet"), std::string::npos);
    EXPECT_NE(text.find(":Warning-->>>loud"), std::string::npos);
    EXPECT_NE(text.find(":Assert-->>>asserted"), std::string::npos);
    EXPECT_NE(text.find(":Exception-->>>crashed \r\n  StackTrace:-->"), std::string::npos);
}

TEST_F(LogTest, EmptiesOnlyAFileLongerThanFiveMebibytesAtInit) {
    engine::Application::platform = engine::Platform::Phone;
    struct Case {
        std::uintmax_t size;
        bool emptied;
    };
    for (const Case c : {Case{5'242'881, true}, Case{5'242'880, false}}) {
        SCOPED_TRACE(c.size);
        const fs::path file = LogManger::LogFilePath();
        WriteSize(file, c.size);
        if (LogManger* old = LogManger::Existing()) engine::DestroyImmediate(old);
        LogManger::instance()->Init(true, MyLogLevel::Log);
        EXPECT_EQ(fs::file_size(file), c.emptied ? 0u : c.size);
        engine::Console::Warning("appended");
        Advance(2.1);
        EXPECT_GT(fs::file_size(file), c.emptied ? 0u : c.size);
    }
}

TEST_F(LogTest, WithoutFileLoggingNothingIsWritten) {
    LogManger::instance()->Init(false);
    engine::Console::Error("not filed");
    Advance(2.1);
    EXPECT_FALSE(fs::exists(LogManger::LogFilePath()));
    EXPECT_EQ(LogManger::instance()->CachedLineCount(), 0u);
}

TEST_F(LogTest, AFailedAppendIsReportedAndRetried) {
    engine::Application::platform = engine::Platform::Phone;
    LogManger::instance()->Init(true, MyLogLevel::Log);
    const fs::path file = LogManger::LogFilePath();
    fs::remove(file);
    fs::create_directories(file);  // a folder where the file should be: appends fail
    engine::Console::Warning("kept for later");
    Advance(2.1);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "cannot append"));
    EXPECT_GT(LogManger::instance()->CachedLineCount(), 0u);

    fs::remove_all(file);
    Advance(2.1);
    EXPECT_NE(ReadText(file).find("kept for later"), std::string::npos);
    EXPECT_EQ(LogManger::instance()->CachedLineCount(), 0u);
}

TEST_F(LogTest, AnAppendAfterACutLastLineStartsOnANewLine) {
    engine::Application::platform = engine::Platform::Phone;
    const fs::path file = LogManger::LogFilePath();
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "19-11-27 14:05:09:Log-->>>whole\n19-11-27 14:05:10:Log-->>>cu";
    LogManger::instance()->Init(true, MyLogLevel::Log);
    engine::Console::Warning("next record");
    Advance(2.1);
    const std::string text = ReadText(file);
    EXPECT_NE(text.find(":Log-->>>cu\n"), std::string::npos) << text;
    const std::size_t next = text.find("next record");
    ASSERT_NE(next, std::string::npos);
    EXPECT_EQ(text.rfind('\n', next), text.find(":Log-->>>cu\n") + 11) << "the record has its own line";
}
