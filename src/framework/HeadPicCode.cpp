/*
 * Tells built-in from custom picture codes by the first character and checks the rest strictly. A
 * result starts as Malformed and is filled in only after its checks pass, so a rejected code
 * carries no number or name.
 */
#include "framework/HeadPicCode.h"

namespace {

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

bool HeadPicCode::IsCustomFileName(std::string_view name) {
    constexpr std::string_view extension = ".jpg";
    constexpr std::size_t digits = 32;
    // Exactly 32 + 4 = 36 characters; with the digit check below, no path separator fits in.
    if (name.size() != digits + extension.size() || !name.ends_with(extension)) return false;
    for (std::size_t i = 0; i < digits; ++i)
        if (!IsLowerHex(name[i])) return false;
    return true;
}

HeadPicCode HeadPicCode::Parse(std::string_view code) {
    HeadPicCode result;
    if (code.size() < 2) return result;
    std::string_view rest = code.substr(1);
    if (code.starts_with(LocalPrefix)) {
        // Leading zeros are allowed ("05"); three digits at most keeps the number small.
        if (rest.size() > 3) return result;
        int number = 0;
        for (char c : rest) {
            if (c < '0' || c > '9') return result;
            number = number * 10 + (c - '0');
        }
        // "012" gives 12, while "00" and "013" stay Malformed.
        if (number < 1 || number > BuiltInCount) return result;
        result.kind = Kind::BuiltIn;
        result.number = number;
    } else if (code.starts_with(CustomPrefix)) {
        if (!IsCustomFileName(rest)) return result;
        result.kind = Kind::Custom;
        result.fileName = std::string(rest);
    }
    return result;
}
