/*
 * Drives the bet screen the way a player does: it sets gems and room, opens the screen through the
 * UI manager, taps controls and reads the result back from the shared round values and the texts
 * on screen. Gems and room have to be set before the screen opens, because the opening bet is
 * worked out from them. The stake is cards times bet per card, and most checks follow it from the
 * label to the gem balance. Other cases cover the jackpot ticker, a room without a bet table and
 * the tutorial overlay that leads to Play.
 */
#include "round/BingYaZhuaCtrl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"
#include "meta/TouristGuideManager.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerFixture.h"
#include "round/RoundComponents.h"

namespace {

constexpr const char* Screen = "Canvas/UIRoot/BingoYaZhuUI/";

class BetScreenTest : public playertest::PlayerUiFixture {
protected:
    // Marking guide 2 as finished here, before a screen opens, keeps its overlay from catching the
    // taps. The tutorial test has to undo this before it calls Open.
    BetScreenTest() {
        RegisterRoundComponents();
        TouristGuideManager::SetTouristGuideState(
            2, TouristGuideCode::FinishTorist);  // no overlay over the taps
    }

    // The room is stored first because the screen picks its bet table from it. After the 0.2 s the
    // labels and toggles exist and the round values hold the new bet, so tests can read them right
    // away.
    BingYaZhuaCtrl* Open(int room = 1) {
        PlayerGlobalData::gameNowPlayLevel = room;
        UIManager::instance()->OpenUI(UIType::BingoTimeYaZhu);
        Step(1);
        Advance(0.2);  // the controls are built 0.1 s after the start
        return BingYaZhuaCtrl::instance.Get();
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(Screen + path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    bool TapOn(const std::string& path) { return Tap(Screen + path); }
    static engine::Button* playButton() {
        engine::GameObject* play = engine::GameObject::Find(std::string(Screen) + "BuyButton/PlayBinoNow");
        return play ? play->GetComponent<engine::Button>() : nullptr;
    }
    // A window that still exists but is inactive counts as not shown. The check that a window is
    // gone uses FindWindow itself.
    static bool IsShown(const GameAsset& asset) {
        engine::GameObject* window = UIManager::instance()->FindWindow(asset);
        return window && window->activeInHierarchy();
    }
    bool Shoot(const std::string& name) {
        const auto folder = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        return Screenshot(folder / ("round-" + name + ".png"));
    }
};

}  // namespace

TEST_F(BetScreenTest, TheInitialBetIsTheLevelNearestATenthOfTheGems) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> levels;
        std::int32_t savedIndex;
        std::int64_t gems;
        std::int32_t bet;
    };
    // The target is a tenth of the gems, and a choice of the first level is raised to the second.
    // With 5000 gems the target is 500, which is a level. With 40 gems it is 4, nearest to 10 at
    // index 0, so the bet becomes 50. In {10, 30} a target of 20 ties, the earlier level 10 wins
    // and is raised to 30; in {5, 10, 30} the same tie gives 10, which is already at index 1.
    for (const Case& c : std::vector<Case>{
             {"saved index 1 is not restored", {10, 50, 100, 500}, 1, 5000, 500},
             {"raised to the second level", {10, 50, 100}, -1, 40, 50},
             {"equally near: the earlier", {10, 30}, -1, 200, 30},
             {"equally near levels 10 and 30 from 20", {5, 10, 30}, -1, 200, 10},
             {"a saved index from 2 is restored", {1, 2, 3, 4, 5}, 3, 0, 4},
             {"all 10000 or more away: the second level", {20000, 30000}, -1, 0, 30000},
             {"far from every level: the second", {1, 2, 3}, -1, 16777217, 2},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BingYaZhuaCtrl::InitialBet(c.levels, c.savedIndex, c.gems), c.bet);
    }
}

TEST_F(BetScreenTest, TheScreenShowsTheRoomsTableAndResetsTheRound) {
    // 30 gems give a target of 3, which is the third of room 1's levels. Two cards at 3 make the
    // total of 6 checked below, and four cards make 12.
    PlayerGD::w().DiamonCount = 30;
    PlayerDataMannager::playerLastCardCount(1);
    // A leftover win from an earlier round, which opening the screen has to clear.
    PlayerGlobalData::getCoinForNowBureau = 99;
    BingYaZhuaCtrl* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(PlayerGlobalData::getCoinForNowBureau, 0);
    EXPECT_EQ(PlayerDataMannager::playerLastCardCount(), 2) << "one card is raised to two";
    EXPECT_EQ(PlayerDataMannager::CardCount, 2);
    EXPECT_EQ(PlayerDataMannager::PerBitCardCount, 3) << "room 1's levels 1..5, 30 gems";
    EXPECT_EQ(TextAt("YaZhuTip/UseCarList/TotalBet"), "6");
    EXPECT_EQ(TextAt("YaZhuTip/UseCount/Count"), "3");
    EXPECT_EQ(TextAt("YaZhuTip/WinRewards/BingModleList/Row4/Number"), "12");
    EXPECT_EQ(TextAt("YaZhuTip/UseCount/MapCount"), "2") << "pieces of the third level";
    auto* toggle = engine::GameObject::Find(std::string(Screen) + "YaZhuTip/UseCarList/ItemList/Card2")
                       ->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->isOn());

    // Choosing a card count updates the current count, the total and the remembered count
    // together; the bet per card stays at 3.
    ASSERT_TRUE(TapOn("YaZhuTip/UseCarList/ItemList/Card4"));
    EXPECT_EQ(PlayerDataMannager::CardCount, 4);
    EXPECT_EQ(PlayerDataMannager::TatalBetNumber, 12);
    EXPECT_EQ(PlayerDataMannager::playerLastCardCount(), 4);
}

TEST_F(BetScreenTest, AddAndReduceStopAtBothEnds) {
    PlayerGD::w().DiamonCount = 30;
    Open();
    // The bet starts at index 2 of five levels, so two taps reach the last one and the other two
    // must change nothing. Going down, four taps reach index 0 and two more are spare.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(TapOn("YaZhuTip/UseCount/Add"));
    EXPECT_EQ(PlayerDataMannager::PerBitCardCount, 5) << "the last level";
    EXPECT_EQ(PlayerGlobalData::lastYaZhuLevel(), 4);
    EXPECT_EQ(TextAt("YaZhuTip/UseCount/Count"), "5");
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(TapOn("YaZhuTip/UseCount/Reduce"));
    EXPECT_EQ(PlayerDataMannager::PerBitCardCount, 1) << "the first level";
    EXPECT_EQ(PlayerGlobalData::lastYaZhuLevel(), 0);
    EXPECT_EQ(TextAt("YaZhuTip/UseCarList/TotalBet"), "2");
    EXPECT_EQ(SoundManager::instance()->LastOneShot(), SoundManager::EffectPath("click"));
}

TEST_F(BetScreenTest, PlayTakesTheExactStakeOnceAndOpensTheGame) {
    PlayerGD::w().DiamonCount = 6;
    Open();
    ASSERT_EQ(PlayerDataMannager::TatalBetNumber, 2 * PlayerDataMannager::PerBitCardCount);
    const std::int64_t stake = PlayerDataMannager::TatalBetNumber;
    // Three times the stake leaves enough gems for a second payment, so paying twice would show up
    // as a lower balance instead of being refused for lack of gems.
    PlayerGD::w().DiamonCount = stake * 3;
    ASSERT_TRUE(TapOn("BuyButton/PlayBinoNow"));
    EXPECT_EQ(PlayerGD::r().DiamonCount, stake * 2);
    // The game screen now covers Play, so no pointer reaches it again; the button itself and the tutorial's
    // route to Play still can while the screen stays.
    playButton()->Press();
    // The tutorial's way to Play; it must meet the same once-only rule as the button.
    BingYaZhuaCtrl::instance->EndGuide(2);
    EXPECT_EQ(PlayerGD::r().DiamonCount, stake * 2) << "a second press pays nothing";
    EXPECT_TRUE(IsShown(GameTypeMannager::VdioBingoMainGameAsset()));
    Advance(1.1);
    EXPECT_EQ(UIManager::instance()->FindWindow(UIType::BingoTimeYaZhu), nullptr) << "closed a second later";
}

TEST_F(BetScreenTest, PlayIsUnavailableUntilTheScreenShowsTheStakeItTakes) {
    // The last round's bet stays in the round values until the controls are built.
    PlayerDataMannager::PerBitCardCount = 5;
    PlayerDataMannager::playerLastCardCount(3);
    PlayerGD::w().DiamonCount = 100;
    PlayerGlobalData::gameNowPlayLevel = 1;
    // Opened by hand rather than with Open, which would already have passed the first 0.1 s that
    // this test looks at.
    UIManager::instance()->OpenUI(UIType::BingoTimeYaZhu);
    Step(1);
    const auto play = ScreenCenter(std::string(Screen) + "BuyButton/PlayBinoNow");
    ASSERT_TRUE(play.has_value());
    QuickTapPoint(*play);  // within the first 0.1 s, press and release in one frame
    TapPoint(*play);
    EXPECT_EQ(PlayerGD::r().DiamonCount, 100) << "nothing is paid before the bet is shown";
    EXPECT_FALSE(IsShown(GameTypeMannager::VdioBingoMainGameAsset()));

    Advance(0.1);
    // By the nearest-level rule 100 gems aim at 10, so level 5 is the closest and three cards cost
    // 15. The label is compared with the gems actually taken, not just with the round values.
    const std::string shown = TextAt("YaZhuTip/UseCarList/TotalBet");
    ASSERT_EQ(shown, std::to_string(3 * PlayerDataMannager::PerBitCardCount));
    QuickTapPoint(*play);
    EXPECT_EQ(std::to_string(100 - PlayerGD::r().DiamonCount), shown) << "the stake shown is the one paid";
    EXPECT_TRUE(IsShown(GameTypeMannager::VdioBingoMainGameAsset()));
}

TEST_F(BetScreenTest, TooFewGemsKeepTheScreenAndTheBalance) {
    PlayerGD::w().DiamonCount = 30;
    Open();
    // One gem short of the stake: 30 gems opened the screen with a stake of 6, so 5 are left when
    // Play is tapped.
    PlayerGD::w().DiamonCount = PlayerDataMannager::TatalBetNumber - 1;
    ASSERT_TRUE(TapOn("BuyButton/PlayBinoNow"));
    Step(2);
    EXPECT_EQ(PlayerGD::r().DiamonCount, PlayerDataMannager::TatalBetNumber - 1);
    EXPECT_TRUE(IsShown(UIType::BingoTimeYaZhu));
    EXPECT_FALSE(IsShown(GameTypeMannager::VdioBingoMainGameAsset()));
}

TEST_F(BetScreenTest, TheJackpotGrowsOncePerPeriodByTenTo199) {
    Open();
    std::int64_t before = PlayerDataMannager::DaJiangNumber();
    std::vector<int> framesBetween;
    int frames = 0;
    // 600 frames of 1/30 s are 20 s. With periods of 31 frames that makes 19 growths, so the lower
    // bound of 18 leaves room for where the first period started.
    for (int i = 0; i < 30 * 20; ++i) {
        Step(1);
        ++frames;
        const std::int64_t now = PlayerDataMannager::DaJiangNumber();
        if (now == before) continue;
        EXPECT_GE(now - before, 10);
        EXPECT_LE(now - before, 199);
        framesBetween.push_back(frames);
        frames = 0;
        before = now;
    }
    ASSERT_GE(framesBetween.size(), 18u);
    // The first sum of 1/30 s frames past 1 s (30 or 31 of them in single precision); restarting from 0, not
    // from the rest, keeps every period the same.
    for (std::size_t i = 1; i < framesBetween.size(); ++i) EXPECT_EQ(framesBetween[i], framesBetween[1]);
    EXPECT_TRUE(framesBetween[1] == 30 || framesBetween[1] == 31) << framesBetween[1];
    EXPECT_EQ(TextAt("YaZhuTip/DaJiang/DajiangObj/Text"), PlayerGlobalData::GetMonoyString(before));
}

TEST_F(BetScreenTest, ARoomWithoutTwoBetLevelsCannotBePlayed) {
    PlayerGD::w().DiamonCount = 100;
    BingYaZhuaCtrl* screen = Open(99);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->CanBet());
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "at least two"));
    // Called directly, since the guard has to sit in the start method itself and not just in the
    // button's state.
    screen->OnCickStartGame();
    EXPECT_EQ(PlayerGD::r().DiamonCount, 100);
    EXPECT_FALSE(IsShown(GameTypeMannager::VdioBingoMainGameAsset()));
}

TEST_F(BetScreenTest, TheTutorialStepLeadsToPlayAndPaysOnce) {
    // Clears both the state held in memory and the saved key, so the finished mark set by the
    // fixture cannot suppress the overlay.
    TouristGuideStateStore::Clearn();
    engine::Prefs::DeleteKey(TouristGuideStateStore::touritstGuideDataKey);
    PlayerGD::w().DiamonCount = 30;
    Open();
    const std::string overlay = "Canvas/UIRoot/TouristGuide2/";
    ASSERT_NE(engine::GameObject::Find(overlay + "Light1"), nullptr) << "the bet is shown first";
    EXPECT_EQ(engine::GameObject::Find(overlay + "Button"), nullptr);
    Advance(1.6);
    ASSERT_NE(engine::GameObject::Find(overlay + "Light2"), nullptr) << "then Play";
    EXPECT_TRUE(Shoot("bet-screen-tutorial"));
    const std::int64_t stake = PlayerDataMannager::TatalBetNumber;
    // The overlay's own button starts the game, so this tap already pays: with 30 gems the stake
    // is 6 and 24 remain. The press on Play that follows must not take another 6.
    ASSERT_TRUE(Tap(overlay + "Button"));
    EXPECT_EQ(engine::GameObject::Find(overlay + "Button"), nullptr) << "the overlay closed";
    playButton()->Press();  // Play itself, under the game screen now
    Step(2);
    EXPECT_EQ(PlayerGD::r().DiamonCount, 30 - stake) << "paid once";
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(2), TouristGuideCode::FinishTorist);
    EXPECT_TRUE(IsShown(GameTypeMannager::VdioBingoMainGameAsset()));
    EXPECT_EQ(engine::GameObject::Find("Canvas/UIRoot/TouristGuide2"), nullptr);
}

TEST_F(BetScreenTest, Screenshot) {
    PlayerGD::w().DiamonCount = 30;
    Open(1);
    Advance(2.5);
    EXPECT_TRUE(Shoot("bet-screen"));
}
