/*
 * Walks through the level-up window's timeline with the fake clock, checking just before and just
 * after each step that it happens in between. The order is sound, credit, OK button, and after the
 * tap the close and the callback.
 */
#include "meta/PlayerLeveUpUICtrl.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIType.h"
#include "meta/PopupFixture.h"
#include "player/PlayerGD.h"

namespace {

class PlayerLeveUpUICtrlTest : public PopupFixture {
protected:
    static bool OkClickable() {
        return Part("PlayerUpLevel/Content/OkButton")->GetComponent<engine::Button>()->interactable;
    }
    static bool LevelUpSounded() {
        return SoundManager::instance()->LastOneShot() == SoundManager::EffectPath("level_up");
    }
};

}  // namespace

TEST_F(PlayerLeveUpUICtrlTest, TheTimelineSoundsCreditsAndEnablesOkThenTheCallbackRunsAfterTheClose) {
    int closed = 0;
    auto& probe = Probe();
    PlayerLeveUpUICtrl::ShowPlayerLevelUpUI(1234, 10, [&] { ++closed; });
    Step(1);
    EXPECT_EQ(TextOf("PlayerUpLevel/Content/LevelPart/Levelback/PlayerLevel"), "10");
    EXPECT_EQ(TextOf("PlayerUpLevel/Content/RewardPart/RewardCount"), "1,234");
    EXPECT_FALSE(OkClickable());
    Advance(0.4);
    // Silent at about 0.4 s and sounded at about 0.6 s, which places the sound between the two.
    EXPECT_FALSE(LevelUpSounded());
    Advance(0.2);
    EXPECT_TRUE(LevelUpSounded());
    Advance(1.3);  // 1.9 s
    EXPECT_EQ(PlayerGD::r().DiamonCount, 30);
    Shot("PlayerUpLevel");
    Advance(0.2);  // 2.1 s
    EXPECT_EQ(PlayerGD::r().DiamonCount, 30 + 1234) << "no top bar: credited, no flight";
    TapPart("PlayerUpLevel/Content/OkButton");
    EXPECT_TRUE(IsOpen(UIType::BingoTimePayerUpLevel)) << "OK waits until 3 s";
    Advance(1.0);
    EXPECT_TRUE(OkClickable());
    ASSERT_TRUE(TapPart("PlayerUpLevel/Content/OkButton"));
    TapPart("PlayerUpLevel/Content/OkButton");  // a second tap while closing
    // Still no callback 0.9 s after the tap, then exactly one after 0.2 s more, despite the second
    // tap.
    Advance(0.9);
    EXPECT_EQ(closed, 0);
    Advance(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen(UIType::BingoTimePayerUpLevel));
    Step(2);
    // The gem message comes once and carries the balance from before the credit, 30 and not 1264.
    EXPECT_EQ(probe.received, (std::vector<std::pair<int, std::string>>{{20, "30"}}));
    EXPECT_EQ(MissingParts(), 0) << console.Text();
}
