/*
 * Checks that Trim strips white space from both ends and keeps inner spaces and the bytes of a
 * UTF-8 letter.
 */
#include "engine/core/Text.h"

#include <utility>

#include <gtest/gtest.h>

TEST(Text, TrimDropsOuterWhiteSpaceOnly) {  // as typed invite codes are read
    for (auto [in, out] : {std::pair{"  K7Q 2ZX\t\r\n\v\f", "K7Q 2ZX"}, std::pair{"abc", "abc"},
                           std::pair{" \t ", ""}, std::pair{"", ""}, std::pair{"\xC3\xA9 ", "\xC3\xA9"}}) {
        SCOPED_TRACE(in);
        EXPECT_EQ(engine::text::Trim(in), out);
    }
}
