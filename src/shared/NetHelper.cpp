/*
 * Lists this machine's addresses through the system resolver and decides from dotted version texts
 * whether a client is behind its server. NeedUpdate relies on VesrionCode to turn both texts into
 * equal-length number lists; failures come back as empty lists, not exceptions.
 */
#include "shared/NetHelper.h"

#include <charconv>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ClientServerLib {

std::vector<std::string> NetHelper::GetAddressIPs() {
    std::vector<std::string> addresses;
    char host[256] = {};
    // The zeroed buffer keeps its last byte out of the call, so even a cut-off name ends in a
    // null.
    if (gethostname(host, sizeof host - 1) != 0) return addresses;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the resolver may repeat each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0) return addresses;
    for (addrinfo* it = found; it; it = it->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(it->ai_addr, it->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.emplace_back(text);
    }
    freeaddrinfo(found);
    return addresses;
}

std::vector<int> NetHelper::VesrionCode(std::string_view src, int length) {
    if (src.empty() || length < 0) return {};
    std::vector<int> parts(static_cast<std::size_t>(length), 0);
    std::size_t start = 0;
    // A trailing dot leaves start equal to the size, giving one last empty part that stays 0.
    for (int i = 0; i < length && start <= src.size(); ++i) {
        std::size_t dot = src.find('.', start);
        if (dot == std::string_view::npos) dot = src.size();
        const std::string_view part = src.substr(start, dot - start);
        int value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill the whole part: "1.3b.2" gives 1, 0, 2.
        if (ec == std::errc() && end == part.data() + part.size() && !part.empty()) parts[static_cast<std::size_t>(i)] = value;
        start = dot + 1;
    }
    return parts;
}

bool NetHelper::NeedUpdate(std::string_view local, std::string_view server) {
    if (server.empty()) return false;
    if (local.empty()) return true;
    const std::vector<int> mine = VesrionCode(local, 3);
    const std::vector<int> theirs = VesrionCode(server, 3);
    for (std::size_t i = 0; i < 3; ++i)
        if (mine[i] != theirs[i]) return mine[i] < theirs[i];
    return false;
}

}  // namespace ClientServerLib
