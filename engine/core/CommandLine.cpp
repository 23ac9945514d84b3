#include "engine/core/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

template <class Int> std::optional<Int> ParseWhole(std::string_view text, Int max) {
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > max) return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(std::string_view text) {
    // from_chars for double is in libstdc++ 11+; strtod would accept locale forms and leading spaces.
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

bool TakesValue(std::string_view key) { return key != "headless"; }

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine CommandLine::Parse(std::span<const std::string_view> args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.size() < 3 || arg.substr(0, 2) != "--") {
            cl.errors.push_back("unexpected argument '" + std::string(arg) + "'; flags look like --name value");
            continue;
        }
        std::string_view key = arg.substr(2);
        std::optional<std::string_view> value;
        if (auto eq = key.find('='); eq != std::string_view::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
        } else if (TakesValue(key) && i + 1 < args.size() && args[i + 1].substr(0, 2) != "--") {
            value = args[++i];
        }
        auto need = [&](std::string_view what) -> std::optional<std::string_view> {
            if (!value) {
                cl.errors.push_back("--" + std::string(key) + " needs " + std::string(what));
                return std::nullopt;
            }
            return value;
        };
        auto bad = [&](std::string_view what) {
            cl.errors.push_back("--" + std::string(key) + " needs " + std::string(what) + ", not '" +
                                std::string(*value) + "'");
        };

        if (key == "headless") {
            if (!value || *value == "true" || *value == "1") cl.headless = true;
            else if (*value == "false" || *value == "0") cl.headless = false;
            else bad("true or false");
        } else if (key == "frames") {
            if (!need("a whole number >= 0")) continue;
            if (auto n = ParseWhole<int>(*value, std::numeric_limits<int>::max())) cl.frames = *n;
            else bad("a whole number >= 0");
        } else if (key == "seconds") {
            if (!need("a number of seconds >= 0")) continue;
            if (auto s = ParseSeconds(*value)) cl.seconds = *s;
            else bad("a number of seconds >= 0");
        } else if (key == "seed") {
            if (!need("a whole number 0..4294967295")) continue;
            if (auto n = ParseWhole<std::uint64_t>(*value, std::numeric_limits<std::uint32_t>::max()))
                cl.seed = static_cast<std::uint32_t>(*n);
            else bad("a whole number 0..4294967295");
        } else if (key == "platform") {
            if (!need("phone or desktop")) continue;
            if (*value == "phone") cl.platform = Platform::Phone;
            else if (*value == "desktop") cl.platform = Platform::Desktop;
            else bad("phone or desktop");
        } else if (key == "data-dir" || key == "assets" || key == "scene" || key == "screenshot") {
            if (!need("a value") ) continue;
            if (value->empty()) {
                bad("a value");
                continue;
            }
            std::string text(*value);
            if (key == "data-dir") cl.dataDir = text;
            else if (key == "assets") cl.assetsDir = text;
            else if (key == "scene") cl.scene = text;
            else cl.screenshot = text;
        } else {
            cl.extra[std::string(key)] = value ? std::string(*value) : std::string();
        }
    }
    return cl;
}

std::string CommandLine::Usage() {
    return "usage: bingo [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--assets DIR]\n"
           "             [--platform phone|desktop] [--seed N] [--scene NAME] [--screenshot FILE]\n";
}

std::optional<std::string> CommandLine::Get(std::string_view key) const {
    auto it = extra.find(key);
    if (it == extra.end()) return std::nullopt;
    return it->second;
}

namespace {
CommandLine& CurrentLine() {
    static CommandLine current;
    return current;
}
}  // namespace

const CommandLine& CommandLine::Current() { return CurrentLine(); }
void CommandLine::SetCurrent(CommandLine commandLine) { CurrentLine() = std::move(commandLine); }

}  // namespace engine
