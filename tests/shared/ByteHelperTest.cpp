/*
 * Pins the exact text and byte order that ByteHelper produces, including what happens at the end
 * of a buffer, and the clamping and truncation of MathHelper's interpolation.
 */
#include "shared/ByteHelper.h"

#include <vector>

#include <gtest/gtest.h>

#include "shared/MathHelper.h"

using ClientServerLib::ByteHelper;
using ClientServerLib::MathHelper;
using Bytes = std::vector<std::uint8_t>;

TEST(ByteHelper, HexTextOfBytes) {
    const Bytes bytes{0x00, 0x0A, 0xFF};
    EXPECT_EQ(ByteHelper::ToHex(std::uint8_t{0x0A}), "0A");
    EXPECT_EQ(ByteHelper::ToHex(bytes), "000AFF");
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x2"), "000aff");
    // Three decimal digits per byte: 0, 10 and 255 become 000, 010 and 255. An unknown format
    // gives no value.
    EXPECT_EQ(ByteHelper::ToHex(bytes, "D3"), "000010255");
    EXPECT_EQ(ByteHelper::ToHex(bytes, "q"), std::nullopt);
    EXPECT_EQ(ByteHelper::ToHex(bytes, 1, 2), "0AFF");
    // A count past the end is cut to the one byte left.
    EXPECT_EQ(ByteHelper::ToHex(bytes, 2, 9), "FF");
    EXPECT_EQ(ByteHelper::ToStr(Bytes{'a', 'b', 'c'}, 1, 1), "b");
}

TEST(ByteHelper, WriteToIsLittleEndianAndStopsAtTheEnd) {
    Bytes bytes(6, 0);
    EXPECT_TRUE(ByteHelper::WriteTo(bytes, 2, std::uint32_t{0x01020304}));
    EXPECT_EQ(bytes, (Bytes{0, 0, 0x04, 0x03, 0x02, 0x01}));
    // -2 is 0xFFFE in 16 bits, so the low byte FE comes first.
    EXPECT_TRUE(ByteHelper::WriteTo(bytes, 0, std::int16_t{-2}));
    EXPECT_EQ(bytes[0], 0xFE);
    EXPECT_EQ(bytes[1], 0xFF);
    Bytes small(3, 0);
    EXPECT_FALSE(ByteHelper::WriteTo(small, 1, std::int32_t{0x0A0B0C0D}));
    EXPECT_EQ(small, (Bytes{0, 0x0D, 0x0C}));  // the bytes that fitted are written
    EXPECT_FALSE(ByteHelper::WriteTo(small, -1, std::uint8_t{1}));
}

TEST(MathHelper, LerpClampsAndTruncates) {
    EXPECT_EQ(MathHelper::LerpInt(0, 10, 0.55), 5);
    EXPECT_EQ(MathHelper::LerpInt(0, 10, 1.5), 10);
    EXPECT_EQ(MathHelper::LerpInt(0, 10, -1), 0);
    // -5.5 becomes -5, towards zero; rounding down would give -6.
    EXPECT_EQ(MathHelper::LerpLong(0, -10, 0.55), -5);
    EXPECT_DOUBLE_EQ(MathHelper::LerpDouble(2, 4, 0.25), 2.5);
    EXPECT_TRUE(MathHelper::IsBetween(3, 3, 5));
    EXPECT_FALSE(MathHelper::IsBetween(6, 3, 5));
}
