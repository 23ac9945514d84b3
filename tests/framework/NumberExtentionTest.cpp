#include "framework/NumberExtention.h"

#include <gtest/gtest.h>

TEST(NumberExtention, GroupsDigitsFromTheRight) {
    struct Case {
        std::int64_t n;
        const char* text;
    };
    for (const Case c : {Case{1234, "1,234"}, Case{1000000, "1,000,000"}, Case{-100000, "-100,000"}, Case{12, "12"},
                         Case{0, "0"}, Case{-999, "-999"}, Case{INT64_MIN, "-9,223,372,036,854,775,808"}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(NumberExtention::ToMoneyStr(c.n), c.text);
    }
    EXPECT_EQ(NumberExtention::ToMoneyStr(std::int64_t{1234567}, '.', 2), "1.23.45.67");
    EXPECT_EQ(NumberExtention::ToMoneyStr(std::int64_t{1234567}, ',', 0), "1234567");
    EXPECT_EQ(NumberExtention::ToMoneyStr(1234.5), "1,234.50");
    EXPECT_EQ(NumberExtention::ToMoneyStr(-0.5), "-0.50");
    EXPECT_EQ(NumberExtention::ToMoneyStr(999.999), "1,000.00");
}

TEST(NumberExtention, ShortensWithKMBAndDropsAnAllZeroFraction) {
    struct Case {
        double n;
        const char* text;
    };
    for (const Case c : {Case{9999, "9999"}, Case{10000, "10K"}, Case{100000, "100K"}, Case{1000000, "1M"},
                         Case{-25000, "-25K"}, Case{1500000, "1.50M"}, Case{2.5e9, "2.50B"}, Case{999999, "1000K"},
                         Case{12.3, "12.30"}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(NumberExtention::ToKMBStr(c.n), c.text);
    }
    EXPECT_EQ(NumberExtention::ToKMBStr(std::int64_t{15300}, "f1"), "15.3K");
}
