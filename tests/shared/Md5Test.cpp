#include <gtest/gtest.h>

#include <string>

#include "shared/EncryptHelper.h"

using ClientServerLib::Md5;

namespace {

struct Vector {
    std::string input;
    const char* digest;
};

// RFC 1321's suite, plus the lengths around the padding's edges (55, 56, 64 bytes) and a million bytes.
const Vector Vectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
    {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
};

}  // namespace

TEST(Md5, KnownDigestsWholeAndFedInPieces) {
    for (const Vector& v : Vectors) {
        SCOPED_TRACE(v.input.substr(0, 20) + " (" + std::to_string(v.input.size()) + " bytes)");
        EXPECT_EQ(Md5::Of(v.input), v.digest);
        // Pieces of 1, 2, 3, ... bytes cross every block boundary at a different place.
        Md5 md5;
        std::size_t at = 0;
        for (std::size_t piece = 1; at < v.input.size(); ++piece) {
            md5.Update(std::string_view(v.input).substr(at, piece));
            at += piece;
        }
        EXPECT_EQ(md5.HexDigest(), v.digest);
        // The digest starts anew after HexDigest.
        md5.Update(std::string_view("abc"));
        EXPECT_EQ(md5.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
    }
}
