/*
 * Turns numbers into display text: digits grouped by a separator, or a short form with a K, M or B
 * suffix. Both floating-point forms take their decimal count from the format text, build the
 * digits from absolute values and put the sign in front last. Nothing is kept between calls.
 */
#include "framework/NumberExtention.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "framework/Util.h"

namespace {

// The whole text after the letter must be a number from 0 to 20: "f3" gives 3, while "f21" or
// "f2x" warns and gives 2.
int Decimals(std::string_view format) {
    int decimals = 0;
    if (format.size() >= 2 && (format[0] == 'f' || format[0] == 'F')) {
        auto [end, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
        if (ec == std::errc() && end == format.data() + format.size() && decimals >= 0 && decimals <= 20)
            return decimals;
    } else if (format == "f" || format == "F") {
        return 2;
    }
    Util::LogWarning("NumberExtention: the format '" + std::string(format) + "' is not fN; f2 used");
    return 2;
}

std::string Fixed(double value, int decimals) {
    // The largest double has 309 digits before the point; with sign, point and 20 decimals that
    // makes 331 characters, so 400 are enough.
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Groups the digits of a decimal text that may start with '-'.
std::string Group(std::string digits, char splitChar, int splitCharCount) {
    if (splitCharCount <= 0) return digits;
    const bool negative = !digits.empty() && digits[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    // The position is signed because it can pass below zero. "1234567" gets a separator at 4, then
    // at 1; "-100000" stops at 1, so none follows the sign.
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - splitCharCount;
         at > static_cast<std::ptrdiff_t>(start); at -= splitCharCount)
        digits.insert(static_cast<std::size_t>(at), 1, splitChar);
    return digits;
}

}  // namespace

std::string NumberExtention::ToMoneyStr(std::int64_t number, char splitChar, int splitCharCount) {
    return Group(std::to_string(number), splitChar, splitCharCount);
}

std::string NumberExtention::ToMoneyStr(double number, std::string_view format, char splitChar, int splitCharCount) {
    const double whole = std::trunc(number);
    const int decimals = Decimals(format);
    std::string fraction = Fixed(std::fabs(number - whole), decimals);  // "0.50", or "1.00" when it rounds up
    double grouped = whole;
    // Carries a fraction that rounded up: -1.999 in f2 has whole -1 and fraction "1.00", so
    // grouped becomes -2 and the text "-2.00".
    if (fraction[0] == '1') {
        grouped += number < 0 ? -1 : 1;
        fraction[0] = '0';
    }
    std::string text = (number < 0 ? "-" : "") + Group(Fixed(std::fabs(grouped), 0), splitChar, splitCharCount);
    if (decimals > 0) text += fraction.substr(1);  // ".50"
    return text;
}

std::string NumberExtention::ToKMBStr(double number, std::string_view format) {
    double a = std::fabs(number);
    std::string suffix;
    if (a >= 1e9) {
        a /= 1e9;
        suffix = "B";
    } else if (a >= 1e6) {
        a /= 1e6;
        suffix = "M";
    } else if (a >= 1e4) {
        a /= 1e3;
        suffix = "K";
    }
    std::string text = Fixed(a, Decimals(format));
    // Drop a decimal point followed only by zeros.
    if (const std::size_t dot = text.find('.'); dot != std::string::npos &&
                                                text.find_first_not_of('0', dot + 1) == std::string::npos)
        text.erase(dot);
    return (number < 0 ? "-" : "") + text + suffix;
}
