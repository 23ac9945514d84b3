#pragma once
// Cuts the game-server byte stream into frames: an unsigned 16-bit little-endian length L, then L bytes.
// Owned by one connection and fed only by its read completion (one read is outstanding at a time), so it
// takes no lock. Bytes of an incomplete frame, prefix included, wait at the front for the next read.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class FrameReassembler {
public:
    using FrameSink = std::function<void(std::vector<std::uint8_t> frame)>;

    // Appends the bytes and hands every complete frame to the sink, in stream order. As on the wire: a prefix
    // is read only while at least 3 bytes are unread, so 2 lone bytes wait even when they announce 0.
    void Feed(std::span<const std::uint8_t> bytes, const FrameSink& sink);

    std::size_t Pending() const { return buffer.size() - readPos; }  // bytes waiting for the rest of a frame
    void Reset();

    // The prefix and the packed message of one frame; false when the message does not fit 16 bits.
    static bool AppendFrame(std::span<const std::uint8_t> message, std::vector<std::uint8_t>& out);

private:
    std::vector<std::uint8_t> buffer;
    std::size_t readPos = 0;  // unread bytes start here; compacted at the end of each Feed
};
