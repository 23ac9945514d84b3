#include "meta/ShowRewardCoinUICtrl.h"

#include <gtest/gtest.h>

#include <string>

#include "MetaFixture.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "framework/ui/UIType.h"
#include "meta/RewardManager.h"
#include "meta/TopBarCtrl.h"

namespace {

class RewardPopupTest : public metatest::MetaUiFixture {
protected:
    TopBarCtrl& Bar() {
        engine::GameObject* bar = engine::Instantiate("Prefabs/Common/TopBar", uiRoot);
        Step(1);
        return *bar->GetComponent<TopBarCtrl>();
    }
    static engine::GameObject* Popup() { return Window(UIType::ShowRewardCoinUI); }
    static bool SureShown() {
        engine::GameObject* sure = engine::GameObject::Find("Canvas/UIRoot/ShowRewardCoinUI/Content/Sure");
        return sure != nullptr;  // Find sees only objects active in the hierarchy
    }
    int FlyingIcons(TopBarCtrl* bar = nullptr) {
        engine::GameObject* popup = Popup();
        int n = 0;
        for (engine::GameObject* parent : {popup, bar ? &bar->gameObject() : nullptr}) {
            if (!parent) continue;
            for (int i = 0; i < parent->transform().childCount(); ++i)
                if (parent->transform().GetChild(i)->gameObject().name == "Icon") ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(RewardPopupTest, WithATopBarTheCoinsFlyAndSureFollowsTheLastIcon) {
    struct Case {
        int amount;
        int icons;
        float sureAfter;  // seconds after the flights are scheduled
    };
    for (const Case c : {Case{3, 3, 1.1f}, Case{1000, 5, 1.5f}}) {
        SCOPED_TRACE(c.amount);
        TopBarCtrl& bar = Bar();
        const std::int64_t before = PlayerGD::r().CoinCount;
        int closed = 0;
        ShowRewardCoinUICtrl::ShowRewardCoin(c.amount, [&] { ++closed; });
        ASSERT_NE(Popup(), nullptr);
        Advance(0.55);
        EXPECT_EQ(PlayerGD::r().CoinCount, before);  // nothing before the scale-in and its pause
        Advance(0.1);
        EXPECT_EQ(PlayerGD::r().CoinCount, before + c.amount);  // the whole amount when the flights start
        EXPECT_FALSE(SureShown());
        int most = 0;
        for (float t = 0; t < c.sureAfter - 0.1f; t += 0.1f) {
            Advance(0.1);
            most = std::max(most, FlyingIcons());
        }
        EXPECT_LE(most, c.icons);
        EXPECT_FALSE(SureShown());
        Advance(0.15);
        EXPECT_TRUE(SureShown());
        ASSERT_TRUE(Tap("Canvas/UIRoot/ShowRewardCoinUI/Content/Sure"));
        // A second press while the close runs does nothing, not even its click: another sound marks the moment.
        SoundManager::instance()->PlayBingoSound(SoundType::theme_change);
        Advance(0.1);
        ASSERT_TRUE(QuickTap("Canvas/UIRoot/ShowRewardCoinUI/Content/Sure"));
        EXPECT_EQ(SoundManager::instance()->LastOneShot(), SoundManager::EffectPath(SoundType::theme_change));
        Advance(0.4);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(PlayerGD::r().CoinCount, before + c.amount);
        engine::DestroyImmediate(&bar.gameObject());
    }
}

TEST_F(RewardPopupTest, TheIconCountFollowsTheAmount) {
    TopBarCtrl& bar = Bar();
    ShowRewardCoinUICtrl::ShowRewardDiamon(3, {});
    Advance(0.65);
    int most = 0;
    for (int i = 0; i < 12; ++i) {
        Advance(0.1);
        most = std::max(most, FlyingIcons(&bar));
    }
    EXPECT_EQ(most, 3);  // 0.2 s apart, 0.5 s each: all three in the air at once
    EXPECT_EQ(PlayerGD::r().DiamonCount, 33);
    Advance(1.1);
    EXPECT_EQ(bar.zhuanShiText->text, "33");
}

TEST_F(RewardPopupTest, WithoutATopBarTheBalanceIsWrittenAndSureShownAtOnce) {
    ShowRewardCoinUICtrl::ShowRewardDiamon(7, {});
    Advance(0.65);
    EXPECT_EQ(PlayerGD::r().DiamonCount, 37);
    EXPECT_TRUE(SureShown());
    EXPECT_EQ(MessageManger::QueuedCount(), 0u);
}

TEST_F(RewardPopupTest, TheTopBarIsLookedForWhenTheRewardIsCredited) {
    // A bar that goes away during the opening delay: the coins go straight to the record, Sure still shows.
    TopBarCtrl& bar = Bar();
    ShowRewardCoinUICtrl::ShowRewardCoin(40, {});
    Step(3);
    engine::DestroyImmediate(&bar.gameObject());
    Advance(0.7);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3040);
    EXPECT_TRUE(SureShown());
    ASSERT_TRUE(Tap("Canvas/UIRoot/ShowRewardCoinUI/Content/Sure"));
    Advance(0.4);

    // A bar that appears during the delay gets the flights.
    ShowRewardCoinUICtrl::ShowRewardCoin(40, {});
    Step(3);
    TopBarCtrl& late = Bar();
    Advance(0.7);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3080);
    EXPECT_FALSE(SureShown());
    Advance(1.5);
    EXPECT_EQ(late.coinText->text, "3,080");
}

TEST_F(RewardPopupTest, TheBonusNoticeShowsTheCountAndCreditsNothing) {
    Bar();
    ShowRewardCoinUICtrl::ShowRewardHourilyBounds(7, {});
    Step(1);
    auto* count = engine::GameObject::Find("Canvas/UIRoot/ShowRewardCoinUI/Content/GetCount")
                      ->GetComponent<engine::Text>();
    EXPECT_EQ(count->text, "+7");
    EXPECT_NE(engine::GameObject::Find("Canvas/UIRoot/ShowRewardCoinUI/Content/HourlyBounds"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Canvas/UIRoot/ShowRewardCoinUI/Content/Coin"), nullptr);
    Advance(0.9);
    EXPECT_FALSE(SureShown());
    Advance(0.2);
    EXPECT_TRUE(SureShown());
    Shoot("reward-hourly");
    EXPECT_EQ(PlayerGD::r().DiamonCount, 30);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3000);
}

// Only writes a screenshot for a person to look at; it checks nothing of the look itself.
TEST_F(RewardPopupTest, LooksLikeAReward) {
    Bar();
    ShowRewardCoinUICtrl::ShowRewardCoin(1500, {});
    Advance(0.8);  // scaled in, icons on their way
    EXPECT_TRUE(Shoot("reward-coins"));
}

TEST_F(RewardPopupTest, TheTimedCoinRewardComesEveryFourHoursForTheLevel) {
    PlayerGlobalData::PlayerCurrentLevel(10);
    RewardManager& manager = engine::GameObject::Create("Rewards").AddComponent<RewardManager>();
    Advance(10.5);
    EXPECT_EQ(Popup(), nullptr);  // the first check only stamps the time
    EXPECT_FALSE(RewardManager::lastRewardTime().empty());
    clock->Advance(engine::TimeSpan(4, 0, 0));
    Advance(10.5);
    ASSERT_NE(Popup(), nullptr);
    Advance(0.7);
    EXPECT_EQ(PlayerGD::r().CoinCount, 3700);
    EXPECT_EQ(manager.GetLastRewardInterval().Ticks() < engine::TimeSpan(0, 0, 30).Ticks(), true);

    engine::Prefs::SetString(RewardManager::_rewardManaerLastRewardTimeKey, "yesterday");
    EXPECT_EQ(manager.GetLastRewardInterval(),
              engine::TimeSpan::Zero());  // restarts the wait instead of failing
}
