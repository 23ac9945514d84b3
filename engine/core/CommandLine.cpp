/*
 * Turns the program's arguments into a CommandLine, gathering errors instead of stopping at the
 * first, and prints the flag list. Parse splits off an inline value, looks the name up in the
 * engine's table and then in the game's, and decides whether the next argument is the value. Check
 * then validates a declared flag, and ApplyEngineFlag or the extra map stores it. ApplyEngineFlag
 * converts without testing again, so it must run after Check. The same tables produce the usage
 * text.
 */
#include "engine/core/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using Kind = FlagSpec::Kind;

// Limits are 64-bit so that a number is compared before it is narrowed: 4294967295 is a valid seed
// but does not fit an int.
constexpr std::int64_t MaxInt = std::numeric_limits<int>::max();
constexpr std::int64_t MaxSeed = std::numeric_limits<std::uint32_t>::max();

// A flag added here also needs a branch in ApplyEngineFlag, or its value is checked and then
// dropped. A value name with '|' is both the help text and the list of accepted values.
constexpr FlagSpec EngineFlags[] = {
    {"headless", Kind::Switch, "",
     "no window; fixed 1/30 s steps, as fast as the CPU allows (the default when there is no display)"},
    {"frames", Kind::Whole, "N", "run N frames, then quit", 0, MaxInt},
    {"seconds", Kind::Value, "S", "run S seconds of game time, then quit"},
    {"data-dir", Kind::Value, "DIR", "keep the player's data in DIR"},
    {"assets", Kind::Value, "DIR", "read the assets from DIR (default: assets beside the executable)"},
    {"platform", Kind::Value, "phone|desktop", "behave as on a phone or as on a desktop"},
    {"seed", Kind::Whole, "N", "seed the random generators, for a repeatable run", 0, MaxSeed},
    {"scene", Kind::Value, "NAME", "start from another scene"},
    {"screenshot", Kind::Value, "FILE", "save the last frame as a PNG"},
    {"window-size", Kind::Value, "WxH", "the window's size in pixels (default: fits the display)"},
    {"help", Kind::Switch, "", "print this and exit (also -h)"},
};

const FlagSpec* FindFlag(std::span<const FlagSpec> flags, std::string_view name) {
    for (const FlagSpec& flag : flags)
        if (flag.name == name) return &flag;
    return nullptr;
}

// "on|off" -> is value one of them; a name without '|' takes anything.
bool IsListed(std::string_view valueName, std::string_view value) {
    if (valueName.find('|') == std::string_view::npos) return true;
    while (true) {
        // For "phone|desktop" and the value "desktop", the first round compares "phone" and strips
        // six characters; the second finds no bar, compares the rest and returns true.
        const std::size_t bar = valueName.find('|');
        if (valueName.substr(0, bar) == value) return true;
        if (bar == std::string_view::npos) return false;
        valueName.remove_prefix(bar + 1);
    }
}

// "a|b|c" becomes "a, b or c": the separator is chosen by whether the name about to be added is
// the last.
std::string ListedText(std::string_view valueName) {
    std::string out;
    while (true) {
        const std::size_t bar = valueName.find('|');
        if (!out.empty()) out += bar == std::string_view::npos ? " or " : ", ";
        out += valueName.substr(0, bar);
        if (bar == std::string_view::npos) return out;
        valueName.remove_prefix(bar + 1);
    }
}

std::optional<double> ParseSeconds(std::string_view text) {
    // from_chars for double is in libstdc++ 11+; strtod would accept locale forms and leading spaces.
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must reach the end of the text, so "5s" is refused. from_chars also accepts "inf"
    // and "nan", which isfinite turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

std::optional<bool> ParseSwitchValue(std::string_view text) {
    if (text == "on" || text == "true" || text == "1") return true;
    if (text == "off" || text == "false" || text == "0") return false;
    return std::nullopt;
}

// Checks one flag's value against its declaration; the error line, or nothing.
std::optional<std::string> Check(const FlagSpec& flag, const std::optional<std::string_view>& value) {
    const std::string name = "--" + std::string(flag.name);
    if (flag.kind == Kind::Switch) {
        if (value && !ParseSwitchValue(*value))
            return name + " takes no value, or one of on, off, true, false, 1, 0; not '" +
                   std::string(*value) + "'";
        return std::nullopt;
    }
    // An empty inline value, as in "--frames=", is treated like a missing one.
    if (!value || value->empty()) return name + " needs a value (" + std::string(flag.valueName) + ")";
    if (flag.kind == Kind::Whole) {
        std::int64_t n = 0;
        auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), n);
        // On overflow from_chars still moves end past all the digits, so a number too long for 64
        // bits counts as whole and gets the range message below, while "12x" gets the one about
        // whole numbers.
        const bool whole = end == value->data() + value->size() && ec != std::errc::invalid_argument;
        if (!whole)
            return name + " needs a whole number " + std::to_string(flag.min) + ".." +
                   std::to_string(flag.max) + ", not '" + std::string(*value) + "'";
        // ec has to be tested as well: on overflow n keeps its 0, which would pass for a flag
        // whose minimum is 0.
        if (ec == std::errc::result_out_of_range || n < flag.min || n > flag.max)
            return name + " " + std::string(*value) + " is out of range (" + std::to_string(flag.min) + ".." +
                   std::to_string(flag.max) + ")";
        return std::nullopt;
    }
    // Kind::Value says nothing about the format, so the two flags with a format of their own are
    // picked out by name.
    if (flag.name == "window-size" && !WindowSize::Parse(*value))
        return name + " needs WIDTHxHEIGHT, each " + std::to_string(WindowSize::Min) + ".." +
               std::to_string(WindowSize::Max) + " pixels (such as 1280x720), not '" + std::string(*value) + "'";
    if (flag.name == "seconds" && !ParseSeconds(*value))
        return name + " needs a number of seconds >= 0, not '" + std::string(*value) + "'";
    if (!IsListed(flag.valueName, *value))
        return name + " needs " + ListedText(flag.valueName) + ", not '" + std::string(*value) + "'";
    return std::nullopt;
}

// Relies on Check having returned nothing for the same key and value: the switch values are
// dereferenced, and stoi and stoull called, without a test here. A switch without a value means
// on, so "--headless" gives true and "--headless=off" gives false.
void ApplyEngineFlag(CommandLine& cl, std::string_view key, const std::optional<std::string_view>& value) {
    const std::string text = value ? std::string(*value) : std::string();
    if (key == "headless")
        cl.headless = !value || *ParseSwitchValue(*value);
    else if (key == "help")
        cl.help = !value || *ParseSwitchValue(*value);
    else if (key == "frames")
        cl.frames = std::stoi(text);
    else if (key == "seconds")
        cl.seconds = ParseSeconds(text);
    else if (key == "seed")
        cl.seed = static_cast<std::uint32_t>(std::stoull(text));
    else if (key == "platform")
        cl.platform = text == "phone" ? Platform::Phone : Platform::Desktop;
    else if (key == "data-dir")
        cl.dataDir = text;
    else if (key == "assets")
        cl.assetsDir = text;
    else if (key == "scene")
        cl.scene = text;
    else if (key == "screenshot")
        cl.screenshot = text;
    else if (key == "window-size")
        cl.windowSize = WindowSize::Parse(text);
}

}  // namespace

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
    // Splits at the first 'x', lower case only. In "1280x720x2" the height part is "720x2", where
    // the number ends before the text does, so the whole size is refused.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto side = [](std::string_view digits) -> std::optional<int> {
        int n = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || n < Min || n > Max)
            return std::nullopt;
        return n;
    };
    const auto width = side(text.substr(0, x));
    const auto height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

CommandLine CommandLine::Parse(int argc, const char* const* argv, std::span<const FlagSpec> gameFlags) {
    std::vector<std::string_view> args;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, gameFlags);
}

CommandLine CommandLine::Parse(std::span<const std::string_view> args, std::span<const FlagSpec> gameFlags) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "-h") {
            cl.help = true;
            continue;
        }
        // The length test refuses a bare "--", which would otherwise give an empty flag name.
        if (arg.size() < 3 || arg.substr(0, 2) != "--") {
            cl.errors.push_back("unexpected argument '" + std::string(arg) + "'; flags look like --name value");
            continue;
        }
        std::string_view key = arg.substr(2);
        std::optional<std::string_view> value;
        const std::size_t eq = key.find('=');
        // The first '=' splits, so "--data-dir=a=b" has the value "a=b". "--scene=" yields an
        // empty value, which is not the same as no value.
        if (eq != std::string_view::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
        }
        // The engine's table is searched first, so a game flag with the same name as an engine
        // flag is never reached.
        const FlagSpec* engineFlag = FindFlag(EngineFlags, key);
        const FlagSpec* flag = engineFlag ? engineFlag : FindFlag(gameFlags, key);
        // Unknown names are errors only when the game declares flags; without declarations they
        // are collected in extra.
        if (!flag && !gameFlags.empty()) {
            cl.errors.push_back("unknown flag --" + std::string(key));
            // Its value, if it has one, is no stray argument of its own.
            if (!value && i + 1 < args.size() && args[i + 1].substr(0, 1) != "-") ++i;
            continue;
        }
        // Undeclared flags (no declarations given) take the next argument when it is not a flag.
        const bool takesValue = flag ? flag->kind != Kind::Switch : true;
        // Only a leading "--" marks the next argument as a flag, so "--frames -5" takes -5 as its
        // value and Check reports it as out of range. A declared switch takes no following
        // argument: in "--headless on" the "on" becomes an unexpected argument, and
        // "--headless=on" is the form that works.
        if (!value && takesValue && i + 1 < args.size() && args[i + 1].substr(0, 2) != "--")
            value = args[++i];
        if (!flag) {
            // A flag given twice keeps its last value, and one without a value is stored as an
            // empty string.
            cl.extra[std::string(key)] = value ? std::string(*value) : std::string();
            continue;
        }
        if (auto error = Check(*flag, value)) {
            cl.errors.push_back(*error);
            continue;
        }
        if (engineFlag)
            ApplyEngineFlag(cl, key, value);
        else
            cl.extra[std::string(key)] = value ? std::string(*value) : std::string();
    }
    return cl;
}

std::string CommandLine::Usage(std::string_view program, std::span<const FlagSpec> gameFlags) {
    std::string out = "usage: " + std::string(program) + " [flags]\n";
    auto add = [&out](const FlagSpec& flag) {
        std::string left = "  --" + std::string(flag.name);
        if (!flag.valueName.empty()) left += " " + std::string(flag.valueName);
        // Pads the left side to 32 characters so the meanings line up: 31 characters get one
        // space. A side of 32 or more gets two spaces, so the columns never touch.
        if (left.size() < 32)
            left.resize(32, ' ');
        else
            left += "  ";
        out += left + std::string(flag.meaning) + "\n";
    };
    for (const FlagSpec& flag : EngineFlags) add(flag);
    for (const FlagSpec& flag : gameFlags) add(flag);
    return out;
}

// Looks only in extra, so an engine flag such as seed is not found here. A flag given without a
// value comes back as an empty string, one not given as none.
std::optional<std::string> CommandLine::Get(std::string_view key) const {
    auto it = extra.find(key);
    if (it == extra.end()) return std::nullopt;
    return it->second;
}

namespace {
// Built on first use and empty until SetCurrent. There is no lock, so SetCurrent must not run
// while another thread reads; a reference from Current stays valid and shows the new contents
// afterwards.
CommandLine& CurrentLine() {
    static CommandLine current;
    return current;
}
}  // namespace

const CommandLine& CommandLine::Current() { return CurrentLine(); }
void CommandLine::SetCurrent(CommandLine commandLine) { CurrentLine() = std::move(commandLine); }

}  // namespace engine
