#pragma once
// Binary reader or writer over an in-memory byte array: the encoding of the account data file, the persisted
// events and the binary server replies. Integers little-endian, float and double with their bytes reversed
// (most significant first), texts and byte arrays behind an unsigned 16-bit byte count. One owner, one thread.
//
// Reads never throw: a read past the end returns 0 (or what is left, for texts and byte arrays, as the format
// has always done) and sets Failed(), which a parser checks once it is done.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ByteBuffer {
public:
    // Longest text or byte array the 16-bit count can carry.
    static constexpr std::size_t MaxBlockLength = 65535;

    ByteBuffer();                                       // a writing buffer
    explicit ByteBuffer(std::vector<std::uint8_t> data);  // a reading buffer over data

    void WriteByte(std::uint8_t v);
    void WriteShort(std::uint16_t v);
    void WriteInt(std::int32_t v);
    void WriteUInt(std::uint32_t v);
    void WriteLong(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    // Refused with an error (nothing written, Failed() set) over MaxBlockLength bytes: a wrapped count would
    // corrupt everything after it.
    bool WriteString(std::string_view v);
    bool WriteBytes(std::span<const std::uint8_t> v);

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();  // invalid UTF-8 comes back with U+FFFD in its place
    std::vector<std::uint8_t> ReadBytes();
    std::vector<std::uint8_t> ReadAllBytes();  // the next dataLength - 4 bytes, fewer where the data ends
    std::vector<std::uint8_t> ReadRaw(std::size_t count);  // exactly count bytes, or none and Failed()

    std::vector<std::uint8_t> ToBytes() const;  // everything written so far
    void Flush() {}                             // writes go straight to memory
    void Reset() { position = 0; }
    std::int32_t readPos() const { return static_cast<std::int32_t>(position); }
    std::int32_t dataLength() const { return length; }
    std::size_t Remaining() const { return position < bytes.size() ? bytes.size() - position : 0; }
    void Close();  // drops the data; the buffer is unusable afterwards

    bool Failed() const { return failed; }
    bool IsReading() const { return reading; }

    // Text with every invalid UTF-8 sequence replaced by U+FFFD.
    static std::string RepairUtf8(std::string_view text);

private:
    bool CanWrite(const char* op);
    bool Take(std::size_t count, const char* op);  // checks a read of count bytes; sets failed when short
    void Put(const std::uint8_t* data, std::size_t count);
    std::uint64_t ReadLittle(std::size_t count, const char* op);
    void WriteLittle(std::uint64_t v, std::size_t count);
    void WriteBig(std::uint64_t bits, std::size_t count);
    std::uint64_t ReadBig(std::size_t count, const char* op);
    std::vector<std::uint8_t> ReadBlock(std::size_t count);

    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
    std::int32_t length = 0;
    bool reading = false;
    bool closed = false;
    bool failed = false;
};
