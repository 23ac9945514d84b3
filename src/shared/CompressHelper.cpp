/*
 * Packs and unpacks gzip data through zlib, with the string versions wrapping the byte versions.
 * Compression sizes its output up front and finishes in one call, holding nothing shared.
 * Decompression takes the lock of the one static cache and then loops: inflate a piece into the
 * cache, check the cap, append the piece to the result. Failures travel back as false or nullopt,
 * with a reason when the caller passed an error string.
 */
#include "shared/CompressHelper.h"

#include <mutex>

#include <zlib.h>

#include "shared/StringHelper.h"

namespace ClientServerLib {
namespace {

constexpr int GzipWindow = 15 + 16;  // 32 KiB window, gzip header and trailer

// The shared read buffer of decompression and its lock.
struct Cache {
    std::mutex lock;
    unsigned char bytes[CompressHelper::needCompressSize];
    // Rewritten by each inflate pass and left standing afterwards: 2500 inflated bytes arrive as
    // 1024, 1024 and 452, so 452 remains. Empty input returns before the cache is touched and
    // keeps the old count.
    int count = 0;
};

Cache& SharedCache() {
    static Cache cache;
    return cache;
}

bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

// Inflates into out through the shared buffer; the caller holds its lock.
bool Inflate(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out, std::string* error,
             std::size_t maxSize, Cache& cache) {
    // Zeroed fields make zlib use its default allocator and start with no input.
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK) return Fail(error, "the inflater did not start");
    stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    bool ok = true;
    while (true) {
        stream.next_out = cache.bytes;
        stream.avail_out = sizeof cache.bytes;
        const int result = inflate(&stream, Z_NO_FLUSH);
        cache.count = static_cast<int>(sizeof cache.bytes - stream.avail_out);
        // Z_BUF_ERROR means that inflate could make no progress. With no output either, the input
        // ended in mid-stream, so it is reported as truncation and not as corruption.
        if (result != Z_OK && result != Z_STREAM_END && !(result == Z_BUF_ERROR && cache.count > 0)) {
            ok = Fail(error, result == Z_BUF_ERROR ? "the gzip stream is truncated"
                                                   : std::string("corrupt gzip stream: ") + (stream.msg ? stream.msg : "error"));
            break;
        }
        // Checked before appending, so out never grows past maxSize; exactly maxSize bytes still
        // pass. With a cap of 1500, the second full piece would make 2048 and fails while out
        // holds 1024.
        if (out.size() + static_cast<std::size_t>(cache.count) > maxSize) {
            ok = Fail(error, "the gzip stream inflates beyond " + std::to_string(maxSize) + " bytes");
            break;
        }
        out.insert(out.end(), cache.bytes, cache.bytes + cache.count);
        if (result == Z_STREAM_END) {
            // Input left after a stream's end must be another gzip member. The reset keeps the
            // input position, so the next pass reads that member's header, and bytes that are no
            // gzip header fail as corrupt.
            if (stream.avail_in == 0) break;
            // Another member follows.
            if (inflateReset(&stream) != Z_OK) {
                ok = Fail(error, "the inflater did not restart");
                break;
            }
        } else if (cache.count == 0 && stream.avail_in == 0) {
            ok = Fail(error, "the gzip stream is truncated");
            break;
        }
    }
    // Failures inside the loop break instead of returning, so that zlib's state is freed here.
    inflateEnd(&stream);
    return ok;
}

}  // namespace

std::vector<std::uint8_t> CompressHelper::CompressBytes(std::span<const std::uint8_t> data) {
    if (data.empty()) return {};
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // The bound depends on the settings given to deflateInit2, so it is asked for only after that
    // call.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // deflateBound covers the whole stream, so one call finishes it.
    const int result = deflate(&stream, Z_FINISH);
    out.resize(result == Z_STREAM_END ? stream.total_out : 0);
    deflateEnd(&stream);
    return out;
}

std::optional<std::vector<std::uint8_t>> CompressHelper::DeCompressBytes(std::span<const std::uint8_t> data,
                                                                         std::string* error, std::size_t maxSize) {
    // Mirrors CompressBytes, which turns empty input into empty output; zlib itself would see zero
    // bytes as a truncated stream.
    if (data.empty()) return std::vector<std::uint8_t>{};
    std::vector<std::uint8_t> out;
    Cache& cache = SharedCache();
    const std::lock_guard hold(cache.lock);  // released on every path, a corrupt stream too
    if (!Inflate(data, out, error, maxSize, cache)) return std::nullopt;
    return out;
}

std::vector<std::uint8_t> CompressHelper::CompressString(std::string_view mes) {
    return CompressBytes(std::span(reinterpret_cast<const std::uint8_t*>(mes.data()), mes.size()));
}

std::optional<std::string> CompressHelper::DeCompressString(std::span<const std::uint8_t> data, std::string* error,
                                                            std::size_t maxSize) {
    auto bytes = DeCompressBytes(data, error, maxSize);
    if (!bytes) return std::nullopt;
    return StringHelper::Utf8ToString(*bytes);
}

int CompressHelper::deCount() {
    Cache& cache = SharedCache();
    const std::lock_guard hold(cache.lock);
    return cache.count;
}

}  // namespace ClientServerLib
