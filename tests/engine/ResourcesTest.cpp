/*
 * Checks how assets are found, cached, refused and unloaded, using small files written to a folder
 * under the test's data directory. A test writes its files, loads them by a path without extension
 * and then looks at the result, the cache count and the console's warnings. Pointer equality shows
 * that a second load came from the cache. The cache is static and shared by the loaders, so what
 * still holds a pointer decides what an unload may drop.
 */
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AssetFolder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/Fixture.h"

namespace {

class ResourcesTest : public engine::Fixture {
protected:
    ResourcesTest() : assets(dataDir / "assets") {}
    enginetest::AssetFolder assets;
};

TEST_F(ResourcesTest, TextAssetsAreFoundByPathWithoutExtensionAndCached) {
    assets.Write("GameData/Table.json", R"({"a": 1})");
    assets.Write("GameData/Table.txt", "shadowed by the .json");
    assets.Write("GameData/Notes.txt", "plain");
    auto table = engine::Resources::LoadText("GameData/Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(*table, R"({"a": 1})");
    // Compares the shared pointers, not the strings, so a second read of the file would fail here.
    EXPECT_EQ(engine::Resources::LoadText("GameData/Table"), table);  // the cached copy
    EXPECT_EQ(*engine::Resources::LoadText("GameData/Notes"), "plain");
    auto json = engine::Resources::LoadJson("GameData/Table");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ((*json)["a"], 1);
    EXPECT_EQ(console.Count(), 0);
}

TEST_F(ResourcesTest, BytesPreferTheBytesFile) {
    // The length is given because the data starts with a zero byte; without it the string would
    // end there and be empty.
    assets.Write("Tables/Config.bytes", std::string("\x00\x01\xff", 3));
    assets.Write("Tables/Config.xml", "<x/>");
    auto bytes = engine::Resources::LoadBytes("Tables/Config");
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0, 1, 255}));
    // The same path already gave bytes, yet text comes from the .xml: the kind of load decides
    // which file is taken.
    EXPECT_EQ(*engine::Resources::LoadText("Tables/Config"), "<x/>");
}

TEST_F(ResourcesTest, AMissingMalformedOrUnsafeAssetGivesNullAndOneWarningNamingIt) {
    assets.Write("Bad.json", "{not json");
    std::filesystem::create_directories(dataDir / "outside");
    struct Case {
        const char* path;
        bool json;
    };
    for (Case c : {Case{"Nope/Missing", false}, Case{"Bad", true}, Case{"../outside/secret", false},
                   Case{"/etc/passwd", false}, Case{"a/../../b", false}}) {
        SCOPED_TRACE(c.path);
        console.Clear();
        // Three loads of the same bad path must add up to one warning, so a failure has to be
        // remembered between calls.
        for (int i = 0; i < 3; ++i) {
            if (c.json) EXPECT_EQ(engine::Resources::LoadJson(c.path), nullptr);
            else EXPECT_EQ(engine::Resources::LoadText(c.path), nullptr);
        }
        EXPECT_EQ(console.Count(), 1) << console.Text();
        EXPECT_TRUE(console.Contains(engine::LogType::Warning, c.path));
    }
}

TEST_F(ResourcesTest, AFileThatAppearsLaterIsFound) {
    // This miss must not be remembered as final, or the file written next would stay unseen.
    EXPECT_EQ(engine::Resources::LoadText("Later"), nullptr);
    assets.Write("Later.txt", "here");
    auto text = engine::Resources::LoadText("Later");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "here");
}

TEST_F(ResourcesTest, UnloadUnusedDropsOnlyWhatNothingHolds) {
    assets.Write("Kept.txt", "kept");
    assets.Write("Dropped.txt", "dropped");
    auto kept = engine::Resources::LoadText("Kept");
    // The result is thrown away, so the cache alone holds this text and the unload may drop it.
    engine::Resources::LoadText("Dropped");
    EXPECT_EQ(engine::Resources::CachedCount(), 2u);
    engine::Resources::UnloadUnused();
    EXPECT_EQ(engine::Resources::CachedCount(), 1u);
    EXPECT_EQ(engine::Resources::LoadText("Kept"), kept);
}

// A window's part that holds an asset, and a button that closes the window as a game's close does: the
// window destroyed at once, then what nothing holds any more unloaded, all inside the button's callback.
struct Holder : engine::Component {
    std::shared_ptr<const std::string> text;
};
struct Closer : engine::Component {
    // Turns empty once the window is destroyed, so the second step's Update does nothing.
    engine::Ref<engine::GameObject> window;
    void Update() override {
        if (engine::GameObject* w = window.Get()) {
            // The order matters: the unload comes after the destroy, but still inside this
            // callback, when the window is not yet freed and its Holder can still keep the text
            // alive.
            engine::DestroyImmediate(w);
            engine::Resources::UnloadUnused();
        }
    }
};

TEST_F(ResourcesTest, WhatAWindowClosedInsideACallbackHeldIsUnloadedOnceTheWindowIsFreed) {
    assets.Write("Window.txt", "shown");
    auto& window = engine::GameObject::Create("Window");
    window.AddComponent<Holder>().text = engine::Resources::LoadText("Window");
    // A weak pointer watches the text without counting as a holder, which would itself prevent the
    // unload.
    std::weak_ptr<const std::string> text = engine::Resources::LoadText("Window");
    engine::GameObject::Create("Close").AddComponent<Closer>().window = &window;
    Step(2);
    EXPECT_TRUE(text.expired()) << "the closed window's asset waits for some later unload";
    EXPECT_EQ(engine::Resources::CachedCount(), 0u);
}

struct Sprite {
    int width = 0;
};

TEST_F(ResourcesTest, OtherKindsDecodeThroughTheirOwnLoaderWithOneWarningOnFailure) {
    assets.Write("Sprites/Ok.png", "8");
    assets.Write("Sprites/Broken.png", "x");
    // The loader reports failure by returning null and filling in the error, which ends up in the
    // warning after the path and file name. Here "8" gives width 8 and "x" fails.
    auto decode = [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const Sprite> {
        std::ifstream in(file);
        int width = 0;
        if (!(in >> width)) {
            error = "has no width";
            return nullptr;
        }
        return std::make_shared<const Sprite>(Sprite{width});
    };
    auto ok = engine::Resources::Load<Sprite>("Sprites/Ok", {".png", ".jpg"}, decode);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->width, 8);
    EXPECT_EQ(engine::Resources::Load<Sprite>("Sprites/Broken", {".png"}, decode), nullptr);
    EXPECT_EQ(engine::Resources::Load<Sprite>("Sprites/Broken", {".png"}, decode), nullptr);
    EXPECT_EQ(console.Count(), 1);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "'Sprites/Broken' (Broken.png) has no width"));
    EXPECT_EQ(engine::Resources::Locate("Sprites/Ok", {".jpg", ".png"}), assets.root / "Sprites/Ok.png");
}

}  // namespace
