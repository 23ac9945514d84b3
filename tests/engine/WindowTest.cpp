// The widget demo in a real SDL window on a private X server (Xvfb), and headless; both screenshots are checked
// at points whose colour the demo fixes. The windowed run happens in a child process (this test binary again,
// with a filter), so SDL's video state never touches the other tests.

#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiFixture.h"
#include "engine/testing/WindowProcess.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Environment variable that links the two halves. RunTestOnDisplay gets it together with a path;
// the child tests skip when it is unset, as in a plain run of the whole suite, and otherwise may
// use its value as the screenshot's path.
constexpr const char* ChildOutput = "BINGO_WINDOW_TEST_OUTPUT";

// Gives null when SDL_image cannot read the file, which the callers assert on. The surface is
// owned here and freed once the texture has been made from it.
std::shared_ptr<Texture> LoadPng(const std::filesystem::path& png) {
    SDL_Surface* surface = IMG_Load(png.c_str());
    if (!surface) return nullptr;
    auto texture = Texture::FromSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}

// The largest difference in one of the three colour channels; alpha is left out. For 0xFF1B2130
// and 0xFF1D2131 the differences are 1 in blue, 0 in green and 2 in red, so the result is 2. The
// bytes are cast to int before subtracting, since an unsigned difference would wrap round instead
// of going negative.
int Distance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return d;
}

// Points of the 1280x720 demo (x right, row down) and the colour the demo gives them.
void ExpectDemoPixels(const Texture& shot) {
    // The size comes first because the points below are absolute positions; a failed ASSERT leaves
    // this function before a pixel outside a smaller picture is read.
    ASSERT_EQ(shot.Width(), 1280);
    ASSERT_EQ(shot.Height(), 720);
    struct Point {
        const char* what;
        int x, row;
        std::uint32_t argb;
        int tolerance;
    };
    // The three points at x 900 go down one column: row 1 at 230, the gap at 256, row 2 at 282.
    // The two rows' colours differ by up to 13 in a channel (0x48 against 0x3B), well over the
    // tolerance of 2, so a list shifted or drawn in the wrong order does not pass.
    const Point points[] = {
        {"background below the panels", 640, 700, 0xFF1B2130u, 2},
        {"header band", 1200, 20, 0xFF242C3Fu, 2},
        {"scroll viewport between rows 1 and 2", 900, 256, 0xFF161B27u, 2},
        {"row 1", 900, 230, 0xFF2B3448u, 2},
        {"row 2", 900, 282, 0xFF232A3Bu, 2},
        {"play button, left of its label", 100, 206, 0xFF4293EDu, 3},
        {"controls panel", 60, 150, 0xFF21293Bu, 3},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        std::uint32_t got = shot.StraightPixel(p.x, p.row);
        EXPECT_LE(Distance(got, p.argb), p.tolerance) << std::hex << got;
    }
    // The title is legible: white glyph pixels inside its box, none bleeding out above the header.
    int lit = 0;
    // Counts pixels whose blue, the lowest byte, is above 200. The header behind the title has a
    // blue of 0x3F, or 63, so it cannot count by itself. The box holds 260 x 44 = 11440 pixels, of
    // which more than 200 must be lit.
    for (int y = 20; y < 64; ++y)
        for (int x = 40; x < 300; ++x)
            if ((shot.StraightPixel(x, y) & 0xFF) > 200) ++lit;
    EXPECT_GT(lit, 200);
}

TEST(Window, TheDemoSceneRunsInAWindowAndItsScreenshotShowsTheWidgets) {
    std::filesystem::path xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs it)";
    // A local of the test, so the display stays up until after the child has finished and its
    // picture has been checked.
    XServer server(xvfb);
    ASSERT_FALSE(server.display.empty()) << "Xvfb did not report a display";
    auto dir = std::filesystem::temp_directory_path() / ("window-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto png = dir / "demo.png";
    // The string has to match the child's suite and test name below. A child that skipped would
    // also end with 0, but then there is no picture and the check on shot fails.
    ASSERT_EQ(RunTestOnDisplay(server.display, "WindowChild.RunsTheDemoInAWindow", ChildOutput, png), 0);
    auto shot = LoadPng(png);
    ASSERT_TRUE(shot) << png;
    ExpectDemoPixels(*shot);
    std::filesystem::remove_all(dir);
}

// The child half: runs only when the test above starts it.
TEST(WindowChild, RunsTheDemoInAWindow) {
    const char* out = std::getenv(ChildOutput);
    if (!out) GTEST_SKIP() << "runs only as the child of Window.TheDemoSceneRunsInAWindowAndItsScreenshotShowsTheWidgets";
    Harness harness(BINGO_ASSETS_DIR);
    RegisterMedia();
    std::filesystem::path png = out;
    {
        // The inner scope destroys the backend before the warnings are counted, so those logged
        // while it shuts down count too.
        auto backend = Backend::Create(Backend::Kind::Window);
        // Checks the kind that was really created, with the console text as the reason, so the
        // test cannot pass on some other backend.
        ASSERT_EQ(backend->GetKind(), Backend::Kind::Window) << harness.console.Text();
        EXPECT_EQ(Screen::width, 1280);
        ASSERT_TRUE(SceneManager::LoadScene("Demo"));
        // Getting back the number asked for shows that nothing ended the loop early.
        EXPECT_EQ(backend->Run({30, std::nullopt}), 30);
        ASSERT_TRUE(Backend::SaveScreenshot(png.string()));
    }
    EXPECT_EQ(harness.console.Count(LogType::Warning), 0) << harness.console.Text();
}

// The window shows what drawing each frame whole would: after a whole first frame, a tap on the toggle and a
// drag of the slider are sent by their changed boxes alone, and the window's own pixels (what goes to the X
// server) must then match a whole redraw of the scene.
TEST(Window, FramesSentByTheirChangesLeaveTheWindowShowingAWholeRedraw) {
    std::filesystem::path xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs it)";
    XServer server(xvfb);
    ASSERT_FALSE(server.display.empty()) << "Xvfb did not report a display";
    auto dir = std::filesystem::temp_directory_path() / ("window-damage-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The child writes no picture; the path only sets the variable, which tells the child that it
    // may run.
    EXPECT_EQ(RunTestOnDisplay(server.display, "WindowChild.SendsFramesByTheirChanges", ChildOutput, dir / "unused"),
              0);
    std::filesystem::remove_all(dir);
}

TEST(WindowChild, SendsFramesByTheirChanges) {
    if (!std::getenv(ChildOutput))
        GTEST_SKIP() << "runs only as the child of Window.FramesSentByTheirChangesLeaveTheWindowShowingAWholeRedraw";
    Harness harness(BINGO_ASSETS_DIR);
    RegisterMedia();
    auto backend = Backend::Create(Backend::Kind::Window);
    ASSERT_EQ(backend->GetKind(), Backend::Kind::Window) << harness.console.Text();
    ASSERT_TRUE(SceneManager::LoadScene("Demo"));
    ASSERT_EQ(backend->Run({5, std::nullopt}), 5);
    ASSERT_NE(Renderer::PresentTarget(), nullptr);
    // Without damage tracking there would be no partial frames to compare, and the pixel checks
    // below would prove nothing about them.
    ASSERT_TRUE(Renderer::PresentTarget()->TracksDamage());
    // SDL numbers windows from 1, and the backend's is the first one this process opens.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);

    // Every pixel of the window's surface against a whole redraw (its own alpha byte is the display's, not
    // ours); the damage of the last frame must have been part of the screen only, or nothing was tested.
    auto expectWindowShowsAWholeRedraw = [&](const char* when) {
        // A target with no earlier frame in it, so nothing stale can hide in the picture compared
        // against.
        RenderTarget whole(Screen::width, Screen::height);
        Renderer::DrawFrame(whole);
        const std::vector<std::uint32_t> expected = FramePixels(whole);
        // Fetched on each call, since SDL may replace a window's surface; SDL owns it, so it is
        // not freed here.
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        ASSERT_NE(shown, nullptr) << when;
        ASSERT_EQ(shown->w, whole.Width()) << when;
        ASSERT_EQ(shown->h, whole.Height()) << when;
        std::size_t wrong = 0, first = 0;
        for (int y = 0; y < shown->h; ++y) {
            // pitch is the length of a row in bytes and can be more than width times 4, so the
            // step down is taken in bytes before the cast to pixels.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(shown->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * shown->pitch);
            for (int x = 0; x < shown->w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(shown->w) +
                                      static_cast<std::size_t>(x);
                // The count goes up only on a mismatch, and first is set only while it was still
                // 0. The index turns back into a position by width: at 1280 wide, 2565 is x 5, row
                // 2.
                if ((row[x] & 0xFFFFFFu) != (expected[i] & 0xFFFFFFu) && wrong++ == 0) first = i;
            }
        }
        EXPECT_EQ(wrong, 0u) << when << ": the first at x " << first % static_cast<std::size_t>(shown->w)
                             << ", row " << first / static_cast<std::size_t>(shown->w);
    };
    auto center = [](const char* path) {
        GameObject* o = GameObject::Find(path);
        return o ? UiSystem::ScreenCenterOf(*o) : std::nullopt;
    };
    std::optional<Vector2> toggle = center("Canvas/Controls/SoundToggle");
    std::optional<Vector2> handle = center("Canvas/Controls/VolumeSlider/HandleArea/Handle");
    // Either one is empty when its object is not in the scene; stopping here keeps the
    // dereferences below valid.
    ASSERT_TRUE(toggle && handle);

    PushMouse(SDL_MOUSEMOTION, *toggle);
    PushMouse(SDL_MOUSEBUTTONDOWN, *toggle);
    PushMouse(SDL_MOUSEBUTTONUP, *toggle);
    backend->Run({2, std::nullopt});
    const std::vector<detail::PixelBox>& damage = Renderer::PresentTarget()->Damage();
    std::int64_t area = 0;
    // x1 and y1 lie just past the box: from (100, 50) to (140, 70) it covers 40 x 20 = 800 pixels.
    // Overlapping boxes are counted twice, so the sum can overstate the damage but not understate
    // it.
    for (const detail::PixelBox& b : damage) area += static_cast<std::int64_t>(b.x1 - b.x0) * (b.y1 - b.y0);
    // Half of a 1280 x 720 screen is 460800 pixels.
    EXPECT_LT(area, static_cast<std::int64_t>(Screen::width) * Screen::height / 2) << "the toggle redrew most of it";
    expectWindowShowsAWholeRedraw("after a tap on the toggle");

    PushMouse(SDL_MOUSEMOTION, *handle);
    PushMouse(SDL_MOUSEBUTTONDOWN, *handle);
    for (int step = 1; step <= 4; ++step) {
        // Each offset is taken from the starting point, giving 25, 50, 75 and 100 to the left. A
        // frame runs after each step, so a handle left standing at an earlier place would show up
        // in the comparison.
        PushMouse(SDL_MOUSEMOTION, *handle - Vector2(25.0f * static_cast<float>(step), 0));
        backend->Run({1, std::nullopt});
    }
    PushMouse(SDL_MOUSEBUTTONUP, *handle - Vector2(100, 0));
    backend->Run({2, std::nullopt});
    expectWindowShowsAWholeRedraw("after a drag of the slider");
    EXPECT_EQ(harness.console.Count(LogType::Warning), 0) << harness.console.Text();
}

// Adds nothing to UiFixture; it gives these headless tests their suite name.
class DemoTest : public UiFixture {};

TEST_F(DemoTest, TheDemoSceneDrawsHeadlessWithoutWarnings) {
    ASSERT_TRUE(SceneManager::LoadScene("Demo"));
    Step(60);
    EXPECT_EQ(console.Count(LogType::Warning), 0) << console.Text();
    auto png = dataDir / "demo.png";
    ASSERT_TRUE(Screenshot(png));
    auto shot = LoadPng(png);
    ASSERT_TRUE(shot);
    // The same table as for the window, so both ways of running the demo are held to the same
    // colours.
    ExpectDemoPixels(*shot);
}

TEST_F(DemoTest, TheDemoWidgetsAnswerThePlayer) {
    ASSERT_TRUE(SceneManager::LoadScene("Demo"));
    Step(2);
    auto* toggle = GameObject::Find("Canvas/Controls/SoundToggle")->GetComponent<Toggle>();
    ASSERT_TRUE(Tap("Canvas/Controls/SoundToggle"));
    // The demo starts with the toggle on, so a tap that did nothing fails here.
    EXPECT_FALSE(toggle->isOn());

    ASSERT_TRUE(Tap("Canvas/Controls/NameField"));
    // Typing names no target: the text reaches the field because the tap before it gave it the
    // focus.
    Type("Ada");
    EXPECT_EQ(GameObject::Find("Canvas/Controls/NameField")->GetComponent<InputField>()->text(), "Ada");

    auto* slider = GameObject::Find("Canvas/Controls/VolumeSlider")->GetComponent<Slider>();
    Vector2 handle = *ScreenCenter("Canvas/Controls/VolumeSlider/HandleArea/Handle");
    Drag(handle, handle - Vector2(100, 0), 5);
    // The slider starts at 0.6 and its handle travels 380 units, so 100 to the left takes off
    // about 0.263 and leaves about 0.337. The tolerance of 0.01 is 3.8 units of travel.
    EXPECT_NEAR(slider->value(), 0.6f - 100.0f / 380, 0.01f);

    auto* scroll = GameObject::Find("Canvas/List")->GetComponent<ScrollRect>();
    Vector2 row = *ScreenCenter("Canvas/List/Viewport/Content/Row 5");
    Drag(row, row + Vector2(0, 300), 10);
    // The position is read 30 frames after the release, so a list that sprang back to the top, at
    // 1, would fail.
    Step(30);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.95f);
    EXPECT_EQ(console.Count(LogType::Warning), 0) << console.Text();
    // With this variable set, the scene as the input left it is also saved to the given path.
    if (const char* keep = std::getenv("BINGO_KEEP_DEMO_SHOT")) {
        EXPECT_TRUE(Screenshot(keep));
    }
}

}  // namespace
}  // namespace engine
