// The software renderer, checked by the pixels a player would see.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Opaque black in ARGB: what a pixel shows when nothing was drawn on it after a clear to black.
constexpr std::uint32_t Opaque = 0xFF000000u;

// Channel distance of two ARGB pixels.
int Distance(std::uint32_t a, std::uint32_t b) {
    // Keeps the largest difference over the four channels, not their sum, so a tolerance on it
    // holds for every channel alone. 0xFF800080 against 0xFF7F007F gives 1, not 2.
    int d = 0;
    for (int shift : {0, 8, 16, 24}) d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return d;
}

// Allows a difference of 2 in each channel, which leaves room for rounding when colours are
// blended. Rows count down from the top of the frame. The arguments are pasted in more than once,
// so pass expressions without side effects.
#define EXPECT_PIXEL(target, x, row, argb) \
    EXPECT_LE(Distance((target).ArgbAt(x, row), argb), 2) << std::hex << (target).ArgbAt(x, row) << " at " << std::dec << (x) << "," << (row)

class RenderTest : public UiFixture {
protected:
    // A canvas whose background is black, so drawn pixels stand out.
    Canvas& canvas = CreateCanvas();
    // Takes the centre in screen pixels with y up and shifts it by half of the 1280x720 screen, so
    // (100, 620) becomes (-540, 260) and appears at row 720 - 620 = 100. The same shift applies
    // when a parent is given; there (640, 360) stands for an offset of zero. A null sprite leaves
    // a plain white picture.
    GameObject& Picture(std::string name, Vector2 centre, Vector2 size, std::shared_ptr<const Sprite> sprite = nullptr,
                        GameObject* parent = nullptr) {
        GameObject& o = CreateRect(std::move(name), parent ? *parent : canvas.gameObject(), centre - Vector2(640, 360), size);
        o.AddComponent<Image>().sprite = std::move(sprite);
        return o;
    }
    // Makes a sprite in memory, so no image file is needed. With a border the outer pixels turn
    // white: 12x12 with borders of 4 keeps the colour just in columns and rows 4 to 7.
    static std::shared_ptr<const Sprite> Solid(int w, int h, std::uint32_t argb, SpriteBorder border = {}) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), argb);
        if (!border.IsZero()) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (x < border.left || x >= w - border.right || y < border.top || y >= h - border.bottom)
                        pixels[static_cast<std::size_t>(y * w + x)] = 0xFFFFFFFFu;  // white frame, coloured middle
        }
        auto texture = Texture::FromPixels(w, h, pixels.data());
        return Sprite::Create(texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f},
                              Sprite::DefaultPixelsPerUnit, border);
    }
    // Sets the clear colour on each call, since it is static and would keep whatever was set
    // before. No step is taken here; a test that needs one calls Step first.
    std::unique_ptr<RenderTarget> Frame() {
        Renderer::clearColor = Color::Black();
        return Render();
    }
};

TEST(RenderTarget, RotatedRectanglesCoverTheirPixelsAndClipsCutThem) {
    RenderTarget target(100, 100);
    target.Clear(Color::Black());
    // A 40x40 square about (50, 50), turned 45 degrees: a diamond reaching 28 pixels from the centre.
    target.FillRect(Matrix2D::TRS({50, 50}, 45, {1, 1}), Rect(-20, -20, 40, 40), Color::Red());
    EXPECT_EQ(target.ArgbAt(50, 50), 0xFFFF0000u);
    EXPECT_EQ(target.ArgbAt(50, 50 - 26), 0xFFFF0000u);  // near the top tip
    EXPECT_EQ(target.ArgbAt(50 + 20, 50 - 20), Opaque);   // the square's old corner is empty now

    target.PushClip(Rect(0, 0, 50, 100));  // the left half (screen y up)
    // The rectangle covers the whole target, so it is the clip that keeps (60, 10) black. That
    // point is also clear of the diamond: its offsets from the centre add up to 10 + 40, more than
    // 28.
    target.FillRect(Matrix2D::Identity(), Rect(0, 0, 100, 100), Color::Blue());
    target.PopClip();
    EXPECT_EQ(target.ArgbAt(10, 10), 0xFF0000FFu);
    EXPECT_EQ(target.ArgbAt(60, 10), Opaque);
}

TEST_F(RenderTest, ImagesTintBlendAndFadeWithTheirGroups) {
    Picture("Red", {100, 620}, {100, 100}).GetComponent<Image>()->color = Color::Red();
    GameObject& blend = Picture("Over", {300, 620}, {100, 100});
    blend.GetComponent<Image>()->color = Color::Blue();
    // Sits on the same spot as the blue picture and is created after it, so it is drawn on top.
    // With alpha 0.5 each colour contributes half of 255, about 0x80.
    Picture("Half", {300, 620}, {100, 100}).GetComponent<Image>()->color = Color(1, 0, 0, 0.5f);
    GameObject& faded = Picture("Faded", {500, 620}, {100, 100}, Solid(4, 4, 0xFF00FF00u));
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    Step(1);
    auto frame = Frame();
    EXPECT_PIXEL(*frame, 100, 100, 0xFFFF0000u);
    EXPECT_PIXEL(*frame, 300, 100, 0xFF800080u);  // half red over blue
    EXPECT_PIXEL(*frame, 500, 100, 0xFF008000u);  // half green over black
    EXPECT_PIXEL(*frame, 100, 200, Opaque);
}

TEST_F(RenderTest, FilledImagesShowTheirAmountFromTheirOrigin) {
    GameObject& bar = Picture("Bar", {200, 360}, {200, 50});
    auto& image = *bar.GetComponent<Image>();
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    // The bar spans x from 100 to 300, so a quarter is 50 pixels: 100 to 150 from the left origin.
    // That is why 110 is lit and 160 is not.
    image.fillAmount = 0.25f;
    GameObject& pie = Picture("Pie", {700, 360}, {200, 200});
    auto& radial = *pie.GetComponent<Image>();
    radial.type = ImageType::Filled;
    radial.fillMethod = FillMethod::Radial360;
    radial.fillOrigin = FillOrigin::Top360;
    radial.fillAmount = 0.25f;  // clockwise from the top: the top-right quarter
    Step(1);
    auto frame = Frame();
    EXPECT_PIXEL(*frame, 110, 360, 0xFFFFFFFFu);
    EXPECT_PIXEL(*frame, 160, 360, Opaque);
    EXPECT_PIXEL(*frame, 750, 310, 0xFFFFFFFFu);  // up and right of the centre
    EXPECT_PIXEL(*frame, 650, 310, Opaque);       // up and left
    EXPECT_PIXEL(*frame, 750, 410, Opaque);       // down and right

    // Changed after a frame was already drawn, with no step in between, so the next frame must
    // read the setting afresh. The lit part moves to x 250 to 300.
    image.fillOrigin = FillOrigin::Right;
    frame = Frame();
    EXPECT_PIXEL(*frame, 110, 360, Opaque);
    EXPECT_PIXEL(*frame, 290, 360, 0xFFFFFFFFu);
}

TEST(RadialFill, PolygonsCoverTheSweptPartOfTheSquare) {
    // Points are in a unit square with y up. Clockwise from the bottom goes to the left, so a
    // quarter sweeps the bottom-left part and must pass through its corner; without that point the
    // shape would be a triangle.
    auto quarter = RadialFillPolygon(FillMethod::Radial360, FillOrigin::Bottom360, 0.25f, true);
    // Centre, straight down, the bottom-left corner, straight left.
    ASSERT_EQ(quarter.size(), 4u);
    EXPECT_EQ(quarter[0], Vector2(0.5f, 0.5f));
    EXPECT_NEAR(quarter[1].x, 0.5f, 1e-5f);
    EXPECT_NEAR(quarter[1].y, 0, 1e-5f);
    EXPECT_EQ(quarter[2], Vector2(0, 0));
    EXPECT_NEAR(quarter[3].x, 0, 1e-5f);
    EXPECT_NEAR(quarter[3].y, 0.5f, 1e-5f);
    EXPECT_EQ(RadialFillPolygon(FillMethod::Radial90, FillOrigin::BottomLeft, 1, true).size(), 4u);
    EXPECT_TRUE(RadialFillPolygon(FillMethod::Radial180, 0, 0, true).empty());
}

TEST_F(RenderTest, SlicedImagesKeepTheirBordersAsTheyStretch) {
    // Stretched as a whole, the 4 of 12 border pixels would grow to 133 of the 400 pixels across.
    // Sliced, the border stays 4 wide, so 6 pixels in is already blue.
    GameObject& panel = Picture("Panel", {640, 360}, {400, 100}, Solid(12, 12, 0xFF0000FFu, {4, 4, 4, 4}));
    panel.GetComponent<Image>()->type = ImageType::Sliced;
    Step(1);
    auto frame = Frame();
    int left = 640 - 200;
    EXPECT_PIXEL(*frame, left + 1, 360, 0xFFFFFFFFu);   // inside the 4-pixel border
    EXPECT_PIXEL(*frame, left + 6, 360, 0xFF0000FFu);   // past it: the middle
    EXPECT_PIXEL(*frame, 640, 360 - 48, 0xFFFFFFFFu);   // top border, 4 pixels
    EXPECT_PIXEL(*frame, 640, 360 - 44, 0xFF0000FFu);
}

TEST_F(RenderTest, ARawImageShowsItsUvPartOfATexture) {
    std::uint32_t halves[4] = {0xFFFF0000u, 0xFF0000FFu, 0xFFFF0000u, 0xFF0000FFu};  // left red, right blue
    GameObject& o = CreateRect("Photo", canvas.gameObject(), {0, 0}, {100, 100});
    auto& raw = o.AddComponent<RawImage>();
    raw.texture = Texture::FromPixels(2, 2, halves);
    raw.uvRect = Rect(0.5f, 0, 0.5f, 1);  // the right half only
    Step(1);
    auto frame = Frame();
    EXPECT_PIXEL(*frame, 600, 360, 0xFF0000FFu);
    EXPECT_PIXEL(*frame, 680, 360, 0xFF0000FFu);
    raw.SetNativeSize();
    EXPECT_EQ(o.GetComponent<RectTransform>()->rect().size(), Vector2(1, 2));
}

TEST_F(RenderTest, MasksClipTheirChildren) {
    GameObject& window = Picture("Window", {640, 360}, {100, 100});
    window.GetComponent<Image>()->color = Color::Blue();
    window.AddComponent<Mask>().showMaskGraphic = false;
    // Reaches 150 pixels to each side, far past the window, but just 10 up and down. So a point 60
    // to the right tests the clip, and one 30 up lands on the window beyond the child.
    GameObject& wide = Picture("Wide", {640, 360}, {300, 20}, nullptr, &window);
    wide.GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    Step(1);
    auto frame = Frame();
    EXPECT_PIXEL(*frame, 640, 360, 0xFFFFFFFFu);
    EXPECT_PIXEL(*frame, 640 + 45, 360, 0xFFFFFFFFu);
    EXPECT_PIXEL(*frame, 640 + 60, 360, Opaque);  // outside the mask
    EXPECT_PIXEL(*frame, 640, 360 - 30, Opaque);  // the mask's own picture is hidden
}

TEST_F(RenderTest, TextDrawsInsideItsRectangleAndAMissingFontWarnsOnce) {
    GameObject& label = CreateRect("Label", canvas.gameObject(), {0, 0}, {400, 60});
    auto& text = label.AddComponent<Text>();
    text.text = "Hello, player";
    text.fontSize = 32;
    text.alignment = TextAnchor::MiddleCenter;
    Step(1);
    auto frame = Frame();
    int lit = 0, outside = 0;
    for (int y = 0; y < 720; y += 2)
        for (int x = 0; x < 1280; x += 2) {
            bool inside = x >= 440 && x < 840 && y >= 330 && y < 390;
            bool on = (frame->ArgbAt(x, y) & 0xFF) > 128;
            (inside ? lit : outside) += on ? 1 : 0;
        }
    EXPECT_GT(lit, 40);
    EXPECT_EQ(outside, 0);

    text.font = "NoSuchFace";
    frame = Frame();
    frame = Frame();
    EXPECT_EQ(console.Count(LogType::Warning, "NoSuchFace"), 1);
    EXPECT_PIXEL(*frame, 640, 360, Opaque);
}

// A label drawn once and then changed draws what a new label with the changed settings draws: its lines
// are kept from frame to frame only while their text, face and wrap width stay.
TEST_F(RenderTest, AChangedLabelDrawsAsANewLabelWithItsSettings) {
    auto makeLabel = [&](std::string name) -> Text& {
        GameObject& o = CreateRect(std::move(name), canvas.gameObject(), {0, 0}, {400, 200});
        auto& t = o.AddComponent<Text>();
        t.text = "one two three four";
        t.fontSize = 32;
        return t;
    };
    struct Change {
        const char* what;
        void (*apply)(Text&);
    };
    // The changes pile up on one label and their order matters: by the last one it is 120 wide,
    // size 20 and bold, and turning rich text off shows the tags set by the change before.
    const Change changes[] = {
        {"text", [](Text& t) { t.text = "five six seven eight"; }},
        {"width", [](Text& t) { t.rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120); }},
        {"size", [](Text& t) { t.fontSize = 20; }},
        {"style", [](Text& t) { t.fontStyle = FontStyle::Bold; }},
        {"markup", [](Text& t) { t.text = "<b>five</b> six"; }},
        {"markup shown", [](Text& t) { t.richText = false; }},
    };
    Text& reused = makeLabel("Reused");
    Step(1);
    // This first frame gives the label lines to keep; without it the first change would have
    // nothing stale to reveal.
    Frame();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply(reused);
        Step(1);
        auto changed = Frame();
        reused.gameObject().SetActive(false);
        Text& fresh = makeLabel("Fresh");
        // Copies the settings that the table changes. A new kind of change needs its setting
        // copied here too, or the two labels differ for that reason alone.
        fresh.text = reused.text;
        fresh.fontSize = reused.fontSize;
        fresh.fontStyle = reused.fontStyle;
        fresh.richText = reused.richText;
        fresh.rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                                        reused.rectTransform().rect().width);
        Step(1);
        auto expected = Frame();
        int differing = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) differing += changed->ArgbAt(x, y) != expected->ArgbAt(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
        // Removes the fresh label at once and shows the reused one again, so the next pass does
        // not draw both on the same spot.
        DestroyImmediate(fresh.gameObject());
        reused.gameObject().SetActive(true);
    }
}

TEST_F(RenderTest, AMissingSpriteWarnsOnceAndDrawsNothing) {
    GameObject& o = Picture("Ghost", {640, 360}, {100, 100});
    // A path that finds nothing leaves the picture empty, while a picture with no sprite named is
    // drawn as a plain block.
    o.GetComponent<Image>()->spritePath = "Sprites/Nowhere/Ghost";
    Step(3);
    auto frame = Frame();
    EXPECT_EQ(console.Count(LogType::Warning, "Sprites/Nowhere/Ghost"), 1);
    EXPECT_PIXEL(*frame, 640, 360, Opaque);
}

TEST_F(RenderTest, AScreenshotIsAPngOfTheFrame) {
    Picture("Red", {100, 100}, {50, 50}).GetComponent<Image>()->color = Color::Red();
    Step(1);
    Renderer::clearColor = Color::Black();
    auto file = dataDir / "shot.png";
    ASSERT_TRUE(Screenshot(file));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_TRUE(png);
    // The surface is freed right after this, so the reads below need a texture that has its own
    // copy of the pixels.
    auto texture = Texture::FromSurface(png);
    SDL_FreeSurface(png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 1280);
    EXPECT_EQ(texture->Height(), 720);
    EXPECT_EQ(texture->StraightPixel(100, 720 - 100), 0xFFFF0000u);
    EXPECT_EQ(texture->StraightPixel(300, 300), Opaque);
}

TEST_F(RenderTest, CamerasMapWorldToScreenAndLineRenderersDrawThere) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.orthographicSize = 3.6f;  // 100 pixels a unit on a 720-pixel screen
    camera.transform().localPosition = {2, 1, -10};
    EXPECT_EQ(camera.WorldToScreenPoint({2, 1, 0}).ToVector2(), Vector2(640, 360));
    // One unit right and one down from the camera: 640 + 100 and 360 - 100, as screen y points up.
    EXPECT_EQ(camera.WorldToScreenPoint({3, 0, 0}).ToVector2(), Vector2(740, 260));
    Vector3 back = camera.ScreenToWorldPoint({740, 260, 0});
    EXPECT_NEAR(back.x, 3, 1e-5f);
    EXPECT_NEAR(back.y, 0, 1e-5f);

    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.positions = {{2, 1, 0}, {4, 1, 0}};  // a horizontal line from the screen centre, 200 pixels right
    // The checks below take this as pixels: the line reaches 2 above and below row 360, so row 370
    // is empty. As world units, 4 would be 400 pixels.
    line.width = 4;
    line.startColor = line.endColor = Color::Green();
    camera.backgroundColor = Color::Black();
    auto frame = Render();
    EXPECT_PIXEL(*frame, 700, 360, 0xFF00FF00u);
    EXPECT_PIXEL(*frame, 900, 360, Opaque);
    EXPECT_PIXEL(*frame, 700, 370, Opaque);
}

TEST(TextLayout, LinesBreakAtNewlinesAndWrapAtSpacesOrInsideLongWords) {
    auto measure = [](std::string_view s) { return static_cast<float>(s.size()); };  // one unit a byte
    auto texts = [](const std::vector<TextLine>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.text);
        return out;
    };
    EXPECT_EQ(texts(BreakLines("one two three", 7, measure)), (std::vector<std::string>{"one two", "three"}));
    // A width of 0 turns wrapping off, and the empty line between two newlines is kept.
    EXPECT_EQ(texts(BreakLines("a\n\nb", 0, measure)), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(texts(BreakLines("abcdefghij", 4, measure)), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    // Three characters of two UTF-8 bytes each; a width of 4 bytes holds two of them.
    EXPECT_EQ(texts(BreakLines("\xC3\xA9\xC3\xA9\xC3\xA9", 4, measure)),
              (std::vector<std::string>{"\xC3\xA9\xC3\xA9", "\xC3\xA9"}));  // never inside a character
    EXPECT_EQ(StripRichText("<b>Big</b> <color=#ff0000>win</color> 1<2"), "Big win 1<2");
}

}  // namespace
}  // namespace engine
