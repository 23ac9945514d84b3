/*
 * Runs the game's HTTP calls against a local test server and checks both what is sent and what the
 * callers get back. WWWResouceMannager posts the player requests, moves head pictures up and down
 * and caches sprites, while HttpNetWorkMananger sends form messages and decodes binary replies.
 * Requests finish while frames are stepped, so a test starts one and then steps until its callback
 * has run. The fixture points the static AppConst addresses at the server's port, and WebRequstUrl
 * builds its URLs from them.
 */
#include "net/WWWResouceMannager.h"

#include <gtest/gtest.h>

#include "HttpFixture.h"
#include "NetTestSupport.h"
#include "engine/render/Sprite.h"
#include "framework/AppConst.h"
#include "framework/ByteBuffer.h"
#include "framework/HeadPicCode.h"
#include "net/HttpNetWorkMananger.h"
#include "net/NetLog.h"
#include "net/Register_C2S.h"
#include "net/WebRequstUrl.h"
#include "player/PlayerData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Serves as the upload payload and is compared byte for byte after the download. It also has to
// decode as a picture, because the sprite test expects a real sprite from it.
const Bytes Png = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                   0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
                   0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
                   0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00, 0x47, 0xca, 0x07, 0xf9, 0x67, 0x59,
                   0x6e, 0xb7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A failed request calls back too, with ok false, so called is what tells a failure from a request
// that is still pending.
struct TextReply {
    bool called = false;
    bool ok = false;
    std::string text;
};

class WWWResouceMannagerTest : public NetWorld {
protected:
    // The base class and the http member are ready before this body runs, so the server's port is
    // already known here.
    WWWResouceMannagerTest() {
        AppConst::WebServerIp = AppConst::ResServerIp = "127.0.0.1";
        AppConst::WebServerPort = AppConst::ResServerPort = http.Port();
        WWWResouceMannager::requestTimeoutSeconds = 10;
    }
    ~WWWResouceMannagerTest() override {
        // The timeout is static and one test shortens it, so it is put back for whatever runs
        // next.
        WWWResouceMannager::requestTimeoutSeconds = engine::WebRequest::DefaultTimeoutSeconds;
    }
    WWWResouceMannager& Www() { return *WWWResouceMannager::instance(); }
    // The callback writes into the caller's variable by reference, so that variable has to live
    // until the callback has run.
    static WWWResouceMannager::TextCallback Into(TextReply& r) {
        return WWWResouceMannager::TextCallback::Function([&r](bool ok, const std::string& text) {
            r.called = true;
            r.ok = ok;
            r.text = text;
        });
    }
    HttpFixture http;
};

}  // namespace

TEST(WWWResouceMannagerFormEncode, EscapesTheReservedAndNonPrintableBytesInLowerCaseHex) {
    struct Case {
        std::string in, out;
    };
    // Escaping works byte by byte: the two bytes of the accented letter become %c3%a9. A space
    // becomes %20 and not a plus sign, and a real plus becomes %2b, so the two cannot be confused.
    // The last case lists punctuation that passes unchanged.
    for (const auto& [in, out] :
         {Case{"a b", "a%20b"}, Case{R"({"A":1})", "%7b%22A%22%3a1%7d"}, Case{"gid-1001", "gid-1001"},
          Case{"\xc3\xa9", "%c3%a9"},
          Case{"@&;<>=?'/\\!#%+$,|^[]`", "%40%26%3b%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7c%5e%5b%5d%60"},
          Case{"~*()._-", "~*()._-"}}) {
        SCOPED_TRACE(in);
        EXPECT_EQ(WWWResouceMannager::FormEncode(in), out);
    }
}

TEST_F(WWWResouceMannagerTest, TheThreePlayerRequestsCarryTheirBodiesAndTheRepliesReachTheCallers) {
    // Set before the record is built, since both values must turn up in the register body below.
    PlayerData::w().Name = "G_123456";
    PlayerData::w().HeadPic = "03";
    auto record = PlayerCenter::Register_C2S::ForThisDevice();
    TextReply registered, submitted, reward;
    Www().PostRequest(WebRequstUrl::Register(), PlayerRequests::RegisterBody(record), Into(registered));
    Www().PostRequest(WebRequstUrl::SubmitFriendCode(),
                      PlayerRequests::SubmitFriendCodeBody("gid-1001", "K7Q2ZX"), Into(submitted));
    Www().PostRequest(WebRequstUrl::GetInvitReward(), PlayerRequests::InvitRewardBody("gid-1001"),
                      Into(reward));
    ASSERT_TRUE(StepUntil([&] { return registered.called && submitted.called && reward.called; }));

    // The three requests are under way together and may arrive in any order, so they are looked up
    // by path and not by position.
    std::map<std::string, HttpFixture::Request> byPath;
    for (const auto& r : http.Requests()) byPath[r.path] = r;
    const auto& reg = byPath["/Player/Register"];
    EXPECT_EQ(reg.contentType, "application/x-www-form-urlencoded");
    // The body is the whole JSON text escaped as one string, without a key and equals sign, even
    // though the content type says it is a form.
    EXPECT_EQ(reg.body, WWWResouceMannager::FormEncode(reg.decoded));
    // The comparison is on the exact text, so the order of the fields matters as well as their
    // values.
    EXPECT_EQ(reg.decoded, R"({"UniqueId":")" + record.UniqueId + R"(","FromUniqueId":")" + record.UniqueId +
                               R"(","AppId":")" + record.AppId +
                               R"(","Name":"G_123456","HeadPic":"03","Email":"",)" + R"("Regplat":")" +
                               record.Regplat + R"(","RegGame":")" + record.RegGame +
                               R"(","RegChannel":"None","UserType":1})");
    EXPECT_EQ(byPath["/Player/SubmitFriendCode"].body,
              "%7b%22A%22%3a%22gid-1001%22%2c%22B%22%3a%22K7Q2ZX%22%7d");
    // The plain id holds no character that needs escaping, so it is sent as it stands.
    EXPECT_EQ(byPath["/Player/GetInvitReward"].body, "gid-1001");

    ASSERT_TRUE(registered.ok);
    auto reply = PlayerRequests::ParseRegister(registered.text);
    // Checked before the dereference, because a text that is not a valid reply parses to nothing.
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->SC, 1);
    EXPECT_EQ(reply->A, "gid-1001");
    EXPECT_EQ(reply->B, "K7Q2ZX");
    EXPECT_EQ(PlayerRequests::ParseSubmitFriendCode(submitted.text)->SC, 1);
    EXPECT_EQ(PlayerRequests::ParseInvitReward(reward.text)->A, 2);
}

// A request can fail on two levels. The ok flag covers the transport alone, so a reply that
// arrived with SC 0, or one that is not JSON, still has ok true, and the caller has to parse the
// text to notice.
TEST_F(WWWResouceMannagerTest, EveryServerMisbehaviourIsAFailureTheCallerCanSeeAndOneClearLine) {
    struct Case {
        const char* name;
        HttpFixture::Mode mode;
        const char* player;  // whose reward is asked for: an unknown one gets the failure envelope
        bool ok;             // what the transport reports
        bool parses;         // whether the reply text is the envelope
        std::string error;   // part of the error text
        std::string logged;  // part of the one line the request leaves
    };
    // Short enough that the case without an answer ends quickly instead of waiting out the
    // fixture's ten seconds.
    WWWResouceMannager::requestTimeoutSeconds = 0.3;
    const std::string url = WebRequstUrl::GetInvitReward();
    for (const auto& [name, mode, player, ok, parses, error, logged] :
         {Case{"status 500", HttpFixture::Mode::ServerError, "gid-1001", false, false, "HTTP 500",
               url + " failed: HTTP 500"},
          Case{"a failure envelope", HttpFixture::Mode::Normal, "gid-9", true, true, "",
               url + " answered a failure (SC 0, EC 0)"},
          // A release build logs the body's size, a debug build the body itself.
          Case{"a body that is not JSON", HttpFixture::Mode::NotJson, "gid-1001", true, false, "",
               NetLog::IsDebugBuild() ? url + " answered <html>not json</html>, not a JSON reply"
                                      : " bytes), not a JSON reply"},
          Case{"no answer", HttpFixture::Mode::NoAnswer, "gid-1001", false, false, "timed out",
               url + " failed: "}}) {
        SCOPED_TRACE(name);
        http.SetMode(mode);
        // Cleared for each case, so the counts of exactly one below refer to this request alone.
        console.Clear();
        TextReply r;
        Www().PostRequest(url, player, Into(r));
        ASSERT_TRUE(StepUntil([&] { return r.called; }));
        EXPECT_EQ(r.ok, ok);
        // An empty expected error is found in any text, so for the two cases with ok true this
        // check passes whatever the reply says.
        EXPECT_NE(r.text.find(error), std::string::npos) << r.text;
        EXPECT_EQ(PlayerRequests::ParseInvitReward(r.text).has_value(), parses);
        EXPECT_EQ(console.Count(engine::LogType::Warning, "PostRequestServer <--- "), 1) << console.Text();
        EXPECT_EQ(console.Count(engine::LogType::Warning, logged), 1) << console.Text();
        EXPECT_TRUE(console.Contains(engine::LogType::Warning, "the game goes on without it")) << console.Text();
    }
}

TEST_F(WWWResouceMannagerTest, ASlowReplyStillReachesItsCaller) {
    http.SetMode(HttpFixture::Mode::Hold);
    TextReply r;
    Www().PostRequest(WebRequstUrl::GetInvitReward(), "gid-1001", Into(r));
    // Waits until the server has the request. Otherwise the quiet frames that follow would prove
    // only that nothing had been sent yet.
    ASSERT_TRUE(StepUntil([&] { return http.Count("/Player/GetInvitReward") == 1; }));
    Step(30);
    EXPECT_FALSE(r.called);
    http.Release();
    ASSERT_TRUE(StepUntil([&] { return r.called; }));
    EXPECT_TRUE(r.ok);
}

TEST_F(WWWResouceMannagerTest, AHeadPictureGoesUpAndComesBackUnderTheNameTheServerGave) {
    TextReply uploaded;
    Www().UpLoadFile(WebRequstUrl::uploadHeadPicUrl(), Png, ".jpg", Into(uploaded));
    ASSERT_TRUE(StepUntil([&] { return uploaded.called; }));
    ASSERT_TRUE(uploaded.ok) << uploaded.text;
    // The reply text is the file name the server chose, and it is appended to the download address
    // later on.
    EXPECT_TRUE(HeadPicCode::IsCustomFileName(uploaded.text)) << uploaded.text;
    auto sent = http.Requests().back();
    // The file part goes up under a fixed name and a general type; the real extension travels in
    // the separate "extend" field.
    EXPECT_EQ(sent.fileNames["file"], "file.dat");
    EXPECT_EQ(sent.partTypes["file"], "application/octet-stream");
    EXPECT_EQ(sent.fields["extend"], ".jpg");

    // Three downloads of one picture before it arrives cost one GET and answer all three.
    std::string url = WebRequstUrl::downloadHeadPicUrl() + uploaded.text;
    std::vector<Bytes> got;
    for (int i = 0; i < 3; ++i)
        Www().RequestWebServer(url,
                               WWWResouceMannager::BytesCallback::Function([&](bool ok, const Bytes& bytes) {
                                   EXPECT_TRUE(ok);
                                   got.push_back(bytes);
                               }));
    ASSERT_TRUE(StepUntil([&] { return got.size() == 3; }));
    // The requests made while the first was still on its way were joined to it, yet each caller
    // got its own callback with the full bytes.
    EXPECT_EQ(http.Count("/downloadpic/" + uploaded.text), 1);
    for (const auto& bytes : got) EXPECT_EQ(bytes, Png);

    bool failed = false;
    Www().RequestWebServer(WebRequstUrl::downloadHeadPicUrl() + "0123456789abcdef0123456789abcdef.jpg",
                           WWWResouceMannager::BytesCallback::Function(
                               [&](bool ok, const Bytes& bytes) { failed = !ok && bytes.empty(); }));
    ASSERT_TRUE(StepUntil([&] { return failed; }));
}

TEST_F(WWWResouceMannagerTest, AnEmptyUploadFailsAtOnceWithoutARequest) {
    TextReply r;
    Www().UpLoadFile(WebRequstUrl::uploadHeadPicUrl(), {}, ".jpg", Into(r));
    // There is no step in between: the callback has already run inside UpLoadFile. A caller must
    // be ready for that, for example by setting up its state before the call.
    EXPECT_TRUE(r.called);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.text, "");
    // A missing form sends nothing either; the check below covers both calls.
    Www().RequestServerForm(WebRequstUrl::uploadHeadPicUrl(), nullptr, Into(r));
    EXPECT_TRUE(http.Requests().empty());
}

TEST_F(WWWResouceMannagerTest, SpritesAreMergedCachedAndFetchedAgainAfterRemoveCache) {
    TextReply uploaded;
    Www().UpLoadFile(WebRequstUrl::uploadHeadPicUrl(), Png, ".jpg", Into(uploaded));
    ASSERT_TRUE(StepUntil([&] { return uploaded.called; }));
    std::string url = WebRequstUrl::downloadHeadPicUrl() + uploaded.text;
    std::string path = "/downloadpic/" + uploaded.text;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    auto collect = WWWResouceMannager::SpriteCallback::Function(
        [&](std::shared_ptr<engine::Sprite> s) { sprites.push_back(std::move(s)); });
    // Both loads start before the picture is there, so they share one GET and receive the same
    // sprite object, not two equal ones.
    Www().LoadSprite(url, collect);
    Www().LoadSprite(url, collect);
    ASSERT_TRUE(StepUntil([&] { return sprites.size() == 2; }));
    ASSERT_TRUE(sprites[0]);
    EXPECT_EQ(sprites[0], sprites[1]);
    EXPECT_EQ(http.Count(path), 1);
    Www().LoadSprite(url, collect);  // cached: at once
    // No step is needed, since a cached sprite is handed over within the call.
    EXPECT_EQ(sprites.size(), 3u);
    Www().RemoveCache(url);
    Www().LoadSprite(url, collect);
    ASSERT_TRUE(StepUntil([&] { return sprites.size() == 4; }));
    // The GET count tells the cache's story: 1 after two merged loads, still 1 after the cached
    // one, and 2 once RemoveCache has forced a new fetch.
    EXPECT_EQ(http.Count(path), 2);

    std::string missing = WebRequstUrl::downloadHeadPicUrl() + "ffffffffffffffffffffffffffffffff.jpg";
    Www().LoadSprite(missing, collect);
    ASSERT_TRUE(StepUntil([&] { return sprites.size() == 5; }));
    // A failed load still calls back, with a null sprite, and leaves nothing in the cache that
    // would block a later attempt.
    EXPECT_EQ(sprites.back(), nullptr);
    EXPECT_FALSE(Www().IsCached(missing));
}

TEST_F(WWWResouceMannagerTest, TheFormChannelReadsBinaryRepliesAndFailsShortOnes) {
    auto& channel = *HttpNetWorkMananger::instance();
    channel.Init("http://127.0.0.1:" + std::to_string(http.Port()) + "/channel");
    std::vector<std::string> calls;
    auto record = [&](const char* who) {
        return HttpNetWorkMananger::HttpResqustCallBack::Function(
            [&calls, who](int id, int code, const std::string& d) {
                calls.push_back(std::string(who) + ":" + std::to_string(id) + ":" + std::to_string(code) +
                                ":" + d);
            });
    };
    // The listener stays registered for all cases, while the "request" callback is passed along
    // with each message. Both hear every reply, the listener first.
    channel.AddStringEvent(12, record("listener"));
    // In bytes: 0c 00 for the id, 01 for the code, 02 00 for the count, then the two letters.
    ByteBuffer reply;  // id 12, code 1, "ok" (2-byte count): 7 bytes
    reply.WriteShort(12);
    reply.WriteByte(1);
    reply.WriteString("ok");
    auto bytes = reply.ToBytes();
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> calls;
    };
    // Five bytes is the smallest full reply: two for the id, one for the code and two for the
    // text's count. Four bytes miss half of the count, so the callers get code 0 and an error
    // text; five with a count of 0 give code 1 and empty text. The short bodies are built with an
    // explicit length because they contain zero bytes, at which a plain literal would end.
    for (const auto& [name, body, expected] :
         {Case{"a full reply",
               std::string(bytes.begin(), bytes.end()),
               {"listener:12:1:ok", "request:12:1:ok"}},
          Case{"four bytes",
               std::string("\x0c\x00\x01\x00", 4),
               {"listener:12:0:the respone body too less", "request:12:0:the respone body too less"}},
          Case{"five bytes", std::string("\x0c\x00\x01\x00\x00", 5), {"listener:12:1:", "request:12:1:"}}}) {
        SCOPED_TRACE(name);
        calls.clear();
        http.SetChannelReply(body);
        channel.SendStringMessage(12, R"({"q":1})", record("request"));
        // The capture names expected explicitly because a lambda cannot capture a structured
        // binding directly before C++20.
        ASSERT_TRUE(StepUntil([&, &expected = expected] { return calls.size() == expected.size(); }));
        EXPECT_EQ(calls, expected);
    }
    auto sent = http.Requests().back();
    // Only the JSON value is escaped here; the field names and the separators between them stay
    // plain, unlike in the player requests, where the whole body is escaped.
    EXPECT_EQ(sent.body, "msgId=12&json=%7b%22q%22%3a1%7d");
}
