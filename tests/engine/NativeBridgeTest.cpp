/*
 * Exercises the desktop side of the native bridge: photo picking, mail, clipboard, device address
 * and quitting. Requests with a result answer through one receiver as JSON holding a tag, a code
 * and data, and these answers are queued until MainThread::RunPosted() runs. The fixture installs
 * a receiver that collects them, and a test may replace it. Files go to folders the bridge names,
 * so tests prepare photos and read mail there directly.
 */
#include "engine/platform/NativeBridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"

namespace {

namespace fs = std::filesystem;

class NativeBridgeTest : public engine::Fixture {
protected:
    // The receiver captures this, so the destructor's Reset() must remove it before the fixture
    // goes away.
    NativeBridgeTest() {
        engine::NativeBridge::Reset();
        engine::NativeBridge::SetAnswerReceiver([this](const std::string& json) {
            answers.push_back(nlohmann::json::parse(json));
            onMainThread = onMainThread && engine::MainThread::IsMainThread();
        });
    }
    ~NativeBridgeTest() override { engine::NativeBridge::Reset(); }
    // Creates the photo folder on first use, so a test that never calls this runs without one. The
    // stream is a temporary, closed at the end of the statement, so the bytes are on file when the
    // bridge looks.
    void WritePhoto(const std::string& name, const std::string& bytes) {
        fs::create_directories(engine::NativeBridge::PhotoFolder());
        std::ofstream(fs::path(engine::NativeBridge::PhotoFolder()) / name, std::ios::binary) << bytes;
    }
    // Reads in binary so that line endings can be compared exactly. A file that cannot be opened
    // yields an empty string.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::vector<nlohmann::json> answers;
    // Turns false at the first answer delivered off the main thread and stays false, so one check
    // at the end covers them all.
    bool onMainThread = true;
};

}  // namespace

// With no picker set, the image first by name is taken: a.jpg wins although b.png was written
// earlier, and the text file is not considered. The test does not create the target's GameTemp
// folder itself.
TEST_F(NativeBridgeTest, TakePhotoCopiesThePickedImageAndAnswersInALaterFrame) {
    WritePhoto("b.png", "second");
    WritePhoto("a.jpg", "first");
    WritePhoto("notes.txt", "not a picture");
    auto target = (dataDir / "GameTemp" / "temp.jpg").string();
    engine::NativeBridge::TakePhoto(2, target);
    EXPECT_TRUE(answers.empty());  // answers arrive through the main-thread queue
    engine::MainThread::RunPosted();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (nlohmann::json{{"tag", "takephoto"}, {"code", 1}, {"data", target}}));
    EXPECT_EQ(Read(target), "first");
    EXPECT_TRUE(onMainThread);
}

TEST_F(NativeBridgeTest, APickThatFindsNothingOrIsCancelledAnswersCodeZero) {
    auto target = (dataDir / "temp.jpg").string();
    engine::NativeBridge::TakePhoto(2, target);  // no photo folder at all
    WritePhoto("a.jpg", "x");
    // A picker returning nullopt stands for the user cancelling. There is a photo to choose by
    // now, so this code 0 has a different cause from the first one.
    engine::NativeBridge::SetPhotoPicker([](const std::vector<std::string>&) { return std::nullopt; });
    engine::NativeBridge::TakePhoto(2, target);
    // Both requests are still queued, so a single run delivers two answers.
    engine::MainThread::RunPosted();
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& a : answers) {
        EXPECT_EQ(a["tag"], "takephoto");
        EXPECT_EQ(a["code"], 0);
    }
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(NativeBridgeTest, AnswersStopWhenTheReceiversOwnerIsDestroyed) {
    struct Owner : engine::Object {};
    auto owner = std::make_unique<Owner>();
    int received = 0;
    // Replaces the fixture's receiver and ties the new one to the owner's lifetime.
    engine::NativeBridge::SetAnswerReceiver([&](const std::string&) { ++received; }, owner.get());
    engine::NativeBridge::Answer("notifi", 1, "x");
    // Run while the owner is alive, so "x" is counted; "y" is answered after its destruction and
    // leaves the count at 1.
    engine::MainThread::RunPosted();
    owner.reset();
    engine::NativeBridge::Answer("notifi", 1, "y");
    engine::MainThread::RunPosted();
    EXPECT_EQ(received, 1);
}

TEST_F(NativeBridgeTest, MailGoesToTheOutboxWithItsHeadersOnOneLine) {
    engine::NativeBridge::SetMailMode(engine::NativeBridge::MailMode::Outbox);
    ASSERT_TRUE(engine::NativeBridge::SendEmail("help@example.com", "Feedback\r\nBcc: evil@example.com",
                                                "Hi\nthere"));
    std::vector<fs::path> mails;
    for (const auto& e : fs::directory_iterator(engine::NativeBridge::OutboxFolder()))
        mails.push_back(e.path());
    ASSERT_EQ(mails.size(), 1u);
    std::string text = Read(mails[0]);
    EXPECT_NE(text.find("To: help@example.com\r\n"), std::string::npos);
    // The carriage return and the line feed each become a space, hence two spaces before "Bcc".
    // Only headers are flattened: the body keeps its line break after the blank line.
    EXPECT_NE(text.find("Subject: Feedback  Bcc: evil@example.com\r\n"),
              std::string::npos);  // no header injected
    EXPECT_NE(text.find("\r\n\r\nHi\nthere"), std::string::npos);
}

TEST_F(NativeBridgeTest, MailToAnAddressThatCouldActAsAnOptionIsRefused) {
    engine::NativeBridge::SetMailMode(engine::NativeBridge::MailMode::DesktopClient);
    engine::ConsoleCapture capture;
    // Four refusals: empty, leading dash, embedded space and embedded newline. Each must log
    // exactly one warning, which gives the count of 4 below.
    for (std::string to : {"", "--help", "a b@example.com", "x@example.com\n-y"}) {
        SCOPED_TRACE(to);
        EXPECT_FALSE(engine::NativeBridge::SendEmail(to, "s", "b"));
    }
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 4);
    // A refused mail is not diverted to the outbox either.
    EXPECT_FALSE(fs::exists(engine::NativeBridge::OutboxFolder()));
}

TEST_F(NativeBridgeTest, ClipboardKeepsTheLastCopyWithoutAWindow) {
    engine::NativeBridge::CopyToClipBoard("ABC123");
    engine::NativeBridge::CopyToClipBoard("XYZ789");
    EXPECT_EQ(engine::NativeBridge::ClipBoard(), "XYZ789");
}

// An empty result is accepted because a machine may have no address to report. Otherwise each byte
// takes two digits with no separators, so the length is even.
TEST_F(NativeBridgeTest, DeviceAddressIsUpperCaseHexOrEmpty) {
    std::string mac = engine::NativeBridge::GetMacAddr();
    for (char c : mac)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << mac;
    EXPECT_TRUE(mac.empty() || mac.size() % 2 == 0);
}

TEST_F(NativeBridgeTest, QuitAsksTheFrameLoopToStop) {
    engine::Application::Reset();
    // Set again after Reset(), so the application keeps pointing at this test's folder.
    engine::Application::persistentDataPath = dataDir.string();
    engine::NativeBridge::QuitGame();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // The quit request is shared state and must not carry over into later tests.
    engine::Application::Reset();
}
