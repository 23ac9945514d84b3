/*
 * Computes MD5 digests piecewise. Update passes bytes to Feed, which compresses full 64-byte
 * blocks straight from the input and keeps the remainder in block for the next call. Finish pads
 * that remainder, appends the bit length and reads the digest out of state; HexDigest then
 * restarts the context, so one object can serve several digests in turn. FileMD5 drives the same
 * path with pieces of a file.
 */
#include "shared/EncryptHelper.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include "shared/ByteHelper.h"

namespace ClientServerLib {

// MD5 as RFC 1321 defines it, written here: linking a crypto library for one digest cost every start the
// loading of several megabytes.
struct Md5::Context {
    std::array<std::uint32_t, 4> state{};
    // Holds the input not yet compressed; only its first length % 64 bytes are meaningful, so
    // Start need not clear it.
    std::array<std::uint8_t, 64> block{};
    std::uint64_t length = 0;  // bytes fed

    void Start() {
        state = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
        length = 0;
    }

    void Feed(const std::uint8_t* data, std::size_t size) {
        // Taken before length grows, as it is the fill left by earlier calls. With 60 bytes
        // waiting and 10 arriving, 4 complete the block, it is compressed, and the last 6 start
        // the next one.
        std::size_t used = static_cast<std::size_t>(length % 64);
        length += size;
        if (used) {
            std::size_t take = std::min(size, 64 - used);
            std::memcpy(block.data() + used, data, take);
            data += take;
            size -= take;
            if (used + take < 64) return;
            Compress(block.data());
        }
        for (; size >= 64; data += 64, size -= 64) Compress(data);
        std::memcpy(block.data(), data, size);
    }

    std::array<std::uint8_t, 16> Finish() {
        // Saved before padding, because Feed counts the padding into length too.
        const std::uint64_t bits = length * 8;
        static constexpr std::uint8_t pad[64] = {0x80};
        std::size_t used = static_cast<std::size_t>(length % 64);
        // Pads to 56 bytes modulo 64, leaving room for the 8 length bytes. A fill of 3 takes 53
        // and ends in the same block; a fill of 60 takes 60 and spills into a second. The amount
        // is between 1 and 64, so the 0x80 marker is always written and pad is never overrun.
        Feed(pad, used < 56 ? 56 - used : 120 - used);
        std::uint8_t tail[8];
        for (int i = 0; i < 8; ++i) tail[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        Feed(tail, 8);
        std::array<std::uint8_t, 16> digest{};
        // Words go out low byte first: digest byte 5 is bits 8 to 15 of state[1].
        for (int i = 0; i < 16; ++i) digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
        return digest;
    }

    void Compress(const std::uint8_t* p) {
        static constexpr std::uint32_t K[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        static constexpr int R[16] = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
        std::uint32_t m[16];
        // Assembles little-endian words byte by byte, so neither the host's byte order nor the
        // alignment of p matters.
        for (int i = 0; i < 16; ++i)
            m[i] = std::uint32_t{p[4 * i]} | std::uint32_t{p[4 * i + 1]} << 8 | std::uint32_t{p[4 * i + 2]} << 16 |
                   std::uint32_t{p[4 * i + 3]} << 24;
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            const std::uint32_t sum = a + f + K[i] + m[g];
            // Each round of 16 steps has its own row of four shifts, used cyclically: step 21
            // reads R[5], which is 9.
            const int r = R[(i / 16) * 4 + i % 4];
            // The order matters: each variable is copied before it is overwritten, and sum was
            // computed from the old a.
            a = d;
            d = c;
            c = b;
            b += (sum << r) | (sum >> (32 - r));
        }
        // Adding to the previous state instead of replacing it chains the blocks together.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }
};

Md5::Md5() : context(std::make_unique<Context>()) {
    context->Start();
}
Md5::~Md5() = default;

void Md5::Update(std::span<const std::uint8_t> bytes) {
    // An empty span may carry a null pointer, which must not reach memcpy even for zero bytes.
    if (!bytes.empty()) context->Feed(bytes.data(), bytes.size());
}

void Md5::Update(std::string_view bytes) {
    Update(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string Md5::HexDigest() {
    const std::array<std::uint8_t, 16> digest = context->Finish();
    context->Start();
    return ByteHelper::ToHex(std::span<const std::uint8_t>(digest), "x2").value_or("");
}

std::string Md5::Of(std::span<const std::uint8_t> bytes) {
    Md5 md5;
    md5.Update(bytes);
    return md5.HexDigest();
}

std::string Md5::Of(std::string_view bytes) {
    Md5 md5;
    md5.Update(bytes);
    return md5.HexDigest();
}

std::optional<std::string> EncryptHelper::FileMD5(const std::string& filePath, std::string* error) {
    const auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (error) *error = reason + ": " + filePath;
        return std::nullopt;
    };
    std::ifstream file(filePath, std::ios::binary);  // closed by its destructor on every path
    if (!file) return fail("cannot open the file");
    Md5 md5;
    char buffer[64 * 1024];
    // The last read usually comes up short and sets eof and fail but not bad, so its gcount bytes
    // are still fed before the loop ends. A 100000-byte file gives 65536 and then 34464; an empty
    // file gives the digest of no bytes.
    while (file) {
        file.read(buffer, sizeof buffer);
        if (file.bad()) return fail("cannot read the file");
        md5.Update(std::string_view(buffer, static_cast<std::size_t>(file.gcount())));
    }
    return md5.HexDigest();
}

}  // namespace ClientServerLib
