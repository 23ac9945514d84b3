// The shipped first scene, with every component type the executable registers.

#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/MediaSetup.h"
#include "framework/ui/UIKitSetup.h"
#include "lobby/LobbyComponents.h"
#include "net/ThirdAdSdkController.h"

namespace {

TEST(StartScene, TheShippedFirstSceneNamesOnlyRegisteredComponents) {
    engine::Harness harness(BINGO_ASSETS_DIR);
    engine::RegisterMedia();
    RegisterUIKit();
    RegisterLobbyComponents();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Start"));
    EXPECT_FALSE(harness.console.Contains(engine::LogType::Warning, "Scenes/Start")) << harness.console.Text();
    EXPECT_FALSE(engine::SceneManager::GetRootObjects().empty());
    // The third ad network's roll-out decision runs from the first scene.
    engine::GameObject* third = engine::GameObject::Find("ThirdAdSdk");
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third->GetComponent<ThirdAdSdkController>(), nullptr);
}

}  // namespace
