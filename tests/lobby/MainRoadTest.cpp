// The main road headless, by taps at the real buttons: start-up, the lobby, room 1's bet screen, two rounds
// with their summaries, back to the lobby, and the stored state after a restart on the same data folder.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "framework/AccountDataManager.h"
#include "framework/ProjectDefine.h"
#include "framework/ui/AttachDataExtention.h"
#include "framework/ui/LoadUICtrl.h"
#include "framework/ui/UIKitSetup.h"
#include "meta/TouristGuideManager.h"
#include "net/AdsSuperManager.h"
#include "player/PlayerDataBase.h"
#include "player/StartMain.h"
#include "player/TouristGuideStateStore.h"
#include "round/BingoTimeSumaryCtrl.h"

namespace {

constexpr const char* Lobby = "Canvas/UIRoot/DaTing/";
constexpr const char* Bet = "Canvas/UIRoot/BingoYaZhuUI/";
constexpr const char* Summary = "Canvas/UIRoot/BingoTimeSummary/";
constexpr const char* RulesOk = "Canvas/UIRoot/BingoRuler/content/StartGame";
constexpr const char* LevelUpOk = "Canvas/UIRoot/PlayerUpLevel/Content/OkButton";

class MainRoadTest : public lobbytest::LobbyFixture {
protected:
    MainRoadTest() {
        StartMain::services.initAds = [] { AdsSuperManager::instance()->Init(); };
        StartMain::services.isInterAdLoaded = [] { return AdsSuperManager::instance()->InterAdIsLoad(); };
        StartMain::services.loadInterAd = [] { AdsSuperManager::instance()->LoadInterAd(); };
        StartMain::services.postRegister = [](StartMain::ReplyCallback reply) { reply(false, "offline"); };
        // The first scene brings its own canvas.
        engine::DestroyImmediate(engine::GameObject::Find("Canvas"));
        engine::Prefs::DeleteKey(WelcomeUICtrl::isAcceptPrivateKey);  // a new player
    }
    ~MainRoadTest() override { AccountDataManager::Close(false); }

    // Start-up from the first scene until the loading screen has gone and the lobby's queue has run.
    void StartGame() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Start"));
        TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex, 1);
        Advance(7.5);
        ASSERT_FALSE(LoadUICtrl::Instance) << "the loading screen has ended";
        ASSERT_TRUE(IsShown(UIType::Dating2UI));
        // A new player is asked to accept the terms once; a restart does not ask again.
        if (!WelcomeUICtrl::isAcceptPrivate()) {
            ASSERT_TRUE(Tap("Canvas/UIRoot/WelcomeUI/Content/Accept"));
            Advance(1);
        }
        ASSERT_FALSE(engine::GameObject::Find("Canvas/UIRoot/WelcomeUI"));
        ClosePackDeal();
    }
    // Every lobby visit after the tutorial offers a pack deal before the rest of the lobby's queue runs.
    void ClosePackDeal() {
        for (int pack = 1; pack <= 3; ++pack) {
            const std::string close = "Canvas/UIRoot/DiscountUI/Content/Discount" + std::to_string(pack) +
                                      "/Close" + std::to_string(pack);
            if (engine::GameObject::Find(close)) {
                ASSERT_TRUE(Tap(close));
                Advance(1);
            }
        }
        ASSERT_FALSE(engine::GameObject::Find("Canvas/UIRoot/DiscountUI"));
    }
    // The app ends and starts again on the same data folder.
    void RestartGame() {
        engine::Prefs::Save();
        AccountDataManager::Close(true);
        engine::Engine::Reset();
        PrepareMedia();
        RegisterLobbyComponents();
        playertest::ForgetPlayerState();
        TouristGuideStateStore::Clearn();
        DatingUICtrl::ResetForTests();
        engine::Prefs::Open(dataDir);
        StartGame();
    }
    void EnterRoom(int room) {
        ASSERT_TRUE(Tap(ItemPath(room)));
        Advance(2.5);  // the cloud, then the bet screen
        ASSERT_TRUE(IsShown(UIType::BingoTimeYaZhu));
        // A room's first visit shows how to play.
        if (engine::GameObject::Find(RulesOk)) {
            ASSERT_TRUE(Tap(RulesOk));
            Advance(1);
        }
        ASSERT_FALSE(engine::GameObject::Find(RulesOk));
    }
    // Play, then the round ends as the game screen ends it: its winnings in the round values and the summary.
    void PlayRound(int bingos, int coins, int xp, int pieces) {
        ASSERT_TRUE(Tap(std::string(Bet) + "BuyButton/PlayBinoNow"));
        Step(2);
        ASSERT_TRUE(IsShown(GameTypeMannager::VdioBingoMainGameAsset()));
        Advance(1.5);
        PlayerGlobalData::playerPlayNowlevelTimes(PlayerGlobalData::playerPlayNowlevelTimes() + 1);
        PlayerDataMannager::getAllBingoCount = bingos;
        PlayerGlobalData::getCoinForNowBureau = coins;
        PlayerGlobalData::getXpForNowBureau = xp;
        PlayerDataMannager::nowBureauGetPuzzle = pieces;
        UIManager::instance()->Close(GameTypeMannager::VdioBingoMainGameAsset());
        UIManager::instance()->OpenUI(UIType::BingoTimeSumary);
        for (int i = 0; i < 200; ++i) {
            Advance(0.25);
            if (engine::GameObject::Find(LevelUpOk)) Tap(LevelUpOk);
            if (BingoTimeSumaryCtrl* summary = BingoTimeSumaryCtrl::instance.Get();
                summary && summary->IsPaidOut())
                break;
        }
        ASSERT_TRUE(BingoTimeSumaryCtrl::instance && BingoTimeSumaryCtrl::instance->IsPaidOut());
    }
};

}  // namespace

TEST_F(MainRoadTest, TwoRoundsOfOneRoomAndBackToTheLobbySurviveARestart) {
    StartGame();
    EXPECT_EQ(PlayerGD::r().DiamonCount, 30);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3000);
    EnterRoom(1);
    const int stake = PlayerDataMannager::TatalBetNumber;
    ASSERT_EQ(stake, 6) << "2 cards at 3 gems with 30 gems";

    PlayRound(2, 400, 120, 2);
    EXPECT_EQ(PlayerGD::r().DiamonCount, 30 - stake + 2 * 3);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3400);
    EXPECT_EQ(PlayerGlobalData::PlayerXpNumber(), 120);
    ASSERT_TRUE(Tap(std::string(Summary) + "Content/ContinueButton"));
    Advance(2);
    ASSERT_TRUE(IsShown(UIType::BingoTimeYaZhu));
    EXPECT_EQ(UIManager::instance()->FindWindow(UIType::BingoTimeSumary), nullptr);

    PlayRound(1, 100, 150, 1);  // 270 experience: level 2, which opens room 2
    EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 2);
    EXPECT_EQ(PlayerGlobalData::PlayerXpNumber(), 70);
    EXPECT_EQ(PlayerGD::r().NewOpenTheemNotifis, std::vector<std::int32_t>{2});
    auto event = CanSaveEventManager::instance()->GetEvent(ProjectDefine::NewThemeOpenEvent, false, false);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->data, "2");
    EXPECT_FALSE(PlayerDataMannager::GetLevelIsUnlocked(2)) << "unlocked by the lobby, not by the summary";

    // The new room is announced over the summary; its Lobby button goes back to the lobby.
    Advance(2);
    ASSERT_TRUE(Shoot("main-road-new-room"));
    ASSERT_TRUE(Tap("Canvas/UIRoot/NewThemeOpenUI/Content/Lobby"));
    Advance(4);
    ASSERT_TRUE(IsShown(UIType::Dating2UI));
    ClosePackDeal();
    Advance(2);
    EXPECT_TRUE(PlayerDataMannager::GetLevelIsUnlocked(2)) << "the lobby took the event";
    EXPECT_FALSE(CanSaveEventManager::instance()->CheckHaveEvent(ProjectDefine::NewThemeOpenEvent));
    engine::GameObject* mark = engine::GameObject::Find("NowPlayMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(AttachDataExtention::GetData<std::int32_t>(mark, "level", -1), 2)
        << "the marker went to the new room";
    const std::int64_t gems = PlayerGD::r().DiamonCount, coins = PlayerGD::r().CoinCount;
    EXPECT_TRUE(Shoot("main-road-lobby"));

    RestartGame();
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems);
    EXPECT_EQ(PlayerGD::r().CoinCount, coins);
    EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 2);
    EXPECT_EQ(PlayerGlobalData::PlayerXpNumber(), 70);
    EXPECT_TRUE(PlayerDataMannager::GetLevelIsUnlocked(2));
    EXPECT_EQ(PlayerDataMannager::playerLastIntoLevel(), 1);
    EXPECT_EQ(PlayerGD::r().NewOpenTheemNotifis, std::vector<std::int32_t>{2});
    EXPECT_EQ(PlayerDataMannager::ThisLevelCollectPuzzleCount(), 3);
    EXPECT_EQ(PlayerDataMannager::playerLastCardCount(), 2);
}

TEST_F(MainRoadTest, ANewRoomEventWrittenBeforeAKillOpensTheRoomInTheNextRun) {
    StartGame();
    EnterRoom(1);
    PlayRound(1, 0, 260, 0);
    ASSERT_TRUE(CanSaveEventManager::instance()->CheckHaveEvent(ProjectDefine::NewThemeOpenEvent));

    RestartGame();
    EXPECT_TRUE(PlayerDataMannager::GetLevelIsUnlocked(2)) << "the stored event reached the next lobby";
    EXPECT_FALSE(CanSaveEventManager::instance()->CheckHaveEvent(ProjectDefine::NewThemeOpenEvent));
    EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 2);
}
