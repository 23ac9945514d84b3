/*
 * Supplies the arithmetic for placing, tinting and bounding things in 2D, as small value types
 * that own no resources. Operators return new values, apart from the compound assignments, which
 * change the left side. Matrices compose from right to left, so the right-hand factor acts on a
 * point first. Angles are turned into radians with Deg2Rad just before the sine and cosine are
 * taken. The == operators compare exactly, while Approximately allows for rounding in single
 * floats.
 */
#pragma once
// 2D math values: Vector2, Vector3 (positions and scales; z is kept but ignored by drawing), Color (floats 0..1),
// Rect (x, y from the bottom-left corner, y up) and Matrix2D (2D affine). Plain values, any thread.
// Angles are in degrees, counter-clockwise, about z.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

// A NaN fails both comparisons and comes back unchanged.
constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }
// A t outside 0..1 stops at the nearer end: Lerp(10, 20, 1.5f) gives 20, where LerpUnclamped goes
// on to 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
// Equal within a relative tolerance that suits values that went through a few float operations.
inline bool Approximately(float a, float b) {
    // The fixed 1e-5 rules up to a magnitude of 10, the relative part beyond it: near 0 two values
    // may differ by 1e-5, near 1000 by 1e-3. Without the fixed part, hardly anything would match
    // 0.
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself avoids overshoot and lands on it exactly: with maxDelta 3 towards
    // 10, 5 becomes 8 and then 10. A negative maxDelta never passes this test, so the value moves
    // away from target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares each component exactly, so results that differ by rounding are unequal, and a
    // vector holding a NaN is not equal to itself.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are just compared; the other side must be squared too:
    // (3, 4) gives 25, to be held against 5 * 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // A vector too short to have a dependable direction gives zero instead of a division by
        // almost nothing, so callers can't count on length 1. (3, 4) gives (0.6, 0.8).
        return m > 1e-5f ? *this / m : Zero();
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // z = 0; implicit, as positions are often given in 2D

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }

    constexpr Vector2 ToVector2() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // z counts here: (0, 0, 0) and (3, 4, 12) are 13 apart, though only 5 apart in 2D. Convert
    // both with ToVector2 first for the distance in the plane.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Color {
    // The default is opaque white, which leaves the other colour unchanged in operator*.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // "#rrggbb" or "#rrggbbaa" (the '#' is optional); nullopt on anything else.
    static std::optional<Color> FromHex(std::string_view text);
    std::string ToHex() const;  // "#rrggbbaa", channels rounded to 0..255

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies channel by channel, alpha included, without clamping: Gray() * Red() gives (0.5,
    // 0, 0, 1).
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        // Alpha is blended separately from the colour channels, so Red() to Clear() at 0.5 gives
        // (0.5, 0, 0, 0.5), darker as well as fainter. To fade alone, blend towards the same
        // colour WithAlpha(0).
        t = Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

struct Rect {
    float x = 0;  // left
    float y = 0;  // bottom
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        // Turns corners into a size: MinMax(2, 3, 10, 7) has width 8 and height 4. Corners given
        // in the wrong order make a negative size, and such a rect contains no point.
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }

    // Edges included on the low side, excluded on the high side.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // The comparisons are strict, so rects that merely share an edge do not overlap: with 0..4
        // and 4..8, 4 < 4 fails. A rect of zero size strictly inside another does overlap it.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: [m00 m01 m02; m10 m11 m12; 0 0 1], applied to column vectors (x, y, 1).
struct Matrix2D {
    // The defaults form the identity, which Identity() relies on. The fields are declared row by
    // row, and the six-value lists below fill them in that order, so reordering them would change
    // every matrix built that way.
    float m00 = 1, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 1, m12 = 0;

    static constexpr Matrix2D Identity() { return {}; }
    static constexpr Matrix2D Translate(Vector2 t) { return {1, 0, t.x, 0, 1, t.y}; }
    static constexpr Matrix2D Scale(Vector2 s) { return {s.x, 0, 0, 0, s.y, 0}; }
    static Matrix2D Rotate(float degrees) {
        // Rotate(90) has c near 0 and s = 1, which takes (1, 0) to (0, 1), a counter-clockwise
        // turn with y up.
        float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
        return {c, -s, 0, s, c, 0};
    }
    // Translate * Rotate * Scale: scale first, then rotate, then move.
    static Matrix2D TRS(Vector2 translation, float degrees, Vector2 scale) {
        float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
        // The product written out. TRS({10, 0}, 90, {2, 1}) takes (1, 0) to (2, 0) by scale, to
        // (0, 2) by rotation and to (10, 2) by the move, up to rounding.
        return {c * scale.x, -s * scale.y, translation.x, s * scale.x, c * scale.y, translation.y};
    }

    constexpr Matrix2D operator*(const Matrix2D& o) const {
        // The result applies o first, then this matrix, so swapping the factors generally changes
        // it. The bottom row 0 0 1 is implied, which is why m02 and m12 are added in the last
        // column alone.
        return {m00 * o.m00 + m01 * o.m10, m00 * o.m01 + m01 * o.m11, m00 * o.m02 + m01 * o.m12 + m02,
                m10 * o.m00 + m11 * o.m10, m10 * o.m01 + m11 * o.m11, m10 * o.m02 + m11 * o.m12 + m12};
    }
    constexpr Vector2 MultiplyPoint(Vector2 p) const { return {m00 * p.x + m01 * p.y + m02, m10 * p.x + m11 * p.y + m12}; }
    // Leaves out the translation, as suits directions and offsets; rotation and scale still apply,
    // so the length may change.
    constexpr Vector2 MultiplyVector(Vector2 v) const { return {m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y}; }
    // The signed factor by which areas grow: negative when the transform mirrors, 0 when it
    // flattens everything onto a line or point.
    constexpr float Determinant() const { return m00 * m11 - m01 * m10; }
    // The inverse; a singular matrix (a zero scale) gives the identity.
    constexpr Matrix2D Inverse() const {
        float det = Determinant();
        // Only an exact 0 counts as singular; a tiny scale is still inverted and gives large
        // entries. The identity returned here looks like a real result, so a caller who must tell
        // them apart checks Determinant() first.
        if (det == 0) return Identity();
        float inv = 1 / det;
        float a = m11 * inv, b = -m01 * inv, d = -m10 * inv, e = m00 * inv;
        // The last column undoes the move after the 2x2 part is inverted: for scale 2 and
        // translation (10, 4), a and e are 0.5 and the column is (-5, -2), which takes (10, 4)
        // back to (0, 0).
        return {a, b, -(a * m02 + b * m12), d, e, -(d * m02 + e * m12)};
    }
    constexpr bool operator==(const Matrix2D&) const = default;
};

}  // namespace engine
