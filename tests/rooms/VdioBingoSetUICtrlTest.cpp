/*
 * Drives the settings panel with simulated taps and checks both what it shows and what it changes:
 * stored switches, call speed, booked notifications, round state and feedback mail. Each test
 * opens the window in its lobby or round form through one fixture, finds parts by path, and
 * compares the display with the values held in Prefs, PlayerDataMannager or PlayerGD. The tests
 * advance time themselves, so the checks on opening, closing and destruction depend on the waits
 * placed before them.
 */
#include "rooms/VdioBingoSetUICtrl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RoomsFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/NativeBridge.h"
#include "engine/ui/Image.h"
#include "framework/AppConst.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "net/NotificationManger.h"
#include "player/GameTypeMannager.h"

namespace {

class SetUiTest : public RoomsUiFixture {
protected:
    // The Outbox mode leaves mail as files, which the feedback test reads back. It is set on the
    // bridge class itself and not on an object of the test, so the destructor has to reset it or
    // it would carry over into the next test.
    SetUiTest() { engine::NativeBridge::SetMailMode(engine::NativeBridge::MailMode::Outbox); }
    ~SetUiTest() override { engine::NativeBridge::Reset(); }

    // Opens the panel in a form and lets it start.
    engine::GameObject* Open(int type) {
        VdioBingoSetUICtrl::Show(type);
        Advance(0.4);  // scaled in
        return Window();
    }
    static engine::GameObject* Window() { return UIManager::instance()->FindWindow(UIType::VdioBingoSetUI); }
    // Paths start below the panel, for example "Content/Music", while TapPart adds the full path
    // from the canvas. Null means either that the window is gone or that the path matches nothing.
    static engine::GameObject* Part(std::string_view path) {
        engine::Transform* t = Window() ? Window()->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    // A switch is drawn by two children, ON and Off. Both showing, or neither, fails the
    // inequality, but EXPECT does not stop the test, so the result still follows ON alone and is
    // false when ON is missing.
    static bool IsOn(std::string_view switchPath) {
        engine::GameObject* on = Part(std::string(switchPath) + "/ON");
        engine::GameObject* off = Part(std::string(switchPath) + "/Off");
        EXPECT_TRUE(on && off) << switchPath;
        EXPECT_NE(on && on->activeSelf(), off && off->activeSelf())
            << switchPath << ": exactly one state shows";
        return on && on->activeSelf();
    }
    bool TapPart(std::string_view path) { return Tap("Canvas/UIRoot/VdioBingoSetUI/" + std::string(path)); }
    // Steps count from 0 here and from 1 in the object names, so StepAlpha(2) reads Level3. A
    // missing step gives -1, which matches neither of the expected alphas, 0 and 1.
    static float StepAlpha(int i) {
        engine::GameObject* step = Part("Content/Speed/Level" + std::to_string(i + 1));
        return step ? step->GetComponent<engine::Image>()->color.a : -1;
    }
};

}  // namespace

TEST_F(SetUiTest, TheLobbyFormOffersFeedbackAndTheRoundFormTheWayBack) {
    Open(VdioBingoSetUICtrl::LobbyForm);
    EXPECT_TRUE(Part("Content/FeedBackButton")->activeSelf());
    EXPECT_FALSE(Part("Content/ReturnGame")->activeSelf());
    UIManager::instance()->Close(UIType::VdioBingoSetUI);

    Open(VdioBingoSetUICtrl::RoundForm);
    EXPECT_FALSE(Part("Content/FeedBackButton")->activeSelf());
    EXPECT_TRUE(Part("Content/ReturnGame")->activeSelf());
    EXPECT_TRUE(Shoot("rooms-settings-round"));
}

// The panel is one of the house's windows, framed as the classic settings window is, and no part of it is
// drawn with the plain kit of the framework's own windows.
TEST_F(SetUiTest, ThePanelWearsTheHousesFrameAndButtons) {
    UIManager::instance()->OpenUI(UIType::BingoTimeSetUI);
    Advance(0.4);
    engine::GameObject* houseFrame = engine::GameObject::Find("Canvas/UIRoot/BingoTimeSetUI/Content");
    ASSERT_TRUE(houseFrame);
    // The expected frame is read from the classic window at run time, so both windows may get new
    // art without a change here.
    const std::string frame = houseFrame->GetComponent<engine::Image>()->spritePath;
    // With an empty path, the comparison below would also pass for a panel that has no sprite.
    ASSERT_FALSE(frame.empty());
    UIManager::instance()->Close(UIType::BingoTimeSetUI);
    for (int form : {VdioBingoSetUICtrl::LobbyForm, VdioBingoSetUICtrl::RoundForm}) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(Open(form));
        EXPECT_EQ(Part("Content")->GetComponent<engine::Image>()->spritePath, frame);
        for (engine::Image* image : Window()->GetComponentsInChildren<engine::Image>(true))
            EXPECT_FALSE(image->spritePath.starts_with("Sprite/UIKit/")) << image->gameObject().name;
        UIManager::instance()->Close(UIType::VdioBingoSetUI);
        Step(1);
    }
}

TEST_F(SetUiTest, SwitchesShowTheStoredValuesAndEachPressFlipsOne) {
    Open(VdioBingoSetUICtrl::LobbyForm);
    // A fresh install: effects, music and notifications on, the female voice.
    EXPECT_TRUE(IsOn("Content/SoundEffect"));
    EXPECT_TRUE(IsOn("Content/Music"));
    EXPECT_FALSE(IsOn("Content/VoiceType"));
    EXPECT_TRUE(IsOn("Content/Notificatoin"));

    struct Case {
        const char* path;
        const char* key;
        // The stored value after the first press; the second press must bring back 1 - after. The
        // voice goes 0, 1, 0 while effects and music go 1, 0, 1.
        int after;
    };
    for (Case c : {Case{"Content/VoiceType", "playerVoiceTypeKey", 1},
                   Case{"Content/SoundEffect", "PlayerSetSoundEffect", 0},
                   Case{"Content/Music", "PlayerSetBackgroundMusic", 0}}) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(TapPart(c.path));
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), c.after);
        EXPECT_EQ(IsOn(c.path), c.after == 1);
        ASSERT_TRUE(TapPart(c.path));
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), 1 - c.after);
    }
}

TEST_F(SetUiTest, TurningNotificationsOffCancelsEveryScheduledOne) {
    engine::Application::platform = engine::Platform::Phone;  // only the phone books notifications
    NotificationManger::instance()->Notification("Gems", "Your bonus is ready", 3600,
                                                 NotificationManger::SpecilBounds);
    // Without this the loop after the tap would prove nothing, since it also passes when nothing
    // was ever booked.
    ASSERT_EQ(engine::LocalNotifications::All().size(), 1u);
    Open(VdioBingoSetUICtrl::LobbyForm);

    ASSERT_TRUE(TapPart("Content/Notificatoin"));
    EXPECT_FALSE(PlayerGD::r().CanNotifications);
    EXPECT_FALSE(IsOn("Content/Notificatoin"));
    // Checks the status and not the count, so it holds whether a cancelled entry stays in the list
    // or leaves it.
    for (const engine::LocalNotification& n : engine::LocalNotifications::All())
        EXPECT_NE(engine::LocalNotifications::Status(n.id), engine::NotificationStatus::Scheduled);

    ASSERT_TRUE(TapPart("Content/Notificatoin"));
    EXPECT_TRUE(PlayerGD::r().CanNotifications);
}

TEST_F(SetUiTest, TheSpeedBarShowsTheStoredLevelAndStoresAPick) {
    // With an argument this function stores the level, without one it reads it. The level is
    // stored before the panel opens, because the first check is that opening picks it up.
    PlayerDataMannager::systemyCallNumberSpeedLevel(3);
    Open(VdioBingoSetUICtrl::LobbyForm);
    // The bar fills up to the level: 3 lights Level1 to Level3 and leaves the last two at alpha 0.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StepAlpha(i), i < 3 ? 1.0f : 0.0f) << "step " << i;

    // Counted after opening, so that only messages posted by the two picks enter the difference.
    const std::size_t queued = MessageManger::QueuedCount();
    ASSERT_TRUE(TapPart("Content/Speed/Level5"));
    EXPECT_EQ(PlayerDataMannager::systemyCallNumberSpeedLevel(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StepAlpha(i), 1.0f) << "step " << i;
    // Going down from 5 to 1 must also clear steps that were lit, which the pick of 5 could not
    // show.
    ASSERT_TRUE(TapPart("Content/Speed/Level1"));
    EXPECT_EQ(PlayerDataMannager::systemyCallNumberSpeedLevel(), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StepAlpha(i), i < 1 ? 1.0f : 0.0f) << "step " << i;
    EXPECT_EQ(MessageManger::QueuedCount(), queued + 2) << "message 105 is posted for each pick";
}

TEST_F(SetUiTest, ClosingResumesOnlyAPausedRound) {
    struct Case {
        GameState before, after;
    };
    // Only Stop may turn into PlayIng. A finished round must not come back to life when the panel
    // closes, and a running one stays as it is.
    for (Case c : {Case{GameState::Stop, GameState::PlayIng}, Case{GameState::GameOver, GameState::GameOver},
                   Case{GameState::PlayIng, GameState::PlayIng}}) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Open(VdioBingoSetUICtrl::RoundForm);
        // Set after opening, so the press meets exactly this state whatever opening the panel did
        // to it.
        PlayerDataMannager::gameState(c.before);
        ASSERT_TRUE(TapPart("Content/CloseButton"));
        EXPECT_EQ(PlayerDataMannager::gameState(), c.after);
        ASSERT_TRUE(TapPart("Content/CloseButton")) << "still there while it shrinks";
        EXPECT_EQ(PlayerDataMannager::gameState(), c.after) << "a second press does nothing";
        // A little more than the 0.3 s, so the check does not fall on the very frame of the
        // destruction.
        Advance(0.35);
        EXPECT_EQ(Window(), nullptr) << "destroyed 0.3 s after the press";
    }
}

TEST_F(SetUiTest, BackToTheLobbyAbandonsTheRoundWindow) {
    UIManager::instance()->OpenUI(GameTypeMannager::VdioBingoMainGameAsset());
    // The Ref turns false once its object is destroyed, so it can still be tested after the tap,
    // when a raw pointer would dangle.
    engine::Ref<engine::GameObject> game(
        UIManager::instance()->FindWindow(GameTypeMannager::VdioBingoMainGameAsset()));
    ASSERT_TRUE(game);
    Open(VdioBingoSetUICtrl::RoundForm);
    // A paused round is the telling case: the close button would turn Stop into PlayIng, while
    // leaving for the lobby must keep Stop.
    PlayerDataMannager::gameState(GameState::Stop);

    ASSERT_TRUE(TapPart("Content/ReturnGame"));
    // One frame is enough here, unlike the close button, whose window stays while it shrinks.
    Step(1);
    EXPECT_FALSE(game) << "the game screen is closed and destroyed";
    EXPECT_EQ(Window(), nullptr);
    EXPECT_NE(UIManager::instance()->FindWindow(UIType::Dating2UI), nullptr);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::Stop) << "no game over";
}

TEST_F(SetUiTest, FeedbackMailsTheSupportAddressWithTheDeviceInTheSubject) {
    // Fixed values make the subject predictable; both must turn up in the text searched for below.
    engine::Application::deviceModel = "Pixel Test";
    engine::Application::version = "2.3.4";
    Open(VdioBingoSetUICtrl::LobbyForm);
    ASSERT_TRUE(TapPart("Content/FeedBackButton"));

    std::stringstream mail;
    // Joins every file in the outbox, so the test needs no knowledge of how a mail file is named.
    for (const auto& entry : std::filesystem::directory_iterator(engine::NativeBridge::OutboxFolder()))
        mail << std::ifstream(entry.path()).rdbuf();
    EXPECT_NE(mail.str().find(AppConst::FeedbackEmail), std::string::npos) << mail.str();
    // The match is exact, down to the two spaces between the bracket and the version.
    EXPECT_NE(mail.str().find("Feedback From Bingo Marrowby Google [Pixel Test]  2.3.4"), std::string::npos)
        << mail.str();
}
