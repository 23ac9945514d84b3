/*
 * Checks NetHelper's version comparison, its version parsing and its listing of the machine's
 * addresses.
 */
#include "shared/NetHelper.h"

#include <string>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>

using ClientServerLib::NetHelper;

TEST(NetHelper, NeedUpdateLetsTheFirstDifferingPartDecide) {
    struct Case {
        std::string local, server;
        bool expected;
    };
    // Parts are compared from the left: 2.0.0 against 1.5.0 is settled by 2 > 1, although 0 < 5
    // follows. A missing part counts as zero, so 1.5 equals 1.5.0, and an empty server version
    // never asks for an update.
    for (const Case& c : {Case{"1.2.3", "1.2.4", true}, Case{"1.2.3", "1.2.3", false}, Case{"2.0.0", "1.5.0", false},
                          Case{"1.5", "1.5.0", false}, Case{"", "1.0", true}, Case{"1.0", "", false},
                          Case{"1.9.0", "2.0.0", true}, Case{"1.2.9", "1.3.0", true}, Case{"1.3.0", "1.2.9", false}}) {
        SCOPED_TRACE(c.local + " against " + c.server);
        EXPECT_EQ(NetHelper::NeedUpdate(c.local, c.server), c.expected);
    }
}

TEST(NetHelper, VersionCodeReadsDecimalParts) {
    // A part that is not a number reads as 0, and the count pads or cuts the list. Empty text
    // gives an empty list instead of zeros.
    EXPECT_EQ(NetHelper::VesrionCode("1.x.3", 3), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(NetHelper::VesrionCode("7", 3), (std::vector<int>{7, 0, 0}));
    EXPECT_EQ(NetHelper::VesrionCode("1.2.3.4", 2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(NetHelper::VesrionCode("", 3).empty());
}

TEST(NetHelper, AddressesAreNumericTexts) {
    // The machine's own name resolves locally (the hosts file), so the list has at least one address.
    const std::vector<std::string> addresses = NetHelper::GetAddressIPs();
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        // An IPv6 address is the larger of the two, so this buffer holds either result.
        unsigned char bytes[sizeof(in6_addr)];
        EXPECT_TRUE(inet_pton(AF_INET, address.c_str(), bytes) == 1 ||
                    inet_pton(AF_INET6, address.c_str(), bytes) == 1);
    }
}
