#include "shared/EncryptHelper.h"

#include <fstream>
#include <memory>

#include <openssl/evp.h>

#include "shared/ByteHelper.h"

namespace ClientServerLib {

std::optional<std::string> EncryptHelper::FileMD5(const std::string& filePath, std::string* error) {
    const auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (error) *error = reason + ": " + filePath;
        return std::nullopt;
    };
    std::ifstream file(filePath, std::ios::binary);  // closed by its destructor on every path
    if (!file) return fail("cannot open the file");
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return fail("MD5 is not available");
    char buffer[64 * 1024];
    while (file) {
        file.read(buffer, sizeof buffer);
        if (file.bad()) return fail("cannot read the file");
        if (file.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer, static_cast<std::size_t>(file.gcount())) != 1)
            return fail("MD5 failed");
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return fail("MD5 failed");
    return ByteHelper::ToHex(std::span<const std::uint8_t>(digest, length), "x2");
}

}  // namespace ClientServerLib
