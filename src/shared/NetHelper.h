#pragma once
// The host's own addresses and dotted version numbers. Stateless, any thread.

#include <string>
#include <string_view>
#include <vector>

namespace ClientServerLib {

class NetHelper {
public:
    // The text forms of the addresses that name resolution gives for this machine's host name.
    static std::vector<std::string> GetAddressIPs();
    // length integers: part i of src split at "." read as a decimal integer, 0 when missing or not a number;
    // empty for an empty src.
    static std::vector<int> VesrionCode(std::string_view src, int length);
    // false for an empty server; true for an empty local; else the first three parts compared in order, the
    // first that differs deciding: true when local's is the lower (2.0.0 against 1.5.0 needs no update).
    static bool NeedUpdate(std::string_view local, std::string_view server);
};

}  // namespace ClientServerLib
