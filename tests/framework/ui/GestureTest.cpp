/*
 * Feeds simulated mouse input through the UI and checks which component reacts: a swipe area that
 * reports a signed length, a scroll rect with begin and end events, and a drag listener on a
 * single widget. Widgets are placed relative to the middle of the root, while the pointer uses
 * screen pixels, so on a 1280 by 720 screen the root's centre is at (640, 360). Each test runs a
 * step after building its widgets and before sending input.
 */
#include "framework/ui/GustureCapture.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/DragEventListener.h"
#include "framework/ui/ScrollRectExtent.h"
#include "UiKitFixture.h"

namespace {

class GestureTest : public UiKitFixture {};

}  // namespace

TEST_F(GestureTest, ASwipeOnTheAreaReportsItsSignedLength) {
    // The shortest accepted swipe depends on the screen width, so the test sets its own and puts
    // 1280 by 720 back at the end, where the other tests expect the middle at (640, 360).
    engine::Screen::SetSize(1080, 720);
    auto& area = CreateRect("Cards", *uiRoot, {0, 0}, {1000, 600});
    area.AddComponent<engine::Image>();
    auto& capture = area.AddComponent<GustureCapture>();
    std::vector<float> swipes;
    capture.onGustureEnd = [&](float d) { swipes.push_back(d); };
    Step(1);
    engine::Vector2 middle{540, 360};
    Drag(middle, middle + engine::Vector2(54, 0), 3);   // 5 % of 1080 is 54: too short
    Drag(middle, middle + engine::Vector2(-200, 0), 3);
    Drag(middle, middle + engine::Vector2(-200, 0), 3);  // within 0.3 s of the report: ignored
    Advance(0.4);
    Drag(middle, middle + engine::Vector2(150, 0), 3);
    // Four drags give two reports: a leftward swipe is negative and a rightward one positive.
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_NEAR(swipes[0], -200, 1);
    EXPECT_NEAR(swipes[1], 150, 1);
    engine::Screen::SetSize(1280, 720);
}

TEST_F(GestureTest, APressOverAnotherWidgetIsNotFollowed) {
    auto& area = CreateRect("Cards", *uiRoot, {0, 0}, {1000, 600});
    area.AddComponent<engine::Image>();
    auto& capture = area.AddComponent<GustureCapture>();
    auto& cover = CreateRect("Cover", *uiRoot, {0, 0}, {400, 400});  // drawn above, no capture in its ancestry
    cover.AddComponent<engine::Image>();
    int swipes = 0;
    capture.onGustureEnd = [&](float) { ++swipes; };
    Step(1);
    // Cover spans x from 440 to 840, so the press lands on it and the release at 940 lands on
    // Cards. The 300 pixels would be long enough for a swipe; where the press began decides.
    Drag({640, 360}, {940, 360}, 3);
    EXPECT_EQ(swipes, 0);
}

TEST_F(GestureTest, ASwipeStartedOnAPopUpThatClosedInThatFrameIsNotFollowed) {
    auto& area = CreateRect("Cards", *uiRoot, {0, 0}, {1000, 600});
    area.AddComponent<engine::Image>();
    auto& capture = area.AddComponent<GustureCapture>();
    auto& cover = CreateRect("Cover", *uiRoot, {0, 0}, {1000, 600});  // a pop-up that goes on its first click
    cover.AddComponent<engine::Image>();
    cover.AddComponent<engine::Button>().onClick.AddListener([&cover] { engine::Destroy(&cover); });
    int swipes = 0;
    capture.onGustureEnd = [&](float) { ++swipes; };
    Step(1);
    // A click on the pop-up and, within the same long frame, the press of a swipe on it.
    const engine::Vector2 from{640, 360}, to{940, 360};
    PressAt(from);
    ReleaseAt(from);
    PressAt(from);
    // One frame takes in all three events, so the click destroys the pop-up in the same frame as
    // the second press. That press must still count as made on the pop-up, not on the area
    // uncovered beneath it.
    SlowFrame(0.1);
    Step(1);
    engine::Input::FeedMouseMove(to);
    Step(1);
    ReleaseAt(to);
    Step(1);
    EXPECT_EQ(swipes, 0);
    Advance(0.4);
    Drag(from, to, 3);
    EXPECT_EQ(swipes, 1) << "with the pop-up gone the area takes swipes";
}

TEST_F(GestureTest, DragEventsReachTheirListeners) {
    auto& view = CreateRect("Map", *uiRoot, {0, 0}, {800, 500});
    view.AddComponent<engine::Image>();
    auto& scroll = view.AddComponent<ScrollRectExtent>();
    int begins = 0, ends = 0;
    scroll.onBeginDrag.AddListener([&] { ++begins; });
    scroll.onEndDrag.AddListener([&] { ++ends; });
    auto& handle = CreateRect("Handle", *uiRoot, {300, -300}, {100, 100});
    handle.AddComponent<engine::Image>();
    auto& listener = handle.AddComponent<DragEventListener>();
    std::vector<std::string> log;
    listener.onBeginDrag = [&](const DragEventParm& p) { log.push_back("begin:" + p.target->name); };
    listener.onEndDrag = [&](const DragEventParm&) { log.push_back("end"); };
    Step(1);
    // This drag starts in the middle of Map, clear of Handle, which covers x from 890 to 990 and y
    // from 10 to 110.
    Drag({640, 360}, {640, 200}, 6);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // The handle's centre is at (640 + 300, 360 - 300) = (940, 60). The drag ends outside it, yet
    // the end event still goes to the widget where the drag began.
    Drag({940, 60}, {1100, 60}, 6);
    EXPECT_EQ(log, (std::vector<std::string>{"begin:Handle", "end"}));
}
