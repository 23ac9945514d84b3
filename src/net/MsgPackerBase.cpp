/*
 * Serialises a MsgBase to little-endian bytes and parses it back. The header holds the code at
 * offset 0, type at 2, flags at 3, message id at 4, time at 6 and body length at 14, so Pack and
 * UnPack have to change together. A body that CompressHelper finds large enough is gzipped, and
 * the flag byte tells UnPack to inflate it.
 */
#include "net/MsgPackerBase.h"

#include "engine/core/Console.h"
#include "shared/CompressHelper.h"

using ClientServerLib::CompressHelper;

namespace {

// Low byte first: 0x1234 is written as 0x34, 0x12.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Does no bounds check; the caller must know that at + 1 lies inside the span.
std::uint32_t GetU16(std::span<const std::uint8_t> in, std::size_t at) {
    return in[at] | (std::uint32_t{in[at + 1]} << 8);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> MsgPackerBase::Pack(const MsgBase& msg) {
    std::lock_guard lock(packLock);
    std::span<const std::uint8_t> body = msg.Data;
    std::vector<std::uint8_t> compressed;
    std::uint8_t flags = NOCOMPRESS_MASK;
    if (CompressHelper::NeedCompress(static_cast<int>(body.size()))) {
        // body becomes a view of compressed, which is declared outside this block so that the
        // bytes live until they are copied below.
        compressed = CompressHelper::CompressBytes(body);
        body = compressed;
        flags = COMPRESS_MASK;
    }
    // Tested after compression, so a big body that shrinks enough still goes out. The largest body
    // is 65535 - 16 = 65519 bytes, which also fits the 16-bit length field.
    if (HeaderSize + body.size() > MaxPackedSize) {
        engine::Console::Error("MsgPackerBase: message " + std::to_string(msg.Code) + " is " +
                               std::to_string(HeaderSize + body.size()) +
                               " bytes packed, over the 65535 a frame holds; not sent");
        return std::nullopt;
    }
    // Keeps the capacity for the next message; packLock is held until the result has been copied
    // out.
    packerBuffer.clear();
    PutU16(packerBuffer, static_cast<std::uint32_t>(msg.Code) & 0xFFFF);
    packerBuffer.push_back(static_cast<std::uint8_t>(msg.Type & 0xFF));
    packerBuffer.push_back(flags);
    PutU16(packerBuffer, static_cast<std::uint32_t>(msg.MsgId) & 0xFFFF);
    auto time = static_cast<std::uint64_t>(msg.Time);
    for (int i = 0; i < 8; ++i) packerBuffer.push_back(static_cast<std::uint8_t>((time >> (8 * i)) & 0xFF));
    PutU16(packerBuffer, static_cast<std::uint32_t>(body.size()));
    packerBuffer.insert(packerBuffer.end(), body.begin(), body.end());
    return std::vector<std::uint8_t>(packerBuffer);
}

std::optional<MsgBase> MsgPackerBase::UnPack(std::span<const std::uint8_t> bytes, std::string* error) {
    std::lock_guard lock(unpackLock);
    auto fail = [&](std::string why) -> std::optional<MsgBase> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Past this check the fixed offsets 0 to 15 can be read without further tests.
    if (bytes.size() < HeaderSize)
        return fail("packed message of " + std::to_string(bytes.size()) +
                    " bytes is shorter than its header");
    MsgBase msg;
    msg.Code = static_cast<std::int32_t>(GetU16(bytes, 0));
    msg.Type = bytes[2];
    std::uint8_t flags = bytes[3];
    // Zero-extended: 0xFFFF on the wire arrives as 65535, not -1.
    msg.MsgId = static_cast<std::int32_t>(GetU16(bytes, 4));
    std::uint64_t time = 0;
    for (int i = 0; i < 8; ++i) time |= std::uint64_t{bytes[6 + i]} << (8 * i);
    msg.Time = static_cast<std::int64_t>(time);
    std::size_t length = GetU16(bytes, 14);
    // The subtraction cannot wrap, as the size is at least 16 here. With 20 bytes and an announced
    // length of 5, only 4 are present and the message is refused.
    if (bytes.size() - HeaderSize < length)
        return fail("body of " + std::to_string(length) + " bytes announced, " +
                    std::to_string(bytes.size() - HeaderSize) + " present");
    auto body = bytes.subspan(HeaderSize, length);
    if (flags & COMPRESS_MASK) {
        std::string why;
        auto inflated = CompressHelper::DeCompressBytes(body, &why, MaxInflatedBody);
        if (!inflated) return fail("gzipped body: " + why);
        msg.Data = std::move(*inflated);
    } else {
        msg.Data.assign(body.begin(), body.end());
    }
    return msg;
}

void MsgPackerBase::Dispose(bool dispoing) {
    if (IsDispose()) return;
    DObject::Dispose(dispoing);
    // Takes both locks together, so no Pack or UnPack is under way while the buffer is emptied.
    std::scoped_lock lock(packLock, unpackLock);
    packerBuffer = {};
}
