#pragma once
// The process's command line: the engine's own flags, checked, and the flags the executable declares for the
// game, checked against their declaration and kept by name. Parsed once by main and kept as the current one;
// plain values, main thread. The engine's flags:
//   --headless  --frames N  --seconds S  --data-dir DIR  --assets DIR  --platform phone|desktop  --seed N
//   --scene NAME  --screenshot FILE  --window-size WxH  --help (-h)

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"

namespace engine {

// A flag the executable adds for the game, named without the dashes.
struct FlagSpec {
    enum class Kind {
        Switch,  // no value; "--name=off" (or on, true, false, 1, 0) gives one
        Value,   // one value; a valueName with '|' ("on|off") lists the only values taken
        Whole,   // a whole number in min..max
    };
    std::string_view name;
    Kind kind = Kind::Value;
    std::string_view valueName;  // shown in the usage: "HOST", "N", "on|off"
    std::string_view meaning;    // one line of the usage
    std::int64_t min = 0;
    std::int64_t max = 0;
};

// --window-size WIDTHxHEIGHT in pixels, each side 64..16384.
struct WindowSize {
    int width = 0;
    int height = 0;
    static constexpr int Min = 64;
    static constexpr int Max = 16384;
    static std::optional<WindowSize> Parse(std::string_view text);
    bool operator==(const WindowSize&) const = default;
};

struct CommandLine {
    bool headless = false;
    bool help = false;               // --help or -h: print the usage and stop
    std::optional<int> frames;       // >= 0
    std::optional<double> seconds;   // >= 0
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<Platform> platform;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> scene;
    std::optional<std::string> screenshot;
    std::optional<WindowSize> windowSize;  // checked: each side in WindowSize's range
    // The declared game flags that were given, by name without the dashes; a switch maps to "" (or the value
    // after '='). Without declarations (tests) every unknown flag is kept here instead of refused.
    std::map<std::string, std::string, std::less<>> extra;
    // One line per problem ("--frames needs a whole number >= 0, not 'x'"); the flags are unusable when any.
    std::vector<std::string> errors;

    // args without the program name. With declared game flags, an undeclared flag is an error.
    static CommandLine Parse(std::span<const std::string_view> args,
                             std::span<const FlagSpec> gameFlags = {});
    static CommandLine Parse(int argc, const char* const* argv, std::span<const FlagSpec> gameFlags = {});
    // "usage: <program> [flags]" and one line per flag, the engine's and then the game's.
    static std::string Usage(std::string_view program, std::span<const FlagSpec> gameFlags = {});

    bool IsValid() const { return errors.empty(); }
    std::optional<std::string> Get(std::string_view key) const;  // a game flag's value

    // What main parsed, for code that reads extra flags later; empty until set.
    static const CommandLine& Current();
    static void SetCurrent(CommandLine commandLine);
};

}  // namespace engine
