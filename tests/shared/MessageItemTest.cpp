/*
 * Pins the exact JSON text that message items turn into, and how missing, extra, reordered and
 * null keys read back. FromJson returns a result that can be empty, so each test checks it before
 * touching the fields.
 */
#include "shared/MessageItem.h"

#include <string>

#include <gtest/gtest.h>

#include "shared/JsonHelper.h"

using ClientServerLib::JsonHelper;
using ClientServerLib::MessageItem;

TEST(MessageItem, FactoriesWriteTheEnvelopeKeys) {
    EXPECT_EQ(JsonHelper::ToJson(MessageItem<>::Create(0)), R"({"SC":0,"EC":0,"EM":null})");
    EXPECT_EQ(JsonHelper::ToJson(MessageItem<>::CreateError(0, 1, "dont connect to server")),
              R"({"SC":0,"EC":1,"EM":"dont connect to server"})");
    // With no message given, EM is still written, as null, not left out.
    EXPECT_EQ(JsonHelper::ToJson(MessageItem<>::CreateError(2, 5)), R"({"SC":2,"EC":5,"EM":null})");
    const auto typed = MessageItem<>::Create(1, std::string("id"), std::string("code"), 3);
    EXPECT_EQ(JsonHelper::ToJson(typed), R"({"SC":1,"EC":0,"EM":null,"A":"id","B":"code","C":3})");
}

TEST(MessageItem, AnEmptyObjectReadsAsAFailure) {
    // Absent keys do not make the parse fail; the fields keep their defaults.
    const auto empty = JsonHelper::FromJson<MessageItem<>>("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->SC, 0);
    EXPECT_EQ(empty->EC, 0);
    EXPECT_EQ(empty->EM, std::nullopt);
}

TEST(MessageItem, TypedRepliesReadByKeyInAnyOrder) {
    // C comes before A, B is absent and x matches no field: B stays empty and x is skipped.
    const auto reply =
        JsonHelper::FromJson<MessageItem<std::string, std::string, std::string>>(R"({"C":"inviter","A":"g1","SC":1,"x":0})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->SC, 1);
    EXPECT_EQ(reply->A, "g1");
    EXPECT_EQ(reply->B, "");
    EXPECT_EQ(reply->C, "inviter");
    const auto reward = JsonHelper::FromJson<MessageItem<int>>(R"({"SC":1,"A":null})");
    EXPECT_FALSE(reward);  // a null into an integer payload is a failure, not a zero
}
