/*
 * Drives the settings panel through simulated taps and checks what the player would notice: switch
 * states, stored preferences, music, the feedback mail and the closing delay. The fixture prepares
 * the components and the mail outbox, and each test sets its stored or static values before
 * opening the panel. Results are then read back from Prefs, SoundManager, UIManager or the outbox
 * files.
 */
#include "round/BingoSetUICtrl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/platform/NativeBridge.h"
#include "framework/AppConst.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIType.h"
#include "meta/PopupFixture.h"
#include "net/SDKManager.h"
#include "player/PlayerGlobalData.h"
#include "round/RoundComponents.h"

namespace {

class BingoSetUICtrlTest : public PopupFixture {
protected:
    // Outbox mode turns sent mail into files, which the feedback test reads. The bridge is reset
    // on both sides of a test because its settings are static. The SDKManager call discards its
    // result; it is there so that the instance exists before the panel opens.
    BingoSetUICtrlTest() {
        RegisterRoundComponents();
        engine::NativeBridge::Reset();
        engine::NativeBridge::SetMailMode(engine::NativeBridge::MailMode::Outbox);
        SDKManager::instance();
    }
    ~BingoSetUICtrlTest() override { engine::NativeBridge::Reset(); }

    void Open() {
        UIManager::instance()->OpenUI(UIType::BingoTimeSetUI);
        Advance(0.4);
    }
    // "on", "off" or what the switch wrongly shows.
    static std::string SwitchShows(const std::string& name) {
        const std::string at = "BingoTimeSetUI/Content/" + name;
        // Both objects are read, so a switch that shows its two faces at once, or none, matches
        // neither "on" nor "off".
        const bool on = Shown(at + "/On"), off = Shown(at + "/Off");
        return on && !off ? "on" : off && !on ? "off" : "both or neither";
    }
    static bool MusicPlays() {
        return SoundManager::instance()->IsLoopPlaying(SoundManager::EffectPath("background"));
    }
};

}  // namespace

TEST_F(BingoSetUICtrlTest, TheSwitchesShowAndFlipTheStoredSettingsAndTheMusicFollows) {
    // The two settings start with opposite values, so mixing up their keys would show at once.
    engine::Prefs::SetInt(PlayerGlobalData::PlayerSetSoundEffectKey, 0);
    engine::Prefs::SetInt(PlayerGlobalData::PlayerSetBackgroundMusicKey, 1);
    Open();
    Shot("BingoTimeSetUI");
    EXPECT_EQ(SwitchShows("SoundEffect"), "off");
    EXPECT_EQ(SwitchShows("Music"), "on");

    ASSERT_TRUE(TapPart("BingoTimeSetUI/Content/SoundEffect"));
    // The default of -1 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(engine::Prefs::GetInt(PlayerGlobalData::PlayerSetSoundEffectKey, -1), 1);
    EXPECT_EQ(SwitchShows("SoundEffect"), "on");
    // The tap that turns effects on must itself be heard, so the setting has to change before the
    // click is played.
    EXPECT_EQ(SoundManager::instance()->LastOneShot(), SoundManager::EffectPath("click"))
        << "heard once effects are on";

    ASSERT_TRUE(TapPart("BingoTimeSetUI/Content/Music"));
    EXPECT_EQ(engine::Prefs::GetInt(PlayerGlobalData::PlayerSetBackgroundMusicKey, -1), 0);
    EXPECT_EQ(SwitchShows("Music"), "off");
    EXPECT_FALSE(MusicPlays());
    ASSERT_TRUE(TapPart("BingoTimeSetUI/Content/Music"));
    EXPECT_EQ(SwitchShows("Music"), "on");
    EXPECT_TRUE(MusicPlays());
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}

TEST_F(BingoSetUICtrlTest, FeedbackMailsTheSupportAddressWithItsOwnSubject) {
    engine::Application::deviceModel = "Tablet X2";
    AppConst::AppVersion = "2.3.4";
    Open();
    ASSERT_TRUE(TapPart("BingoTimeSetUI/Content/FeedBackButton"));
    // Both values are static and are put back straight after the tap. The subject therefore has to
    // be built during the tap; built later, it would show 1.0.0.
    AppConst::AppVersion = "1.0.0";
    engine::Application::deviceModel = engine::Application::DefaultDeviceModel();
    std::stringstream mail;
    for (const auto& file : std::filesystem::directory_iterator(engine::NativeBridge::OutboxFolder()))
        mail << std::ifstream(file.path()).rdbuf();
    EXPECT_NE(mail.str().find("To: " + AppConst::FeedbackEmail), std::string::npos) << mail.str();
    // The search is exact, so both double spaces are part of the expected subject.
    EXPECT_NE(mail.str().find("Subject:  Feedback From Bingo Marrowby Google [Tablet X2]  2.3.4"),
              std::string::npos)
        << mail.str();
}

TEST_F(BingoSetUICtrlTest, ExitOpensTheQuitPopUpAndCloseLeavesAfterItsScale) {
    Open();
    ASSERT_TRUE(TapPart("BingoTimeSetUI/Content/Exit"));
    EXPECT_TRUE(IsOpen(UIType::QuitUI));
    UIManager::instance()->Close(UIType::QuitUI);
    ASSERT_TRUE(TapPart("BingoTimeSetUI/Content/CloseButton"));
    // At 0.2 seconds the panel is still open and by 0.4 it is gone, so the close waits for the
    // scale animation.
    Advance(0.2);
    EXPECT_TRUE(IsOpen(UIType::BingoTimeSetUI));
    Advance(0.2);
    EXPECT_FALSE(IsOpen(UIType::BingoTimeSetUI));
}
