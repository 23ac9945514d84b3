/*
 * Checks the helpers that play an animation forwards, backwards or stop it, using a one-second
 * clip built in code. Each test looks at the clip's state or at the object's scale, which the clip
 * drives.
 */
#include "framework/ui/AnimationExtent.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "UiKitFixture.h"

namespace {

class AnimationExtentTest : public UiKitFixture {
protected:
    engine::Animation& Popup() {
        engine::GameObject& go = engine::GameObject::Create("Popup");
        auto& animation = go.AddComponent<engine::Animation>();
        engine::AnimationClip clip;
        clip.name = "Open";
        clip.length = 1;
        // The x scale grows from 0.5 to 1.0 over the second, so the scale shows which part of the
        // clip is on display.
        clip.tracks.push_back({"", engine::AnimatedProperty::ScaleX, {{0, {0.5f}}, {1, {1.0f}}}});
        animation.AddClip(clip);
        animation.clip = "Open";
        // Playback must start only through the helpers under test.
        animation.playAutomatically = false;
        return animation;
    }
};

}  // namespace

TEST_F(AnimationExtentTest, PlaysForwardsFromTheStartAndBackwardsFromTheEnd) {
    engine::Animation& animation = Popup();
    AnimationExtent::OrderPlay(&animation);
    engine::AnimationState* state = animation.GetState("Open");
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->speed, 1);
    EXPECT_TRUE(state->enabled);
    for (float speed : {2.0f, -2.0f}) {
        SCOPED_TRACE(speed);
        AnimationExtent::ReserverPlay(&animation, "Open", speed);
        // The sign of the given speed does not matter: 2 and -2 both end as -2, starting at the
        // clip's end.
        EXPECT_FLOAT_EQ(state->speed, -2);
        EXPECT_FLOAT_EQ(state->time, 1);
    }
    AnimationExtent::OrderPlay(&animation, "Missing");  // no such clip: nothing
    AnimationExtent::OrderPlay(nullptr);
}

TEST_F(AnimationExtentTest, StoppingWithResetShowsTheFirstFrame) {
    engine::Animation& animation = Popup();
    AnimationExtent::OrderPlay(&animation);
    Advance(0.6);
    // Proves that the clip has moved well off 0.5, so that the reset below has something to undo.
    EXPECT_GT(animation.transform().localScale.x, 0.6f);
    AnimationExtent::MyStop(&animation, true);
    EXPECT_NEAR(animation.transform().localScale.x, 0.5f, 1e-4);
    EXPECT_FALSE(animation.isPlaying());
}
