#include "shared/CompressHelper.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "shared/RandomHelper.h"

using ClientServerLib::CompressHelper;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Noise(std::size_t size, std::uint32_t seed) {
    Bytes bytes(size);
    std::uint32_t state = seed;
    for (auto& b : bytes) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

}  // namespace

TEST(CompressHelper, ThresholdIsAbove1024Bytes) {
    EXPECT_FALSE(CompressHelper::NeedCompress(1024));
    EXPECT_TRUE(CompressHelper::NeedCompress(1025));
}

TEST(CompressHelper, RoundTripsAnySizeAsOneGzipStream) {
    for (std::size_t size : {std::size_t{1}, std::size_t{1024}, std::size_t{1025}, std::size_t{100000}}) {
        SCOPED_TRACE(size);
        const Bytes data = Noise(size, static_cast<std::uint32_t>(size));
        const Bytes packed = CompressHelper::CompressBytes(data);
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1F);  // gzip magic
        EXPECT_EQ(packed[1], 0x8B);
        EXPECT_EQ(CompressHelper::DeCompressBytes(packed), data);
    }
    EXPECT_TRUE(CompressHelper::CompressBytes(Bytes{}).empty());
    EXPECT_EQ(CompressHelper::DeCompressBytes(Bytes{}), Bytes{});
    EXPECT_EQ(CompressHelper::DeCompressString(CompressHelper::CompressString("héllo")), "héllo");
}

TEST(CompressHelper, ACorruptStreamFailsAndTheNextGoodOneStillInflates) {
    const Bytes good = CompressHelper::CompressString(std::string(5000, 'a'));
    Bytes corrupt = good;
    corrupt[good.size() / 2] ^= 0xFF;
    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    for (const Bytes& bad : {corrupt, truncated, Bytes{1, 2, 3, 4}}) {
        std::string error;
        EXPECT_EQ(CompressHelper::DeCompressBytes(bad, &error), std::nullopt);
        EXPECT_FALSE(error.empty());
        // The shared buffer's lock was released: the next call neither blocks nor fails.
        EXPECT_EQ(CompressHelper::DeCompressString(good), std::string(5000, 'a'));
    }
}

TEST(CompressHelper, InflatingStopsAtTheOutputCap) {
    const Bytes bomb = CompressHelper::CompressBytes(Bytes(8 * 1024 * 1024, 0));  // about 8 KiB packed
    std::string error;
    EXPECT_EQ(CompressHelper::DeCompressBytes(bomb, &error, 1024 * 1024), std::nullopt);
    EXPECT_NE(error.find("beyond"), std::string::npos);
    EXPECT_EQ(CompressHelper::DeCompressBytes(bomb)->size(), 8u * 1024 * 1024);
}

TEST(CompressHelper, JoinsMembersOneAfterAnother) {
    Bytes two = CompressHelper::CompressString("ab");
    const Bytes second = CompressHelper::CompressString("cd");
    two.insert(two.end(), second.begin(), second.end());
    EXPECT_EQ(CompressHelper::DeCompressString(two), "abcd");
}

TEST(ThreadedCompressHelper, DecompressionsOnSeveralThreadsEachGetTheirOwnBytes) {
    std::vector<Bytes> inputs;
    for (std::uint32_t i = 0; i < 4; ++i) inputs.push_back(Noise(20000, i + 1));
    std::vector<std::thread> threads;
    std::vector<int> mismatches(inputs.size(), 0);
    for (std::size_t t = 0; t < inputs.size(); ++t) {
        threads.emplace_back([&, t] {
            const Bytes packed = CompressHelper::CompressBytes(inputs[t]);
            for (int round = 0; round < 20; ++round)
                if (CompressHelper::DeCompressBytes(packed) != inputs[t]) ++mismatches[t];
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(inputs.size(), 0));
}
