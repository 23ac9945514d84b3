#pragma once
// gzip (RFC 1952) of byte arrays and texts, with the 1024-byte threshold of the socket packer. Compression takes
// no lock; decompressions read through one shared 1024-byte buffer and so run one at a time, from any thread.
// Inflating stops at an output cap, so a small bomb cannot claim unbounded memory.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ClientServerLib {

class CompressHelper {
public:
    static constexpr int needCompressSize = 1024;
    static constexpr std::size_t DefaultMaxInflatedSize = 16 * 1024 * 1024;  // bytes

    static bool NeedCompress(int length) { return length > needCompressSize; }

    // One gzip stream at the default level; empty input gives empty output.
    static std::vector<std::uint8_t> CompressBytes(std::span<const std::uint8_t> data);
    // The inflated bytes of the gzip stream (members one after another are joined); empty input gives empty
    // output. nullopt for a corrupt or truncated stream or one inflating beyond maxSize, the reason in error.
    static std::optional<std::vector<std::uint8_t>> DeCompressBytes(std::span<const std::uint8_t> data,
                                                                    std::string* error = nullptr,
                                                                    std::size_t maxSize = DefaultMaxInflatedSize);

    static std::vector<std::uint8_t> CompressString(std::string_view mes);
    // The UTF-8 text of DeCompressBytes (malformed sequences as U+FFFD).
    static std::optional<std::string> DeCompressString(std::span<const std::uint8_t> data, std::string* error = nullptr,
                                                       std::size_t maxSize = DefaultMaxInflatedSize);

    // Byte count of the last read into the shared buffer (under its lock).
    static int deCount();
};

}  // namespace ClientServerLib
