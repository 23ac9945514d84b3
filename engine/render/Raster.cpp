#include "engine/render/Raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// The widest loops are built for AVX2 as well and chosen when the processor has it; the rest of the game
// stays built for the baseline.
#if defined(__SSE2__) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BINGO_RASTER_AVX2 1
#include <immintrin.h>
#endif

namespace engine::detail {

namespace {

inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }  // exact on [0, 255*255]

// Per-lane blend of two pixels, w in [0, 256] towards b.
inline std::uint32_t Lerp8(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    std::uint32_t iw = 256 - w;
    std::uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// Source-over of a premultiplied pixel, two channels per multiply (the same rounding as channel by channel:
// every 16-bit lane stays below 65536). Colour sums are clamped at 255 for sources brighter than their alpha.
inline void Over(std::uint32_t& dst, std::uint32_t src) {
    std::uint32_t sa = src >> 24;
    if (sa == 0) return;
    if (sa == 255) {
        dst = src;
        return;
    }
    std::uint32_t inv = 255 - sa;
    std::uint32_t d = dst;
    std::uint32_t rb = (d & 0x00FF00FFu) * inv;
    std::uint32_t ag = ((d >> 8) & 0x00FF00FFu) * inv;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;  // Div255 per lane
    ag = ((ag + 0x00010001u + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    rb += src & 0x00FF00FFu;
    ag += (src >> 8) & 0x00FF00FFu;
    std::uint32_t over = rb & 0x01000100u;  // lanes past 255 (sums stay below 512)
    rb = (rb | (over - (over >> 8))) & 0x00FF00FFu;
    over = ag & 0x01000100u;
    ag = (ag | (over - (over >> 8))) & 0x00FF00FFu;
    dst = rb | (ag << 8);
}

struct FixedTint {
    std::uint32_t r, g, b, a;  // 0..256
    bool isWhite;
    explicit FixedTint(const Tint& t) {
        auto q = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 256.0f + 0.5f); };
        r = q(t.r);
        g = q(t.g);
        b = q(t.b);
        a = q(t.a);
        isWhite = r == 256 && g == 256 && b == 256 && a == 256;
    }
    std::uint32_t Apply(std::uint32_t c) const {
        if (isWhite) return c;
        std::uint32_t ca = ((c >> 24) * a + 128) >> 8;
        std::uint32_t cr = (((c >> 16) & 0xFF) * r + 128) >> 8;
        std::uint32_t cg = (((c >> 8) & 0xFF) * g + 128) >> 8;
        std::uint32_t cb = ((c & 0xFF) * b + 128) >> 8;
        // Premultiplied colour never exceeds its alpha.
        return (ca << 24) | (std::min(cr, ca) << 16) | (std::min(cg, ca) << 8) | std::min(cb, ca);
    }
};

inline std::uint32_t SampleBilinear(const ConstPixelBuffer& src, const PixelBox& bounds, float u, float v) {
    float x = u - 0.5f;
    float y = v - 0.5f;
    float fxf = std::floor(x);
    float fyf = std::floor(y);
    int ix = static_cast<int>(fxf);
    int iy = static_cast<int>(fyf);
    auto fx = static_cast<std::uint32_t>((x - fxf) * 256.0f);
    auto fy = static_cast<std::uint32_t>((y - fyf) * 256.0f);
    int x0 = std::clamp(ix, bounds.x0, bounds.x1 - 1);
    int x1 = std::clamp(ix + 1, bounds.x0, bounds.x1 - 1);
    int y0 = std::clamp(iy, bounds.y0, bounds.y1 - 1);
    int y1 = std::clamp(iy + 1, bounds.y0, bounds.y1 - 1);
    const std::uint32_t* r0 = src.data + static_cast<std::ptrdiff_t>(y0) * src.stride;
    const std::uint32_t* r1 = src.data + static_cast<std::ptrdiff_t>(y1) * src.stride;
    return Lerp8(Lerp8(r0[x0], r0[x1], fx), Lerp8(r1[x0], r1[x1], fx), fy);
}

struct FilteredRows {
    std::int64_t texelRow = -1;
    std::vector<std::uint32_t> pixels;
};

#if defined(__SSE2__)
// Two pixels as eight 16-bit channel lanes (b, g, r, a, b, g, r, a). The vector loops below do per lane what
// Lerp8, FixedTint::Apply and Over do per channel, with the same rounding, so both give the same pixels.
inline __m128i Widen(std::uint32_t p0, std::uint32_t p1) {
    __m128i v = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(p0)), _mm_cvtsi32_si128(static_cast<int>(p1)));
    return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}
inline __m128i LerpLanes(__m128i a, __m128i b, __m128i w) {  // w in [0, 256]; sums stay below 65536
    __m128i iw = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, iw), _mm_mullo_epi16(b, w)), 8);
}
inline __m128i AlphaLanes(__m128i c) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xFF), 0xFF); }
inline __m128i TintLanes(__m128i c, __m128i tint) {
    c = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(c, tint), _mm_set1_epi16(128)), 8);
    return _mm_min_epi16(c, AlphaLanes(c));
}
// Source-over of four source pixels (lanes of pixels 0-1 and 2-3) onto four destination pixels; a group all
// opaque is stored and one all transparent leaves the destination, as Over does pixel by pixel.
inline __m128i BlendLanes(__m128i d, __m128i src) {
    __m128i x = _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), AlphaLanes(src)));
    x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
    return _mm_add_epi16(src, x);
}
inline void OverFour(std::uint32_t* out, __m128i lo, __m128i hi) {
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    __m128i src = _mm_packus_epi16(lo, hi);
    __m128i a = _mm_and_si128(src, alpha);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, alpha)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), src);
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_setzero_si128())) == 0xFFFF) return;
    const __m128i zero = _mm_setzero_si128();
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(BlendLanes(_mm_unpacklo_epi8(d, zero), lo),
                                                                     BlendLanes(_mm_unpackhi_epi8(d, zero), hi)));
}
#endif

#if defined(BINGO_RASTER_AVX2)
// Eight pixels at a time, as the four-pixel loops above lane for lane: pixels 0-1 and 4-5 in the low-half
// lanes, 2-3 and 6-7 in the high-half ones, which is how the 256-bit unpacks and packs split them.
#define BINGO_AVX2 __attribute__((target("avx2")))

const bool HasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

BINGO_AVX2 inline __m256i AlphaLanes8(__m256i c) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(c, 0xFF), 0xFF);
}
BINGO_AVX2 inline __m256i LerpLanes8(__m256i a, __m256i b, __m256i w) {
    __m256i iw = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, iw), _mm256_mullo_epi16(b, w)), 8);
}
BINGO_AVX2 inline __m256i TintLanes8(__m256i c, __m256i tint) {
    c = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(c, tint), _mm256_set1_epi16(128)), 8);
    return _mm256_min_epi16(c, AlphaLanes8(c));
}
BINGO_AVX2 inline __m256i BlendLanes8(__m256i d, __m256i src) {
    __m256i x = _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), AlphaLanes8(src)));
    x = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
    return _mm256_add_epi16(src, x);
}
// OverFour on pixels 0-3 and 4-7: a half all transparent keeps the destination, as OverFour does (blending an
// opaque pixel gives the source exactly, so only that case needs the choice).
BINGO_AVX2 inline void OverEight(std::uint32_t* out, __m256i src) {
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    __m256i a = _mm256_and_si256(src, alpha);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, alpha)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), src);
        return;
    }
    const auto clear = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, zero)));
    if (clear == 0xFFFFFFFFu) return;
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
    __m256i blended = _mm256_packus_epi16(BlendLanes8(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(src, zero)),
                                          BlendLanes8(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(src, zero)));
    if ((clear & 0xFFFFu) == 0xFFFFu) blended = _mm256_blend_epi32(blended, d, 0x0F);
    if ((clear >> 16) == 0xFFFFu) blended = _mm256_blend_epi32(blended, d, 0xF0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), blended);
}
// The same from channel lanes: every lane the loops make is within 0-255, so packing them loses nothing.
BINGO_AVX2 inline void OverEight(std::uint32_t* out, __m256i lo, __m256i hi) {
    OverEight(out, _mm256_packus_epi16(lo, hi));
}
BINGO_AVX2 inline __m256i TintLanes8Of(const FixedTint& tint) {
    return _mm256_setr_epi16(static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r),
                             static_cast<short>(tint.a), static_cast<short>(tint.b), static_cast<short>(tint.g),
                             static_cast<short>(tint.r), static_cast<short>(tint.a), static_cast<short>(tint.b),
                             static_cast<short>(tint.g), static_cast<short>(tint.r), static_cast<short>(tint.a),
                             static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r),
                             static_cast<short>(tint.a));
}

BINGO_AVX2 inline __m256i Load8(const std::uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
BINGO_AVX2 inline __m256i Gather8(const std::uint32_t* r, const std::int32_t* x) {
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(r), Load8(reinterpret_cast<const std::uint32_t*>(x)), 4);
}

// Texel row r filtered along the columns x0, x1 with weights w4 (four to a column) into out.
BINGO_AVX2 std::size_t FilterRowAvx2(std::uint32_t* out, const std::uint32_t* r, const std::int32_t* x0,
                                     const std::int32_t* x1, const std::uint16_t* w4, std::size_t n) {
    const __m256i zero = _mm256_setzero_si256();
    std::size_t k = 0;
    for (; k + 7 < n; k += 8) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w4 + k * 4));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w4 + k * 4 + 16));
        const __m256i wLo = _mm256_permute2x128_si256(first, second, 0x20);
        const __m256i wHi = _mm256_permute2x128_si256(first, second, 0x31);
        const __m256i a = Gather8(r, x0 + k), b = Gather8(r, x1 + k);
        const __m256i lo = LerpLanes8(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), wLo);
        const __m256i hi = LerpLanes8(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), wHi);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_packus_epi16(lo, hi));
    }
    return k;
}

// Eight pixels filtered from their four texels each (weights wx, wy: the weight twice in a lane), tinted, over out.
BINGO_AVX2 inline void BilinearOverEight(std::uint32_t* out, __m256i a00, __m256i a01, __m256i a10, __m256i a11,
                                         __m256i x, __m256i y, const FixedTint& tint, __m256i tintLanes) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i xLo = _mm256_unpacklo_epi32(x, x), xHi = _mm256_unpackhi_epi32(x, x);
    const __m256i yLo = _mm256_unpacklo_epi32(y, y), yHi = _mm256_unpackhi_epi32(y, y);
    __m256i lo = LerpLanes8(LerpLanes8(_mm256_unpacklo_epi8(a00, zero), _mm256_unpacklo_epi8(a01, zero), xLo),
                            LerpLanes8(_mm256_unpacklo_epi8(a10, zero), _mm256_unpacklo_epi8(a11, zero), xLo), yLo);
    __m256i hi = LerpLanes8(LerpLanes8(_mm256_unpackhi_epi8(a00, zero), _mm256_unpackhi_epi8(a01, zero), xHi),
                            LerpLanes8(_mm256_unpackhi_epi8(a10, zero), _mm256_unpackhi_epi8(a11, zero), xHi), yHi);
    if (!tint.isWhite) {
        lo = TintLanes8(lo, tintLanes);
        hi = TintLanes8(hi, tintLanes);
    }
    OverEight(out, lo, hi);
}

BINGO_AVX2 inline __m256i ClampLanes(__m256i x, __m256i lo, __m256i hi) {
    return _mm256_min_epi32(_mm256_max_epi32(x, lo), hi);
}
// The weight of the second texel of 16.16 positions, twice in a lane.
BINGO_AVX2 inline __m256i WeightLanes(__m256i f) {
    const __m256i w = _mm256_srli_epi32(_mm256_and_si256(f, _mm256_set1_epi32(0xFFFF)), 8);
    return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
}

// Whether the texel positions of a row of n pixels from (u, v), and of a group of eight past it, and the texel
// indices fit 32-bit lanes (they do unless a texture is huge or mapped far beyond its texels).
inline bool TapsFitLanes(int n, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv,
                         const ConstPixelBuffer& src, const std::int64_t (&texels)[4]) {
    constexpr std::int64_t Limit = std::int64_t{1} << 30;
    auto within = [](std::int64_t x) { return x > -Limit && x < Limit; };
    // The end is past the row by the lanes of a last, short group; it is worked out once the rest is known small.
    auto fits = [&](std::int64_t from, std::int64_t step) {
        return within(step) && within(from) && within(from + step * (n + 8));
    };
    const std::int64_t rows = texels[3] + 1;
    return fits(u - 32768, du) && fits(v - 32768, dv) && texels[1] < Limit && src.stride > 0 &&
           rows * src.stride < Limit;
}

// A row of a turned or sheared quad from texel position (u, v), stepped by (du, dv) a pixel (16.16 fixed
// point), within the texels [bx0, bx1] x [by0, by1]; leaves u and v at the first pixel not done.
BINGO_AVX2 int TransformedRowAvx2(std::uint32_t* out, int n, std::int64_t& u, std::int64_t& v, std::int64_t du,
                                  std::int64_t dv, const ConstPixelBuffer& src, const std::int64_t (&texels)[4],
                                  const FixedTint& tint) {
    const std::int64_t bx0 = texels[0], bx1 = texels[1], by0 = texels[2], by1 = texels[3];
    const __m256i tintLanes = TintLanes8Of(tint);
    alignas(32) std::uint32_t t00[8], t01[8], t10[8], t11[8], wx[8], wy[8];
    int k = 0;
    if (n > 0 && TapsFitLanes(n, u, v, du, dv, src, texels)) {
        // The same texel positions and weights as below, eight pixels at a time in 32-bit lanes.
        const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i stepU = _mm256_mullo_epi32(steps, _mm256_set1_epi32(static_cast<int>(du)));
        const __m256i stepV = _mm256_mullo_epi32(steps, _mm256_set1_epi32(static_cast<int>(dv)));
        const __m256i x0s = _mm256_set1_epi32(static_cast<int>(bx0)), x1s = _mm256_set1_epi32(static_cast<int>(bx1));
        const __m256i y0s = _mm256_set1_epi32(static_cast<int>(by0)), y1s = _mm256_set1_epi32(static_cast<int>(by1));
        const __m256i stride = _mm256_set1_epi32(src.stride), one = _mm256_set1_epi32(1);
        const int* texelData = reinterpret_cast<const int*>(src.data);
        // The last group of a row may be short: its lanes past the row read clamped texels and are not stored.
        for (; k < n; k += 8, u += 8 * du, v += 8 * dv) {
            const __m256i fu = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(u - 32768)), stepU);
            const __m256i fv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(v - 32768)), stepV);
            const __m256i iu = _mm256_srai_epi32(fu, 16), iv = _mm256_srai_epi32(fv, 16);
            const __m256i x0 = ClampLanes(iu, x0s, x1s), x1 = ClampLanes(_mm256_add_epi32(iu, one), x0s, x1s);
            const __m256i r0 = _mm256_mullo_epi32(ClampLanes(iv, y0s, y1s), stride);
            const __m256i r1 = _mm256_mullo_epi32(ClampLanes(_mm256_add_epi32(iv, one), y0s, y1s), stride);
            const __m256i a00 = _mm256_i32gather_epi32(texelData, _mm256_add_epi32(r0, x0), 4);
            const __m256i a01 = _mm256_i32gather_epi32(texelData, _mm256_add_epi32(r0, x1), 4);
            const __m256i a10 = _mm256_i32gather_epi32(texelData, _mm256_add_epi32(r1, x0), 4);
            const __m256i a11 = _mm256_i32gather_epi32(texelData, _mm256_add_epi32(r1, x1), 4);
            if (k + 8 <= n) {
                BilinearOverEight(out + k, a00, a01, a10, a11, WeightLanes(fu), WeightLanes(fv), tint, tintLanes);
                continue;
            }
            const auto rest = static_cast<std::size_t>(n - k);
            alignas(32) std::uint32_t part[8] = {};
            std::copy_n(out + k, rest, part);
            BilinearOverEight(part, a00, a01, a10, a11, WeightLanes(fu), WeightLanes(fv), tint, tintLanes);
            std::copy_n(part, rest, out + k);
            u += static_cast<std::int64_t>(rest) * du;  // left at the first pixel past the row
            v += static_cast<std::int64_t>(rest) * dv;
            return n;
        }
        return n;
    }
    for (; k + 7 < n; k += 8) {
        for (int i = 0; i < 8; ++i, u += du, v += dv) {
            const std::int64_t fu = u - 32768, fv = v - 32768;
            const std::int64_t x0 = std::clamp(fu >> 16, bx0, bx1), x1 = std::clamp((fu >> 16) + 1, bx0, bx1);
            const std::uint32_t* r0 = src.data + std::clamp(fv >> 16, by0, by1) * src.stride;
            const std::uint32_t* r1 = src.data + std::clamp((fv >> 16) + 1, by0, by1) * src.stride;
            t00[i] = r0[x0], t01[i] = r0[x1], t10[i] = r1[x0], t11[i] = r1[x1];
            const auto a = static_cast<std::uint32_t>((fu & 0xFFFF) >> 8), b = static_cast<std::uint32_t>((fv & 0xFFFF) >> 8);
            wx[i] = a | (a << 16), wy[i] = b | (b << 16);
        }
        BilinearOverEight(out + k, Load8(t00), Load8(t01), Load8(t10), Load8(t11), Load8(wx), Load8(wy), tint,
                          tintLanes);
    }
    return k;
}

// The loops below return how many pixels they did (whole groups of eight); the caller does the rest.
BINGO_AVX2 int OverSpanAvx2(std::uint32_t* out, int n, std::uint32_t src) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i s = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(src)), zero);
    int k = 0;
    for (; k + 7 < n; k += 8) {
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + k));
        __m256i lo = BlendLanes8(_mm256_unpacklo_epi8(d, zero), s), hi = BlendLanes8(_mm256_unpackhi_epi8(d, zero), s);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_packus_epi16(lo, hi));
    }
    return k;
}

// A 1:1 row: texel columns x0 of texel row r, tinted, over out.
BINGO_AVX2 std::ptrdiff_t CopyRowAvx2(std::uint32_t* out, const std::uint32_t* r, const std::int32_t* x0,
                                      std::ptrdiff_t n, const FixedTint& tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tintLanes = TintLanes8Of(tint);
    std::ptrdiff_t k = 0;
    for (; k + 7 < n; k += 8) {
        __m256i t = x0[k + 7] == x0[k] + 7
                        ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r + x0[k]))
                        : Gather8(r, x0 + k);
        if (tint.isWhite) {
            OverEight(out + k, t);
            continue;
        }
        OverEight(out + k, TintLanes8(_mm256_unpacklo_epi8(t, zero), tintLanes),
                  TintLanes8(_mm256_unpackhi_epi8(t, zero), tintLanes));
    }
    return k;
}

// A filtered row: h0 blended towards h1 by wy (h0 alone when wy is 0), tinted, over out.
BINGO_AVX2 std::ptrdiff_t BlendRowsAvx2(std::uint32_t* out, const std::uint32_t* h0, const std::uint32_t* h1,
                                        std::uint32_t wy, std::ptrdiff_t n, const FixedTint& tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tintLanes = TintLanes8Of(tint);
    const __m256i wyLanes = _mm256_set1_epi16(static_cast<short>(wy));
    std::ptrdiff_t k = 0;
    for (; k + 7 < n; k += 8) {
        __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h0 + k));
        if (wy == 0 && tint.isWhite) {
            OverEight(out + k, t);
            continue;
        }
        __m256i lo = _mm256_unpacklo_epi8(t, zero), hi = _mm256_unpackhi_epi8(t, zero);
        if (wy != 0) {
            __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h1 + k));
            lo = LerpLanes8(lo, _mm256_unpacklo_epi8(b, zero), wyLanes);
            hi = LerpLanes8(hi, _mm256_unpackhi_epi8(b, zero), wyLanes);
        }
        if (!tint.isWhite) {
            lo = TintLanes8(lo, tintLanes);
            hi = TintLanes8(hi, tintLanes);
        }
        OverEight(out + k, lo, hi);
    }
    return k;
}
#endif

// Source-over of one colour along a span.
void OverSpan(std::uint32_t* out, int n, std::uint32_t src) {
    int k = 0;
#if defined(BINGO_RASTER_AVX2)
    if (HasAvx2) k = OverSpanAvx2(out, n, src);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), zero);
    auto blend = [&](__m128i d) { return BlendLanes(d, s); };
    for (; k + 3 < n; k += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + k));
        __m128i lo = blend(_mm_unpacklo_epi8(d, zero)), hi = blend(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; k < n; ++k) Over(out[k], src);
}

// Columns whose centres c = px + 0.5 satisfy lo <= start + step * c < hi, intersected into [pxLo, pxHi).
bool NarrowSpan(float start, float step, float lo, float hi, int& pxLo, int& pxHi) {
    if (std::fabs(step) < 1e-9f) return start >= lo && start < hi;
    float p0 = (lo - start) / step;
    float p1 = (hi - start) / step;
    if (p0 > p1) std::swap(p0, p1);
    float first = std::ceil(p0 - 0.5f);
    float last = std::ceil(p1 - 0.5f);
    if (first > static_cast<float>(pxLo)) pxLo = static_cast<int>(std::min(first, static_cast<float>(INT_MAX / 2)));
    if (last < static_cast<float>(pxHi)) pxHi = static_cast<int>(std::max(last, static_cast<float>(INT_MIN / 2)));
    return pxLo < pxHi;
}

// 16.16 fixed point of a texel position or step.
// Rounds halves away from zero as llround does, without its library call: a float times 2^16 is exact in a
// double, and so is adding a half to it below 2^52.
std::int64_t Fixed(float f) {
    const double x = static_cast<double>(f) * 65536.0;
    if (!(std::fabs(x) < 0x1p52)) return static_cast<std::int64_t>(std::llround(x));
    return static_cast<std::int64_t>(x + std::copysign(0.5, x));
}

PixelBox BufferBox(const PixelBuffer& dst) { return {0, 0, dst.width, dst.height}; }

// The whole pixels around a float box, within clip.
PixelBox Around(float minX, float minY, float maxX, float maxY, const PixelBox& clip) {
    auto lo = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e6f, 1e6f)); };
    auto hi = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e6f, 1e6f)); };
    return PixelBox{lo(minX), lo(minY), hi(maxX), hi(maxY)}.Intersect(clip);
}

// Pixel box covering the parallelogram, within clip.
PixelBox CoverBox(const Affine& toPixel, const LocalBox& box, const PixelBox& clip) {
    float xs[4] = {toPixel.X(box.x0, box.y0), toPixel.X(box.x1, box.y0), toPixel.X(box.x0, box.y1),
                   toPixel.X(box.x1, box.y1)};
    float ys[4] = {toPixel.Y(box.x0, box.y0), toPixel.Y(box.x1, box.y0), toPixel.Y(box.x0, box.y1),
                   toPixel.Y(box.x1, box.y1)};
    return Around(*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
                  *std::max_element(ys, ys + 4), clip);
}

// Walks the rows of a parallelogram; row(py, pxLo, pxHi, lx, ly, dlx, dly, skip) gets the covered span within
// the clip, the local position of the centre of the first pixel the shape covers on that row, clip or not,
// with the per-pixel step, and how many pixels the clip skips of it (pxLo is that many past it). Loops that
// step texel positions start from the unclipped pixel and skip ahead in whole steps, so a pixel comes out the
// same whatever clip it is drawn under (a band, a redrawn box, a mask).
template <class Row>
void ForEachSpan(const PixelBuffer& dst, PixelBox clip, const Affine& toPixel, const LocalBox& box, Row&& row) {
    if (!toPixel.IsInvertible() || box.x1 <= box.x0 || box.y1 <= box.y0) return;
    const PixelBox whole = CoverBox(toPixel, box, BufferBox(dst));
    const PixelBox area = whole.Intersect(clip);
    if (area.IsEmpty()) return;
    Affine inv = toPixel.Inverse();
    for (int py = area.y0; py < area.y1; ++py) {
        float cy = static_cast<float>(py) + 0.5f;
        // Local position of the centre of column 0 (cx = 0.5 is folded in by NarrowSpan's centre convention).
        float lx0 = inv.c * cy + inv.tx;
        float ly0 = inv.d * cy + inv.ty;
        int from = whole.x0, to = whole.x1;
        if (!NarrowSpan(lx0, inv.a, box.x0, box.x1, from, to)) continue;
        if (!NarrowSpan(ly0, inv.b, box.y0, box.y1, from, to)) continue;
        const int lo = std::max(from, area.x0), hi = std::min(to, area.x1);
        if (lo >= hi) continue;
        float cx = static_cast<float>(from) + 0.5f;
        row(py, lo, hi, lx0 + inv.a * cx, ly0 + inv.b * cx, inv.a, inv.b, lo - from);
    }
}

// What every textured-quad loop starts from: the texels it may read, the tint and the texels per local unit.
struct QuadSetup {
    PixelBox bounds;
    FixedTint tint;
    float su, sv;
    bool drawable;  // false when nothing can show
};

QuadSetup SetUpQuad(const ConstPixelBuffer& src, const TexelMap& map, const LocalBox& box, const Tint& tint) {
    QuadSetup q{map.bounds.Intersect({0, 0, src.width, src.height}), FixedTint(tint),
                (map.u1 - map.u0) / (box.x1 - box.x0), (map.v1 - map.v0) / (box.y1 - box.y0), false};
    q.drawable = src.data && !q.bounds.IsEmpty() && q.tint.a != 0;
    return q;
}

}  // namespace

PixelBox PixelBox::Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool Affine::IsInvertible() const {
    float det = a * d - b * c;
    return std::isfinite(det) && std::fabs(det) > 1e-12f;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    if (!IsInvertible()) return {};
    float id = 1.0f / det;
    Affine r;
    r.a = d * id;
    r.b = -b * id;
    r.c = -c * id;
    r.d = a * id;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine Affine::Then(const Affine& n) const {
    Affine r;
    r.a = n.a * a + n.c * b;
    r.b = n.b * a + n.d * b;
    r.c = n.a * c + n.c * d;
    r.d = n.b * c + n.d * d;
    r.tx = n.a * tx + n.c * ty + n.tx;
    r.ty = n.b * tx + n.d * ty + n.ty;
    return r;
}

std::uint32_t PackPremultiplied(float r, float g, float b, float a) {
    auto q = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    a = std::clamp(a, 0.0f, 1.0f);
    return (q(a) << 24) | (q(r * a) << 16) | (q(g * a) << 8) | q(b * a);
}

PixelBox QuadCover(const Affine& toPixel, LocalBox box, PixelBox clip) { return CoverBox(toPixel, box, clip); }

PixelBox TrianglesCover(std::span<const RasterVertex> vertices, PixelBox clip) {
    if (vertices.empty()) return {};
    // A coordinate that is not finite is left to the loop, which skips its triangle.
    auto finite = [](const RasterVertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    if (!std::ranges::all_of(vertices, finite)) return clip;
    const auto [left, right] = std::ranges::minmax(vertices, {}, &RasterVertex::x);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, &RasterVertex::y);
    return Around(left.x, top.y, right.x, bottom.y, clip);
}

void Fill(PixelBuffer dst, PixelBox box, std::uint32_t premultiplied) {
    box = box.Intersect(BufferBox(dst));
    for (int y = box.y0; y < box.y1; ++y) {
        std::uint32_t* row = dst.data + static_cast<std::ptrdiff_t>(y) * dst.stride;
        std::fill(row + box.x0, row + box.x1, premultiplied);
    }
}

void FillQuad(PixelBuffer dst, PixelBox clip, const Affine& toPixel, LocalBox box, Tint color) {
    std::uint32_t src = FixedTint(color).Apply(0xFFFFFFFFu);
    if ((src >> 24) == 0) return;
    ForEachSpan(dst, clip, toPixel, box, [&](int py, int lo, int hi, float, float, float, float, int) {
        std::uint32_t* row = dst.data + static_cast<std::ptrdiff_t>(py) * dst.stride;
        if ((src >> 24) == 255) {
            std::fill(row + lo, row + hi, src);
            return;
        }
        OverSpan(row + lo, hi - lo, src);
    });
}


void DrawQuadGeneric(PixelBuffer dst, PixelBox clip, const Affine& toPixel, LocalBox box, ConstPixelBuffer src,
                     const TexelMap& map, Tint tint) {
    const QuadSetup q = SetUpQuad(src, map, box, tint);
    if (!q.drawable) return;
    const PixelBox& bounds = q.bounds;
    const FixedTint& fixedTint = q.tint;
    const float su = q.su, sv = q.sv;
    Affine inv = toPixel.Inverse();
    // Texel steps per pixel along a row and down a column: 1:1 copies skip filtering.
    float duDx = inv.a * su, dvDx = inv.b * sv, duDy = inv.c * su, dvDy = inv.d * sv;
    bool oneToOne = std::fabs(std::fabs(duDx) - 1) < 1e-3f && std::fabs(std::fabs(dvDy) - 1) < 1e-3f &&
                    std::fabs(dvDx) < 1e-4f && std::fabs(duDy) < 1e-4f;
    ForEachSpan(dst, clip, toPixel, box,
                [&](int py, int lo, int hi, float lx, float ly, float dlx, float dly, int skip) {
        std::uint32_t* row = dst.data + static_cast<std::ptrdiff_t>(py) * dst.stride;
        // Texel positions in 16.16 fixed point, stepped per pixel.
        std::int64_t du = Fixed(dlx * su), dv = Fixed(dly * sv);
        std::int64_t u = Fixed(map.u0 + (lx - box.x0) * su) + du * skip;
        std::int64_t v = Fixed(map.v0 + (ly - box.y0) * sv) + dv * skip;
        const std::int64_t bx0 = bounds.x0, bx1 = bounds.x1 - 1, by0 = bounds.y0, by1 = bounds.y1 - 1;
        if (oneToOne) {
            for (int px = lo; px < hi; ++px, u += du, v += dv) {
                std::int64_t x = std::clamp(u >> 16, bx0, bx1), y = std::clamp(v >> 16, by0, by1);
                Over(row[px], fixedTint.Apply(src.data[y * src.stride + x]));
            }
            return;
        }
        for (int px = lo; px < hi; ++px, u += du, v += dv) {
            std::int64_t fu = u - 32768, fv = v - 32768;  // texel centres sit at +0.5
            std::int64_t ix = fu >> 16, iy = fv >> 16;
            auto wx = static_cast<std::uint32_t>((fu & 0xFFFF) >> 8), wy = static_cast<std::uint32_t>((fv & 0xFFFF) >> 8);
            std::int64_t x0 = std::clamp(ix, bx0, bx1), x1 = std::clamp(ix + 1, bx0, bx1);
            const std::uint32_t* r0 = src.data + std::clamp(iy, by0, by1) * src.stride;
            const std::uint32_t* r1 = src.data + std::clamp(iy + 1, by0, by1) * src.stride;
            Over(row[px], fixedTint.Apply(Lerp8(Lerp8(r0[x0], r0[x1], wx), Lerp8(r1[x0], r1[x1], wx), wy)));
        }
    });
}

namespace {

// Texel columns of an axis-aligned quad's destination columns: the two read and the weight of the second,
// the weight four times over so two columns' weights load as one vector of channel lanes.
struct Columns {
    std::vector<std::int32_t> x0, x1;
    std::vector<std::uint16_t> w4;
    void Resize(std::size_t n) {
        x0.resize(n);
        x1.resize(n);
        w4.resize(n * 4);
    }
};

// Axis-aligned quads: every row reads the same texel columns, so they are worked out once (with the same
// fixed-point steps as the general loop, hence the same pixels) and a row only picks its texel rows.
void DrawAxisAligned(PixelBuffer dst, PixelBox clip, const Affine& toPixel, LocalBox box, ConstPixelBuffer src,
                     const TexelMap& map, const QuadSetup& q, bool oneToOne) {
    const FixedTint& tint = q.tint;
    const float su = q.su, sv = q.sv;
    thread_local Columns columns;
    int tableLo = 0, tableHi = -1;
    const std::int64_t bx0 = q.bounds.x0, bx1 = q.bounds.x1 - 1, by0 = q.bounds.y0, by1 = q.bounds.y1 - 1;
#if defined(__SSE2__)
    const __m128i tintLanes = _mm_set_epi16(static_cast<short>(tint.a), static_cast<short>(tint.r),
                                            static_cast<short>(tint.g), static_cast<short>(tint.b),
                                            static_cast<short>(tint.a), static_cast<short>(tint.r),
                                            static_cast<short>(tint.g), static_cast<short>(tint.b));
#endif
    // Texel rows filtered along the columns, two kept: a magnified quad reads each for several rows, and the
    // vertical step then blends two of them (Lerp8 of Lerp8s, as the general loop).
    thread_local FilteredRows rows[2];
    rows[0].texelRow = rows[1].texelRow = -1;
    auto slotOf = [&](const std::uint32_t* row) { return row == rows[0].pixels.data() ? 0 : 1; };
    auto FilteredRow = [&](std::int64_t texelRow, int keep) -> const std::uint32_t* {
        for (int i = 0; i < 2; ++i)
            if (rows[i].texelRow == texelRow) return rows[i].pixels.data();
        FilteredRows& slot = rows[keep == 0 ? 1 : 0];
        slot.texelRow = texelRow;
        const auto n = columns.x0.size();
        slot.pixels.resize(n);
        const std::uint32_t* r = src.data + texelRow * src.stride;
        const std::int32_t* x0 = columns.x0.data();
        const std::int32_t* x1 = columns.x1.data();
        const std::uint16_t* w4 = columns.w4.data();
        std::size_t k = 0;
#if defined(BINGO_RASTER_AVX2)
        if (HasAvx2) k = FilterRowAvx2(slot.pixels.data(), r, x0, x1, w4, n);
#endif
#if defined(__SSE2__)
        for (; k + 1 < n; k += 2) {
            __m128i wx = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w4 + k * 4));
            __m128i c = LerpLanes(Widen(r[x0[k]], r[x0[k + 1]]), Widen(r[x1[k]], r[x1[k + 1]]), wx);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(slot.pixels.data() + k), _mm_packus_epi16(c, c));
        }
#endif
        for (; k < n; ++k) slot.pixels[k] = Lerp8(r[x0[k]], r[x1[k]], w4[k * 4]);
        return slot.pixels.data();
    };
    ForEachSpan(dst, clip, toPixel, box, [&](int py, int lo, int hi, float lx, float ly, float dlx, float, int skip) {
        const auto n = static_cast<std::ptrdiff_t>(hi - lo);
        if (lo != tableLo || hi != tableHi) {
            rows[0].texelRow = rows[1].texelRow = -1;
            tableLo = lo;
            tableHi = hi;
            columns.Resize(static_cast<std::size_t>(n));
            const std::int64_t du = Fixed(dlx * su);
            std::int64_t u = Fixed(map.u0 + (lx - box.x0) * su) + du * skip;
            for (std::ptrdiff_t k = 0; k < n; ++k, u += du) {
                std::int64_t fu = oneToOne ? u : u - 32768;  // bilinear texel centres sit at +0.5
                columns.x0[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(std::clamp(fu >> 16, bx0, bx1));
                columns.x1[static_cast<std::size_t>(k)] =
                    static_cast<std::int32_t>(std::clamp((fu >> 16) + (oneToOne ? 0 : 1), bx0, bx1));
                auto w = static_cast<std::uint16_t>(oneToOne ? 0 : (fu & 0xFFFF) >> 8);
                std::fill_n(columns.w4.begin() + k * 4, 4, w);
            }
        }
        std::uint32_t* out = dst.data + static_cast<std::ptrdiff_t>(py) * dst.stride + lo;
        const std::int32_t* x0 = columns.x0.data();
        std::int64_t v = Fixed(map.v0 + (ly - box.y0) * sv);
        std::ptrdiff_t k = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
#endif
        if (oneToOne) {
            const std::uint32_t* r = src.data + std::clamp(v >> 16, by0, by1) * src.stride;
#if defined(BINGO_RASTER_AVX2)
            if (HasAvx2) k = CopyRowAvx2(out, r, x0, n, tint);
#endif
#if defined(__SSE2__)
            for (; k + 3 < n; k += 4) {
                // Columns of a 1:1 copy step by 0 or 1 the same way, so a rise of 3 means four in a row.
                __m128i t = x0[k + 3] == x0[k] + 3
                                ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + x0[k]))
                                : _mm_set_epi32(static_cast<int>(r[x0[k + 3]]), static_cast<int>(r[x0[k + 2]]),
                                                static_cast<int>(r[x0[k + 1]]), static_cast<int>(r[x0[k]]));
                __m128i lo4 = _mm_unpacklo_epi8(t, zero), hi4 = _mm_unpackhi_epi8(t, zero);
                if (!tint.isWhite) {
                    lo4 = TintLanes(lo4, tintLanes);
                    hi4 = TintLanes(hi4, tintLanes);
                }
                OverFour(out + k, lo4, hi4);
            }
#endif
            for (; k < n; ++k) Over(out[k], tint.Apply(r[x0[k]]));
            return;
        }
        std::int64_t fv = v - 32768;
        auto wy = static_cast<std::uint32_t>((fv & 0xFFFF) >> 8);
        // A zero weight gives Lerp8's first pixel exactly, so a row on a texel row's centre needs one texel row.
        const std::uint32_t* h0 = FilteredRow(std::clamp(fv >> 16, by0, by1), -1);
        const std::uint32_t* h1 = wy == 0 ? h0 : FilteredRow(std::clamp((fv >> 16) + 1, by0, by1), slotOf(h0));
#if defined(BINGO_RASTER_AVX2)
        if (HasAvx2) k = BlendRowsAvx2(out, h0, h1, wy, n, tint);
#endif
#if defined(__SSE2__)
        const __m128i wyLanes = _mm_set1_epi16(static_cast<short>(wy));
        for (; k + 3 < n; k += 4) {
            __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h0 + k));
            __m128i lo4 = _mm_unpacklo_epi8(t, zero), hi4 = _mm_unpackhi_epi8(t, zero);
            if (wy != 0) {
                __m128i b4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h1 + k));
                lo4 = LerpLanes(lo4, _mm_unpacklo_epi8(b4, zero), wyLanes);
                hi4 = LerpLanes(hi4, _mm_unpackhi_epi8(b4, zero), wyLanes);
            }
            if (!tint.isWhite) {
                lo4 = TintLanes(lo4, tintLanes);
                hi4 = TintLanes(hi4, tintLanes);
            }
            OverFour(out + k, lo4, hi4);
        }
#endif
        for (; k < n; ++k) Over(out[k], tint.Apply(wy == 0 ? h0[k] : Lerp8(h0[k], h1[k], wy)));
    });
}

#if defined(__SSE2__)
// Turned or sheared quads: the general loop's texel positions and weights, pixel by pixel, with the filtering
// and blending done four pixels at a time.
void DrawTransformed(PixelBuffer dst, PixelBox clip, const Affine& toPixel, LocalBox box, ConstPixelBuffer src,
                     const TexelMap& map, const QuadSetup& q) {
    const std::int64_t bx0 = q.bounds.x0, bx1 = q.bounds.x1 - 1, by0 = q.bounds.y0, by1 = q.bounds.y1 - 1;
#if defined(BINGO_RASTER_AVX2)
    const std::int64_t texels[4] = {bx0, bx1, by0, by1};
#endif
    const __m128i tintLanes = _mm_set_epi16(static_cast<short>(q.tint.a), static_cast<short>(q.tint.r),
                                            static_cast<short>(q.tint.g), static_cast<short>(q.tint.b),
                                            static_cast<short>(q.tint.a), static_cast<short>(q.tint.r),
                                            static_cast<short>(q.tint.g), static_cast<short>(q.tint.b));
    ForEachSpan(dst, clip, toPixel, box,
                [&](int py, int lo, int hi, float lx, float ly, float dlx, float dly, int skip) {
        std::uint32_t* out = dst.data + static_cast<std::ptrdiff_t>(py) * dst.stride;
        const std::int64_t du = Fixed(dlx * q.su), dv = Fixed(dly * q.sv);
        std::int64_t u = Fixed(map.u0 + (lx - box.x0) * q.su) + du * skip;
        std::int64_t v = Fixed(map.v0 + (ly - box.y0) * q.sv) + dv * skip;
        // The four texels around a pixel's texel position and its two weights.
        struct Taps {
            std::uint32_t t00, t01, t10, t11;
            short wx, wy;
        };
        auto taps = [&]() {
            std::int64_t fu = u - 32768, fv = v - 32768;
            u += du;
            v += dv;
            std::int64_t x0 = std::clamp(fu >> 16, bx0, bx1), x1 = std::clamp((fu >> 16) + 1, bx0, bx1);
            const std::uint32_t* r0 = src.data + std::clamp(fv >> 16, by0, by1) * src.stride;
            const std::uint32_t* r1 = src.data + std::clamp((fv >> 16) + 1, by0, by1) * src.stride;
            return Taps{r0[x0], r0[x1], r1[x0], r1[x1], static_cast<short>((fu & 0xFFFF) >> 8),
                        static_cast<short>((fv & 0xFFFF) >> 8)};
        };
        auto filtered = [&](const Taps& a, const Taps& b) {
            __m128i wx = _mm_set_epi16(b.wx, b.wx, b.wx, b.wx, a.wx, a.wx, a.wx, a.wx);
            __m128i wy = _mm_set_epi16(b.wy, b.wy, b.wy, b.wy, a.wy, a.wy, a.wy, a.wy);
            __m128i top = LerpLanes(Widen(a.t00, b.t00), Widen(a.t01, b.t01), wx);
            __m128i c = LerpLanes(top, LerpLanes(Widen(a.t10, b.t10), Widen(a.t11, b.t11), wx), wy);
            return q.tint.isWhite ? c : TintLanes(c, tintLanes);
        };
        int px = lo;
#if defined(BINGO_RASTER_AVX2)
        if (HasAvx2) px += TransformedRowAvx2(out + lo, hi - lo, u, v, du, dv, src, texels, q.tint);
#endif
        for (; px + 3 < hi; px += 4) {
            Taps t0 = taps(), t1 = taps(), t2 = taps(), t3 = taps();
            OverFour(out + px, filtered(t0, t1), filtered(t2, t3));
        }
        for (; px < hi; ++px) {
            Taps t = taps();
            Over(out[px], q.tint.Apply(Lerp8(Lerp8(t.t00, t.t01, static_cast<std::uint32_t>(t.wx)),
                                             Lerp8(t.t10, t.t11, static_cast<std::uint32_t>(t.wx)),
                                             static_cast<std::uint32_t>(t.wy))));
        }
    });
}
#endif

// Whether every texel of `bounds` is `first`: filtering then gives that texel exactly (Lerp8 of equal pixels).
// Only worth a look when the quad covers many more pixels than the patch has texels (a stretched middle).
bool IsUniformPatch(const ConstPixelBuffer& src, const PixelBox& bounds, std::int64_t coveredPixels,
                    std::uint32_t& first) {
    std::int64_t texels = static_cast<std::int64_t>(bounds.x1 - bounds.x0) * (bounds.y1 - bounds.y0);
    if (texels > 4096 || coveredPixels < 4 * texels) return false;
    first = src.data[static_cast<std::ptrdiff_t>(bounds.y0) * src.stride + bounds.x0];
    for (int y = bounds.y0; y < bounds.y1; ++y) {
        const std::uint32_t* row = src.data + static_cast<std::ptrdiff_t>(y) * src.stride;
        for (int x = bounds.x0; x < bounds.x1; ++x)
            if (row[x] != first) return false;
    }
    return true;
}

}  // namespace

void DrawQuad(PixelBuffer dst, PixelBox clip, const Affine& toPixel, LocalBox box, ConstPixelBuffer src,
              const TexelMap& map, Tint tint) {
    const QuadSetup q = SetUpQuad(src, map, box, tint);
    if (!q.drawable) return;
    if (CoverBox(toPixel, box, clip.Intersect(BufferBox(dst))).IsEmpty()) return;
    // Judged on the whole quad, so that every clip of it takes the same loop.
    const PixelBox cover = CoverBox(toPixel, box, BufferBox(dst));
    std::uint32_t texel = 0;
    if (IsUniformPatch(src, q.bounds, static_cast<std::int64_t>(cover.x1 - cover.x0) * (cover.y1 - cover.y0), texel)) {
        // One colour over the same spans the texel loops would cover.
        std::uint32_t colour = q.tint.Apply(texel);
        if ((colour >> 24) == 0) return;
        ForEachSpan(dst, clip, toPixel, box, [&](int py, int lo, int hi, float, float, float, float, int) {
            std::uint32_t* row = dst.data + static_cast<std::ptrdiff_t>(py) * dst.stride;
            if ((colour >> 24) == 255)
                std::fill(row + lo, row + hi, colour);
            else
                OverSpan(row + lo, hi - lo, colour);
        });
        return;
    }
    Affine inv = toPixel.Inverse();
    bool oneToOne = std::fabs(std::fabs(inv.a * q.su) - 1) < 1e-3f && std::fabs(std::fabs(inv.d * q.sv) - 1) < 1e-3f;
    if (toPixel.b != 0 || toPixel.c != 0) {
#if defined(__SSE2__)
        // A turn that leaves a 1:1 copy (half a turn) is rare enough for the general loop.
        if (!oneToOne || std::fabs(inv.b * q.sv) >= 1e-4f || std::fabs(inv.c * q.su) >= 1e-4f) {
            DrawTransformed(dst, clip, toPixel, box, src, map, q);
            return;
        }
#endif
        DrawQuadGeneric(dst, clip, toPixel, box, src, map, tint);
        return;
    }
    DrawAxisAligned(dst, clip, toPixel, box, src, map, q, oneToOne);
}

void DrawTriangles(PixelBuffer dst, PixelBox clip, std::span<const RasterVertex> vertices,
                   std::span<const int> indices, const ConstPixelBuffer* texture, const PixelBox& texBounds) {
    clip = clip.Intersect(BufferBox(dst));
    PixelBox bounds = texture ? texBounds.Intersect({0, 0, texture->width, texture->height}) : PixelBox{};
    if (texture && (!texture->data || bounds.IsEmpty())) return;
    auto count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        const RasterVertex& p0 = vertices[static_cast<std::size_t>(i0)];
        const RasterVertex* p1 = &vertices[static_cast<std::size_t>(i1)];
        const RasterVertex* p2 = &vertices[static_cast<std::size_t>(i2)];
        float area = (p1->x - p0.x) * (p2->y - p0.y) - (p2->x - p0.x) * (p1->y - p0.y);
        if (std::fabs(area) < 1e-6f || !std::isfinite(area)) continue;
        if (area < 0) {  // one winding for the edge rule below; either fills
            std::swap(p1, p2);
            area = -area;
        }
        float inv = 1.0f / area;
        // A pixel centre on an edge that two triangles share (a quad's diagonal, a fan's spokes) belongs to one
        // of them only: to the one for which it is a top or a left edge. Drawn by both, a translucent mesh
        // would blend it twice and show its seams.
        auto owns = [](const RasterVertex& a, const RasterVertex& b) {
            float dx = b.x - a.x, dy = b.y - a.y;
            return dy < 0 || (dy == 0 && dx > 0);
        };
        const bool own0 = owns(*p1, *p2), own1 = owns(*p2, p0), own2 = owns(p0, *p1);
        auto inside = [](float e, bool own) { return e > 0 || (e == 0 && own); };
        PixelBox box{static_cast<int>(std::floor(std::min({p0.x, p1->x, p2->x}))),
                     static_cast<int>(std::floor(std::min({p0.y, p1->y, p2->y}))),
                     static_cast<int>(std::ceil(std::max({p0.x, p1->x, p2->x}))),
                     static_cast<int>(std::ceil(std::max({p0.y, p1->y, p2->y})))};
        box = box.Intersect(clip);
        for (int py = box.y0; py < box.y1; ++py) {
            float cy = static_cast<float>(py) + 0.5f;
            std::uint32_t* row = dst.data + static_cast<std::ptrdiff_t>(py) * dst.stride;
            for (int px = box.x0; px < box.x1; ++px) {
                float cx = static_cast<float>(px) + 0.5f;
                // Each edge's function at the centre, positive inside; over the area they are the barycentric
                // weights of the opposite vertices.
                float e0 = (p2->x - p1->x) * (cy - p1->y) - (p2->y - p1->y) * (cx - p1->x);
                float e1 = (p0.x - p2->x) * (cy - p2->y) - (p0.y - p2->y) * (cx - p2->x);
                float e2 = (p1->x - p0.x) * (cy - p0.y) - (p1->y - p0.y) * (cx - p0.x);
                if (!inside(e0, own0) || !inside(e1, own1) || !inside(e2, own2)) continue;
                float w0 = e0 * inv, w1 = e1 * inv, w2 = e2 * inv;
                Tint c{w0 * p0.color.r + w1 * p1->color.r + w2 * p2->color.r,
                       w0 * p0.color.g + w1 * p1->color.g + w2 * p2->color.g,
                       w0 * p0.color.b + w1 * p1->color.b + w2 * p2->color.b,
                       w0 * p0.color.a + w1 * p1->color.a + w2 * p2->color.a};
                std::uint32_t texel = 0xFFFFFFFFu;
                if (texture) {
                    float u = w0 * p0.u + w1 * p1->u + w2 * p2->u;
                    float v = w0 * p0.v + w1 * p1->v + w2 * p2->v;
                    texel = SampleBilinear(*texture, bounds, u, v);
                }
                Over(row[px], FixedTint(c).Apply(texel));
            }
        }
    }
}

void Premultiply(PixelBuffer buffer) {
    for (int y = 0; y < buffer.height; ++y) {
        std::uint32_t* row = buffer.data + static_cast<std::ptrdiff_t>(y) * buffer.stride;
        for (int x = 0; x < buffer.width; ++x) {
            std::uint32_t c = row[x];
            std::uint32_t a = c >> 24;
            if (a == 255) continue;
            row[x] = (a << 24) | (Div255(((c >> 16) & 0xFF) * a) << 16) | (Div255(((c >> 8) & 0xFF) * a) << 8) |
                     Div255((c & 0xFF) * a);
        }
    }
}

std::uint32_t UnpremultiplyPixel(std::uint32_t c) {
    std::uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return 0;
    auto un = [a](std::uint32_t v) { return std::min(255u, (v * 255 + a / 2) / a); };
    return (a << 24) | (un((c >> 16) & 0xFF) << 16) | (un((c >> 8) & 0xFF) << 8) | un(c & 0xFF);
}

void Unpremultiply(PixelBuffer buffer) {
    for (int y = 0; y < buffer.height; ++y) {
        std::uint32_t* row = buffer.data + static_cast<std::ptrdiff_t>(y) * buffer.stride;
        for (int x = 0; x < buffer.width; ++x) row[x] = UnpremultiplyPixel(row[x]);
    }
}

}  // namespace engine::detail
