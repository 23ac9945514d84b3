#pragma once
// MD5 digests: one streaming digest, fed in pieces, that every MD5 of the game goes through. Any thread; a
// digest object belongs to one thread at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ClientServerLib {

class Md5 {
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view bytes);
    // 32 lower-case hexadecimal digits of everything fed so far; the digest starts anew afterwards.
    std::string HexDigest();

    static std::string Of(std::span<const std::uint8_t> bytes);
    static std::string Of(std::string_view bytes);

private:
    struct Context;
    std::unique_ptr<Context> context;
};

class EncryptHelper {
public:
    // 32 lower-case hexadecimal digits, read in 64 KiB pieces; nullopt when the file cannot be opened or read
    // (the reason in error).
    static std::optional<std::string> FileMD5(const std::string& filePath, std::string* error = nullptr);
};

}  // namespace ClientServerLib
