// The tutorial as a new player meets it, by taps at the real buttons only: start-up on a fresh data folder,
// the terms, the prompt, the room pointer, the bet screen's overlay, the scripted round and its last card,
// the summary, and a later first visit of another room, whose how-to-play opens by itself and carries the
// last step. Every step is recorded once, in the order the game reaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/core/Scene.h"
#include "framework/AccountDataManager.h"
#include "meta/GameTaskMananger.h"
#include "meta/TouristGuideManager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "round/BingoTimeSumaryCtrl.h"
#include "round/BingoToolUiCtrl.h"
#include "engine/ui/Text.h"

namespace {

constexpr int Steps[] = {7, 1, 2, 3, 4, 8, 5, TouristGuideManager::jumpTouristGuideIndex};

constexpr const char* LevelUpOk = "Canvas/UIRoot/PlayerUpLevel/Content/OkButton";
constexpr const char* RewardSure = "Canvas/UIRoot/ShowRewardCoinUI/Content/Sure";
constexpr const char* QuestClose = "Canvas/UIRoot/QuestFinishUI/Content/CloseButton";
constexpr const char* NewRoomLobby = "Canvas/UIRoot/NewThemeOpenUI/Content/Lobby";
constexpr const char* RulerStart = "Canvas/UIRoot/BingoRuler/content/StartGame";

class TutorialRoadTest : public lobbytest::LobbyFixture {
protected:
    TutorialRoadTest() { UseRealStartUp(); }
    ~TutorialRoadTest() override { AccountDataManager::Close(false); }

    // Runs frames until `done` holds, for at most `seconds`, noting each step the moment it is recorded.
    template <class Done>
    bool PlayUntil(Done done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            if (done()) return true;
            Step(1);
            Note();
        }
        return done();
    }
    void Play(double seconds) {
        PlayUntil([] { return false; }, seconds);
    }
    bool PlayUntilShown(const std::string& path, double seconds) {
        return PlayUntil([&] { return Interactable(path); }, seconds);
    }
    void Note() {
        // What the round's balls-left counter shows, each change once (blank until the round writes it).
        if (BingoToolUiCtrl* tools = BingoToolUiCtrl::instance())
            if (engine::Transform* left = tools->transform().Find("NumberLeft"))
                if (auto* text = left->gameObject().GetComponent<engine::Text>();
                    text && !text->text.empty() && (ballsLeft.empty() || ballsLeft.back() != text->text))
                    ballsLeft.push_back(text->text);
        for (int step : Steps)
            if (TouristGuideManager::GetTouristGuideState(step) == 1 &&
                std::find(recorded.begin(), recorded.end(), step) == recorded.end())
                recorded.push_back(step);
    }
    bool TapNoted(const std::string& path) {
        const bool tapped = Tap(path);
        Note();
        return tapped;
    }
    // Answers the pop-ups that stand over a screen (level up, rewards, finished quests, the pack
    // deal: its close button) until `done` holds.
    template <class Done>
    bool AnswerPopUpsUntil(Done done, double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            if (done()) return true;
            for (const char* button : {LevelUpOk, RewardSure, QuestClose})
                if (Interactable(button)) TapNoted(button);
            for (int pack = 1; pack <= 3; ++pack) {
                const std::string close = "Canvas/UIRoot/DiscountUI/Content/Discount" + std::to_string(pack) +
                                          "/Close" + std::to_string(pack);
                if (Interactable(close)) TapNoted(close);
            }
            Play(0.25);
        }
        return done();
    }
    static int QuestCount(QuestType type) {
        for (const auto& config : GameTaskMananger::instance()->TaskConfigs())
            if (config->taskType == type && config->groupBy == QuestGroupType::Daily)
                if (auto progress = GameTaskMananger::instance()->GetQuestSaveItemById(config->id))
                    return progress->count;
        return -1;
    }
    void Shoot(const std::string& name) { LobbyFixture::Shoot("tutorial-" + name); }

    std::vector<int> recorded;
    std::vector<std::string> ballsLeft;
};

}  // namespace

TEST_F(TutorialRoadTest, ANewPlayerTakesTheTutorialFromThePromptToAnotherRoomsHowToPlay) {
    // One experience point short of level 2, so the tutorial's summary opens the next room.
    PlayerGlobalData::PlayerXpNumber(PlayerGlobalData::levelUpNeedSpinTimes(1) - 1);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Start"));
    ASSERT_TRUE(PlayUntilShown("Canvas/UIRoot/WelcomeUI/Content/Accept", 12));
    Play(1);
    ASSERT_TRUE(TapNoted("Canvas/UIRoot/WelcomeUI/Content/Accept"));

    // The prompt, then the pointer at the first room, which opens it.
    ASSERT_TRUE(PlayUntilShown("Canvas/UIRoot/TouristGuide7/Content/Yes", 6));
    Play(0.5);
    Shoot("7-prompt");
    ASSERT_TRUE(TapNoted("Canvas/UIRoot/TouristGuide7/Content/Yes"));
    ASSERT_TRUE(PlayUntilShown("Canvas/UIRoot/TouristGuide1/Content/Finish", 3));
    Play(0.5);
    Shoot("1-pick-a-room");
    ASSERT_TRUE(TapNoted("Canvas/UIRoot/TouristGuide1/Content/Finish"));

    // The bet screen's overlay starts the first round.
    ASSERT_TRUE(PlayUntilShown("Canvas/UIRoot/TouristGuide2/Button", 6));
    Play(1);
    Shoot("2-bet-screen");
    EXPECT_FALSE(engine::GameObject::Find(RulerStart)) << "no how-to-play before the tutorial has shown it";
    ASSERT_TRUE(TapNoted("Canvas/UIRoot/TouristGuide2/Button"));

    // Four daubs, each where the round's arrow points; the arrow comes back after each ball.
    const std::string arrow = "Canvas/UIRoot/TouristGuide3/Arrow/Button";
    for (int daub = 0; daub < 4; ++daub) {
        PlayUntil([&] { return !Interactable(arrow); }, 1);
        ASSERT_TRUE(PlayUntilShown(arrow, 10)) << "daub " << daub;
        Play(0.3);
        if (daub == 0) Shoot("3-first-daub");
        ASSERT_TRUE(TapNoted(arrow)) << "daub " << daub;
    }
    ASSERT_TRUE(PlayUntilShown("Canvas/UIRoot/TouristGuide8/Content/Finish", 6));
    Play(0.5);
    Shoot("8-last-card");
    // A quick tap: the last card is gone before a second would have passed.
    ASSERT_TRUE(QuickTap("Canvas/UIRoot/TouristGuide8/Content/Finish"));
    Note();
    EXPECT_EQ(recorded, (std::vector<int>{7, 1, 2, 3, 4, 8}));
    EXPECT_EQ(ballsLeft, (std::vector<std::string>{"4", "3", "2", "1", "0"})) << "the tutorial calls four balls";

    // The tutorial round was no round for the quests: neither its daubs nor the round itself count.
    ASSERT_TRUE(PlayUntil([] { return BingoTimeSumaryCtrl::instance.Get() != nullptr; }, 10));
    EXPECT_EQ(QuestCount(QuestType::DaubTiles), 0);
    EXPECT_EQ(QuestCount(QuestType::PlayAnyRound), 0);
    // The summary levels the player up and offers the room that opened; the player goes to the lobby and
    // into it. Its first visit opens how-to-play by itself, with the tutorial's last step over it.
    ASSERT_TRUE(AnswerPopUpsUntil([] { return Interactable(NewRoomLobby); }, 20));
    ASSERT_TRUE(TapNoted(NewRoomLobby));
    ASSERT_TRUE(AnswerPopUpsUntil(
        [] { return Lobby() && !engine::GameObject::Find("Canvas/UIRoot/DiscountUI"); }, 20));
    Play(2);
    ASSERT_TRUE(AnswerPopUpsUntil([] { return !engine::GameObject::Find("Canvas/UIRoot/DiscountUI"); }, 5));
    EXPECT_FALSE(engine::GameObject::Find("Canvas/UIRoot/TouristGuide7")) << "the prompt comes once";
    ASSERT_TRUE(PlayerDataMannager::GetLevelIsUnlocked(2));
    ASSERT_TRUE(TapNoted(ItemPath(2)));
    ASSERT_TRUE(PlayUntilShown("Canvas/UIRoot/TouristGuide5/Content/Finish", 8));
    Play(0.5);
    Shoot("5-how-to-play");
    ASSERT_TRUE(TapNoted("Canvas/UIRoot/TouristGuide5/Content/Finish"));
    Play(2);
    EXPECT_EQ(recorded, (std::vector<int>{7, 1, 2, 3, 4, 8, 5}));
    EXPECT_FALSE(engine::GameObject::Find("Canvas/UIRoot/TouristGuide2"))
        << "the bet screen's step was taken";
}
