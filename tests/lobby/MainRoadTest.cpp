// The main road headless, by taps at the real buttons only: start-up, the lobby, room 1's bet screen, two
// real rounds (one with the round's auto-daub switch, one daubed by hand) with their game over and summaries,
// the pay-out's pop-ups, back to the lobby, and the stored state after a restart on the same data folder. The
// expected balances follow from what each round reports at its game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "LobbyFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "framework/AccountDataManager.h"
#include "framework/ProjectDefine.h"
#include "framework/ui/AttachDataExtention.h"
#include "framework/ui/LoadUICtrl.h"
#include "meta/GameTaskMananger.h"
#include "meta/PlayerLeveUpUICtrl.h"
#include "meta/QuestFinishUICtrl.h"
#include "meta/TouristGuideManager.h"
#include "player/PlayerDataBase.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "player/TouristGuideStateStore.h"
#include "rooms/VdioBingoGameUICtrl.h"
#include "round/BingoGamePlaneCtrl.h"
#include "round/BingoGirdNode.h"
#include "round/BingoTimeGird.h"
#include "round/BingoTimeSumaryCtrl.h"
#include "round/CallNumberManager.h"

namespace {

constexpr const char* Bet = "Canvas/UIRoot/BingoYaZhuUI/";
constexpr const char* Summary = "Canvas/UIRoot/BingoTimeSummary/";
constexpr const char* Tools = "Canvas/UIRoot/VdioBingoGame/ToolsUI/";
constexpr const char* PoolTipStart = "Canvas/UIRoot/VdioBingoGame/Reading/BounsPoolTip/Content/StartNow";
constexpr const char* RulesOk = "Canvas/UIRoot/BingoRuler/content/StartGame";
constexpr const char* LevelUpOk = "Canvas/UIRoot/PlayerUpLevel/Content/OkButton";
constexpr const char* RewardSure = "Canvas/UIRoot/ShowRewardCoinUI/Content/Sure";
constexpr const char* QuestClose = "Canvas/UIRoot/QuestFinishUI/Content/CloseButton";
constexpr const char* NewRoom = "Canvas/UIRoot/NewThemeOpenUI/Content/";

// What a round reported at its game over, before the summary paid anything.
struct RoundReport {
    int bingos = 0, gemCells = 0, betWin = 0, xp = 0, pieces = 0, boxes = 0;
    std::int64_t coins = 0;  // with the jackpot when it was won
};

// What the summary's pop-ups paid besides the round's own winnings.
struct PopUps {
    int levelUps = 0, rewards = 0, quests = 0;
    std::int64_t gems = 0, coins = 0;
    bool newRoom = false;  // the chain ended on the new-room pop-up
};

// Level and experience after xp more at (level, have).
std::pair<int, int> LevelAfter(int level, int have, int xp) {
    while (xp >= PlayerGlobalData::levelUpNeedSpinTimes(level) - have) {
        xp -= PlayerGlobalData::levelUpNeedSpinTimes(level) - have;
        ++level;
        have = 0;
    }
    return {level, have + xp};
}

class MainRoadTest : public lobbytest::LobbyFixture {
protected:
    MainRoadTest() { UseRealStartUp(); }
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

    // Taps the cells of called numbers not yet daubed on the cards shown; how many.
    int DaubCalledNumbers() {
        VdioBingoGameUICtrl* screen = VdioBingoGameUICtrl::Instance();
        if (!screen) return 0;
        int daubs = 0;
        for (const auto& card : screen->Panels) {
            if (!card || !card->Grid()) continue;
            for (const auto& node : card->Grid()->allNewGirdNodes()) {
                if (!node || !node->nodeObj || node->itemState == ItemState::Selected ||
                    !CallNumberManager::instance()->IsCalled(node->number))
                    continue;
                std::optional<engine::Vector2> at =
                    engine::UiSystem::ScreenCenterOf(node->nodeObj->gameObject());
                if (!at) continue;
                TapPoint(*at);
                daubs += node->itemState == ItemState::Selected ? 1 : 0;
            }
        }
        return daubs;
    }

    // Play on the bet screen, the round with auto-daub on (its switch tapped) or daubed by hand, its end
    // button once the last ball has gone, and its game over; the round's winnings as it reported them.
    void PlayRound(bool autoDaub, RoundReport& report) {
        const std::int64_t gems = PlayerGD::r().DiamonCount;
        ASSERT_TRUE(Tap(std::string(Bet) + "BuyButton/PlayBinoNow"));
        for (int i = 0; i < 90 && !IsShown(GameTypeMannager::VdioBingoMainGameAsset()); ++i) Step(1);
        ASSERT_TRUE(IsShown(GameTypeMannager::VdioBingoMainGameAsset()));
        EXPECT_EQ(PlayerGD::r().DiamonCount, gems - PlayerDataMannager::TatalBetNumber) << "the stake, once";
        Advance(1.5);  // the screen faded in, its overlays built
        if ((PlayerDataMannager::vdioBingoIsAutoSelectNumber() == 1) != autoDaub) {
            ASSERT_TRUE(Tap(std::string(Tools) + "AutoSelect"));
        }
        ASSERT_EQ(PlayerDataMannager::vdioBingoIsAutoSelectNumber() == 1, autoDaub) << "the round's switch";
        int daubs = 0;
        const std::string end = std::string(Tools) + "GameTime/EndButton";
        for (int i = 0; i < 600 && !Shown(end) && PlayerDataMannager::gameState() != GameState::GameOver;
             ++i) {
            Advance(0.5);
            // A bonus diamond's tip pauses the round until the player starts again.
            if (Interactable(PoolTipStart)) {
                ASSERT_TRUE(Tap(PoolTipStart));
            }
            if (!autoDaub && PlayerDataMannager::gameState() == GameState::PlayIng)
                daubs += DaubCalledNumbers();
        }
        if (!autoDaub) {
            EXPECT_GT(daubs, 3) << "cells daubed by taps";
        }
        if (PlayerDataMannager::gameState() != GameState::GameOver) {
            ASSERT_TRUE(Shown(end)) << "the end button after the last ball; state "
                                    << static_cast<int>(PlayerDataMannager::gameState()) << ", called "
                                    << CallNumberManager::instance()->aleryCallNumbers.size() << ", screen "
                                    << (VdioBingoGameUICtrl::Instance() != nullptr) << ", end "
                                    << (engine::GameObject::Find(end) != nullptr);
            ASSERT_TRUE(Tap(end));
        }
        for (int i = 0; i < 30 && PlayerDataMannager::gameState() != GameState::GameOver; ++i) Step(1);
        ASSERT_EQ(PlayerDataMannager::gameState(), GameState::GameOver);
        report.bingos = PlayerDataMannager::getAllBingoCount;
        report.gemCells = PlayerGlobalData::getZhuanShiForNowBureau;
        report.betWin = PlayerDataMannager::nowBureauBetWin;
        report.xp = PlayerGlobalData::getXpForNowBureau;
        report.pieces = PlayerDataMannager::nowBureauGetPuzzle;
        report.boxes = PlayerDataMannager::getBoxForNowBureau;
        report.coins = PlayerGlobalData::getCoinForNowBureau;
        if (PlayerDataMannager::UserIsGetBigJiangDiao && PlayerGlobalData::GetLevelHasJackpot(-1))
            report.coins += PlayerDataMannager::DaJiangNumber();
        EXPECT_GT(report.xp, 0) << "every daub brings experience";
        // The game-over tip, then the summary in place of the game screen.
        for (int i = 0; i < 300 && !BingoTimeSumaryCtrl::instance; ++i) Step(1);
        ASSERT_TRUE(BingoTimeSumaryCtrl::instance) << "the round opened its summary";
    }

    // Runs the summary's pay-out chain, answering its pop-ups as a player does, until its buttons show (or
    // the new-room pop-up stands over them).
    void PayOut(PopUps& paid) {
        // Each pop-up is counted once, however many frames it stays while closing.
        engine::Ref<engine::GameObject> levelUp, reward, quest;
        auto first = [](engine::Ref<engine::GameObject>& seen, engine::GameObject* window) {
            if (!window || seen.Get() == window) return false;
            seen = engine::Ref<engine::GameObject>(window);
            return true;
        };
        int buttonsShownAt = -1;
        for (int i = 0; i < 600; ++i) {
            Advance(0.25);
            if (engine::GameObject* dialog = engine::GameObject::Find("Canvas/UIRoot/PlayerUpLevel");
                first(levelUp, dialog)) {
                ++paid.levelUps;
                paid.gems += dialog->GetComponent<PlayerLeveUpUICtrl>()->rewardCount;
            }
            if (Interactable(LevelUpOk)) {
                ASSERT_TRUE(Tap(LevelUpOk));
            }
            if (Interactable(RewardSure)) {
                if (first(reward, engine::GameObject::Find("Canvas/UIRoot/ShowRewardCoinUI"))) ++paid.rewards;
                ASSERT_TRUE(Tap(RewardSure));
            }
            if (engine::GameObject* window = engine::GameObject::Find("Canvas/UIRoot/QuestFinishUI");
                first(quest, window)) {
                const GameTaskConfig& config = window->GetComponent<QuestFinishUICtrl>()->showConfig;
                ++paid.quests;
                if (config.rewardType == BingoNodeType::ZhuanShi) paid.gems += config.rewardCount;
                if (config.rewardType == BingoNodeType::Coin) paid.coins += config.rewardCount;
            }
            if (Interactable(QuestClose)) {
                ASSERT_TRUE(Tap(QuestClose));
            }
            if (Interactable(std::string(NewRoom) + "Continue")) {
                paid.newRoom = true;
                return;
            }
            BingoTimeSumaryCtrl* summary = BingoTimeSumaryCtrl::instance.Get();
            ASSERT_NE(summary, nullptr);
            if (buttonsShownAt < 0 && summary->IsPaidOut() &&
                Shown(std::string(Summary) + "Content/LobbyButton"))
                buttonsShownAt = i;
            // An announcement would open half a second after the buttons.
            if (buttonsShownAt >= 0 && i - buttonsShownAt >= 8) return;
        }
        FAIL() << "the summary never showed its buttons";
    }

    // The balances, level, experience and room 1's puzzle, now or as a pay-out should leave them.
    struct Expected {
        std::int64_t gems = 0, coins = 0;
        int level = 1, xp = 0, puzzle = 0, puzzleSize = 6, completions = 0;
    };
    static Expected Now() {
        return {PlayerGD::r().DiamonCount,
                PlayerGD::r().CoinCount,
                PlayerGlobalData::PlayerCurrentLevel(),
                PlayerGlobalData::PlayerXpNumber(),
                PlayerDataMannager::ThisLevelCollectPuzzleCount(),
                PlayerDataMannager::GetPuzzleCount(-1),
                PlayerDataMannager::GetFinishPuzzleTimes(-1)};
    }
    // Checks a pay-out against the round's report and the pop-ups answered; boxes pay 150 to 399 coins each.
    static void CheckPayOut(const Expected& before, const RoundReport& round, const PopUps& paid) {
        Expected want = before;
        const std::int64_t roundGems =
            static_cast<std::int64_t>(round.gemCells) +
            static_cast<std::int64_t>(PlayerDataMannager::PerBitCardCount) * round.bingos;
        want.gems += roundGems + (roundGems > 0 ? round.betWin : 0) + paid.gems;
        want.coins += round.coins + paid.coins;
        std::tie(want.level, want.xp) = LevelAfter(before.level, before.xp, round.xp);
        const bool completes = before.puzzle + round.pieces >= before.puzzleSize;
        want.puzzle = before.puzzle + round.pieces;
        if (completes) {
            want.completions = before.completions + 1;
            // The rest is carried to the next, larger picture.
            want.puzzle = std::min(want.puzzle - before.puzzleSize, PlayerDataMannager::GetPuzzleCount(-1));
            if (want.completions == 1) want.gems += PlayerDataMannager::zizuzirComplishSpriteReward();
        }
        const Expected got = Now();
        EXPECT_EQ(got.gems, want.gems)
            << round.bingos << " bingos, " << round.gemCells << " gem cells, " << paid.gems << " from "
            << paid.levelUps << " level-ups and " << paid.quests << " quests, before " << before.gems;
        EXPECT_GE(got.coins, want.coins + 150 * round.boxes) << round.boxes << " boxes";
        EXPECT_LE(got.coins, want.coins + 399 * round.boxes) << round.boxes << " boxes";
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.xp, want.xp);
        EXPECT_EQ(got.puzzle, want.puzzle) << round.pieces << " pieces";
        EXPECT_EQ(got.completions, want.completions);
        EXPECT_EQ(paid.levelUps, want.level - before.level) << "one dialog per level";
        EXPECT_EQ(paid.rewards, completes ? 1 : 0) << "the puzzle's reward pop-up";
    }
};

}  // namespace

// The lobby opens half a second in, behind the loading screen: the screen stays in front and takes the taps
// until it has finished.
TEST_F(MainRoadTest, TheLoadingScreenCoversTheLobbyUntilItEnds) {
    engine::Prefs::SetInt(WelcomeUICtrl::isAcceptPrivateKey, 1);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Start"));
    TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex, 1);
    Advance(1);
    ASSERT_TRUE(IsShown(UIType::Dating2UI));
    engine::GameObject* loading = Window(UIType::LoadingUI);
    ASSERT_TRUE(loading && loading->activeInHierarchy());
    EXPECT_EQ(loading->transform().GetSiblingIndex(), loading->transform().parent()->childCount() - 1)
        << "drawn last, over the lobby";
    Tap(ItemPath(1));
    Advance(1);
    EXPECT_FALSE(IsShown(UIType::BingoTimeYaZhu)) << "the tap went to the loading screen";
    EXPECT_TRUE(Window(UIType::LoadingUI));
}

TEST_F(MainRoadTest, TwoRoundsOfOneRoomAndBackToTheLobbySurviveARestart) {
    // A player one experience point short of level 2, which opens room 2.
    PlayerGlobalData::PlayerXpNumber(PlayerGlobalData::levelUpNeedSpinTimes(1) - 1);
    StartGame();
    EXPECT_EQ(PlayerGD::r().DiamonCount, 30);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3000);
    EnterRoom(1);
    const int stake = PlayerDataMannager::TatalBetNumber;
    ASSERT_EQ(stake, 6) << "2 cards at 3 gems with 30 gems";

    // Round 1, auto-daubed: the level-up dialog, and room 2 announced over the summary.
    Expected before = Now();
    before.gems -= stake;
    RoundReport first;
    ASSERT_NO_FATAL_FAILURE(PlayRound(true, first));
    PopUps paid;
    ASSERT_NO_FATAL_FAILURE(PayOut(paid));
    CheckPayOut(before, first, paid);
    EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 2);
    ASSERT_TRUE(paid.newRoom) << "room 2 is announced";
    EXPECT_EQ(PlayerGD::r().NewOpenTheemNotifis, std::vector<std::int32_t>{2});
    auto event = CanSaveEventManager::instance()->GetEvent(ProjectDefine::NewThemeOpenEvent, false, false);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->data, "2");
    EXPECT_FALSE(PlayerDataMannager::GetLevelIsUnlocked(2)) << "unlocked by the lobby, not by the summary";
    ASSERT_TRUE(Shoot("main-road-new-room"));
    // Continue on the announcement: back to the bet screen, no interstitial after a room's first round.
    ASSERT_TRUE(Tap(std::string(NewRoom) + "Continue"));
    Advance(3);
    ASSERT_TRUE(IsShown(UIType::BingoTimeYaZhu));
    EXPECT_EQ(UIManager::instance()->FindWindow(UIType::BingoTimeSumary), nullptr);
    EXPECT_EQ(UIManager::instance()->FindWindow(GameTypeMannager::VdioBingoMainGameAsset()), nullptr);
    EXPECT_FALSE(engine::GameObject::Find("Canvas/UIRoot/NewThemeOpenUI"));

    // Round 2, daubed by hand: no second announcement; Lobby goes back to the lobby.
    before = Now();
    before.gems -= PlayerDataMannager::TatalBetNumber;
    RoundReport second;
    ASSERT_NO_FATAL_FAILURE(PlayRound(false, second));
    PopUps paidAgain;
    ASSERT_NO_FATAL_FAILURE(PayOut(paidAgain));
    CheckPayOut(before, second, paidAgain);
    const int puzzle = PlayerDataMannager::ThisLevelCollectPuzzleCount();
    EXPECT_FALSE(paidAgain.newRoom) << "a room is announced once";
    EXPECT_EQ(PlayerGD::r().NewOpenTheemNotifis, std::vector<std::int32_t>{2});
    ASSERT_TRUE(Shoot("main-road-summary"));
    ASSERT_TRUE(Tap(std::string(Summary) + "Content/LobbyButton"));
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
    const Expected kept = Now();
    EXPECT_TRUE(Shoot("main-road-lobby"));

    RestartGame();
    const Expected restarted = Now();
    EXPECT_EQ(restarted.gems, kept.gems);
    EXPECT_EQ(restarted.coins, kept.coins);
    EXPECT_EQ(restarted.level, 2);
    EXPECT_EQ(restarted.xp, kept.xp);
    EXPECT_TRUE(PlayerDataMannager::GetLevelIsUnlocked(2));
    EXPECT_EQ(PlayerDataMannager::playerLastIntoLevel(), 1);
    EXPECT_EQ(PlayerGD::r().NewOpenTheemNotifis, std::vector<std::int32_t>{2});
    PlayerGlobalData::gameNowPlayLevel = 1;
    EXPECT_EQ(PlayerDataMannager::ThisLevelCollectPuzzleCount(), puzzle);
    EXPECT_EQ(PlayerDataMannager::playerLastCardCount(), 2);
}

TEST_F(MainRoadTest, ANewRoomEventWrittenBeforeAKillOpensTheRoomInTheNextRun) {
    PlayerGlobalData::PlayerXpNumber(PlayerGlobalData::levelUpNeedSpinTimes(1) - 1);
    StartGame();
    EnterRoom(1);
    RoundReport round;
    ASSERT_NO_FATAL_FAILURE(PlayRound(true, round));
    PopUps paid;
    ASSERT_NO_FATAL_FAILURE(PayOut(paid));
    ASSERT_TRUE(paid.newRoom);
    ASSERT_TRUE(CanSaveEventManager::instance()->CheckHaveEvent(ProjectDefine::NewThemeOpenEvent));

    // Killed with the announcement on screen.
    RestartGame();
    EXPECT_TRUE(PlayerDataMannager::GetLevelIsUnlocked(2)) << "the stored event reached the next lobby";
    EXPECT_FALSE(CanSaveEventManager::instance()->CheckHaveEvent(ProjectDefine::NewThemeOpenEvent));
    EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 2);
}
