#include "framework/HeadPicCode.h"

#include <gtest/gtest.h>

namespace {

const std::string hex32 = "0123456789abcdef0123456789abcdef";

struct Case {
    std::string code;
    HeadPicCode::Kind kind;
    int number = 0;
};

}  // namespace

TEST(HeadPicCode, AcceptsOnlyBuiltInNumbersAndHexJpegNames) {
    using K = HeadPicCode::Kind;
    const Case cases[] = {
        {"05", K::BuiltIn, 5},
        {"012", K::BuiltIn, 12},
        {"01", K::BuiltIn, 1},
        {"00", K::Malformed},
        {"013", K::Malformed},
        {"0-1", K::Malformed},
        {"0x", K::Malformed},
        {"00005", K::Malformed},
        {"1" + hex32 + ".jpg", K::Custom},
        {"1abc.jpg", K::Malformed},
        {"1" + hex32.substr(0, 31) + "A.jpg", K::Malformed},
        {"1" + hex32 + ".png", K::Malformed},
        {"1" + hex32 + ".jpg/", K::Malformed},
        {"1../../etc/passwd", K::Malformed},
        {"1../" + hex32.substr(3) + ".jpg", K::Malformed},
        {"1" + hex32.substr(0, 30) + "/..jpg", K::Malformed},
        {"0../1", K::Malformed},
        {"1", K::Malformed},
        {"0", K::Malformed},
        {"", K::Malformed},
        {"2x", K::Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        HeadPicCode parsed = HeadPicCode::Parse(c.code);
        EXPECT_EQ(parsed.kind, c.kind);
        EXPECT_EQ(parsed.number, c.kind == K::BuiltIn ? c.number : 0);
        EXPECT_EQ(parsed.fileName, c.kind == K::Custom ? c.code.substr(1) : "");
    }
}

TEST(HeadPicCode, BuildsCodesThatParseBack) {
    EXPECT_EQ(HeadPicCode::Parse(HeadPicCode::BuiltInCode(7)).number, 7);
    std::string name = hex32 + ".jpg";
    EXPECT_EQ(HeadPicCode::Parse(HeadPicCode::CustomCode(name)).fileName, name);
}
