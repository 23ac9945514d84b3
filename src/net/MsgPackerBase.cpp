#include "net/MsgPackerBase.h"

#include <zlib.h>

#include "engine/core/Console.h"

namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

std::uint32_t GetU16(std::span<const std::uint8_t> in, std::size_t at) {
    return in[at] | (std::uint32_t{in[at + 1]} << 8);
}

constexpr bool NeedCompress(std::size_t length) {
    return length > 1024;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> MsgPackerBase::Pack(const MsgBase& msg) {
    std::lock_guard lock(packLock);
    std::span<const std::uint8_t> body = msg.Data;
    std::vector<std::uint8_t> compressed;
    std::uint8_t flags = NOCOMPRESS_MASK;
    if (NeedCompress(body.size())) {
        compressed = netgzip::Compress(body);
        body = compressed;
        flags = COMPRESS_MASK;
    }
    if (HeaderSize + body.size() > MaxPackedSize) {
        engine::Console::Error("MsgPackerBase: message " + std::to_string(msg.Code) + " is " +
                               std::to_string(HeaderSize + body.size()) +
                               " bytes packed, over the 65535 a frame holds; not sent");
        return std::nullopt;
    }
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
    if (bytes.size() < HeaderSize)
        return fail("packed message of " + std::to_string(bytes.size()) +
                    " bytes is shorter than its header");
    MsgBase msg;
    msg.Code = static_cast<std::int32_t>(GetU16(bytes, 0));
    msg.Type = bytes[2];
    std::uint8_t flags = bytes[3];
    msg.MsgId = static_cast<std::int32_t>(GetU16(bytes, 4));
    std::uint64_t time = 0;
    for (int i = 0; i < 8; ++i) time |= std::uint64_t{bytes[6 + i]} << (8 * i);
    msg.Time = static_cast<std::int64_t>(time);
    std::size_t length = GetU16(bytes, 14);
    if (bytes.size() - HeaderSize < length)
        return fail("body of " + std::to_string(length) + " bytes announced, " +
                    std::to_string(bytes.size() - HeaderSize) + " present");
    auto body = bytes.subspan(HeaderSize, length);
    if (flags & COMPRESS_MASK) {
        auto inflated = netgzip::Decompress(body, MaxInflatedBody);
        if (!inflated) return fail("gzipped body is corrupt or inflates beyond the cap");
        msg.Data = std::move(*inflated);
    } else {
        msg.Data.assign(body.begin(), body.end());
    }
    return msg;
}

void MsgPackerBase::Dispose() {
    if (disposed) return;
    disposed = true;
    std::scoped_lock lock(packLock, unpackLock);
    packerBuffer = {};
}

namespace netgzip {

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data) {
    if (data.empty()) return {};
    z_stream zs{};
    // 15 window bits + 16: write a gzip header and trailer rather than a zlib one.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return {};
    return out;
}

std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> data,
                                                    std::size_t maxBytes) {
    if (data.empty()) return std::vector<std::uint8_t>{};
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[4096];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        std::size_t produced = sizeof chunk - zs.avail_out;
        if (out.size() + produced > maxBytes) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_OK && produced == 0 && zs.avail_in == 0) break;  // truncated stream
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace netgzip
