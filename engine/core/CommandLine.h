#pragma once
// The process's command line: the engine's flags, checked, and every other `--key value` (or `--key=value`)
// kept for the game. Parsed once by main and kept as the current one; plain values, main thread.
//   --headless  --frames N  --seconds S  --data-dir DIR  --assets DIR  --platform phone|desktop  --seed N
//   --scene NAME  --screenshot FILE

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"

namespace engine {

struct CommandLine {
    bool headless = false;
    std::optional<int> frames;       // >= 0
    std::optional<double> seconds;   // >= 0
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<Platform> platform;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> scene;
    std::optional<std::string> screenshot;
    // Flags the engine does not know, by name without the dashes; a flag without a value maps to "".
    std::map<std::string, std::string, std::less<>> extra;
    // One line per problem ("--frames needs a whole number >= 0, not 'x'"); the flags are unusable when any.
    std::vector<std::string> errors;

    static CommandLine Parse(std::span<const std::string_view> args);  // without the program name
    static CommandLine Parse(int argc, const char* const* argv);
    static std::string Usage();

    bool IsValid() const { return errors.empty(); }
    std::optional<std::string> Get(std::string_view key) const;  // an extra flag's value

    // What main parsed, for code that reads extra flags later; empty until set.
    static const CommandLine& Current();
    static void SetCurrent(CommandLine commandLine);
};

}  // namespace engine
