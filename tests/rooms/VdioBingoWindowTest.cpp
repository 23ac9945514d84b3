// A round played with the mouse in a real SDL window on a private X server (Xvfb): the clicks go through
// SDL's event queue and the window backend, as a person's do. The windowed run happens in a child process
// (this test binary again, with a filter), so SDL's video state never touches the other tests.

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/testing/WindowProcess.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIKitSetup.h"
#include "player/GameTypeMannager.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "player/TouristGuideStateStore.h"
#include "rooms/RoomsComponents.h"
#include "rooms/VdioBingoGameUICtrl.h"
#include "round/BingoGirdNode.h"
#include "round/BingoTimeGird.h"
#include "round/CallNumberManager.h"

namespace {

constexpr const char* ChildFlag = "BINGO_ROUND_WINDOW_CHILD";

int RunWindowedChild(const std::string& display) {
    pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv(ChildFlag, "1", 1);
        // SDL's X11 and D-Bus libraries keep a few allocations to the end; LeakSanitizer would fail the
        // child.
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
        execl("/proc/self/exe", "test_rooms", "--gtest_filter=RoundWindowChild.PlaysWithTheMouse",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

TEST(RoundWindow, ARoundIsPlayedWithTheMouseInAWindow) {
    std::filesystem::path xvfb = engine::FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs it)";
    engine::XServer server(xvfb);
    ASSERT_FALSE(server.display.empty()) << "Xvfb did not report a display";
    EXPECT_EQ(RunWindowedChild(server.display), 0);
}

// The child half: runs only when the test above starts it.
TEST(RoundWindowChild, PlaysWithTheMouse) {
    if (!std::getenv(ChildFlag))
        GTEST_SKIP() << "runs only as the child of RoundWindow.ARoundIsPlayedWithTheMouseInAWindow";
    engine::Harness harness(BINGO_ASSETS_DIR);
    engine::RegisterMedia();
    RegisterUIKit();
    RegisterRoomsComponents();
    auto backend = engine::Backend::Create(engine::Backend::Kind::Window);
    ASSERT_EQ(backend->GetKind(), engine::Backend::Kind::Window) << harness.console.Text();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& root = engine::GameObject::Create("UIRoot", &canvas).AddComponent<engine::RectTransform>();
    root.SetAnchorMin({0, 0});
    root.SetAnchorMax({1, 1});
    root.SetSizeDelta({0, 0});
    SchudleManger::instance();
    TouristGuideStateStore::SetTouristGuideState(3, TouristGuideStateStore::FinishTorist);
    PlayerGlobalData::gameNowPlayLevel = 1;
    PlayerDataMannager::ResetOnGameStart();
    PlayerDataMannager::CardCount = 2;
    engine::Time::timeScale = 4;  // the countdown in a quarter of the real time
    GameTypeMannager::instance()->OpenBingoMainGame();
    // Until a called ball stands on a card: the countdown, then a ball at a time, at 4 times the real pace.
    BingoGirdNode* target = nullptr;
    for (int i = 0; i < 3000 && !target; ++i) {
        backend->Run({1, std::nullopt});
        VdioBingoGameUICtrl* screen = VdioBingoGameUICtrl::Instance();
        if (!screen || PlayerDataMannager::gameState() != GameState::PlayIng) continue;
        for (const auto& ref : screen->Panels)
            for (const auto& node : ref->Grid()->allNewGirdNodes())
                if (!target && node->itemState == ItemState::UnSelected &&
                    !(node->hori == 2 && node->vert == 2) &&
                    CallNumberManager::instance()->IsCalled(node->number))
                    target = node.get();
    }
    ASSERT_NE(target, nullptr) << "no called ball on a card";
    engine::Time::timeScale = 1;
    std::optional<engine::Vector2> at = engine::UiSystem::ScreenCenterOf(target->nodeObj->gameObject());
    ASSERT_TRUE(at);
    engine::PushMouse(SDL_MOUSEMOTION, *at);
    engine::PushMouse(SDL_MOUSEBUTTONDOWN, *at);
    backend->Run({3, std::nullopt});
    engine::PushMouse(SDL_MOUSEBUTTONUP, *at);
    backend->Run({5, std::nullopt});
    EXPECT_EQ(target->itemState, ItemState::Selected) << "the click daubed the cell";
}
