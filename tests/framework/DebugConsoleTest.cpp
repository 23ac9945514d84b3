// The developer consoles: headless their queues fill and stay within their caps while nothing is drawn; in a
// window under Xvfb DebugConsole draws its tabs and texts.
#include "framework/DebugConsole.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/DevGui.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/WindowProcess.h"
#include "engine/ui/MediaSetup.h"
#include "framework/OutLog.h"

using ClientGame::DebugConsole;
using engine::LogType;

namespace {

class ConsolesTest : public engine::Fixture {
protected:
    ConsolesTest() {
        engine::RegisterMedia();
        // These lists are static and would otherwise carry lines over from an earlier test.
        OutLog::mLines.clear();
        OutLog::mWriteTxt.clear();
    }
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ConsolesTest, DebugConsoleKeepsTheNewestThousandOfEachKindFromEveryThread) {
    DebugConsole* debug = DebugConsole::Create();
    EXPECT_EQ(DebugConsole::Instance.Get(), debug);
    engine::Console::SetEcho(false);
    // Writes from a second thread while this one logs errors, so the console has to take messages
    // from both at once.
    std::thread other([] {
        for (int i = 0; i < 1200; ++i) engine::Console::Warning("w" + std::to_string(i));
    });
    for (int i = 0; i < 3; ++i) engine::Console::Write(LogType::Error, "e" + std::to_string(i), "at Deal()");
    // All messages must be in before the frames run and the lists are read, or the counts below
    // would depend on timing.
    other.join();
    engine::Console::SetEcho(true);
    Step(2);

    const auto warnings = debug->Texts(LogType::Warning);
    ASSERT_EQ(warnings.size(), DebugConsole::MAX_LOG);
    // 1200 warnings against a cap of 1000 drop w0 to w199.
    EXPECT_EQ(warnings.front(), "w200");
    EXPECT_EQ(warnings.back(), "w1199");
    const auto errors = debug->Texts(LogType::Error);
    // The cap applies to each kind separately, so the flood of warnings pushes out no errors.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "e0") << "the stack trace is not kept";
    EXPECT_TRUE(debug->Texts(LogType::Assert).empty());
    EXPECT_FALSE(engine::DevGui::IsDrawing()) << "headless: nothing is drawn";

    debug->Clear();
    EXPECT_TRUE(debug->Texts(LogType::Warning).empty());
    engine::SceneManager::LoadScene("Demo");
    EXPECT_EQ(DebugConsole::Instance.Get(), debug) << "it survives scene loads";
}

TEST_F(ConsolesTest, TheGestureTogglesTheConsoleAtMostOnceEveryTwoSeconds) {
    struct Case {
        const char* name;
        engine::Platform platform;
        bool visibleAtStart;
    };
    for (const Case& c : {Case{"desktop, both mouse buttons", engine::Platform::Desktop, true},
                          Case{"phone, three fingers", engine::Platform::Phone, false}}) {
        SCOPED_TRACE(c.name);
        // Set before the console is created, since the platform decides both whether it starts
        // visible and which gesture it listens for.
        engine::Application::platform = c.platform;
        DebugConsole* debug = DebugConsole::Create();
        Step(1);
        EXPECT_EQ(debug->Visible, c.visibleAtStart);
        const engine::Vector2 at(640, 360);
        // Presses or releases the whole gesture at once: mouse buttons 0 and 1 on the desktop,
        // fingers 0 to 2 on the phone.
        auto hold = [&](bool down) {
            if (c.platform == engine::Platform::Desktop) {
                engine::Input::FeedMouseButton(0, down, at);
                engine::Input::FeedMouseButton(1, down, at);
            } else {
                for (int finger = 0; finger < 3; ++finger)
                    engine::Input::FeedTouch(
                        finger, down ? engine::TouchPhase::Began : engine::TouchPhase::Ended, at);
            }
        };
        hold(true);
        Step(1);
        EXPECT_EQ(debug->Visible, !c.visibleAtStart);
        Advance(1.5);  // still held: within the cool-down nothing changes
        EXPECT_EQ(debug->Visible, !c.visibleAtStart);
        // 1.5 + 0.6 seconds passes the two-second limit, so the gesture that is still held counts
        // again.
        Advance(0.6);
        EXPECT_EQ(debug->Visible, c.visibleAtStart) << "held past 2 s it flips again";
        // Let go so that no held input reaches the next case.
        hold(false);
        Step(1);
        // Each case needs its own console, because the starting visibility differs by platform.
        engine::DestroyImmediate(&debug->gameObject());
        EXPECT_EQ(DebugConsole::Instance.Get(), nullptr);
    }
}

TEST_F(ConsolesTest, OutLogCopiesEveryMessageAndShowsTheLastErrors) {
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::persistentDataPath) / "outLog.txt";
    // The temporary stream closes at the end of this statement, so the old file is complete on
    // disk before OutLog starts.
    std::ofstream(file) << "from the last run\n";
    engine::GameObject::Create("OutLog").AddComponent<OutLog>();
    Step(1);
    EXPECT_FALSE(std::filesystem::exists(file)) << "deleted when it starts";

    engine::Console::Log("plain");
    for (int i = 0; i < 12; ++i)
        engine::Console::Write(LogType::Error, "bad " + std::to_string(i), "trace " + std::to_string(i));
    Step(2);
    const std::string copy = ReadText(file);
    // rfind with position 0 tests for a prefix. That bad 1 directly follows bad 0 also shows that
    // traces are left out of the file.
    EXPECT_EQ(copy.rfind("plain\nbad 0\nbad 1\n", 0), 0u) << copy;
    EXPECT_NE(copy.find("bad 11\n"), std::string::npos);
    EXPECT_TRUE(OutLog::mWriteTxt.empty()) << "written out every frame";
    // Each error adds its text and its trace; the newest 21 lines remain.
    ASSERT_EQ(OutLog::mLines.size(), OutLog::MaxLines);
    EXPECT_EQ(OutLog::mLines.back(), "trace 11");
    // Twelve errors give 24 lines, and keeping 21 drops bad 0, trace 0 and bad 1. The plain
    // message is not an error and never entered this list.
    EXPECT_EQ(OutLog::mLines.front(), "trace 1");
    OutLog::Log({"a", "b", "c"});
    // The values are joined into one line, which pushes out the oldest and leaves the count at its
    // cap.
    EXPECT_EQ(OutLog::mLines.back(), "a, b, c");
    EXPECT_EQ(OutLog::mLines.size(), OutLog::MaxLines);
}

// ---- in a window ----

constexpr const char* ShotVariable = "BINGO_CONSOLE_WINDOW_SHOT";

// Returns null when the image cannot be loaded, which the caller reports together with the path.
// The surface belongs to this function and is freed once the texture is made.
std::shared_ptr<engine::Texture> LoadPng(const std::filesystem::path& png) {
    SDL_Surface* surface = IMG_Load(png.c_str());
    if (!surface) return nullptr;
    auto texture = engine::Texture::FromSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}

// Needs a real window, so it starts a virtual display, runs the child test below in a process of
// its own on it and then examines the screenshot the child saved.
TEST(DebugConsoleWindow, DrawsItsTabsAndTextsInAWindow) {
    const std::filesystem::path xvfb = engine::FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs it)";
    engine::XServer server(xvfb);
    ASSERT_FALSE(server.display.empty()) << "Xvfb did not report a display";
    // The process id keeps runs that happen at the same time out of each other's directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("console-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto png = dir / "console.png";
    // A child that merely skips also exits with 0, so the screenshot loaded next is the real proof
    // that it drew something.
    ASSERT_EQ(engine::RunTestOnDisplay(server.display, "DebugConsoleWindowChild.*", ShotVariable, png), 0);
    auto shot = LoadPng(png);
    ASSERT_TRUE(shot) << png;
    ASSERT_EQ(shot->Width(), 1280);
    // The console's window fills the screen within its margins: ImGui's dark window background, not the
    // scene's.
    const std::uint32_t inside = shot->StraightPixel(640, 650);
    EXPECT_LE(inside & 0xFF, 0x20u) << std::hex << inside;
    // The chosen tab ("Log") is drawn in the active button colour, a clear blue.
    int blue = 0;
    for (int y = 40; y < 110; ++y)
        for (int x = 12; x < 700; ++x) {
            // Plenty of blue with little red picks out the active tab and leaves out white text,
            // which is high in both.
            const std::uint32_t p = shot->StraightPixel(x, y);
            if ((p & 0xFF) > 0xC0 && ((p >> 16) & 0xFF) < 0x40) ++blue;
        }
    EXPECT_GT(blue, 500) << "no tab drawn";
    // Light text: the tab labels and the listed messages.
    int lit = 0;
    // Looks at the green byte, which is high in light text but low in the dark background.
    for (int y = 40; y < 300; ++y)
        for (int x = 12; x < 1268; ++x)
            if (((shot->StraightPixel(x, y) >> 8) & 0xFF) > 0xD0) ++lit;
    EXPECT_GT(lit, 300) << "no text drawn";
    // Reached only if no ASSERT above has failed; after such a failure the directory stays behind
    // for inspection.
    std::filesystem::remove_all(dir);
}

// The child half: runs only when the test above starts it.
TEST(DebugConsoleWindowChild, DrawsTheConsole) {
    // The variable holds the path for the screenshot and is set by the parent test, so an ordinary
    // run of all tests skips this one.
    const char* out = std::getenv(ShotVariable);
    if (!out) GTEST_SKIP() << "runs only as the child of DebugConsoleWindow.DrawsItsTabsAndTextsInAWindow";
    engine::Harness harness(BINGO_ASSETS_DIR);
    engine::RegisterMedia();
    {
        auto backend = engine::Backend::Create(engine::Backend::Kind::Window);
        // Stops here with the console text if the backend obtained is not a window, as nothing
        // would be drawn in that case.
        ASSERT_EQ(backend->GetKind(), engine::Backend::Kind::Window) << harness.console.Text();
        ASSERT_TRUE(engine::SceneManager::LoadScene("Demo"));
        DebugConsole::Create();
        for (int i = 0; i < 30; ++i)
            engine::Console::Log("message number " + std::to_string(i) + " of the run");
        engine::Console::Warning("a warning");
        // Runs 20 frames; a smaller result would mean that the loop ended early.
        EXPECT_EQ(backend->Run({20, std::nullopt}), 20);
        EXPECT_TRUE(engine::DevGui::IsDrawing());
        // Taken after the frames have run, so the console has been drawn by then.
        ASSERT_TRUE(engine::Backend::SaveScreenshot(out));
    }
}

}  // namespace
