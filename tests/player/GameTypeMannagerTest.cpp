/*
 * Checks how the router moves between the lobby, the bet screen and the game screen. Each test
 * calls the router and then asks UIManager which windows exist and whether they are active. The
 * lobby's controllers are looked up by name in the component registry, so fakes registered under
 * those names stand in for them. Registration has to come before OpenDating, which attaches
 * whatever it finds. Closing the lobby removes its controllers, and opening it again adds new
 * ones.
 */
#include "player/GameTypeMannager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PlayerFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"

namespace {

// Stand for the lobby's two controllers, registered under their names as the lobby will register its own.
class FakeLobbyController : public engine::Component {};
// A type of its own, so that GetComponents can count the two controllers separately.
class FakeRoomMap : public engine::Component {};
// The lobby window also carries parts of the meta layer (the top bar, the gem bonus button).
class FakeMetaPart : public engine::Component {};

class RouterTest : public playertest::PlayerUiFixture {
protected:
    // The meta parts are registered for every test, while the lobby controllers are left to
    // RegisterLobbyControllers, so that a test can also open the lobby without them.
    RouterTest() {
        router = GameTypeMannager::instance();
        engine::ComponentRegistry::Register<FakeMetaPart>("TopBarCtrl");
        engine::ComponentRegistry::Register<FakeMetaPart>("SpecailBouns");
    }
    // gamePlayType is static and outlives the test, so a test that changes it would otherwise send
    // the following ones to the wrong screen.
    ~RouterTest() override { GameTypeMannager::gamePlayType = GamePalyType::VdioBingo; }

    static void RegisterLobbyControllers() {
        engine::ComponentRegistry::Register<FakeLobbyController>("DatingUICtrl");
        engine::ComponentRegistry::Register<FakeRoomMap>("DaTingPlayerLevelCtrl");
    }
    // Where the screens are drawn for a person to look at.
    bool Shoot(const std::string& name) {
        const auto folder = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        return Screenshot(folder / ("player-" + name + ".png"));
    }
    static engine::GameObject* Window(const GameAsset& asset) {
        return UIManager::instance()->FindWindow(asset);
    }
    // False both for a window that does not exist and for one hidden by itself or through a
    // parent.
    static bool IsShown(const GameAsset& asset) {
        engine::GameObject* window = Window(asset);
        return window && window->activeInHierarchy();
    }

    GameTypeMannager* router = nullptr;
};

}  // namespace

TEST_F(RouterTest, TheLobbyOpensUnderTheUiRootWithOneOfEachController) {
    RegisterLobbyControllers();
    router->OpenDating();
    // The second call must find the open window and its controllers again; a second set would show
    // up as a size of 2 below.
    router->OpenDating();
    engine::GameObject* lobby = Window(UIType::Dating2UI);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->parent(), uiRoot);
    EXPECT_EQ(lobby->GetComponents<FakeLobbyController>().size(), 1u);
    EXPECT_EQ(lobby->GetComponents<FakeRoomMap>().size(), 1u);
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}

TEST_F(RouterTest, WithoutTheLobbyLayerTheLobbyWindowStillOpens) {
    // No lobby controllers are registered here, and their absence must neither stop the window nor
    // log a warning.
    router->OpenDating();
    ASSERT_TRUE(IsShown(UIType::Dating2UI));
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}

TEST_F(RouterTest, EnteringARoomOpensTheBetScreenAndDestroysTheLobby) {
    RegisterLobbyControllers();
    router->OpenDating();
    // A Ref turns false once its object is destroyed, so it can be tested after the frame in which
    // a plain pointer would dangle.
    engine::Ref<engine::GameObject> lobby(Window(UIType::Dating2UI));
    engine::Ref<FakeLobbyController> controller(lobby->GetComponent<FakeLobbyController>());
    engine::GameObject* opened = nullptr;
    router->OpenGameMianByLevel(3, [&](engine::GameObject* window) { opened = window; });
    // The callback has already run when the call returns, so no frame is needed before the window
    // is checked.
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened, Window(UIType::BingoTimeYaZhu));
    EXPECT_TRUE(IsShown(UIType::BingoTimeYaZhu));
    Step(1);
    EXPECT_FALSE(lobby) << "the lobby window is destroyed";
    EXPECT_FALSE(controller);
    EXPECT_EQ(Window(UIType::Dating2UI), nullptr);

    router->OpenDating();  // made anew, with its controllers again
    ASSERT_NE(Window(UIType::Dating2UI), nullptr);
    EXPECT_NE(Window(UIType::Dating2UI)->GetComponent<FakeLobbyController>(), nullptr);
}

TEST_F(RouterTest, APlayTypeWithoutABetScreenOpensNothingAndStillClosesTheLobby) {
    router->OpenDating();
    GameTypeMannager::gamePlayType = GamePalyType::Pirate;
    bool called = false;
    // With no screen to open, the callback is not called at all, not even with null, so a caller
    // cannot rely on it to learn that the switch is over.
    router->OpenGameMianByLevel(1, [&](engine::GameObject*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(Window(UIType::BingoTimeYaZhu), nullptr);
    EXPECT_EQ(Window(UIType::Dating2UI), nullptr);
}

TEST_F(RouterTest, HidingTheLobbyKeepsTheWindowAndDropsItsControllers) {
    RegisterLobbyControllers();
    router->OpenDating();
    engine::GameObject* lobby = Window(UIType::Dating2UI);
    // false hides the window instead of destroying it. The same object is found afterwards, but
    // its controllers are gone after the next frame, so whatever they held does not last until the
    // lobby is shown again.
    router->CloseDating(false);
    Step(1);
    EXPECT_EQ(Window(UIType::Dating2UI), lobby);
    EXPECT_FALSE(lobby->activeSelf());
    EXPECT_EQ(lobby->GetComponent<FakeLobbyController>(), nullptr);
    router->OpenDating();
    EXPECT_TRUE(lobby->activeSelf());
    EXPECT_NE(lobby->GetComponent<FakeLobbyController>(), nullptr);
}

TEST_F(RouterTest, TheGameScreenOpensFromTheGameTypeFolder) {
    engine::GameObject* opened = nullptr;
    router->OpenBingoMainGame([&](engine::GameObject* window) { opened = window; });
    ASSERT_NE(opened, nullptr);
    // The asset is made of a bundle name and a path inside it. The window takes the last part of
    // that path as its name, the same text that GetGameMainPathByLevel returns.
    const GameAsset& game = GameTypeMannager::VdioBingoMainGameAsset();
    EXPECT_EQ(game.abName, "VdioBingo");
    EXPECT_EQ(game.assetName, "Prefabs/Bingo2/GameType/VdioBingoGame");
    EXPECT_EQ(Window(game), opened);
    EXPECT_EQ(opened->name, "VdioBingoGame");
    EXPECT_EQ(GameTypeMannager::GetGameMainPathByLevel(12), "VdioBingoGame");
}

