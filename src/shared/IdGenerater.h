#pragma once
// Identifiers: a running message number and 64-bit unique ids (mask in bits 63-48, epoch seconds in 47-16, a
// counter in 15-0). Every operation may be called from any thread and runs under the class's lock.

#include <cstdint>
#include <memory>
#include <mutex>
#include <random>

namespace ClientServerLib {

// Unique ids of one mask, under a lock of its own.
class UniqueIdGenerater {
public:
    // seed: of the private generator that draws a missing mask (a random seed when 0).
    explicit UniqueIdGenerater(std::uint64_t seed = 0);

    void SetMask(std::uint16_t mask);
    // A mask of 0 first becomes a draw in [0, 10000] (a draw of 0 is drawn again next call); then the counter
    // steps (65535 wraps to 0) and the id is mask x 2^48 + seconds x 2^16 + counter.
    std::int64_t GetUniqueId();

private:
    std::mutex lockObj;
    std::uint64_t mask = 0;
    std::uint16_t value = 0;
    // Its own generator, not the main thread's: ids are made on any thread, and the game's draws stay unlocked.
    std::mt19937_64 random;
};

class IdGenerater {
public:
    // 1, 2, 3, ... (32-bit, wrapping to 0 after 2^32 - 1).
    static std::uint32_t GetCirculationId();
    static void SetUniqueIdMask(std::uint16_t mask);  // keeps the counter
    static std::int64_t GetUniqueId();
    // Bits 63-48 of v as a signed 16-bit number: the mask of a unique id.
    static std::int16_t GetAppId(std::int64_t v) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) >> 48));
    }

private:
    static UniqueIdGenerater& Generator();  // under lockObj

    static inline std::mutex lockObj;
    static inline std::uint32_t start = 0;
    static inline std::unique_ptr<UniqueIdGenerater> uniqueIdGener;
};

}  // namespace ClientServerLib
