#pragma once
// The fixture of UI tests: Fixture (headless frames, fake clock, temporary data) with the media layer registered,
// a 1280x720 screen, and the player's gestures, each run through the real input and event system:
//   TEST_F(MenuTest, PlayOpensTheRooms) { Instantiate("UI/Menu"); Step(1); ASSERT_TRUE(Tap("Menu/Play")); ... }
// Gestures step the frames they need (a tap two: down, then up); positions are screen pixels, y up.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/Fixture.h"

namespace engine {

class Canvas;
class RenderTarget;

// A target's pixels (premultiplied ARGB) row by row, top row first, without the rows' padding: for comparing
// whole frames.
std::vector<std::uint32_t> FramePixels(const RenderTarget& target);

// How a click reaches the game: press and release a frame apart (as Tap does), both in one frame (a quick
// click), or each followed by a 100 ms frame (a loaded machine). Tests of a screen run their clicks at each.
enum class ClickTiming { TwoFrames, OneFrame, SlowFrames };
inline constexpr ClickTiming AllClickTimings[] = {ClickTiming::TwoFrames, ClickTiming::OneFrame, ClickTiming::SlowFrames};
const char* ClickTimingName(ClickTiming timing);  // a test name: "TwoFrames", ...
void PrintTo(ClickTiming timing, std::ostream* os);

class UiFixture : public Fixture {
protected:
    // Inline, so Fixture's constructor sees the test's BINGO_ASSETS_DIR (this library is built without it).
    UiFixture() { PrepareMedia(); }
    static void PrepareMedia();  // RegisterMedia and a 1280x720 screen

    // Taps the middle of the object found by GameObject::Find; false (and a warning) when there is none on screen.
    bool Tap(std::string_view path);
    void TapPoint(Vector2 screenPoint);
    // Presses at `from`, moves to `to` over `frames` frames, releases.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    // A click whose press and release reach the game in one frame (a quick click, a touchpad tap, any tap
    // shorter than a frame), fed as the window backend feeds them; steps that one frame.
    bool QuickTap(std::string_view path);
    void QuickTapPoint(Vector2 screenPoint);
    // The halves of a click, fed for the next frame without stepping, to compose a player's timing with Step and
    // SlowFrame: two clicks in quick succession, a press before a slow frame and its release after.
    void PressAt(Vector2 screenPoint);
    void ReleaseAt(Vector2 screenPoint);
    // One frame of `seconds` (a loaded machine's frame), the fake clock moved with it.
    void SlowFrame(double seconds = 0.1);
    // A click, and a swipe (a frame for the press, one for the move, one for the release), at a timing.
    void ClickAt(ClickTiming timing, Vector2 screenPoint);
    void SwipeAt(ClickTiming timing, Vector2 from, Vector2 to);
    void PressKey(KeyCode key);
    void Type(std::string_view utf8);

    // The current frame drawn off screen, for pixel checks.
    std::unique_ptr<RenderTarget> Render();
    // Where an object's middle is on screen; nullopt without a RectTransform under a canvas.
    std::optional<Vector2> ScreenCenter(std::string_view path);

    // Building blocks for tests that make their UI in code.
    Canvas& CreateCanvas(std::string name = "Canvas");
    // A child with a RectTransform anchored at the parent's centre: `position` of its centre, `size`.
    GameObject& CreateRect(std::string name, GameObject& parent, Vector2 position, Vector2 size);
};

}  // namespace engine
