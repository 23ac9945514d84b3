// A round played on the window's canvas, which redraws only what changed since its last frame, shows in every
// frame the pixels of drawing that frame whole: from the opening through the countdown, balls called, cells
// daubed by the player, labels and items in flight, to the round's end.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "VdioRoundFixture.h"
#include "engine/render/RasterBands.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace {

class DamageDrawing : public VdioRoundFixture {
protected:
    DamageDrawing() { canvas.TrackDamage(true); }

    // Steps `frames` frames, drawing each on the canvas and whole, and compares them.
    void Play(const std::string& phase, int frames) {
        for (int i = 0; i < frames && !HasFailure(); ++i) {
            Step(1);
            DrawAndCompare(phase + ", frame " + std::to_string(i));
        }
    }

    void DrawAndCompare(const std::string& where) {
        engine::Renderer::DrawFrame(canvas);
        ++drawn;
        std::int64_t area = 0;
        for (const engine::detail::PixelBox& b : canvas.Damage())
            area += static_cast<std::int64_t>(b.x1 - b.x0) * (b.y1 - b.y0);
        if (area < static_cast<std::int64_t>(canvas.Width()) * canvas.Height() / 4) ++small;
        const std::vector<std::uint32_t> damaged = engine::FramePixels(canvas);
        const std::vector<std::uint32_t> whole = engine::FramePixels(*Render());
        ASSERT_EQ(damaged.size(), whole.size());
        std::size_t wrong = 0, first = 0;
        for (std::size_t p = 0; p < whole.size(); ++p)
            if (damaged[p] != whole[p] && wrong++ == 0) first = p;
        ASSERT_EQ(wrong, 0u) << where << ": the first at x " << first % 1280 << ", row " << first / 1280;
    }

    engine::RenderTarget canvas{1280, 720};
    int drawn = 0, small = 0;
};

TEST_F(DamageDrawing, EveryFrameOfAPlayedRoundHasThePixelsOfAWholeRedraw) {
    OpenRound(4);
    DrawAndCompare("the round's screen open");
    Play("the opening", static_cast<int>(ToFirstBall * 30));
    for (int ball = 0; ball < 5; ++ball) {
        Caller().DoCallNumber();
        Play("ball " + std::to_string(ball), 12);
    }
    for (int card = 0; card < 3; ++card) {
        BingoGirdNode* cell = FindCell(card, true);
        ASSERT_TRUE(cell && TapCell(cell));
        DrawAndCompare("a daub on card " + std::to_string(card));
    }
    Play("labels and flights", 40);
    CallAllBalls();
    Play("the round's end", 60);
    // The canvas did draw by its changes: most frames redrew less than a quarter of it.
    EXPECT_GT(small, drawn / 2) << small << " of " << drawn;
}

}  // namespace
