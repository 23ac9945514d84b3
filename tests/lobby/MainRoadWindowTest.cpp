// The main road with the mouse in a real SDL window on a private X server (Xvfb): start-up, the lobby, room
// 1's bet screen, a round daubed by clicks, its end button and game over, the summary and back to the lobby.
// Every click goes through SDL's event queue and the window backend, as a person's does; each screen is saved
// as a screenshot for a person to look at. The windowed run is a child process (this test binary again,
// filtered), so SDL's video state never touches the other tests.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "LobbyFixture.h"
#include "engine/backend/Backend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/testing/WindowProcess.h"
#include "engine/ui/UiSystem.h"
#include "framework/AccountDataManager.h"
#include "framework/ui/LoadUICtrl.h"
#include "meta/TouristGuideManager.h"
#include "player/PlayerDataMannager.h"
#include "rooms/VdioBingoGameUICtrl.h"
#include "round/BingoGamePlaneCtrl.h"
#include "round/BingoGirdNode.h"
#include "round/BingoTimeGird.h"
#include "round/BingoTimeSumaryCtrl.h"
#include "round/CallNumberManager.h"

namespace {

constexpr const char* ShotsVariable = "BINGO_MAIN_ROAD_WINDOW_SHOTS";
const char* const Shots[] = {"lobby", "bet", "round", "summary", "lobby-again"};

std::filesystem::path ShotsFolder() {
    return std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
}

class MainRoadWindowChild : public lobbytest::LobbyFixture {
protected:
    MainRoadWindowChild() { UseRealStartUp(); }
    ~MainRoadWindowChild() override { AccountDataManager::Close(false); }

    // Frames in the window until done() or the limit of frames.
    bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            backend->Run({1, std::nullopt});
        }
        return done();
    }
    void Click(engine::Vector2 at) {
        engine::PushMouse(SDL_MOUSEMOTION, at);
        engine::PushMouse(SDL_MOUSEBUTTONDOWN, at);
        backend->Run({2, std::nullopt});
        engine::PushMouse(SDL_MOUSEBUTTONUP, at);
        backend->Run({2, std::nullopt});
    }
    bool Click(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        std::optional<engine::Vector2> at = object ? engine::UiSystem::ScreenCenterOf(*object) : std::nullopt;
        if (!at) return false;
        Click(*at);
        return true;
    }
    // The window's current picture, into the folder the parent named.
    bool ShootWindow(const std::string& name) {
        const char* folder = std::getenv(ShotsVariable);
        return folder && Screenshot(std::filesystem::path(folder) / ("lobby-window-" + name + ".png"));
    }
    // The lobby's pack deal, closed by a click on its shown close button.
    void ClosePackDeal() {
        for (int pack = 1; pack <= 3; ++pack) {
            const std::string close = "Canvas/UIRoot/DiscountUI/Content/Discount" + std::to_string(pack) +
                                      "/Close" + std::to_string(pack);
            if (Shown(close)) {
                ASSERT_TRUE(Click(close));
            }
        }
        ASSERT_TRUE(RunUntil([] { return !engine::GameObject::Find("Canvas/UIRoot/DiscountUI"); }, 300));
    }
    // A called number not yet daubed on a card, not the free centre.
    static BingoGirdNode* CalledCell() {
        VdioBingoGameUICtrl* screen = VdioBingoGameUICtrl::Instance();
        if (!screen || PlayerDataMannager::gameState() != GameState::PlayIng) return nullptr;
        for (const auto& card : screen->Panels) {
            if (!card || !card->Grid()) continue;
            for (const auto& node : card->Grid()->allNewGirdNodes())
                if (node && node->nodeObj && node->itemState == ItemState::UnSelected &&
                    !(node->hori == 2 && node->vert == 2) &&
                    CallNumberManager::instance()->IsCalled(node->number))
                    return node.get();
        }
        return nullptr;
    }

    std::unique_ptr<engine::Backend> backend;
};

}  // namespace

TEST(MainRoadWindow, TheMainRoadIsPlayedWithTheMouseInAWindow) {
    std::filesystem::path xvfb = engine::FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs it)";
    engine::XServer server(xvfb);
    ASSERT_FALSE(server.display.empty()) << "Xvfb did not report a display";
    std::filesystem::create_directories(ShotsFolder());
    for (const char* name : Shots)
        std::filesystem::remove(ShotsFolder() / (std::string("lobby-window-") + name + ".png"));
    EXPECT_EQ(engine::RunTestOnDisplay(server.display, "MainRoadWindowChild.*", ShotsVariable, ShotsFolder()),
              0);
    for (const char* name : Shots)
        EXPECT_TRUE(
            std::filesystem::is_regular_file(ShotsFolder() / (std::string("lobby-window-") + name + ".png")))
            << name;
}

// The child half: runs only when the test above starts it.
TEST_F(MainRoadWindowChild, PlaysTheMainRoadWithTheMouse) {
    if (!std::getenv(ShotsVariable))
        GTEST_SKIP() << "runs only as the child of MainRoadWindow.TheMainRoadIsPlayedWithTheMouseInAWindow";
    backend = engine::Backend::Create(engine::Backend::Kind::Window);
    ASSERT_EQ(backend->GetKind(), engine::Backend::Kind::Window) << console.Text();
    engine::Time::timeScale =
        8;  // the waits in an eighth of the real time; a cell is clicked at the real pace
    ASSERT_TRUE(engine::SceneManager::LoadScene("Start"));
    TouristGuideManager::SetTouristGuideState(TouristGuideManager::jumpTouristGuideIndex, 1);

    // The lobby, once the loading screen has gone: the terms accepted and the pack deal closed by clicks.
    ASSERT_TRUE(RunUntil([] { return !LoadUICtrl::Instance && IsShown(UIType::Dating2UI); }));
    const std::string accept = "Canvas/UIRoot/WelcomeUI/Content/Accept";
    ASSERT_TRUE(RunUntil([&] { return Interactable(accept); }, 300));
    ASSERT_TRUE(Click(accept));
    ASSERT_TRUE(RunUntil([] { return !engine::GameObject::Find("Canvas/UIRoot/WelcomeUI"); }, 300));
    ASSERT_TRUE(
        RunUntil([] { return engine::GameObject::Find("Canvas/UIRoot/DiscountUI") != nullptr; }, 300));
    backend->Run({20, std::nullopt});
    ASSERT_NO_FATAL_FAILURE(ClosePackDeal());
    backend->Run({20, std::nullopt});
    EXPECT_TRUE(ShootWindow("lobby"));

    // Room 1's bet screen, after its how-to-play pop-up.
    ASSERT_TRUE(Click(ItemPath(1)));
    ASSERT_TRUE(RunUntil([] { return IsShown(UIType::BingoTimeYaZhu); }, 600));
    const std::string rules = "Canvas/UIRoot/BingoRuler/content/StartGame";
    if (RunUntil([&] { return Interactable(rules); }, 120)) {
        ASSERT_TRUE(Click(rules));
        ASSERT_TRUE(RunUntil([&] { return !engine::GameObject::Find(rules); }, 300));
    }
    backend->Run({20, std::nullopt});
    EXPECT_TRUE(ShootWindow("bet"));

    // The round: three daubs by clicks on called numbers.
    ASSERT_TRUE(Click("Canvas/UIRoot/BingoYaZhuUI/BuyButton/PlayBinoNow"));
    for (int daub = 0; daub < 3; ++daub) {
        BingoGirdNode* cell = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (cell = CalledCell()) != nullptr; }, 6000)) << "daub " << daub;
        std::optional<engine::Vector2> at = engine::UiSystem::ScreenCenterOf(cell->nodeObj->gameObject());
        ASSERT_TRUE(at);
        engine::Time::timeScale = 1;
        Click(*at);
        EXPECT_EQ(cell->itemState, ItemState::Selected) << "the click daubed the cell";
        engine::Time::timeScale = 8;
    }
    engine::Time::timeScale = 1;
    backend->Run({10, std::nullopt});
    EXPECT_TRUE(ShootWindow("round"));

    // Its end: the end button once the last ball has gone, the game-over tip, the summary's pay-out.
    engine::Time::timeScale = 8;
    const std::string end = "Canvas/UIRoot/VdioBingoGame/ToolsUI/GameTime/EndButton";
    ASSERT_TRUE(RunUntil(
        [&] { return Interactable(end) || PlayerDataMannager::gameState() == GameState::GameOver; }, 20000));
    engine::Time::timeScale = 1;
    if (PlayerDataMannager::gameState() != GameState::GameOver) {
        ASSERT_TRUE(Click(end));
    }
    ASSERT_TRUE(RunUntil([] { return PlayerDataMannager::gameState() == GameState::GameOver; }, 60));
    engine::Time::timeScale = 8;
    const std::string questClose = "Canvas/UIRoot/QuestFinishUI/Content/CloseButton";
    const std::string lobby = "Canvas/UIRoot/BingoTimeSummary/Content/LobbyButton";
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Interactable(questClose)) Click(questClose);
            return BingoTimeSumaryCtrl::instance && BingoTimeSumaryCtrl::instance->IsPaidOut() &&
                   Interactable(lobby);
        },
        6000));
    engine::Time::timeScale = 1;
    backend->Run({30, std::nullopt});
    EXPECT_TRUE(ShootWindow("summary"));

    // Lobby: back to the room map.
    ASSERT_TRUE(Click(lobby));
    engine::Time::timeScale = 8;
    ASSERT_TRUE(RunUntil([] { return IsShown(UIType::Dating2UI); }, 600));
    backend->Run({60, std::nullopt});
    ASSERT_NO_FATAL_FAILURE(ClosePackDeal());
    engine::Time::timeScale = 1;
    backend->Run({20, std::nullopt});
    EXPECT_TRUE(ShootWindow("lobby-again"));
}
