// Feeds arbitrary peer bytes, cut into reads at positions the input chooses, through the frame reassembler
// and the unpacker, and checks that the frames come out the same however the stream is cut.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/FrameReassembler.h"
#include "net/MsgPackerBase.h"
#include "shared/CompressHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    std::size_t step = 1 + data[0] % 64;  // read size chosen by the first byte
    std::span<const std::uint8_t> stream(data + 1, size - 1);

    std::vector<std::vector<std::uint8_t>> whole, pieces;
    FrameReassembler one, many;
    one.Feed(stream, [&](std::vector<std::uint8_t> f) { whole.push_back(std::move(f)); });
    for (std::size_t at = 0; at < stream.size(); at += step)
        many.Feed(stream.subspan(at, std::min(step, stream.size() - at)),
                  [&](std::vector<std::uint8_t> f) { pieces.push_back(std::move(f)); });
    if (whole != pieces || one.Pending() != many.Pending()) std::abort();
    if (one.Pending() > 0xFFFF + 2) std::abort();

    static MsgPackerBase packer;
    for (const auto& frame : whole) {
        auto msg = packer.UnPack(frame);
        if (!msg) continue;
        if (msg->Data.size() > MsgPackerBase::MaxInflatedBody) std::abort();
        // Whatever unpacked packs again (possibly refused when a gzip body grew past the frame).
        (void)packer.Pack(*msg);
    }
    return 0;
}
