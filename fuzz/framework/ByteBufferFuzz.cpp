// Outside bytes through the binary buffer, the account data file reader and the persisted-event reader. A file
// that reads must write back and read again to the same items; nothing may crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "engine/core/Console.h"
#include "framework/AccountDataManager.h"
#include "framework/ByteBuffer.h"
#include "framework/CanSaveEventManager.h"

namespace {

// The first byte of each step chooses a read; the buffer must never claim more than it holds.
void DriveReads(std::span<const std::uint8_t> data) {
    if (data.empty()) return;
    ByteBuffer buffer(std::vector<std::uint8_t>(data.begin() + 1, data.end()));
    std::uint8_t ops = data[0];
    for (int step = 0; step < 64 && !buffer.Failed(); ++step) {
        switch ((ops + step) % 9) {
            case 0: buffer.ReadByte(); break;
            case 1: buffer.ReadShort(); break;
            case 2: buffer.ReadInt(); break;
            case 3: buffer.ReadLong(); break;
            case 4: buffer.ReadFloat(); break;
            case 5: buffer.ReadDouble(); break;
            case 6: buffer.ReadString(); break;
            case 7: buffer.ReadBytes(); break;
            case 8: buffer.ReadAllBytes(); break;
        }
        if (buffer.readPos() > buffer.dataLength()) std::abort();
        ops = static_cast<std::uint8_t>(ops * 31 + 7);
    }
}

bool SameItems(const AccountDataManager::DataMap& a, const AccountDataManager::DataMap& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, item] : a) {
        auto it = b.find(key);
        if (it == b.end()) return false;
        const auto& other = it->second;
        if (item.type != other.type || item.addTime != other.addTime) return false;
        // Doubles compare by bits: a NaN must come back as the same NaN.
        if (auto d = std::get_if<double>(&item.data)) {
            auto e = std::get_if<double>(&other.data);
            if (!e || std::memcmp(d, e, sizeof(double)) != 0) return false;
        } else if (item.data != other.data) {
            return false;
        }
    }
    return true;
}

void RoundTripAccountFile(std::span<const std::uint8_t> data) {
    std::string error;
    auto read = AccountDataManager::ReadDataCache(data, error);
    if (!read) return;
    auto written = AccountDataManager::SaveDataCache(&*read);
    if (!written) std::abort();
    auto again = AccountDataManager::ReadDataCache(*written, error);
    if (!again && !read->empty()) std::abort();
    if (again && !SameItems(*read, *again)) std::abort();
}

void RoundTripEvents(std::span<const std::uint8_t> data) {
    auto stored = CanSaveEventManager::Decode(data);
    if (!stored) return;
    auto bytes = CanSaveEventManager::Encode(*stored);
    if (!bytes) std::abort();
    auto again = CanSaveEventManager::Decode(*bytes);
    if (!again || again->nowEventId != stored->nowEventId || again->events.size() != stored->events.size())
        std::abort();
    for (std::size_t i = 0; i < stored->events.size(); ++i) {
        const auto& a = stored->events[i];
        const auto& b = again->events[i];
        if (a.id != b.id || a.type != b.type || a.data != b.data) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    DriveReads(input);
    RoundTripAccountFile(input);
    RoundTripEvents(input);
    return 0;
}
