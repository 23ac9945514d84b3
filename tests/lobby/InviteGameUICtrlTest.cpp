/*
 * Tests the friend-invite part of the earn-chips window: the player's own code, the code typed for
 * a friend, and the pay that follows an accepted one. The tests run against an HTTP server inside
 * the process, whose mode and list of known codes decide the reply. A test opens the window, fills
 * the field, presses Submit by tap or by calling the handler, then pumps until the request or its
 * effect shows. Results are read from the server's request log, PlayerData, PlayerGD and the texts
 * on screen.
 */
#include "lobby/InviteGameUICtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/platform/NativeBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/AppConst.h"
#include "framework/ui/UIType.h"
#include "lobby/LobbyComponents.h"
#include "meta/PopupFixture.h"
#include "net/HttpFixture.h"
#include "player/PlayerData.h"
#include "player/PlayerGD.h"

namespace {

const std::string Input = "EarnChipsPopup/EarnTip/Content/Invites/FriendsInvitePart/FriendInviteCodeInput";
// The same path without the window's name, because InInput searches from the window's own
// transform while taps and Shown start above it.
const std::string InputInWindow = "EarnTip/Content/Invites/FriendsInvitePart/FriendInviteCodeInput";

class InviteGameUICtrlTest : public PopupFixture {
protected:
    InviteGameUICtrlTest() {
        RegisterLobbyComponents();
        // Reset here and again in the destructor, so that text copied by one test is not on the
        // clipboard of another.
        engine::NativeBridge::Reset();
        AppConst::WebServerIp = "127.0.0.1";
        // The server member is already constructed when this body runs, so its port can be read
        // here; it must be set before a test sends anything.
        AppConst::WebServerPort = server.Port();
        PlayerData::w().GameId = "gid-1001";
        PlayerData::w().InviteCode = "OWN123";
    }
    ~InviteGameUICtrlTest() override { engine::NativeBridge::Reset(); }

    void Open() {
        UIManager::instance()->OpenUI(UIType::EarnChipsPopup);
        Advance(0.6);
    }
    // Dereferences the lookup, so call this and the helpers built on it only while the window
    // exists.
    static engine::GameObject& Window() { return *UIManager::instance()->FindWindow(UIType::EarnChipsPopup); }
    InviteGameUICtrl& Invite() { return *Window().GetComponent<InviteGameUICtrl>(); }
    // Found shown or hidden.
    template <class T>
    static T& InInput(const std::string& part) {
        return *Window().transform().Find(InputInWindow + "/" + part)->gameObject().GetComponent<T>();
    }
    // Looked up on every call, so it still finds the right button after a test closes and reopens
    // the window.
    engine::Button& Submit() { return InInput<engine::Button>("SubmitFriendsCode"); }
    // Sets the text directly and therefore works on a hidden field too; Type goes through the
    // focused field instead.
    void Enter(const std::string& code) { InInput<engine::InputField>("FriendsCodes").SetText(code); }
    // Needs an exact match on a text that is active in the hierarchy, so a hidden label holding
    // the same words does not count.
    static bool Says(const std::string& text) {
        for (auto* t : engine::GameObject::Find("Canvas")->GetComponentsInChildren<engine::Text>())
            if (t->text == text && t->gameObject().activeInHierarchy()) return true;
        return false;
    }

    HttpFixture server;
};

}  // namespace

TEST_F(InviteGameUICtrlTest, ShowsTheOwnCodeAndCopiesIt) {
    Open();
    Shot("EarnChipsPopup");
    EXPECT_EQ(TextOf("EarnChipsPopup/EarnTip/Content/Invites/SelfCodePart/SelfInviteCode"), "OWN123");
    ASSERT_TRUE(TapPart("EarnChipsPopup/EarnTip/Content/Invites/SelfCodePart/CopySelfCode"));
    EXPECT_EQ(engine::NativeBridge::ClipBoard(), "OWN123");
    EXPECT_TRUE(Says("Copy succeed!"));
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(InviteGameUICtrlTest, TypedCodesAreTrimmedAndOnlySixCharactersOtherThanTheOwnCodeAreSent) {
    struct Case {
        const char* typed;
        const char* sent;  // null: refused here
    };
    // The length and own-code checks apply after trimming: "  K7Q2ZX \t" shrinks to six characters
    // and passes, while " OWN123 " becomes the own code and is refused.
    for (const Case& c : {Case{"  K7Q2ZX \t", "K7Q2ZX"}, Case{"K7Q2Z", nullptr}, Case{"K7Q2ZXY", nullptr},
                          Case{"OWN123", nullptr}, Case{" OWN123 ", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        EXPECT_EQ(InviteGameUICtrl::CheckedCode(c.typed, "OWN123"),
                  c.sent ? std::optional<std::string>(c.sent) : std::nullopt);
    }
    // Through the window, typed as a player types: a refused code says so and sends nothing, a good one goes.
    Open();
    Enter("K7Q2Z");
    ASSERT_TRUE(TapPart(Input + "/SubmitFriendsCode"));
    EXPECT_TRUE(Says("Input code error!"));
    EXPECT_TRUE(Submit().interactable);
    // Clears the refused code first, so the typed characters do not join "K7Q2Z".
    Enter("");
    ASSERT_TRUE(TapPart(Input + "/FriendsCodes"));
    Type(" AB12CD ");
    ASSERT_TRUE(TapPart(Input + "/SubmitFriendsCode"));
    // The count covers the whole test, so the earlier refused press must have added nothing to it.
    ASSERT_TRUE(PumpUntil([&] { return server.Count("/Player/SubmitFriendCode") == 1; }));
    auto body = nlohmann::json::parse(server.Requests().back().decoded);
    // A carries the GameId set in the constructor, B the code with its surrounding spaces removed.
    EXPECT_EQ(body, (nlohmann::json{{"A", "gid-1001"}, {"B", "AB12CD"}}));
}

TEST_F(InviteGameUICtrlTest, RepliesDecideThePay) {
    struct Case {
        const char* name;
        HttpFixture::Mode mode;
        bool known;
        bool paid;
        // When null, no message is checked for that case.
        const char* says;
    };
    // The accepted case has to stay last: it stores the inviter and raises the coins to 6000, and
    // nothing in the loop puts either back, while every case expects to start from 3000 with the
    // field shown.
    for (const Case& c : {Case{"failed request", HttpFixture::Mode::ServerError, true, false, nullptr},
                          Case{"not an envelope", HttpFixture::Mode::NotJson, true, false, nullptr},
                          Case{"SC 0", HttpFixture::Mode::Normal, false, false, "Input code error!"},
                          Case{"SC 1", HttpFixture::Mode::Normal, true, true, "Set friends code succeed!"}}) {
        SCOPED_TRACE(c.name);
        server.SetMode(c.mode);
        server.SetKnownFriendCodes({c.known ? "K7Q2ZX" : "OTHER1"});
        // The server lives through all the cases, so each one compares with the count it started
        // from.
        const int requests = server.Count("/Player/SubmitFriendCode");
        auto& probe = Probe();
        Open();
        Enter("K7Q2ZX");
        ASSERT_TRUE(TapPart(Input + "/SubmitFriendsCode"));
        ASSERT_TRUE(PumpUntil([&] { return server.Count("/Player/SubmitFriendCode") == requests + 1; }));
        // A counted request does not mean its reply has been handled. The wait ends when Submit is
        // enabled again, as after a failure or refusal, or when the coins leave 3000, as after a
        // payment.
        ASSERT_TRUE(PumpUntil([&] { return Submit().interactable || PlayerGD::r().CoinCount != 3000; }));
        Step(3);
        if (c.says) {
            EXPECT_TRUE(Says(c.says));
        }
        EXPECT_EQ(PlayerGD::r().CoinCount, c.paid ? 6000 : 3000);
        EXPECT_EQ(probe.received.size(), c.paid ? 1u : 0u);
        EXPECT_EQ(PlayerData::r().FromPeople.value_or(""), c.paid ? "K7Q2ZX" : "");
        EXPECT_EQ(Submit().interactable, !c.paid) << "Submit stays off after an accepted code";
        if (c.paid) {
            // One reward of type 1 and amount 3000 accounts for the step from 3000 to 6000 coins.
            EXPECT_EQ(probe.received[0], (std::pair<int, std::string>{1, "3000"}));
            Advance(1.1);
            EXPECT_FALSE(Shown(Input));
            Invite().OnSubmitFriendsCodeClick();  // no second code, whatever the screen shows
            Step(5);
            EXPECT_EQ(server.Count("/Player/SubmitFriendCode"), requests + 1);
        }
        UIManager::instance()->Close(UIType::EarnChipsPopup);
    }
}

TEST_F(InviteGameUICtrlTest, WithAStoredInviterTheFieldIsGoneAndNothingIsSent) {
    // Stored before the window opens, so the field must already be hidden when first looked at.
    PlayerData::w().FromPeople = "ZZ99ZZ";
    Open();
    EXPECT_FALSE(Shown(Input));
    Enter("K7Q2ZX");
    // The hidden button cannot be tapped, so the handler is called directly; it must refuse by
    // itself, even with a well-formed code in the field.
    Invite().OnSubmitFriendsCodeClick();
    Step(10);
    EXPECT_EQ(server.Count("/Player/SubmitFriendCode"), 0);
}

TEST_F(InviteGameUICtrlTest, AnAcceptedCodeIsPaidEvenWhenTheWindowClosedBeforeTheReply) {
    // Hold keeps the reply back until Release, which lets the window close while the request is
    // still pending.
    server.SetMode(HttpFixture::Mode::Hold);
    Open();
    Enter("K7Q2ZX");
    ASSERT_TRUE(TapPart(Input + "/SubmitFriendsCode"));
    // The result is not asserted, since the button may be disabled by now; the request count at
    // the end is what matters.
    TapPart(Input + "/SubmitFriendsCode");  // a double press while the request is out
    ASSERT_TRUE(PumpUntil([&] { return server.Count("/Player/SubmitFriendCode") == 1; }));
    EXPECT_FALSE(Submit().interactable) << "one request at a time";
    UIManager::instance()->Close(UIType::EarnChipsPopup);
    server.Release();
    // With the window closed there is no button to watch, so the payment itself, 3000 plus 3000,
    // marks the reply as handled.
    ASSERT_TRUE(PumpUntil([&] { return PlayerGD::r().CoinCount == 6000; }));
    EXPECT_EQ(PlayerData::r().FromPeople.value_or(""), "K7Q2ZX");
    EXPECT_EQ(server.Count("/Player/SubmitFriendCode"), 1);
}
