/*
 * Checks StringHelper's conversions between hex digits, escapes, UTF-8 bytes and text, and its
 * small text predicates. Bad hex is refused with an empty optional, while malformed UTF-8 is
 * replaced and decoding goes on.
 */
#include "shared/StringHelper.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using ClientServerLib::StringHelper;
using Bytes = std::vector<std::uint8_t>;

TEST(StringHelper, HexToBytesReadsPairsAndRefusesOddOrBadDigits) {
    EXPECT_EQ(StringHelper::HexToBytes("0aFF"), (Bytes{0x0A, 0xFF}));
    EXPECT_EQ(StringHelper::HexToBytes(""), Bytes{});
    std::string error;
    EXPECT_EQ(StringHelper::HexToBytes("abc", &error), std::nullopt);
    // The message ends with the refused text itself.
    EXPECT_EQ(error, "The binary key cannot have an odd number of digits: abc");
    EXPECT_EQ(StringHelper::HexToBytes("zz", &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

TEST(StringHelper, Unicode2StringReplacesEscapesOnly) {
    struct Case {
        std::string in, out;
    };
    // D83D and DE00 are a surrogate pair and join into the single character U+1F600. A high
    // surrogate alone becomes U+FFFD and the following text is kept. An escape with fewer than
    // four digits stays as written.
    for (const Case& c :
         {Case{"x\\u0041y", "xAy"}, Case{"\\U00e9", "\xC3\xA9"}, Case{"\\u4e2d", "\xE4\xB8\xAD"},
          Case{"\\ud83d\\ude00", "\xF0\x9F\x98\x80"}, Case{"\\ud83d!", "\xEF\xBF\xBD!"},
          Case{"\\u12", "\\u12"}, Case{"\\x0041", "\\x0041"}, Case{"plain", "plain"}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(StringHelper::Unicode2String(c.in), c.out);
    }
}

TEST(StringHelper, Utf8DecodingReplacesMalformedBytes) {
    EXPECT_EQ(StringHelper::Utf8ToString(Bytes{'h', 'i'}), "hi");
    EXPECT_EQ(StringHelper::Utf8ToString(Bytes{}), "");
    // The expected literal is split because a b right after \xBD would be read as a further hex
    // digit.
    EXPECT_EQ(StringHelper::Utf8ToString(Bytes{'a', 0xFF, 'b'}),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(StringHelper::Utf8ToString(Bytes{0xC3}), "\xEF\xBF\xBD");  // cut sequence
    // A genuine U+FFFD in the input passes through unchanged.
    EXPECT_EQ(StringHelper::Utf8ToString(Bytes{0xEF, 0xBF, 0xBD}), "\xEF\xBF\xBD");
    EXPECT_EQ(StringHelper::ToUtf8("\xC3\xA9"), (Bytes{0xC3, 0xA9}));
}

TEST(StringHelper, TextTests) {
    EXPECT_TRUE(StringHelper::IsEmpty(""));
    EXPECT_TRUE(StringHelper::IsEmpty(std::optional<std::string>()));
    EXPECT_FALSE(StringHelper::IsEmpty("a"));
    EXPECT_TRUE(StringHelper::HaveRepeat("abca"));
    EXPECT_FALSE(StringHelper::HaveRepeat("abc"));
    EXPECT_FALSE(StringHelper::HaveRepeat(""));
    // Comparing bytes would find C3 twice, so repeats must be looked for by character.
    EXPECT_FALSE(StringHelper::HaveRepeat("\xC3\xA9\xC3\xA8"));  // two characters sharing a lead byte
    EXPECT_TRUE(StringHelper::IsBaseType("int"));
    EXPECT_FALSE(StringHelper::IsBaseType("Int"));
    EXPECT_EQ(StringHelper::baseComnonTypes.size(), 9u);
}

