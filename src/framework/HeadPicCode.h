#pragma once
// Head-picture codes as players and servers send them: "0" + a built-in picture number, or "1" + the
// file name of a custom picture. Pure parsing; the loader (ProjectCommonFunction) decides what to show.
// A code from outside reaches a file path, a preference key or a URL only through a Custom result.

#include <string>
#include <string_view>

struct HeadPicCode {
    enum class Kind {
        Malformed,  // anything else: show the default picture
        BuiltIn,    // number is 1..BuiltInCount
        Custom,     // fileName is 32 lower-case hex digits + ".jpg"
    };

    static constexpr int BuiltInCount = 12;
    static constexpr int DefaultBuiltIn = 1;
    static constexpr std::string_view LocalPrefix = "0";
    static constexpr std::string_view CustomPrefix = "1";

    Kind kind = Kind::Malformed;
    int number = 0;
    std::string fileName;

    static HeadPicCode Parse(std::string_view code);
    // The file-name rule of custom pictures, also applied to the name the resource server answers.
    static bool IsCustomFileName(std::string_view name);
    static std::string BuiltInCode(int number) { return std::string(LocalPrefix) + std::to_string(number); }
    static std::string CustomCode(std::string_view fileName) { return std::string(CustomPrefix) + std::string(fileName); }
};
