// One round of every room of the room table, from the lobby to the summary, by taps at the real buttons with
// auto-daub on: the lobby's room item, the bet screen's play button, then the round plays itself out and the
// summary pays. Each themed room shows its own pieces mid-round (the screenshots are looked at).
#include <gtest/gtest.h>

#include <string>

#include "LobbyFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "meta/TouristGuideManager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "rooms/VdioBingoGameUICtrl.h"
#include "round/BingoTimeSumaryCtrl.h"

namespace {

constexpr const char* Bet = "Canvas/UIRoot/BingoYaZhuUI/";
constexpr const char* RulesOk = "Canvas/UIRoot/BingoRuler/content/StartGame";
constexpr const char* PoolTipOk = "Canvas/UIRoot/VdioBingoGame/Reading/BounsPoolTip/Content/StartNow";
constexpr const char* LevelUpOk = "Canvas/UIRoot/PlayerUpLevel/Content/OkButton";
constexpr const char* QuestClose = "Canvas/UIRoot/QuestFinishUI/Content/CloseButton";

class ThemedRoomsRoadTest : public lobbytest::LobbyFixture {
protected:
    ThemedRoomsRoadTest() {
        // A player who has opened every room: the map scrolls to the room entered last.
        AppConst::IsOpenLevel = true;
        PlayerGlobalData::PlayerCurrentLevel(30);
        for (const auto& [key, row] : PlayerGlobalData::gameLevelData().items())
            PlayerDataMannager::SetLevelIsUnlocked(std::stoi(key), true);
        TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex, 1);
        PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
        PlayerDataMannager::systemyCallNumberSpeedLevel(5);  // a ball every 3 s
        PlayerGD::w().DiamonCount = 5000;
    }
    ~ThemedRoomsRoadTest() override { AppConst::IsOpenLevel = false; }

    // The room's item is where the map scrolls to: the last room entered.
    void EnterRoom(int room) {
        PlayerDataMannager::playerLastIntoLevel(room);
        OpenLobby();
        Advance(1);
        ClosePackDeal();
        ASSERT_FALSE(engine::GameObject::Find("Canvas/UIRoot/DiscountUI"));
        ASSERT_TRUE(Tap(ItemPath(room))) << room;
        Advance(3.5);  // the cloud, then the bet screen
        ASSERT_TRUE(IsShown(UIType::BingoTimeYaZhu));
        if (engine::GameObject::Find(RulesOk)) {
            ASSERT_TRUE(Tap(RulesOk));
            Advance(1);
        }
        ASSERT_FALSE(engine::GameObject::Find(RulesOk));
    }
    static bool PaidOut() {
        BingoTimeSumaryCtrl* summary = BingoTimeSumaryCtrl::instance.Get();
        return summary && summary->IsPaidOut();
    }
};

}  // namespace

TEST_F(ThemedRoomsRoadTest, EveryRoomOfTheTablePlaysARoundFromTheLobbyToTheSummary) {
    const Hashtable& table = PlayerGlobalData::gameLevelData();
    ASSERT_FALSE(table.empty());
    for (const auto& [key, row] : table.items()) {
        const int room = std::stoi(key);
        const std::string theme = row.value("theme", std::string("VdioBingo"));
        SCOPED_TRACE(key + " " + theme);
        EnterRoom(room);
        BingoTimeSumaryCtrl::instance = nullptr;
        ASSERT_TRUE(Tap(std::string(Bet) + "BuyButton/PlayBinoNow"));
        Step(2);
        ASSERT_TRUE(IsShown(GameTypeMannager::VdioBingoMainGameAsset()));
        VdioBingoGameUICtrl* screen = VdioBingoGameUICtrl::Instance();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(PlayerGlobalData::gameNowPlayLevel, room);
        const std::string screenType(engine::ComponentRegistry::NameOf(*screen));
        EXPECT_EQ(screenType == "VdioBingoGameUICtrl", theme == "VdioBingo") << screenType;

        Advance(30);  // the countdown and a good part of the calls
        if (theme != "VdioBingo") {
            ASSERT_TRUE(Shoot("road-" + theme + "-mid"));
        }
        for (int i = 0; i < 1200 && !PaidOut(); ++i) {
            Advance(0.25);
            if (engine::GameObject::Find(PoolTipOk)) Tap(PoolTipOk);  // a bonus diamond pauses the round
            if (engine::GameObject::Find(LevelUpOk)) Tap(LevelUpOk);
            if (engine::GameObject::Find(QuestClose)) Tap(QuestClose);  // the summary waits on finished quests
        }
        ASSERT_TRUE(PaidOut()) << "the round reached its summary";
        EXPECT_EQ(PlayerDataMannager::gameState(), GameState::GameOver);
        UIManager::instance()->CloseAll();
        Step(2);
    }
}
