/*
 * Turns chunks of any size into whole frames, and builds the bytes of a frame for sending.
 */
#include "net/FrameReassembler.h"

#include <algorithm>

void FrameReassembler::Feed(std::span<const std::uint8_t> bytes, const FrameSink& sink) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    while (Pending() >= 3) {
        // The low byte comes first: 02 01 gives 2 + 256 = 258, so 260 bytes must be unread before
        // the frame is cut.
        std::size_t length = buffer[readPos] | (std::size_t{buffer[readPos + 1]} << 8);
        if (Pending() - 2 < length) break;
        auto first = buffer.begin() + static_cast<std::ptrdiff_t>(readPos + 2);
        std::vector<std::uint8_t> frame(first, first + static_cast<std::ptrdiff_t>(length));
        // Advances before the sink runs, so a sink that calls Reset leaves an empty buffer and the
        // loop ends.
        readPos += 2 + length;
        if (sink) sink(std::move(frame));
    }
    // One erase for all frames of this Feed, which spares moving the rest after each.
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(readPos));
    readPos = 0;
}

void FrameReassembler::Reset() {
    buffer.clear();
    readPos = 0;
}

bool FrameReassembler::AppendFrame(std::span<const std::uint8_t> message, std::vector<std::uint8_t>& out) {
    if (message.size() > 0xFFFF) return false;
    out.push_back(static_cast<std::uint8_t>(message.size() & 0xFF));
    out.push_back(static_cast<std::uint8_t>(message.size() >> 8));
    out.insert(out.end(), message.begin(), message.end());
    return true;
}
