/*
 * Checks how scenes are loaded from template files and what happens to the objects already there.
 * The constructor registers a probe component and writes two scene templates; tests load them by
 * name and compare the root objects and the log of lifecycle calls. Outside a frame a load takes
 * effect inside the call, while one requested during a frame waits for its end.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "LifecycleProbe.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/testing/Fixture.h"

namespace {

using enginetest::FrameProbe;
using enginetest::LifecycleProbe;
using enginetest::Log;
using Lines = std::vector<std::string>;

class SceneTest : public enginetest::ProbeFixture {
protected:
    SceneTest() : assets(dataDir / "assets") {
        // Templates name their components by string, so the type must be registered before a scene
        // that uses it is loaded.
        engine::ComponentRegistry::Register<LifecycleProbe>("LifecycleProbe");
        assets.Write("Scenes/One.tpl.json", R"({"name": "One", "children": [
            {"name": "Camera", "components": [{"type": "LifecycleProbe"}]},
            {"name": "Canvas", "children": [{"name": "Panel"}]}]})");
        assets.Write("Scenes/Two.tpl.json", R"({"name": "Two", "children": [
            {"name": "Board", "components": [{"type": "LifecycleProbe"}]}]})");
    }
    // Joins the names in root order with a space after each, so the expected strings end in a
    // space.
    static std::string RootNames() {
        std::string names;
        for (auto* root : engine::SceneManager::GetRootObjects()) names += root->name + " ";
        return names;
    }
    enginetest::AssetFolder assets;
};

TEST_F(SceneTest, LoadSceneMakesTheChildrenRootObjects) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("One"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "One");
    EXPECT_EQ(RootNames(), "Camera Canvas ");
    EXPECT_NE(engine::GameObject::Find("Canvas/Panel"), nullptr);
    // There is no Start yet, because no frame has run since the load.
    EXPECT_EQ(Log(), (Lines{"Camera.Awake", "Camera.OnEnable"}));
}

TEST_F(SceneTest, PersistentObjectsSurviveALoadAndTheRestIsDestroyed) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("One"));
    auto& manager = engine::GameObject::Create("[GameManager]");
    auto& child = engine::GameObject::Create("Child", &manager);
    engine::SceneManager::DontDestroyOnLoad(child);  // the root of the tree is what stays
    engine::Ref<engine::GameObject> camera(engine::GameObject::Find("Camera"));
    Log().clear();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Scenes/Two"));
    EXPECT_FALSE(camera);
    EXPECT_EQ(RootNames(), "[GameManager] Board ");
    // The old scene's objects are destroyed before the new ones wake. The persistent tree adds no
    // lines.
    EXPECT_EQ(Log(), (Lines{"Camera.OnDisable", "Camera.OnDestroy", "Board.Awake", "Board.OnEnable"}));
    EXPECT_TRUE(manager.IsPersistent());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Two");
}

class LoadsSceneInUpdate : public FrameProbe {
public:
    void Update() override {
        FrameProbe::Update();
        // The flag keeps it to one request, should Update run again before the load happens.
        if (!loaded) engine::SceneManager::LoadScene("Two");
        loaded = true;
    }
    bool loaded = false;
};

TEST_F(SceneTest, ALoadRequestedDuringAFrameHappensAtItsEnd) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("One"));
    engine::GameObject::Find("Camera")->AddComponent<LoadsSceneInUpdate>();
    Log().clear();
    Step(1);
    // Lines come in pairs because Camera carries two probes, the one from the template and the one
    // added here. Just the added one logs Update and LateUpdate, and both finish the frame before
    // the teardown starts.
    EXPECT_EQ(Log(), (Lines{"Camera.Start", "Camera.Start", "Camera.Update", "Camera.LateUpdate", "Camera.OnDisable",
                            "Camera.OnDisable", "Camera.OnDestroy", "Camera.OnDestroy", "Board.Awake",
                            "Board.OnEnable"}));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Two");
}

TEST_F(SceneTest, AMissingSceneKeepsTheOldOneWithOneWarning) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("One"));
    Log().clear();
    // The failed load returns before anything is destroyed, so the old roots stay and the log
    // remains empty.
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(RootNames(), "Camera Canvas ");
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(console.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "Scenes/Nowhere"));
}

}  // namespace
