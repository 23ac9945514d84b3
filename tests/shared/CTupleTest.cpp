/*
 * Checks that CTuple fills its fields by position, writes them to JSON under their letters, and
 * unpacks a boxed list into typed fields or throws.
 */
#include "shared/CTuple.h"

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/JsonHelper.h"

using ClientServerLib::CTuple;
using ClientServerLib::JsonHelper;

TEST(CTuple, CreateFillsTheFieldsInOrderAndWritesThemAsJson) {
    const auto pair = CTuple<>::Create(std::string("code"), std::string("friend"));
    EXPECT_EQ(pair.A, "code");
    EXPECT_EQ(pair.B, "friend");
    EXPECT_EQ(JsonHelper::ToJson(pair), R"({"A":"code","B":"friend"})");
    const auto six = CTuple<>::Create(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(JsonHelper::ToJson(six), R"({"A":1,"B":2,"C":3,"D":4,"E":5,"F":6})");
    // A tuple made without values holds value-initialised fields, here 0 and an empty string.
    EXPECT_EQ((CTuple<int, std::string>{}), (CTuple<int, std::string>{0, ""}));
}

TEST(CTuple, DeBoxConvertsEachElementOrFails) {
    // One list serves every case below: an int, an empty element and a string.
    const std::vector<std::any> boxed{std::any(3), std::any(), std::any(std::string("x"))};
    const auto tuple = CTuple<>::DeBox<int, double, std::string>(std::any(boxed));
    EXPECT_EQ(tuple.A, 3);
    EXPECT_EQ(tuple.B, 0.0);  // an empty element gives the default
    EXPECT_EQ(tuple.C, "x");
    EXPECT_THROW((CTuple<>::DeBox<int, int, int, int>(std::any(boxed))), std::invalid_argument);  // too short
    // Asking for fewer elements than the list has is no error in itself; this throws because the
    // first element is an int, not a string.
    EXPECT_THROW((CTuple<>::DeBox<std::string, int>(std::any(boxed))), std::invalid_argument);    // wrong type
    EXPECT_THROW((CTuple<>::DeBox<int, int>(std::any(5))), std::invalid_argument);               // not a list
}
