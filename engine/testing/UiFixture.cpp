/*
 * Drives the UI in tests by feeding input and then running the frames that handle it, and reads
 * drawn frames back as pixels. Taps, drags, keys and text are injected through Input, while the
 * quick and slow clicks and the swipe feed mouse events through PressAt and ReleaseAt. Those two
 * run no frames, so their caller has to step before the UI can react.
 */
#include "engine/testing/UiFixture.h"

#include "engine/core/Console.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiFixture::PrepareMedia() {
    RegisterMedia();
    Screen::SetSize(1280, 720);
}

// When the injection is refused, no frame runs and the test's time stands still.
bool UiFixture::Tap(std::string_view path) {
    if (!Input::InjectTapOn(path)) return false;
    Step(2);
    return true;
}

void UiFixture::TapPoint(Vector2 p) {
    Input::InjectTap(p);
    Step(2);
}

void UiFixture::Drag(Vector2 from, Vector2 to, int frames) {
    Input::InjectDrag(from, to, frames);
    // Input is asked for the count after the injection, so the frames run cover what it reports as
    // still pending.
    Step(Input::PendingInjectedFrames());
}

bool UiFixture::QuickTap(std::string_view path) {
    auto point = ScreenCenter(path);
    if (!point) {
        Console::Warning("QuickTap '" + std::string(path) + "': no active object with a RectTransform there");
        return false;
    }
    QuickTapPoint(*point);
    return true;
}

// Press and release are both fed before the single frame, so that frame has to handle the whole
// click.
void UiFixture::QuickTapPoint(Vector2 p) {
    PressAt(p);
    ReleaseAt(p);
    Step(1);
}

// The move comes first, so the pointer is already at p when the button goes down.
void UiFixture::PressAt(Vector2 p) {
    Input::FeedMouseMove(p);
    Input::FeedMouseButton(0, true, p);
}

void UiFixture::ReleaseAt(Vector2 p) { Input::FeedMouseButton(0, false, p); }

// Changes step for one frame and puts it back, so later Step calls keep their usual length.
void UiFixture::SlowFrame(double seconds) {
    const float normal = step;
    step = static_cast<float>(seconds);
    Step(1);
    step = normal;
}

const char* ClickTimingName(ClickTiming timing) {
    switch (timing) {
        case ClickTiming::TwoFrames: return "TwoFrames";
        case ClickTiming::OneFrame: return "OneFrame";
        case ClickTiming::SlowFrames: return "SlowFrames";
    }
    return "?";
}

// GoogleTest finds this overload by argument lookup and prints the name instead of the value's
// bytes.
void PrintTo(ClickTiming timing, std::ostream* os) { *os << ClickTimingName(timing); }

void UiFixture::ClickAt(ClickTiming timing, Vector2 p) {
    switch (timing) {
        case ClickTiming::TwoFrames: TapPoint(p); break;
        case ClickTiming::OneFrame: QuickTapPoint(p); break;
        case ClickTiming::SlowFrames:
            PressAt(p);
            SlowFrame(0.1);
            ReleaseAt(p);
            SlowFrame(0.1);
            break;
    }
}

// Press, move and release get a frame each. SlowFrames makes that 0.3 seconds in all; the other
// two timings act alike here and use the normal step.
void UiFixture::SwipeAt(ClickTiming timing, Vector2 from, Vector2 to) {
    const double frame = timing == ClickTiming::SlowFrames ? 0.1 : step;
    PressAt(from);
    SlowFrame(frame);
    Input::FeedMouseMove(to);
    SlowFrame(frame);
    ReleaseAt(to);
    SlowFrame(frame);
}

void UiFixture::PressKey(KeyCode key) {
    Input::InjectKey(key);
    Step(2);
}

void UiFixture::Type(std::string_view utf8) {
    Input::InjectText(utf8);
    Step(1);
}

// Copies row by row because stride, counted in pixels, may be larger than width. The result has no
// gaps: pixel (x, y) is at y * width + x.
std::vector<std::uint32_t> FramePixels(const RenderTarget& target) {
    const detail::PixelBuffer p = target.Pixels();
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        const std::uint32_t* row = p.data + static_cast<std::ptrdiff_t>(y) * p.stride;
        out.insert(out.end(), row, row + p.width);
    }
    return out;
}

std::unique_ptr<RenderTarget> UiFixture::Render() {
    auto target = std::make_unique<RenderTarget>(Screen::width, Screen::height);
    Renderer::DrawFrame(*target);
    return target;
}

// An object that is not found gives nullopt, which QuickTap reports as a warning.
std::optional<Vector2> UiFixture::ScreenCenter(std::string_view path) {
    GameObject* o = GameObject::Find(path);
    return o ? UiSystem::ScreenCenterOf(*o) : std::nullopt;
}

Canvas& UiFixture::CreateCanvas(std::string name) {
    GameObject& o = GameObject::Create(std::move(name));
    return o.AddComponent<Canvas>();
}

GameObject& UiFixture::CreateRect(std::string name, GameObject& parent, Vector2 position, Vector2 size) {
    GameObject& o = GameObject::Create(std::move(name), &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return o;
}

}  // namespace engine
