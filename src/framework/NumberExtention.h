#pragma once
// Number texts: digit groups ("1,234,567") and short K/M/B forms ("25K"). Stateless; any thread.
// A format is "f" or "F" followed by the number of decimals ("f2"); another text is taken as "f2" with a warning.

#include <cstdint>
#include <string>
#include <string_view>

struct NumberExtention {
    // The separator before every complete group of splitCharCount digits from the right; the plain decimal text
    // when splitCharCount is not above 0. 1234 -> "1,234", -100000 -> "-100,000".
    static std::string ToMoneyStr(std::int64_t number, char splitChar = ',', int splitCharCount = 3);
    // The whole part (cut toward zero) grouped as above, then the fraction in the format: 1234.5 -> "1,234.50".
    static std::string ToMoneyStr(double number, std::string_view format = "f2", char splitChar = ',',
                                  int splitCharCount = 3);
    // Below 10^4 as it is, then thousands (K), millions (M), billions (B); an all-zero fraction is dropped:
    // 10000 -> "10K", 1500000 -> "1.50M", -25000 -> "-25K". The suffix is chosen before rounding, so
    // 999999 gives "1000K".
    static std::string ToKMBStr(double number, std::string_view format = "f2");
    static std::string ToKMBStr(std::int64_t number, std::string_view format = "f2") {
        return ToKMBStr(static_cast<double>(number), format);
    }
};
