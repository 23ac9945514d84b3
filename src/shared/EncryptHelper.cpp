#include "shared/EncryptHelper.h"

#include <fstream>
#include <stdexcept>

#include <openssl/evp.h>

#include "shared/ByteHelper.h"

namespace ClientServerLib {

struct Md5::Context {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> evp{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    void Start() {
        if (!evp || EVP_DigestInit_ex(evp.get(), EVP_md5(), nullptr) != 1)
            throw std::runtime_error("MD5 is not available");
    }
};

Md5::Md5() : context(std::make_unique<Context>()) {
    context->Start();
}
Md5::~Md5() = default;

void Md5::Update(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty()) EVP_DigestUpdate(context->evp.get(), bytes.data(), bytes.size());
}

void Md5::Update(std::string_view bytes) {
    Update(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string Md5::HexDigest() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context->evp.get(), digest, &length);
    context->Start();
    return ByteHelper::ToHex(std::span<const std::uint8_t>(digest, length), "x2").value_or("");
}

std::string Md5::Of(std::span<const std::uint8_t> bytes) {
    Md5 md5;
    md5.Update(bytes);
    return md5.HexDigest();
}

std::string Md5::Of(std::string_view bytes) {
    Md5 md5;
    md5.Update(bytes);
    return md5.HexDigest();
}

std::optional<std::string> EncryptHelper::FileMD5(const std::string& filePath, std::string* error) {
    const auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (error) *error = reason + ": " + filePath;
        return std::nullopt;
    };
    std::ifstream file(filePath, std::ios::binary);  // closed by its destructor on every path
    if (!file) return fail("cannot open the file");
    Md5 md5;
    char buffer[64 * 1024];
    while (file) {
        file.read(buffer, sizeof buffer);
        if (file.bad()) return fail("cannot read the file");
        md5.Update(std::string_view(buffer, static_cast<std::size_t>(file.gcount())));
    }
    return md5.HexDigest();
}

}  // namespace ClientServerLib
