/*
 * Runs two background effects frame by frame: clouds that cross the sky and a school of fish led
 * along way points. The cloud test checks how many clouds exist at chosen times and how high they
 * float. The flock test sets the items, the head and the way points before StartMove, then watches
 * the leader's target change.
 */
#include "framework/ui/CloudCreateCtrl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/ui/FlockCtrl.h"
#include "UiKitFixture.h"

namespace {

class AmbientEffectsTest : public UiKitFixture {};

}  // namespace

TEST_F(AmbientEffectsTest, AtMostTwoCloudsCrossAndANewOneFollowsAnEnd) {
    WriteTemplate("Clouds/Small", R"({"name": "Cloud"})");
    engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    auto& sky = engine::GameObject::Create("Sky").AddComponent<CloudCreateCtrl>();
    // Clouds are made from the template written above, so it has to exist before the first frame.
    sky.cloudPrefabs = {"Clouds/Small"};
    Step(1);
    EXPECT_EQ(sky.CloudCount(), 1);
    Advance(2.2);
    EXPECT_EQ(sky.CloudCount(), 2);
    Advance(2.5);
    EXPECT_EQ(sky.CloudCount(), 2);  // no third while both cross
    Advance(10);
    EXPECT_GE(sky.CloudCount(), 1);
    EXPECT_LE(sky.CloudCount(), 2);
    float top = CloudCreateCtrl::moveRect[0], bottom = CloudCreateCtrl::moveRect[1];
    for (int i = 0; i < sky.gameObject().childCount(); ++i) {
        float y = sky.gameObject().GetChild(i)->transform().localPosition.y;
        // Beyond the drift of 100 this allows one more unit of slack.
        EXPECT_GE(y, bottom + (top - bottom) / 2 - 101);  // upper half, drift of at most 100
        EXPECT_LE(y, top + 100);
    }
}

TEST_F(AmbientEffectsTest, TheLeaderSwimsBackAndForthAlongTheWayPoints) {
    engine::GameObject& school = engine::GameObject::Create("School");
    auto& leader = engine::GameObject::Create("Leader", &school).AddComponent<FlockItem>();
    leader.type = FlockItem::FlockItemType::Head;
    auto& follower = engine::GameObject::Create("Follower", &school).AddComponent<FlockItem>();
    follower.type = FlockItem::FlockItemType::Follow;
    follower.transform().localPosition = {0, -3, 0};
    auto& flock = school.AddComponent<FlockCtrl>();
    flock.targetPoss = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {15, 0, 0}};
    // With both limits equal, the range leaves no room for chance in the leader's timing.
    flock.timeRange = {1, 1};
    flock.SetAllItems();
    flock.Sethead(-1);
    EXPECT_FLOAT_EQ(follower.reactionTime, 1.5f);
    flock.StartMove();
    EXPECT_EQ(leader.transform().localScale, engine::Vector3(-1, 1, 1));  // heading right: mirrored
    std::vector<float> visited;
    float lastTarget = leader.target.x;
    // StartMove has already chosen the first target, so it is noted before the loop, which sees
    // changes only.
    visited.push_back(lastTarget);
    for (int i = 0; i < 30 * 7; ++i) {
        Step(1);
        if (leader.target.x != lastTarget) visited.push_back(lastTarget = leader.target.x);
    }
    ASSERT_GE(visited.size(), 6u);
    // From 0 the leader heads for 5, goes on to 15 and turns there without visiting 15 twice. Only
    // six targets are compared, as a further leg may have begun.
    EXPECT_EQ(std::vector<float>(visited.begin(), visited.begin() + 6), (std::vector<float>{5, 10, 15, 10, 5, 0}));
    EXPECT_EQ(follower.speed.SqrMagnitude() > 0, true);  // it copies the leader's course
}
