// The round's screen drawn mid-round, with daubs, items, labels in flight and the board out, gives the same
// pixels whether its frame is replayed in bands on eight threads or on one.

#include <gtest/gtest.h>

#include <vector>

#include "VdioRoundFixture.h"
#include "engine/render/RasterBands.h"
#include "engine/render/RenderTarget.h"

namespace {

class ThreadedRoundDrawing : public VdioRoundFixture {
protected:
    ~ThreadedRoundDrawing() override { engine::detail::SetRasterThreading(saved); }
    const engine::detail::RasterThreading saved = engine::detail::GetRasterThreading();

    std::vector<std::uint32_t> Frame(int threads) {
        engine::detail::SetRasterThreading({threads, 1});
        return engine::FramePixels(*Render());
    }
};

TEST_F(ThreadedRoundDrawing, EightThreadsDrawTheRoundFrameAsOneDoes) {
    OpenRound(4);
    Advance(ToFirstBall);
    for (int i = 0; i < 6; ++i) {
        Caller().DoCallNumber();
        Advance(0.4);
    }
    for (int card = 0; card < 2; ++card) {
        BingoGirdNode* cell = FindCell(card, true);
        ASSERT_TRUE(cell && TapCell(cell));
    }
    Step(3);  // labels and flights under way
    const auto one = Frame(1);
    EXPECT_EQ(Frame(8), one);
    EXPECT_EQ(Frame(3), one);
}

}  // namespace
