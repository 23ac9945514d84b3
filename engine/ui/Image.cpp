/*
 * Turns a sprite and the fill settings into a mesh: one quad, a nine-slice grid, or a triangle fan
 * for radial fills. Draw brings the sprite up to date through CurrentSprite before Graphic::Draw
 * runs, while OnPopulateMesh, MainTexture and the preferred sizes read whatever sprite is already
 * loaded. DrawRect and UnitsPerTexel supply the geometry. Fills are worked out in a unit square
 * and mapped to position and uv together, so a fill cuts the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The ray from c at `degrees` leaves the unit square at this point.
Vector2 ExitPoint(Vector2 c, float degrees) {
    // Finds how far the ray travels to reach a vertical and a horizontal side, and takes the
    // nearer. From (0.5, 0.5) at 0 degrees, tx is 0.5 and ty is Inf, giving (1, 0.5). The 1e-6
    // threshold treats a ray as parallel to a side when rounding leaves a tiny cosine or sine, as
    // at 90 degrees.
    float dx = std::cos(degrees * Deg2Rad), dy = std::sin(degrees * Deg2Rad);
    constexpr float Inf = 1e30f;
    float tx = dx > 1e-6f ? (1 - c.x) / dx : dx < -1e-6f ? -c.x / dx : Inf;
    float ty = dy > 1e-6f ? (1 - c.y) / dy : dy < -1e-6f ? -c.y / dy : Inf;
    float t = std::min(tx, ty);
    return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// Uv rectangle of a sprite in its texture, normalized with v up.
Rect SpriteUv(const Sprite& s) {
    // Sprite rectangles count y downwards, so the ends swap: rows 10 to 30 of a 100 texel high
    // texture become v 0.7 to 0.9.
    auto tw = static_cast<float>(s.texture()->Width()), th = static_cast<float>(s.texture()->Height());
    const Rect& r = s.rect();
    return Rect::MinMax(r.xMin() / tw, 1 - r.yMax() / th, r.xMax() / tw, 1 - r.yMin() / th);
}

}  // namespace

// Angles run counter-clockwise from the right, in degrees. Radial360 from the bottom, clockwise,
// at 0.25 starts at 270 and sweeps 90: the points are the centre, (0.5, 0), the corner (0, 0) and
// (0, 0.5), which is the lower left quarter.
std::vector<Vector2> RadialFillPolygon(FillMethod method, int origin, float amount, bool clockwise) {
    amount = Clamp01(amount);
    if (amount <= 0) return {};
    Vector2 centre(0.5f, 0.5f);
    float start = 0, maxSweep = 360;
    // The remainder of a negative number is negative in C++, so a second step brings any origin
    // into the tables' range: -1 becomes 3.
    int o = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial360) {
        constexpr float Starts[4] = {270, 0, 90, 180};  // bottom, right, top, left
        start = Starts[o];
    } else if (method == FillMethod::Radial180) {
        maxSweep = 180;
        // The pivot sits in the middle of an edge and the sweep starts along that edge, so the two
        // directions begin at opposite ends of it.
        constexpr Vector2 Centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        constexpr float Clockwise[4] = {180, 90, 0, 270}, Counter[4] = {0, 270, 180, 90};
        centre = Centres[o];
        start = clockwise ? Clockwise[o] : Counter[o];
    } else {
        maxSweep = 90;
        constexpr Vector2 Centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        constexpr float Clockwise[4] = {90, 0, 270, 180}, Counter[4] = {0, 270, 180, 90};
        centre = Centres[o];
        start = clockwise ? Clockwise[o] : Counter[o];
    }
    float sweep = amount * maxSweep;
    float dir = clockwise ? -1.0f : 1.0f;
    std::vector<Vector2> points{centre, ExitPoint(centre, start)};
    // Corners strictly inside the sweep, in sweep order.
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        Vector2 d = corner - centre;
        // In Radial90 the pivot is itself a corner and has no direction from itself.
        if (d.SqrMagnitude() < 1e-8f) continue;
        float angle = std::atan2(d.y, d.x) * Rad2Deg;
        // Degrees travelled from the start in the sweep's own direction, so the test and the sort
        // below serve both directions.
        float offset = Wrap360(dir > 0 ? angle - start : start - angle);
        // Corners at either end of the sweep are left out because ExitPoint already yields those
        // points; the margin absorbs rounding.
        if (offset > 1e-4f && offset < sweep - 1e-4f) corners.emplace_back(offset, corner);
    }
    // The corners were visited in a fixed order, but the sweep may start anywhere, and the fan
    // needs its boundary in sequence.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [offset, corner] : corners) points.push_back(corner);
    points.push_back(ExitPoint(centre, start + dir * sweep));
    return points;
}

void Image::SetSprite(std::string_view assetPath) {
    spritePath = std::string(assetPath);
    CurrentSprite();
}

const Sprite* Image::CurrentSprite() {
    if (spritePath != loadedPath) {
        // Recorded before loading, so a path that fails is not tried again on each call. A sprite
        // assigned directly also stays in place until spritePath changes.
        loadedPath = spritePath;
        sprite = spritePath.empty() ? nullptr : Sprite::Load(spritePath);
        // Tells a failed load, which draws nothing, from an empty path, which draws a plain
        // rectangle.
        loadFailed = !spritePath.empty() && !sprite;
    }
    return sprite.get();
}

// UI units covered by one texel: a sprite at 200 pixels per unit with multiplier 1 gives 0.5. A
// multiplier of zero or less counts as 1.
float Image::UnitsPerTexel() const {
    float ppu = sprite ? sprite->pixelsPerUnit() : ReferencePixelsPerUnit;
    float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    return ReferencePixelsPerUnit / ppu / multiplier;
}

Rect Image::DrawRect() const {
    Rect r = rectTransform().rect();
    // The height checks also guard the two divisions that follow.
    if (!preserveAspect || !sprite || sprite->rect().height <= 0 || r.height <= 0) return r;
    float spriteAspect = sprite->rect().width / sprite->rect().height;
    float rectAspect = r.width / r.height;
    RectTransform& rt = rectTransform();
    // A sprite twice as wide as high in a 100 by 100 rectangle becomes 100 by 50. The pivot
    // divides the spare height: at 0.5 the picture moves up by 25, at 0 it stays at the lower
    // edge.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * rt.pivot().y, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * rt.pivot().x, r.y, w, r.height};
}

void Image::Draw(const UiDrawContext& context) {
    CurrentSprite();
    if (loadFailed) return;  // Resources warned once; a missing sprite draws nothing
    Graphic::Draw(context);
}

void Image::OnPopulateMesh(Mesh& mesh) {
    Rect r = DrawRect();
    Rect uv = sprite ? SpriteUv(*sprite) : Rect(0, 0, 1, 1);
    auto place = [&](float s, float t) -> MeshVertex {
        return {{r.x + s * r.width, r.y + t * r.height}, color, {uv.x + s * uv.width, uv.y + t * uv.height}};
    };

    // Without a sprite or a border these types fall through to the single quad below.
    if ((type == ImageType::Sliced || type == ImageType::Tiled) && sprite && !sprite->border().IsZero()) {
        const SpriteBorder& b = sprite->border();
        float k = UnitsPerTexel();
        float left = b.left * k, right = b.right * k, bottom = b.bottom * k, top = b.top * k;
        // Borders wider than the rectangle shrink together.
        if (left + right > r.width && left + right > 0) {
            // A left border of 30 and a right one of 10 in a width of 20 are halved to 15 and 5,
            // keeping their proportion and leaving no middle.
            float f = r.width / (left + right);
            left *= f;
            right *= f;
        }
        if (bottom + top > r.height && bottom + top > 0) {
            float f = r.height / (bottom + top);
            bottom *= f;
            top *= f;
        }
        auto tw = static_cast<float>(sprite->texture()->Width()), th = static_cast<float>(sprite->texture()->Height());
        float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
        float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
        // The uv cuts use the unscaled border in texels, so a shrunken border still shows its
        // whole part of the sprite.
        float us[4] = {uv.xMin(), uv.xMin() + b.left / tw, uv.xMax() - b.right / tw, uv.xMax()};
        float vs[4] = {uv.yMin(), uv.yMin() + b.bottom / th, uv.yMax() - b.top / th, uv.yMax()};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && !fillCenter) continue;
                // Skips cells without area, such as a missing border or a middle squeezed out by
                // the shrinking above.
                if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
                mesh.AddQuad(Rect::MinMax(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                             Rect::MinMax(us[x], vs[y], us[x + 1], vs[y + 1]), color);
            }
        }
        return;
    }

    if (type != ImageType::Filled) {
        mesh.AddQuad(r, uv, color);
        return;
    }
    float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        bool fromEnd = fillOrigin == 1;
        float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
        // References let one piece of code cut either axis: 0.25 from the end sets the low side to
        // 0.75 and leaves the high side at 1.
        float& lo = horizontal ? s0 : t0;
        float& hi = horizontal ? s1 : t1;
        if (fromEnd)
            lo = 1 - amount;
        else
            hi = amount;
        mesh.AddQuad(place(s0, t0), place(s0, t1), place(s1, t1), place(s1, t0));
        return;
    }
    std::vector<Vector2> fan = RadialFillPolygon(fillMethod, fillOrigin, amount, fillClockwise);
    if (fan.size() < 3) return;
    // The mesh may already hold vertices, so indices count from here. Triangles all share the
    // centre: a fan of 5 points gives 3.
    int first = static_cast<int>(mesh.vertices.size());
    for (Vector2 p : fan) mesh.AddVertex(place(p.x, p.y));
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) mesh.AddTriangle(first, first + i, first + i + 1);
}

const Texture* Image::MainTexture(Rect& texelBounds) const {
    // On a null return texelBounds is left untouched.
    if (!sprite || !sprite->texture()) return nullptr;
    texelBounds = sprite->rect();
    return sprite->texture().get();
}

void Image::SetNativeSize() {
    if (!CurrentSprite()) return;
    RectTransform& rt = rectTransform();
    float k = UnitsPerTexel();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect().width * k);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect().height * k);
}

float Image::preferredWidth() const {
    if (!sprite) return -1;
    // Only the borders need room, as the middle can shrink to nothing: borders of 10 and 10 at one
    // unit per texel ask for 20, whatever the sprite's width.
    if (type == ImageType::Sliced || type == ImageType::Tiled)
        return (sprite->border().left + sprite->border().right) * UnitsPerTexel();
    return sprite->rect().width * UnitsPerTexel();
}

float Image::preferredHeight() const {
    if (!sprite) return -1;
    if (type == ImageType::Sliced || type == ImageType::Tiled)
        return (sprite->border().bottom + sprite->border().top) * UnitsPerTexel();
    return sprite->rect().height * UnitsPerTexel();
}

}  // namespace engine
