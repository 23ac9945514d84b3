/*
 * Checks how local position, rotation and scale combine along the parent chain, and how world
 * values are turned back into local ones. Points are scaled, then turned counter-clockwise in
 * degrees, then moved, from the child outwards. The transform tests share a comparison with a
 * small tolerance, since sines and cosines leave rounding errors. Reading and writing colours as
 * hex text is tested at the end.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Fixture.h"

namespace {

class TransformTest : public engine::Fixture {};

void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, WorldValuesComposeTheParentChain) {
    auto& parent = engine::GameObject::Create("P");
    auto& child = engine::GameObject::Create("C", &parent);
    parent.transform().localPosition = {10, 0, 1};
    parent.transform().localRotation = 90;
    parent.transform().localScale = {2, 2, 1};
    child.transform().localPosition = {5, 0, 2};
    child.transform().localRotation = 30;

    ExpectNear(child.transform().position(), {10, 10, 3});  // (5, 0) scaled by 2, turned 90 degrees
    // World rotation is the sum along the chain: 30 + 90.
    EXPECT_FLOAT_EQ(child.transform().rotation(), 120);
    ExpectNear(child.transform().lossyScale(), {2, 2, 1});
    // (1, 0) turned 30 degrees, moved by (5, 0), then scaled by 2, turned 90 degrees and moved by (10, 0).
    ExpectNear(child.transform().TransformPoint({1, 0}), {9, 11.7320508f, 3});
}

TEST_F(TransformTest, InverseTransformPointUndoesTransformPoint) {
    auto& a = engine::GameObject::Create("A");
    auto& b = engine::GameObject::Create("B", &a);
    a.transform().localPosition = {3, -4};
    a.transform().localRotation = 37;
    // An uneven scale above a turned child skews the child's space, so the inverse has to undo
    // each level in turn.
    a.transform().localScale = {1.5f, 0.5f, 1};
    b.transform().localPosition = {-2, 7};
    b.transform().localRotation = -80;
    for (engine::Vector3 p : {engine::Vector3{0, 0}, engine::Vector3{1, 2, 3}, engine::Vector3{-50, 20, -1}}) {
        SCOPED_TRACE(p.x);
        ExpectNear(b.transform().InverseTransformPoint(b.transform().TransformPoint(p)), p);
    }
}

TEST_F(TransformTest, SetPositionAndRotationWorkInWorldSpace) {
    auto& parent = engine::GameObject::Create("P");
    auto& child = engine::GameObject::Create("C", &parent);
    parent.transform().localPosition = {100, 100};
    parent.transform().localRotation = 45;
    // The parent is already moved and turned, so a world position has to be converted to a local
    // one.
    child.transform().SetPosition({0, 0, 5});
    child.transform().SetRotation(10);
    ExpectNear(child.transform().position(), {0, 0, 5});
    // The local value makes up the difference to the parent: 10 - 45 = -35.
    EXPECT_FLOAT_EQ(child.transform().localRotation, -35);
}

TEST(Color, ReadsAndWritesHexText) {
    // Six digits leave alpha at 1, eight give it last, and the leading # is optional.
    EXPECT_EQ(engine::Color::FromHex("#ff8000"), (engine::Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(engine::Color::FromHex("00000080")->a, 128 / 255.0f);
    // Rejected for a wrong number of digits or, in the last case, a character that is not hex.
    for (const char* bad : {"", "#fff", "#ff80001", "#gg0000"}) EXPECT_FALSE(engine::Color::FromHex(bad)) << bad;
    // Channels round to the nearest step: 0.5 * 255 = 127.5 becomes 80 and 0.25 * 255 = 63.75
    // becomes 40, where cutting off would give 7f and 3f.
    EXPECT_EQ((engine::Color{1, 0.5f, 0, 0.25f}).ToHex(), "#ff800040");
}

}  // namespace
