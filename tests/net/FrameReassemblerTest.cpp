/*
 * Checks that frames, each a 16-bit length prefix and a body, come out whole and in order however
 * the incoming bytes are cut. Frame and Concat build a stream with AppendFrame, and FeedInPieces
 * passes slices of it to one reassembler, which has to keep the unfinished tail between calls.
 * Pending tells how many bytes it is keeping.
 */
#include "net/FrameReassembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Frame(const Bytes& message) {
    Bytes out;
    FrameReassembler::AppendFrame(message, out);
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Feeds the stream cut at the given offsets and returns the frames in the order they came out.
std::vector<Bytes> FeedInPieces(const Bytes& stream, std::vector<std::size_t> cuts, FrameReassembler& r) {
    std::vector<Bytes> frames;
    std::size_t from = 0;
    // The end of the stream is the last cut, so an empty list means one read. Cuts must ascend,
    // because each piece runs from the previous cut to this one.
    cuts.push_back(stream.size());
    for (std::size_t to : cuts) {
        r.Feed(std::span(stream).subspan(from, to - from), [&](Bytes f) { frames.push_back(std::move(f)); });
        from = to;
    }
    return frames;
}

}  // namespace

TEST(FrameReassembler, CutsFramesWhereverTheReadsSplitThem) {
    Bytes a = {1, 2, 3}, b(300, 7), c = {9};
    Bytes stream = Concat({Frame(a), Frame(b), Frame(c)});
    struct Case {
        const char* name;
        std::vector<std::size_t> cuts;
    };
    // The frames take 5, 302 and 3 bytes: cut 4 falls in the first body, 100 in the second, and 6
    // between the two prefix bytes at offsets 5 and 6.
    for (const auto& [name, cuts] :
         {Case{"one read", {}}, Case{"inside the first prefix", {1}}, Case{"after a prefix", {2}},
          Case{"inside a body", {4, 100}}, Case{"inside the second prefix", {6}}, Case{"byte by byte", {}}}) {
        SCOPED_TRACE(name);
        std::vector<std::size_t> pieces = cuts;
        if (std::string(name) == "byte by byte")
            for (std::size_t i = 1; i < stream.size(); ++i) pieces.push_back(i);
        FrameReassembler r;
        auto frames = FeedInPieces(stream, pieces, r);
        EXPECT_EQ(frames, (std::vector<Bytes>{a, b, c}));
        EXPECT_EQ(r.Pending(), 0u);
    }
}

TEST(FrameReassembler, HandsOutAFrameOnlyWhenItsLastByteArrives) {
    Bytes stream = Frame({5, 6, 7, 8});
    FrameReassembler r;
    int count = 0;
    // The frame has 2 + 4 = 6 bytes, so this read leaves it one short.
    r.Feed(std::span(stream).first(5), [&](Bytes) { ++count; });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(r.Pending(), 5u);
    r.Feed(std::span(stream).subspan(5), [&](Bytes) { ++count; });
    EXPECT_EQ(count, 1);
}

TEST(FrameReassembler, TwoLoneBytesWaitEvenWhenTheyAnnounceAnEmptyFrame) {
    FrameReassembler r;
    std::vector<Bytes> frames;
    auto sink = [&](Bytes f) { frames.push_back(std::move(f)); };
    r.Feed(Bytes{0, 0}, sink);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(r.Pending(), 2u);
    // One more byte lets the empty frame out; that byte waits as the start of the next prefix.
    r.Feed(Bytes{1}, sink);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].empty());
    EXPECT_EQ(r.Pending(), 1u);
}

TEST(FrameReassembler, RefusesAMessageLongerThanTheSixteenBitPrefix) {
    Bytes out;
    EXPECT_TRUE(FrameReassembler::AppendFrame(Bytes(0xFFFF, 1), out));
    EXPECT_EQ(out.size(), 0xFFFFu + 2);
    Bytes refused;
    // One more than 16 bits can hold. A refusal must leave the output untouched, without a stray
    // prefix.
    EXPECT_FALSE(FrameReassembler::AppendFrame(Bytes(0x10000, 1), refused));
    EXPECT_TRUE(refused.empty());
}
