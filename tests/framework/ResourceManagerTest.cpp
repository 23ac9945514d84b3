/*
 * Checks asset loading and its template cache, the asset key type, the policy links per channel
 * and the power pack contents. The fixture writes a small asset tree into the temporary data
 * folder and points the engine's resource root at it, so loads go through real files. The
 * remaining tests need no fixture and work on plain values or static settings.
 */
#include "framework/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/testing/Fixture.h"
#include "framework/AppConst.h"
#include "framework/BingoNodeType.h"

namespace {

// Asset paths are given without extension: templates resolve to .tpl.json and texts to .txt below
// the root.
class ResourceTest : public engine::Fixture {
protected:
    ResourceTest() {
        const auto root = dataDir / "assets";
        std::filesystem::create_directories(root / "UI");
        std::ofstream(root / "UI/Panel.tpl.json") << R"({"name": "Panel", "components": []})";
        std::ofstream(root / "UI/Note.txt") << "hello";
        engine::Resources::SetRoot(root);
    }
};

}  // namespace

TEST_F(ResourceTest, CachesTemplatesUnderBundleKeyAndPathMissingOnesToo) {
    ResourceManager* resources = ResourceManager::instance();
    auto panel = resources->LoadAsset<engine::Template>("Common", "UI/Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(resources->LoadAsset<engine::Template>(GameAsset("Common", "UI/Panel")), panel);
    EXPECT_EQ(resources->LoadAsset<engine::Template>("Com", "monUI/Panel"), panel);  // same key, no separator
    // All three loads above join to CommonUI/Panel, so they share one entry.
    EXPECT_EQ(resources->CachedTemplateCount(), 1u);

    EXPECT_FALSE(resources->LoadAsset<engine::Template>("Common", "UI/Missing"));
    // The file now exists, yet the next load must still fail, because the first miss already holds
    // the key.
    std::ofstream(dataDir / "assets/UI/Missing.tpl.json") << R"({"name": "Late"})";
    EXPECT_FALSE(resources->LoadAsset<engine::Template>("Common", "UI/Missing"));  // a miss is cached as a miss
    EXPECT_EQ(resources->CachedTemplateCount(), 2u);

    // The bundle name plays no part in finding a text.
    auto note = resources->LoadAsset<std::string>("ignored", "UI/Note");
    ASSERT_TRUE(note);
    EXPECT_EQ(*note, "hello");
    EXPECT_FALSE(resources->LoadAsset<std::string>("x", "UI/Nothing"));
}

TEST(GameAsset, ComparesBothTextsAndLowersItsKey) {
    // The third constructor argument does not take part in equality.
    EXPECT_EQ(GameAsset("Common", "Prefabs/QuestUI"), GameAsset("Common", "Prefabs/QuestUI", 5));
    // Equality is case-sensitive, although ToString lowers both parts and would give these two the
    // same text.
    EXPECT_FALSE(GameAsset("Common", "a") == GameAsset("common", "a"));
    EXPECT_EQ(GameAsset("Common", "Prefabs/QuestUI").ToString(), "commonprefabs/questui");
}

TEST(AppConst, OffersThePolicyPagesOnlyOnTheGoogleChannel) {
    // Channel is a static shared by the whole test process, so it is put back at the end. The
    // checks are EXPECT, not ASSERT, so a failure still reaches that line.
    const GameChannel saved = AppConst::Channel;
    for (GameChannel c : {GameChannel::None, GameChannel::Amazon, GameChannel::AppleStore}) {
        AppConst::Channel = c;
        EXPECT_EQ(AppConst::TermHttpUr(), "");
        EXPECT_EQ(AppConst::policyHttpUrl(), "");
    }
    AppConst::Channel = GameChannel::Google;
    EXPECT_FALSE(AppConst::TermHttpUr().empty());
    EXPECT_FALSE(AppConst::policyHttpUrl().empty());
    AppConst::Channel = saved;
}

TEST(BingoNodeTypeExtent, GathersThePowerPacksAndWrapsAnyOtherType) {
    using T = BingoNodeType;
    EXPECT_EQ(BingoNodeTypeExtent::GetGatherPowers(T::BasicPower), (std::vector<T>{T::Xp, T::Coin, T::Box}));
    EXPECT_EQ(BingoNodeTypeExtent::GetGatherPowers(T::RarePower),
              (std::vector<T>{T::AddBall_1, T::ZhuanShi, T::AutoSelect1}));
    EXPECT_EQ(BingoNodeTypeExtent::GetGatherPowers(T::EpicPower),
              (std::vector<T>{T::AutoSelect2, T::AutoSelect3, T::Bingo}));
    EXPECT_EQ(BingoNodeTypeExtent::GetGatherPowers(T::Puzzle), (std::vector<T>{T::Puzzle}));
    // Pins the numeric value, which would shift if an enumerator were inserted earlier without
    // explicit numbers.
    EXPECT_EQ(static_cast<int>(T::EpicPower), 18);
}
