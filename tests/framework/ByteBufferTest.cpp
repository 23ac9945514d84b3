/*
 * Pins down the byte format of ByteBuffer and its behaviour at the limits. The layout tests
 * compare against bytes spelled out by hand, so a mistake shared by writer and reader cannot
 * cancel itself out. A buffer built empty is for writing and one built from bytes is for reading,
 * with ToBytes carrying data from the first to the second. Refused calls give zero or false and
 * set the flag that Failed reports.
 */
#include "framework/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives each case a fresh buffer and returns only its bytes. The failure flag is lost with the
// buffer, so tests of refused writes keep a buffer of their own.
Bytes Written(const std::function<void(ByteBuffer&)>& write) {
    ByteBuffer buffer;
    write(buffer);
    return buffer.ToBytes();
}

}  // namespace

TEST(ByteBuffer, WritesIntegersLittleEndianAndFloatingPointMostSignificantFirst) {
    struct Case {
        const char* name;
        std::function<void(ByteBuffer&)> write;
        Bytes expected;
    };
    // Integers go out lowest byte first: -2 is 0xFFFFFFFE and becomes FE FF FF FF. Floating point
    // goes the other way: 1.0f has the bits 0x3F800000 and becomes 3F 80 00 00. Strings and byte
    // arrays start with a two-byte count of bytes, not characters, so the single character C3 A9
    // has count 2.
    const Case cases[] = {
        {"byte", [](ByteBuffer& b) { b.WriteByte(0xAB); }, {0xAB}},
        {"short", [](ByteBuffer& b) { b.WriteShort(0x1234); }, {0x34, 0x12}},
        {"int -2", [](ByteBuffer& b) { b.WriteInt(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"uint", [](ByteBuffer& b) { b.WriteUInt(0x80000001u); }, {0x01, 0x00, 0x00, 0x80}},
        {"long 1", [](ByteBuffer& b) { b.WriteLong(1); }, {0x01, 0, 0, 0, 0, 0, 0, 0}},
        {"long", [](ByteBuffer& b) { b.WriteLong(0x0102030405060708); }, {8, 7, 6, 5, 4, 3, 2, 1}},
        {"float 1.0", [](ByteBuffer& b) { b.WriteFloat(1.0f); }, {0x3F, 0x80, 0x00, 0x00}},
        {"float -2.5", [](ByteBuffer& b) { b.WriteFloat(-2.5f); }, {0xC0, 0x20, 0x00, 0x00}},
        {"double 1.0", [](ByteBuffer& b) { b.WriteDouble(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"double 0.1", [](ByteBuffer& b) { b.WriteDouble(0.1); }, {0x3F, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A}},
        {"string abc", [](ByteBuffer& b) { b.WriteString("abc"); }, {0x03, 0x00, 0x61, 0x62, 0x63}},
        {"string utf-8", [](ByteBuffer& b) { b.WriteString("\xC3\xA9"); }, {0x02, 0x00, 0xC3, 0xA9}},
        {"empty string", [](ByteBuffer& b) { b.WriteString(""); }, {0x00, 0x00}},
        {"bytes", [](ByteBuffer& b) { b.WriteBytes(Bytes{9, 8}); }, {0x02, 0x00, 9, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(c.write), c.expected);
    }
}

// The data carries no type marks, so the reads must follow the order in which the values were laid
// down.
TEST(ByteBuffer, ReadsHandWrittenBytesBack) {
    ByteBuffer buffer(Bytes{0xAB,                                            // byte
                            0x34, 0x12,                                      // short
                            0xFE, 0xFF, 0xFF, 0xFF,                          // int -2
                            8, 7, 6, 5, 4, 3, 2, 1,                          // long
                            0x3F, 0x80, 0x00, 0x00,                          // float 1.0
                            0x3F, 0xF0, 0, 0, 0, 0, 0, 0,                    // double 1.0
                            0x03, 0x00, 0x61, 0x62, 0x63,                    // "abc"
                            0x02, 0x00, 0x09, 0x08});                        // bytes {9, 8}
    // 1 + 2 + 4 + 8 + 4 + 8 for the numbers, 2 + 3 for the text and 2 + 2 for the bytes.
    EXPECT_EQ(buffer.dataLength(), 36);
    EXPECT_EQ(buffer.ReadByte(), 0xAB);
    EXPECT_EQ(buffer.ReadShort(), 0x1234);
    EXPECT_EQ(buffer.ReadInt(), -2);
    EXPECT_EQ(buffer.ReadLong(), 0x0102030405060708);
    EXPECT_EQ(buffer.ReadFloat(), 1.0f);
    EXPECT_EQ(buffer.ReadDouble(), 1.0);
    EXPECT_EQ(buffer.ReadString(), "abc");
    EXPECT_EQ(buffer.ReadBytes(), (Bytes{9, 8}));
    // Reading exactly up to the end is not a failure; only going beyond it is.
    EXPECT_EQ(buffer.readPos(), 36);
    EXPECT_FALSE(buffer.Failed());
}

TEST(ByteBuffer, CarriesFloatingPointBitsExactly) {
    // 1e-310 is subnormal, as is -1.5e-40f below, so a conversion that flushes tiny values to zero
    // would be caught.
    const double doubles[] = {0.0, -0.0, 1e-310, std::numeric_limits<double>::infinity(), 123456.789};
    const float floats[] = {0.0f, -1.5e-40f, std::numeric_limits<float>::max(), 3.14159f};
    ByteBuffer writer;
    for (double d : doubles) writer.WriteDouble(d);
    for (float f : floats) writer.WriteFloat(f);
    // NaN is kept out of the array because it never equals itself and would fail the equality
    // check in the loop.
    writer.WriteDouble(std::numeric_limits<double>::quiet_NaN());
    ByteBuffer reader(writer.ToBytes());
    for (double d : doubles) {
        const double back = reader.ReadDouble();
        // -0.0 == 0.0 holds, so only the sign bit shows that the negative zero survived.
        EXPECT_EQ(std::signbit(back), std::signbit(d));
        EXPECT_EQ(back, d);
    }
    for (float f : floats) EXPECT_EQ(reader.ReadFloat(), f);
    EXPECT_TRUE(std::isnan(reader.ReadDouble()));
}

TEST(ByteBuffer, WritesTheLongestTextWithItsCountAndRefusesALongerOne) {
    // 40000 is 0x9C40, above what a signed 16-bit count can hold, so this also shows that the
    // count is read as unsigned.
    const std::string text(40000, 'x');
    const Bytes bytes = Written([&](ByteBuffer& b) { b.WriteString(text); });
    ASSERT_EQ(bytes.size(), 40002u);
    EXPECT_EQ(bytes[0], 0x40);
    EXPECT_EQ(bytes[1], 0x9C);
    EXPECT_EQ(ByteBuffer(bytes).ReadString(), text);

    // 65535 is the largest value the two-byte count can express.
    const Bytes max = Written([](ByteBuffer& b) { b.WriteBytes(Bytes(65535, 7)); });
    EXPECT_EQ(max.size(), 65537u);
    EXPECT_EQ(max[0], 0xFF);
    EXPECT_EQ(max[1], 0xFF);

    engine::ConsoleCapture capture;
    ByteBuffer buffer;
    buffer.WriteInt(5);
    // One byte too many: a 16-bit count would wrap to 0 here, and to 4464 for the 70000 bytes
    // below.
    EXPECT_FALSE(buffer.WriteString(std::string(65536, 'y')));
    EXPECT_FALSE(buffer.WriteBytes(Bytes(70000, 1)));
    EXPECT_TRUE(buffer.Failed());
    EXPECT_EQ(buffer.ToBytes(), (Bytes{5, 0, 0, 0}));  // nothing of the refused values, no wrapped count
    // One error for each refused write.
    EXPECT_EQ(capture.Count(engine::LogType::Error), 2);
}

TEST(ByteBuffer, ReadingPastTheEndFailsAndGivesZero) {
    ByteBuffer buffer(Bytes{1, 2, 3});
    // Three bytes cannot fill a four-byte int, and the result is 0 rather than a value made from
    // the part that is there.
    EXPECT_EQ(buffer.ReadInt(), 0);
    EXPECT_TRUE(buffer.Failed());
    EXPECT_EQ(buffer.ReadByte(), 0);
}

TEST(ByteBuffer, ATextWhoseCountRunsPastTheEndGivesWhatIsLeft) {
    // The count promises five bytes and two follow. Unlike a short integer, a short text is cut to
    // what remains and does not set the failure flag.
    ByteBuffer buffer(Bytes{0x05, 0x00, 'h', 'i'});
    EXPECT_EQ(buffer.ReadString(), "hi");
    EXPECT_FALSE(buffer.Failed());
    EXPECT_EQ(buffer.ReadByte(), 0);  // and the next read fails
    EXPECT_TRUE(buffer.Failed());
}

TEST(ByteBuffer, ReplacesInvalidUtf8WithTheReplacementCharacter) {
    struct Case {
        std::string raw;
        std::string expected;
    };
    const std::string r = "\xEF\xBF\xBD";
    // A broken sequence gives one replacement however many bytes it spans: ED A0 80 is three bytes
    // but yields a single one. The literals are split before a letter such as b because a hex
    // escape would otherwise swallow it as another digit.
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\xFF" "b", "a" + r + "b"},
        {"\xC3", r},                              // cut sequence
        {"\xE6\x97" "x", r + "x"},                // cut three-byte sequence, one replacement
        {"\xC0\xAF", r},                          // overlong
        {"\xED\xA0\x80", r},                      // a surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // Only the low byte of the count is filled in, so a raw text here must stay below 256
        // bytes.
        Bytes bytes{static_cast<std::uint8_t>(c.raw.size()), 0};
        bytes.insert(bytes.end(), c.raw.begin(), c.raw.end());
        EXPECT_EQ(ByteBuffer(bytes).ReadString(), c.expected);
    }
}

TEST(ByteBuffer, ReadAllBytesTakesTheLengthLessFour) {
    ByteBuffer buffer(Bytes{1, 2, 3, 4, 5, 6});
    buffer.ReadByte();
    // The four is taken from the whole length, not from what is left: 6 - 4 = 2 bytes, starting at
    // read position 1.
    EXPECT_EQ(buffer.ReadAllBytes(), (Bytes{2, 3}));
    buffer.Reset();
    EXPECT_EQ(buffer.readPos(), 0);
    EXPECT_EQ(buffer.ReadByte(), 1);
}

TEST(ByteBuffer, RefusesReadsOnAWritingBufferAndEverythingAfterClose) {
    engine::ConsoleCapture capture;
    ByteBuffer writer;
    writer.WriteInt(1);
    EXPECT_EQ(writer.ReadInt(), 0);
    EXPECT_TRUE(writer.Failed());

    // Being built from bytes makes this a reading buffer, so it is the write that is refused.
    ByteBuffer reader(Bytes{1, 0, 0, 0});
    reader.WriteInt(2);
    EXPECT_TRUE(reader.Failed());
    reader.Close();
    EXPECT_EQ(reader.ReadInt(), 0);
    // One warning each for the read on the writer, the write on the reader and the read after
    // Close.
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 3);
}
