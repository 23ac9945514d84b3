#pragma once
// MD5 of a file's content. Stateless, any thread.

#include <optional>
#include <string>

namespace ClientServerLib {

class EncryptHelper {
public:
    // 32 lower-case hexadecimal digits; nullopt when the file cannot be opened or read (the reason in error).
    static std::optional<std::string> FileMD5(const std::string& filePath, std::string* error = nullptr);
};

}  // namespace ClientServerLib
