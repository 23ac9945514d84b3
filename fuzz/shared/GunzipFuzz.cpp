// Inflates arbitrary bytes as gzip under a small cap; whatever inflates must survive a compress-inflate round trip.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "shared/CompressHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ClientServerLib::CompressHelper;
    std::string error;
    const auto inflated = CompressHelper::DeCompressBytes(std::span(data, size), &error, 1 << 20);
    if (!inflated) {
        if (error.empty()) std::abort();  // a failure always says why
        return 0;
    }
    const auto again = CompressHelper::DeCompressBytes(CompressHelper::CompressBytes(*inflated), &error, 1 << 20);
    if (!again || *again != *inflated) {
        std::fprintf(stderr, "round trip of %zu inflated bytes failed: %s\n", inflated->size(), error.c_str());
        std::abort();
    }
    return 0;
}
