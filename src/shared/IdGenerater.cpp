/*
 * Hands out running numbers and composed 64-bit ids. The static class takes its own lock, creates
 * the shared generator on first use and calls it; the generator then takes a second lock of its
 * own, always in that order.
 */
#include "shared/IdGenerater.h"

#include "shared/TimeHelper.h"

namespace ClientServerLib {

UniqueIdGenerater::UniqueIdGenerater(std::uint64_t seed) : random(seed != 0 ? seed : std::random_device{}()) {}

void UniqueIdGenerater::SetMask(std::uint16_t newMask) {
    const std::lock_guard hold(lockObj);
    mask = newMask;
}

std::int64_t UniqueIdGenerater::GetUniqueId() {
    const std::lock_guard hold(lockObj);
    if (mask == 0) {
        // A float in [0, 1) times 10000, truncated; the float narrowing can reach 10000 itself.
        const double draw = static_cast<double>(random() >> 11) * 0x1.0p-53;
        mask = static_cast<std::uint64_t>(static_cast<float>(draw) * 10000.0f);
    }
    ++value;
    const auto seconds = static_cast<std::uint64_t>(TimeHelper::NowSeconds());
    // Mask 2, second 100 and counter 5 give 2 x 2^48 + 6553600 + 5 = 562949959974917.
    return static_cast<std::int64_t>((mask << 48) + (seconds << 16) + value);
}

std::uint32_t IdGenerater::GetCirculationId() {
    const std::lock_guard hold(lockObj);
    return ++start;
}

UniqueIdGenerater& IdGenerater::Generator() {
    // Does not lock, because its callers already hold lockObj and a std::mutex cannot be taken
    // twice by one thread.
    if (!uniqueIdGener) uniqueIdGener = std::make_unique<UniqueIdGenerater>();
    return *uniqueIdGener;
}

void IdGenerater::SetUniqueIdMask(std::uint16_t mask) {
    const std::lock_guard hold(lockObj);
    Generator().SetMask(mask);
}

std::int64_t IdGenerater::GetUniqueId() {
    const std::lock_guard hold(lockObj);
    return Generator().GetUniqueId();
}

}  // namespace ClientServerLib
