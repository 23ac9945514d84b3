// Feeds arbitrary server bytes, cut into reads at a size the input picks, through the HTTP response reader
// and checks that the outcome does not depend on how the stream was cut, and that nothing passes the caps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/net/HttpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::size_t step = 1 + data[0] % 64;        // read size chosen by the first byte
    std::size_t cap = 16u << (data[1] % 12);    // body cap chosen by the second
    bool closes = data[1] & 0x80;               // whether the peer closes at the end
    const char* stream = reinterpret_cast<const char*>(data + 2);
    std::size_t length = size - 2;

    engine::detail::HttpResponseReader whole(cap, 4096), pieces(cap, 4096);
    whole.Feed(stream, length);
    for (std::size_t at = 0; at < length; at += step)
        if (!pieces.Feed(stream + at, std::min(step, length - at))) break;
    if (closes) {
        whole.End();
        pieces.End();
    }
    if (whole.Done() != pieces.Done() || whole.Failed() != pieces.Failed() || whole.Status() != pieces.Status() ||
        whole.Body() != pieces.Body() || whole.Error() != pieces.Error())
        std::abort();
    if (whole.Body().size() > cap) std::abort();
    if (whole.Done() && whole.Failed()) std::abort();
    return 0;
}
