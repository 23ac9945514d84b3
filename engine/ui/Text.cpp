/*
 * Breaks a label into lines, measures them and draws each as a texture. Glyphs are rasterised in
 * screen pixels and their sizes divided by the scale back to local units, so the draw matrix
 * brings them to their pixel size again. Draw keeps its last line breaks and redoes them when the
 * text, face, wrap width or richText changes. The preferred sizes are measured apart from this, at
 * one pixel per canvas unit.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTarget.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Placement {
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 upper, 1 middle, 2 lower
};

// Relies on TextAnchor listing three columns per row, upper row first: MiddleRight is 5, giving
// column 2 and row 1.
Placement PlacementOf(TextAnchor a) {
    auto i = static_cast<int>(a);
    return {i % 3, i / 3};
}

// A wrapPixels of 0 is what callers pass for no wrapping.
std::vector<TextLine> Layout(const Font& font, const std::string& text, float wrapPixels) {
    return BreakLines(text, wrapPixels, [&font](std::string_view s) { return static_cast<float>(font.Measure(s)); });
}

}  // namespace

std::string Text::ShownText() const { return richText ? StripRichText(text) : text; }

int Text::EffectiveFontSize(float scale) const {
    if (!resizeTextForBestFit) return fontSize;
    Rect r = rectTransform().rect();
    std::string shown = ShownText();
    if (fit.text == shown && fit.width == r.width && fit.height == r.height && fit.scale == scale) return fit.size;
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    int best = lo;
    // Binary search for the largest size that fits, on the premise that a larger size needs more
    // room. From 10 to 40 it tries 25 first; if that fits, 33 is next. When nothing fits, the
    // smallest size stands.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        auto face = Font::Get(font, static_cast<int>(std::lround(static_cast<float>(mid) * scale)), fontStyle);
        if (!face) break;
        float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? r.width * scale : 0;
        auto lines = Layout(*face, shown, wrap);
        // Only the gaps between lines use the line step; the last line adds a full face height.
        // Three lines with a step of 20 and a height of 18 take 58 pixels.
        float height = (static_cast<float>(lines.size()) - 1) * static_cast<float>(face->LineSkip()) * lineSpacing +
                       static_cast<float>(face->Height());
        float widest = 0;
        for (const auto& l : lines) widest = std::max(widest, l.width);
        // Half a pixel of slack keeps rounding from rejecting a size that fits. The width test
        // matters with wrapping too, as a single word may be wider than the rectangle.
        if (height <= r.height * scale + 0.5f && widest <= r.width * scale + 0.5f) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    fit = {shown, r.width, r.height, scale, best};
    return best;
}

void Text::Draw(const UiDrawContext& context) {
    if (text.empty()) return;
    const Matrix2D& m = context.toScreen;
    // Length of the transformed x axis, so pixels per unit come out right under rotation as well.
    // It divides sizes below, hence the early return near zero.
    float scale = std::sqrt(m.m00 * m.m00 + m.m10 * m.m10);
    if (scale < 1e-4f) return;
    Rect r = rectTransform().rect();
    int size = EffectiveFontSize(scale);
    auto face = Font::Get(font, static_cast<int>(std::lround(static_cast<float>(size) * scale)), fontStyle);
    if (!face) return;

    // At least 1, because 0 would turn wrapping off for a collapsed rectangle.
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1.0f, r.width * scale) : 0;
    if (drawn.face != face || drawn.wrap != wrap || drawn.richText != richText || drawn.text != text) {
        drawn.lines = Layout(*face, ShownText(), wrap);
        drawn.text = text;
        drawn.richText = richText;
        drawn.face = face;
        drawn.wrap = wrap;
    }
    const std::vector<TextLine>& lines = drawn.lines;
    std::size_t count = lines.size();
    float lineStep = static_cast<float>(face->LineSkip()) * lineSpacing / scale;  // local units
    float faceHeight = static_cast<float>(face->Height()) / scale;
    if (verticalOverflow == VerticalWrapMode::Truncate && count > 1) {
        // For a height of 50, a face height of 18 and a step of 16: 32 / 16 + 1.001 floors to 3
        // lines. The extra 0.001 absorbs float error, and the minimum of 1 keeps a negative result
        // out of the unsigned cast.
        auto fits = static_cast<std::size_t>(std::max(1.0f, std::floor((r.height - faceHeight) / lineStep + 1.001f)));
        count = std::min(count, fits);
    }
    float block = (static_cast<float>(count) - 1) * lineStep + faceHeight;
    Placement place = PlacementOf(alignment);
    // y grows upwards and lines are laid down from top. The block counts only the lines kept after
    // truncation, so those are what gets centred or set on the bottom edge.
    float top = place.row == 0 ? r.yMax() : place.row == 1 ? r.center().y + block / 2 : r.yMin() + block;
    bool axisAligned = std::fabs(m.m01) < 1e-6f && std::fabs(m.m10) < 1e-6f;
    Color tint = color * stateTint;
    tint.a *= context.alpha;

    for (std::size_t i = 0; i < count; ++i) {
        auto texture = face->Render(lines[i].text);
        // A line without a texture still takes up its step, since y comes from the index.
        if (!texture) continue;
        float w = static_cast<float>(texture->Width()) / scale;
        float h = static_cast<float>(texture->Height()) / scale;
        float x = place.column == 0 ? r.xMin() : place.column == 1 ? r.center().x - w / 2 : r.xMax() - w;
        float y = top - static_cast<float>(i) * lineStep - h;
        if (axisAligned) {
            // Whole screen pixels keep the glyphs sharp.
            Vector2 s = m.MultiplyPoint({x, y + h});
            // The shift is found in pixels and divided back to local units: at 10.3 with m00 of 2,
            // x moves by -0.15.
            x += (std::round(s.x) - s.x) / m.m00;
            y += (std::round(s.y) - s.y) / m.m11;
        }
        context.target.DrawTexture(m, Rect(x, y, w, h), *texture,
                                   Rect(0, 0, static_cast<float>(texture->Width()),
                                        static_cast<float>(texture->Height())),
                                   tint);
    }
}

float Text::preferredWidth() const {
    auto face = Font::Get(font, fontSize, fontStyle);
    if (!face) return 0;
    float widest = 0;
    for (const auto& l : Layout(*face, ShownText(), 0)) widest = std::max(widest, l.width);
    return std::ceil(widest);
}

float Text::preferredHeight() const {
    auto face = Font::Get(font, fontSize, fontStyle);
    if (!face) return 0;
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1.0f, rectTransform().rect().width) : 0;
    auto lines = Layout(*face, ShownText(), wrap);
    return std::ceil((static_cast<float>(lines.size()) - 1) * static_cast<float>(face->LineSkip()) * lineSpacing +
                     static_cast<float>(face->Height()));
}

void Text::SetNativeSize() {
    // Width goes first, because preferredHeight wraps at the rectangle's current width.
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

// A new field that affects the preferred sizes has to be hashed here too, or changing it leaves
// the signature as it was.
std::uint64_t Text::LayoutSignature() const {
    // Preferred sizes follow these (and the width, which the layout itself sets); colour and alignment do not.
    detail::LayoutHash h;
    h.Add(text).Add(font).Add(fontSize).Add(fontStyle).Add(horizontalOverflow).Add(verticalOverflow);
    return h.Add(lineSpacing).Add(richText).Add(resizeTextForBestFit).Add(resizeTextMinSize).Add(resizeTextMaxSize).Value();
}

}  // namespace engine
