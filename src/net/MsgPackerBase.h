#pragma once
// Turns a MsgBase into its packed form (16-byte header, then the body, gzipped above 1024 bytes) and back.
// One instance serves the whole app (held by NetworkManager); Pack and UnPack each hold their own lock, so
// the heartbeat thread and the main thread may pack while the main thread unpacks.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/MsgBase.h"
#include "shared/DObject.h"

class MsgPackerBase : public ClientServerLib::DObject {
public:
    using DObject::Dispose;

    static constexpr std::uint8_t COMPRESS_MASK = 0x80;  // flags bit 7: the body is gzipped
    static constexpr std::uint8_t NOCOMPRESS_MASK = 0;
    static constexpr std::size_t HeaderSize = 16;
    static constexpr std::size_t MaxPackedSize = 0xFFFF;      // the frame's 16-bit length
    static constexpr std::size_t MaxInflatedBody = 1u << 20;  // cap on a peer's gzipped body, inflated

    // Header and body, exactly 16 + body bytes (the body after gzip). Nullopt, with one error logged, when
    // the result would not fit the 16-bit length: such a message is never sent truncated.
    std::optional<std::vector<std::uint8_t>> Pack(const MsgBase& msg);

    // The message in one packed frame; bytes after the body are ignored. Nullopt, with the reason in error,
    // when the bytes are shorter than their header announces or the gzipped body is bad or too large.
    std::optional<MsgBase> UnPack(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    void Dispose(bool dispoing) override;  // releases the scratch buffer once

private:
    std::mutex packLock;
    std::mutex unpackLock;
    std::vector<std::uint8_t> packerBuffer;  // reused by Pack; the result is a copy
};
