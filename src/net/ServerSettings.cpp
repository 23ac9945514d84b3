/*
 * Collects optional server addresses from a JSON file and the command line, checks each value on
 * its own, and copies the ones present into AppConst. Apply runs the whole path: Read fills a
 * ServerSettings from the file and then from the arguments, and ApplyToAppConst writes it out. A
 * rejected value is logged and leaves its field as it was.
 */
#include "net/ServerSettings.h"

#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "framework/AppConst.h"
#include "framework/Util.h"

namespace {

// The whole text must be a decimal number from 1 to 65535. "5221x" stops before the end,
// "99999999999" overflows into ec and "65536" is out of range, so all three give nullopt; so does
// " 80", as from_chars skips no white space.
std::optional<int> ParsePort(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 65535)
        return std::nullopt;
    return value;
}

// A host name or address as the resolver takes it: no spaces, no control characters, no URL delimiters.
bool IsHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    // isalnum is undefined for negative values, so the bytes are read as unsigned char.
    for (unsigned char c : host)
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '_')) return false;
    return true;
}

void ReadFile(const std::string& dataFolder, ServerSettings& out) {
    auto path = std::filesystem::path(dataFolder) / ServerSettings::FileName;
    auto text = Util::GetFileText(path.string());
    if (!text) return;
    // With exceptions off, broken JSON gives a discarded value, which is not an object either, so
    // it ends in the same warning as a top-level array.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Util::LogWarning("ServerSettings: " + path.string() + " is not a JSON object; ignored");
        return;
    }
    if (auto it = doc.find("host"); it != doc.end()) {
        if (it->is_string() && IsHost(it->get<std::string>()))
            out.host = it->get<std::string>();
        else
            Util::LogWarning("ServerSettings: \"host\" in " + path.string() + " is not a host name; ignored");
    }
    auto port = [&](const char* key, std::optional<int>& into) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        // Going through ParsePort gives the file the same range check as the command line: 70000
        // becomes "70000" and is refused. It also makes the narrowing to int below lossless.
        if (it->is_number_integer() && ParsePort(std::to_string(it->get<long long>())))
            into = static_cast<int>(it->get<long long>());
        else
            Util::LogWarning(std::string("ServerSettings: \"") + key + "\" in " + path.string() +
                             " is not a port; ignored");
    };
    port("gamePort", out.gamePort);
    port("webPort", out.webPort);
    port("resPort", out.resPort);
}

}  // namespace

ServerSettings ServerSettings::Read(const std::string& dataFolder, std::span<const std::string> args) {
    ServerSettings out;
    ReadFile(dataFolder, out);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--flag value" or "--flag=value"
        std::string flag = args[i];
        std::string value;
        if (const std::size_t eq = flag.find('='); eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag.resize(eq);
        } else if (i + 1 < args.size()) {
            // Only a provisional value: the next argument is consumed further down, and only if
            // this flag is a known one. In "--verbose --game-port 6000" the port is therefore
            // still read.
            value = args[i + 1];
        } else {
            // A last argument without '=' has no value, and nothing follows it.
            break;
        }
        // Asks the original argument, because flag has already been cut at the '='.
        const bool separate = args[i].find('=') == std::string::npos;
        std::optional<int>* port = flag == "--game-port"  ? &out.gamePort
                                   : flag == "--web-port" ? &out.webPort
                                   : flag == "--res-port" ? &out.resPort
                                                          : nullptr;
        if (flag == "--server-host") {
            if (IsHost(value))
                out.host = value;
            else
                Util::LogWarning("ServerSettings: --server-host '" + value + "' is not a host name; ignored");
            // The value is skipped even when refused, so it is not read as a flag in the next
            // round.
            if (separate) ++i;
        } else if (port) {
            if (auto p = ParsePort(value))
                *port = *p;
            else
                Util::LogWarning("ServerSettings: " + flag + " '" + value +
                                 "' is not a port (1..65535); ignored");
            if (separate) ++i;
        }
    }
    return out;
}

// A field that is not set leaves the AppConst value untouched.
void ServerSettings::ApplyToAppConst() const {
    if (host) {
        for (auto& ip : AppConst::ServersIps) ip = *host;
        AppConst::ServerIp = *host;
        AppConst::WebServerIp = *host;
        AppConst::ResServerIp = *host;
    }
    if (gamePort) AppConst::ServerPort = *gamePort;
    if (webPort) AppConst::WebServerPort = *webPort;
    if (resPort) AppConst::ResServerPort = *resPort;
}

void ServerSettings::Apply(std::span<const std::string> args) {
    Read(engine::Application::persistentDataPath, args).ApplyToAppConst();
}
