/*
 * Checks the packed form of a message, both byte by byte and by round trip: a 16-byte header with
 * low bytes first, then the body. Pack gzips bodies above 1024 bytes and marks that in the flags,
 * and UnPack follows the mark to restore them. Hand-built packets then give UnPack input that is
 * damaged or too large, and the last test does the same for the size limit in Pack.
 */
#include "net/MsgPackerBase.h"
#include "shared/CompressHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

}  // namespace

TEST(MsgPackerBase, PacksTheHeartbeatAsInTheWireExample) {
    MsgPackerBase packer;
    // Eight different bytes, so a swapped order or a shifted field shows up. The code takes bytes
    // 0 and 1, the type byte 2, the flags byte 3, the id bytes 4 and 5, the time bytes 6 to 13 and
    // the body length bytes 14 and 15.
    const std::int64_t t = 0x0102030405060708;
    auto packed = packer.Pack(MsgBase(5, 0x0007, t, {}));
    ASSERT_TRUE(packed);
    EXPECT_EQ(*packed, (Bytes{0x05, 0x00, 0x00, 0x00, 0x07, 0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02,
                              0x01, 0x00, 0x00}));
}

TEST(MsgPackerBase, GzipsOnlyBodiesAboveOneKilobyte) {
    MsgPackerBase packer;
    struct Case {
        std::size_t length;
        bool gzipped;
    };
    // 1024 is the last length sent plain and 1025 the first one gzipped.
    for (auto [length, gzipped] : {Case{0, false}, Case{1024, false}, Case{1025, true}, Case{60000, true}}) {
        SCOPED_TRACE(length);
        Bytes body(length, 'a');
        auto packed = packer.Pack(MsgBase(37, 0, 3, 99, body));
        ASSERT_TRUE(packed);
        EXPECT_EQ((*packed)[3], gzipped ? 0x80 : 0x00);
        // The header announces the length of the body as sent, after gzip, not that of the
        // original data.
        std::size_t announced = (*packed)[14] | ((*packed)[15] << 8);
        EXPECT_EQ(packed->size(), 16 + announced);
        if (gzipped) {
            EXPECT_LT(announced, length);
        } else {
            EXPECT_EQ(announced, length);
        }
        auto back = packer.UnPack(*packed);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Data, body);
        EXPECT_EQ(back->Time, 99);
    }
}

TEST(MsgPackerBase, ShortMessageAfterALongOneHasOnlyItsOwnBytes) {
    MsgPackerBase packer;
    ASSERT_TRUE(packer.Pack(MsgBase(1, 0, 1, 0, Bytes(900, 'x'))));
    // Neither body is long enough for gzip, so this packet must be exactly 16 + 2 bytes, with
    // nothing left from the 916-byte one the same packer made before.
    auto packed = packer.Pack(MsgBase(2, 0, 1, 0, Text("hi")));
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->size(), 18u);
}

TEST(MsgPackerBase, SixteenBitFieldsUnpackUnsigned) {
    MsgPackerBase packer;
    // The id -1 goes out as FF FF and comes back as 65535, while the 64-bit time keeps its sign.
    auto packed = packer.Pack(MsgBase(0xFFFF, 200, -1, -5, Text("x")));
    ASSERT_TRUE(packed);
    EXPECT_EQ((*packed)[4], 0xFF);
    EXPECT_EQ((*packed)[5], 0xFF);
    auto back = packer.UnPack(*packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Code, 65535);
    EXPECT_EQ(back->MsgId, 65535);
    EXPECT_EQ(back->Type, 200);
    EXPECT_EQ(back->Time, -5);
}

TEST(MsgPackerBase, OnlyBitSevenOfTheFlagsMeansGzip) {
    MsgPackerBase packer;
    auto gz = ClientServerLib::CompressHelper::CompressBytes(Text("hello"));
    struct Case {
        std::uint8_t flags;
        Bytes body;
        Bytes expected;
    };
    // 0x7F sets all the lower bits and the body is still taken as plain; 0x80 sets bit seven alone
    // and the body is inflated.
    for (const auto& [flags, body, expected] :
         {Case{0x01, Text("plain"), Text("plain")}, Case{0x7F, Text("plain"), Text("plain")},
          Case{0x80, gz, Text("hello")}, Case{0xFF, gz, Text("hello")}}) {
        SCOPED_TRACE(int(flags));
        // Only the low length byte is filled in, which is enough for bodies under 256 bytes.
        Bytes packed = {9, 0, 0, flags, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(body.size()),
                        0};
        packed.insert(packed.end(), body.begin(), body.end());
        packed.push_back(0xEE);  // trailing bytes are ignored
        auto back = packer.UnPack(packed);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Data, expected);
    }
}

TEST(MsgPackerBase, BadPeerBytesAreAResultNotACrash) {
    MsgPackerBase packer;
    Bytes bomb = ClientServerLib::CompressHelper::CompressBytes(Bytes(MsgPackerBase::MaxInflatedBody + 1, 0));
    // The packed bomb must fit the 16-bit length, or its case would fail on a wrong announced
    // length and not on the inflation limit.
    ASSERT_LT(bomb.size(), 0xFFF0u);
    auto withBody = [](std::uint8_t flags, const Bytes& body) {
        Bytes p = {9,
                   0,
                   0,
                   flags,
                   1,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   static_cast<std::uint8_t>(body.size() & 0xFF),
                   static_cast<std::uint8_t>(body.size() >> 8)};
        p.insert(p.end(), body.begin(), body.end());
        return p;
    };
    Bytes truncatedGzip = ClientServerLib::CompressHelper::CompressBytes(Bytes(2000, 'q'));
    truncatedGzip.resize(truncatedGzip.size() / 2);
    Bytes shortBody = withBody(0, Text("abcdef"));
    // The header still announces 6 bytes while only 4 remain.
    shortBody.resize(shortBody.size() - 2);
    struct Case {
        const char* name;
        Bytes packed;
    };
    for (const auto& [name, packed] :
         {Case{"empty", {}}, Case{"half a header", Bytes(8, 1)},
          Case{"body shorter than announced", shortBody},
          Case{"gzip flag on plain text", withBody(0x80, Text("not gzip"))},
          Case{"truncated gzip", withBody(0x80, truncatedGzip)}, Case{"gzip bomb", withBody(0x80, bomb)}}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(packer.UnPack(packed, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(MsgPackerBase, RefusesAMessageTooLargeForTheFrame) {
    MsgPackerBase packer;
    // Random-looking bytes do not shrink under gzip, so 70000 of them cannot fit 65535.
    Bytes noise(70000);
    std::uint32_t x = 12345;
    // The unsigned product wraps at 32 bits, and the top byte is used because the low bits of such
    // a generator repeat after a short cycle. The fixed seed gives the same bytes on every run.
    for (auto& b : noise) b = static_cast<std::uint8_t>((x = x * 1103515245 + 12345) >> 24);
    // The capture must exist before Pack runs, since the refusal is also checked through the
    // console.
    engine::ConsoleCapture capture;
    EXPECT_FALSE(packer.Pack(MsgBase(37, 0, 1, 0, noise)));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "not sent"));
    // The largest body that fits plain text is 65519 bytes, but it is gzipped; compressible text of any
    // size below the cap still goes out.
    EXPECT_TRUE(packer.Pack(MsgBase(37, 0, 1, 0, Bytes(200000, 'z'))));
}
