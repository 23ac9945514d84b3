#pragma once
// One game-server message as a value: code, body kind, message id, sender's clock and body. Copied freely;
// packed to and from its wire form by MsgPackerBase.

#include <cstdint>
#include <vector>

struct MsgBase {
    std::int32_t Code = 0;           // sent as 16 bits
    std::int32_t Type = 0;           // 0: the body is UTF-8 text; other: raw bytes. Sent as 8 bits
    std::int32_t MsgId = -1;         // -1: none; sent as 16 bits (0xFFFF)
    std::int64_t Time = 0;           // sender's clock, ms since 1970-01-01 00:00 UTC
    std::vector<std::uint8_t> Data;  // empty stands for a missing body too

    MsgBase() = default;
    explicit MsgBase(std::int32_t code) : Code(code) {}
    MsgBase(std::int32_t code, std::int32_t msgId, std::int64_t time, std::vector<std::uint8_t> data)
        : Code(code), MsgId(msgId), Time(time), Data(std::move(data)) {}
    MsgBase(std::int32_t code, std::int32_t type, std::int32_t msgId, std::int64_t time,
            std::vector<std::uint8_t> data)
        : Code(code), Type(type), MsgId(msgId), Time(time), Data(std::move(data)) {}

    int DataLength() const { return static_cast<int>(Data.size()); }
};
