/*
 * Encodes and decodes a byte stream of little-endian integers, big-endian floating-point values
 * and blocks led by a 16-bit count. An object built from data reads, a default one writes, and
 * position is the cursor for both. Writers pass CanWrite before Put, and readers pass Take before
 * they move position. A refused call does not throw but sets failed, which nothing here clears, so
 * a caller can make a run of calls and test once at the end.
 */
#include "framework/ByteBuffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/Console.h"

namespace {

void Misuse(const char* op, const char* why) {
    engine::Console::Warning(std::string("ByteBuffer.") + op + ": " + why);
}

}  // namespace

ByteBuffer::ByteBuffer() = default;

// length comes from bytes because data has been moved from by then; this needs bytes to be
// declared before length in the class.
ByteBuffer::ByteBuffer(std::vector<std::uint8_t> data)
    : bytes(std::move(data)), length(static_cast<std::int32_t>(bytes.size())), reading(true) {}

bool ByteBuffer::CanWrite(const char* op) {
    if (closed) {
        Misuse(op, "the buffer is closed");
    } else if (reading) {
        Misuse(op, "this is a reading buffer; make a ByteBuffer() to write");
    } else {
        return true;
    }
    failed = true;
    return false;
}

void ByteBuffer::Put(const std::uint8_t* data, std::size_t count) {
    // An empty block may come with a null pointer, which memcpy must not be given.
    if (count == 0) return;
    // Grows only when the write runs past the end; otherwise the bytes at position are
    // overwritten.
    if (position + count > bytes.size()) bytes.resize(position + count);
    std::memcpy(bytes.data() + position, data, count);
    position += count;
}

// Lowest byte first: 0x01020304 with count 4 gives 04 03 02 01. count may be 8 at most, the size
// of out.
void ByteBuffer::WriteLittle(std::uint64_t v, std::size_t count) {
    std::uint8_t out[8];
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
    Put(out, count);
}

void ByteBuffer::WriteByte(std::uint8_t v) {
    if (CanWrite("WriteByte")) WriteLittle(v, 1);
}
void ByteBuffer::WriteShort(std::uint16_t v) {
    if (CanWrite("WriteShort")) WriteLittle(v, 2);
}
void ByteBuffer::WriteInt(std::int32_t v) {
    if (CanWrite("WriteInt")) WriteLittle(static_cast<std::uint32_t>(v), 4);
}
void ByteBuffer::WriteUInt(std::uint32_t v) {
    if (CanWrite("WriteUInt")) WriteLittle(v, 4);
}
void ByteBuffer::WriteLong(std::int64_t v) {
    if (CanWrite("WriteLong")) WriteLittle(static_cast<std::uint64_t>(v), 8);
}

// Floating-point values go most significant byte first: the reverse of the integers.
void ByteBuffer::WriteBig(std::uint64_t bits, std::size_t count) {
    std::uint8_t out[8];
    // The float 1.0 has the bits 0x3F800000 and is written as 3F 80 00 00.
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * (count - 1 - i)));
    Put(out, count);
}

void ByteBuffer::WriteFloat(float v) {
    if (CanWrite("WriteFloat")) WriteBig(std::bit_cast<std::uint32_t>(v), 4);
}
void ByteBuffer::WriteDouble(double v) {
    if (CanWrite("WriteDouble")) WriteBig(std::bit_cast<std::uint64_t>(v), 8);
}

// The text is written as it is, without a UTF-8 check: "ab" becomes 02 00 61 62.
bool ByteBuffer::WriteString(std::string_view v) {
    return WriteBytes({reinterpret_cast<const std::uint8_t*>(v.data()), v.size()});
}

bool ByteBuffer::WriteBytes(std::span<const std::uint8_t> v) {
    if (!CanWrite("WriteBytes")) return false;
    // Tested before the count is written, so a refused block leaves no bytes behind.
    if (v.size() > MaxBlockLength) {
        engine::Console::Error("ByteBuffer: refused a text or byte array of " + std::to_string(v.size()) +
                               " bytes; the 16-bit count holds at most 65535");
        failed = true;
        return false;
    }
    WriteLittle(v.size(), 2);
    Put(v.data(), v.size());
    return true;
}

// Checks that count bytes can be read but does not move position on success; the reader does that.
bool ByteBuffer::Take(std::size_t count, const char* op) {
    if (closed || !reading) {
        Misuse(op, closed ? "the buffer is closed" : "this is a writing buffer; make a ByteBuffer(data) to read");
        failed = true;
        return false;
    }
    if (Remaining() < count) {
        // Jumping to the end makes later reads of one byte or more fail too, instead of picking up
        // values from the wrong place.
        position = bytes.size();
        failed = true;
        return false;
    }
    return true;
}

std::uint64_t ByteBuffer::ReadLittle(std::size_t count, const char* op) {
    if (!Take(count, op)) return 0;
    std::uint64_t v = 0;
    // Widened to 64 bits before the shift, since shifting an int by 32 or more is undefined.
    for (std::size_t i = 0; i < count; ++i) v |= static_cast<std::uint64_t>(bytes[position + i]) << (8 * i);
    position += count;
    return v;
}

std::uint8_t ByteBuffer::ReadByte() { return static_cast<std::uint8_t>(ReadLittle(1, "ReadByte")); }
std::uint16_t ByteBuffer::ReadShort() { return static_cast<std::uint16_t>(ReadLittle(2, "ReadShort")); }
std::int32_t ByteBuffer::ReadInt() { return static_cast<std::int32_t>(ReadLittle(4, "ReadInt")); }
std::int64_t ByteBuffer::ReadLong() { return static_cast<std::int64_t>(ReadLittle(8, "ReadLong")); }

std::uint64_t ByteBuffer::ReadBig(std::size_t count, const char* op) {
    if (!Take(count, op)) return 0;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < count; ++i) bits = (bits << 8) | bytes[position + i];
    position += count;
    return bits;
}

float ByteBuffer::ReadFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadBig(4, "ReadFloat"))); }
double ByteBuffer::ReadDouble() { return std::bit_cast<double>(ReadBig(8, "ReadDouble")); }

// A count that runs past the end gives what is left, as the format always has; the caller's next read fails.
std::vector<std::uint8_t> ByteBuffer::ReadBlock(std::size_t count) {
    // With a count of 10 and 4 bytes left this returns the 4 and does not set failed.
    const std::size_t n = std::min(count, Remaining());
    std::vector<std::uint8_t> out(bytes.begin() + static_cast<std::ptrdiff_t>(position),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(position + n));
    position += n;
    return out;
}

std::string ByteBuffer::ReadString() {
    const std::vector<std::uint8_t> raw = ReadBytes();
    return RepairUtf8({reinterpret_cast<const char*>(raw.data()), raw.size()});
}

std::vector<std::uint8_t> ByteBuffer::ReadBytes() {
    const std::uint16_t count = ReadShort();
    // Without this test a failed count would look like a genuine empty block.
    if (failed || closed) return {};
    return ReadBlock(count);
}

std::vector<std::uint8_t> ByteBuffer::ReadAllBytes() {
    // Asks for 0 bytes, so only the mode is checked: a closed or writing buffer is refused.
    if (!Take(0, "ReadAllBytes")) return {};
    // Leaves a leading 4-byte number out of the total: in a 20-byte buffer whose first int has
    // been read, this takes the other 16.
    return ReadBlock(length > 4 ? static_cast<std::size_t>(length - 4) : 0);
}

std::vector<std::uint8_t> ByteBuffer::ReadRaw(std::size_t count) {
    // Unlike a counted block, a raw read that is too long fails and returns nothing.
    if (!Take(count, "ReadRaw")) return {};
    return ReadBlock(count);
}

std::vector<std::uint8_t> ByteBuffer::ToBytes() const { return bytes; }

// Final: nothing here reopens the buffer, and later reads and writes warn and set failed.
void ByteBuffer::Close() {
    bytes.clear();
    bytes.shrink_to_fit();
    position = 0;
    closed = true;
}

std::string ByteBuffer::RepairUtf8(std::string_view text) {
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        std::size_t len = 0;
        std::uint32_t min = 0;
        // min is the smallest code point that needs this length. A stray continuation byte or a
        // lead byte from F8 up matches no case and leaves len at 0.
        if ((c & 0xE0) == 0xC0) len = 2, min = 0x80;
        else if ((c & 0xF0) == 0xE0) len = 3, min = 0x800;
        else if ((c & 0xF8) == 0xF0) len = 4, min = 0x10000;
        // Count the continuation bytes that follow the lead byte, up to the sequence's length.
        std::size_t cont = 0;
        // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and
        // 4. For C3 A9 this gives 3, and the loop makes it 3 * 64 + 0x29 = 0xE9.
        std::uint32_t cp = len ? (c & (0xFFu >> (len + 1))) : 0;
        while (len && cont + 1 < len && i + 1 + cont < n && (s[i + 1 + cont] & 0xC0) == 0x80) {
            cp = (cp << 6) | (s[i + 1 + cont] & 0x3Fu);
            ++cont;
        }
        const bool whole = len != 0 && cont + 1 == len;
        // Besides a complete sequence this demands the shortest form, no surrogate and nothing
        // above 10FFFF: C0 80 decodes to 0, below min 0x80, and is replaced.
        if (whole && cp >= min && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
            out.append(text.substr(i, len));
        } else {
            out.append(Replacement);  // one replacement for the lead byte and the continuation bytes it took
        }
        // Moves on by at least one byte, so the loop ends. In E2 82 41 the first two bytes become
        // one replacement and the 41 is read afresh as a letter.
        i += 1 + cont;
    }
    return out;
}
