// Widgets driven as a player drives them: taps and drags through the real input and event system.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Builds small canvases in code, feeds them pointer, key and text input, and checks what
// listeners, widgets and layout report. PressAt, ReleaseAt and the Feed calls hand over events
// that the following frames take up, so where a test puts Step or SlowFrame decides which events
// share a frame; Tap, Drag and PressKey run their frames themselves. Positions are offsets from
// the centre of a 1280 by 720 layout unless a test sets anchors or the screen size. Loops that
// build a canvas or window for each case destroy it before the next, so that nothing left over
// takes the next case's clicks.
class UiTest : public UiFixture {
protected:
    // The Image gives the button something to hit and to tint. The tint test reads targetGraphic
    // straight from a button made here without setting it, so it relies on the button having a
    // graphic from the start.
    Button& MakeButton(std::string name, GameObject& parent, Vector2 position, Vector2 size = {200, 80}) {
        GameObject& o = CreateRect(std::move(name), parent, position, size);
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }
};

TEST_F(UiTest, TappingAButtonByPathRunsItsClickOnce) {
    Canvas& canvas = CreateCanvas();
    Button& button = MakeButton("Play", canvas.gameObject(), {100, 50});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Step(1);

    ASSERT_TRUE(Tap("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    // Idle frames after the tap show that the click is not delivered again.
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, EveryClickCountsOnceWhateverTheFrameTiming) {
    Canvas& canvas = CreateCanvas();
    Button& button = MakeButton("Play", canvas.gameObject(), {100, 50});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Step(1);
    const Vector2 at = *ScreenCenter("Canvas/Play");

    // Press and release arrive together, so no frame ever sees the button simply held; the click
    // still has to count.
    ASSERT_TRUE(QuickTap("Canvas/Play"));  // press and release in one frame
    EXPECT_EQ(clicks, 1);
    QuickTapPoint(at);  // a second quick click in the very next frame
    EXPECT_EQ(clicks, 2);
    PressAt(at);  // held over a slow frame
    // The 0.1 s frame lasts as long as three normal ones; the press is held through it and must
    // neither be lost nor count twice.
    SlowFrame(0.1);
    ReleaseAt(at);
    SlowFrame(0.1);
    EXPECT_EQ(clicks, 3);
    Step(3);
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiTest, TwoClicksWithinOneLongFrameCountTwiceEachWhereItWasMade) {
    Canvas& canvas = CreateCanvas();
    Button& left = MakeButton("Left", canvas.gameObject(), {-200, 0});
    Button& right = MakeButton("Right", canvas.gameObject(), {200, 0});
    std::vector<std::string> clicks;
    left.onClick.AddListener([&] { clicks.push_back("left"); });
    right.onClick.AddListener([&] { clicks.push_back("right"); });
    Step(1);
    const Vector2 a = *ScreenCenter("Canvas/Left"), b = *ScreenCenter("Canvas/Right");

    // Both clicks in one 100 ms frame: the second, with the move to it, is the next frame's.
    PressAt(a);
    ReleaseAt(a);
    PressAt(b);
    ReleaseAt(b);
    // The frame may take only one press of the pointer. Left's press and release are used now,
    // while the press on Right waits with its own position, so it is not judged by where the
    // pointer was in this frame.
    SlowFrame(0.1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"left"}));
    Step(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"left", "right"}));

    // A double click on one button: two clicks.
    clicks.clear();
    PressAt(a);
    ReleaseAt(a);
    PressAt(a);
    ReleaseAt(a);
    SlowFrame(0.1);
    Step(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"left", "left"}));

    // The release of a press held from an earlier frame and a new click, in one frame.
    clicks.clear();
    PressAt(a);
    // This frame takes the press alone. The next one begins with the release that completes left's
    // click, and the new press after it belongs to right; the two must not merge or swap places.
    Step(1);
    ReleaseAt(a);
    PressAt(b);
    ReleaseAt(b);
    SlowFrame(0.1);
    Step(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"left", "right"}));
    Step(3);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiTest, ASecondClickKeptFromALongFrameNeverReachesWhatLayBeneathACoverThatWentInThatFrame) {
    // A full-screen cover over a button goes away when clicked, as a pop-up that closes: destroyed, or hidden.
    for (bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "hidden");
        // The bool turns into a digit, so the two rounds use the names Canvas1 and Canvas0.
        Canvas& canvas = CreateCanvas("Canvas" + std::to_string(destroyed));
        Button& below = MakeButton("Below", canvas.gameObject(), {0, 0});
        int reached = 0;
        below.onClick.AddListener([&] { ++reached; });
        // Made after the button below and as large as the layout, so it lies on top and takes a
        // click at the centre first.
        Button& cover = MakeButton("Cover", canvas.gameObject(), {0, 0}, {1280, 720});
        GameObject* coverObject = &cover.gameObject();
        // The object pointer is captured by value, so the listener uses it without reading the
        // cover component again.
        cover.onClick.AddListener([&, coverObject] {
            if (destroyed)
                Destroy(coverObject);
            else
                coverObject->SetActive(false);
        });
        Step(1);
        // The centre of the 1280 by 720 screen, over both the cover and the button.
        const Vector2 at{640, 360};

        // A double click within one 100 ms frame: the first closes the cover, the second was made on it too.
        PressAt(at);
        ReleaseAt(at);
        PressAt(at);
        ReleaseAt(at);
        SlowFrame(0.1);
        // The second click is due only in a frame after the cover has gone. Looking up its target
        // afresh would then find the button below, so the kept click has to be dropped instead.
        Step(2);
        EXPECT_EQ(reached, 0) << "the second click was the cover's";
        // Once the cover is gone, a click reaches the button.
        QuickTapPoint(at);
        EXPECT_EQ(reached, 1);
        // A kept click made on something still there is not touched.
        PressAt(at);
        ReleaseAt(at);
        PressAt(at);
        ReleaseAt(at);
        SlowFrame(0.1);
        Step(1);
        // One quick tap plus both clicks of the double click make 3. This guards against dropping
        // every kept click rather than only those whose target has gone.
        EXPECT_EQ(reached, 3);
        DestroyImmediate(&canvas.gameObject());
        Step(1);
    }
}

TEST_F(UiTest, AClickGoesToWhatItWasPressedOnThoughAWindowOpenedOverItBeforeTheRelease) {
    Canvas& canvas = CreateCanvas();
    Button& play = MakeButton("Play", canvas.gameObject(), {0, 0});
    int clicks = 0;
    play.onClick.AddListener([&] { ++clicks; });
    Step(1);
    const Vector2 at = *ScreenCenter("Canvas/Play");
    struct Case {
        const char* name;
        bool coverFirst;  // the window is there before the press
        Vector2 moved;    // where the release is, from the press
        int clicks;
    };
    // The button is 200 wide, so a release 60 to the side is still within its area: the click is
    // lost because the pointer moved too far, not because it left the button. A shift of 5 is
    // forgiven. In the last case the window takes the press itself, so the button never had a
    // click to finish.
    for (Case c : {Case{"opens between press and release", false, {0, 0}, 1},
                   Case{"opens, and the release is a little off", false, {5, 0}, 1},
                   Case{"opens, and the pointer moved away", false, {60, 0}, 0},
                   Case{"was there before the press", true, {0, 0}, 0}}) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        // Makes a window over the whole layout; its Image is what puts it in the way of the
        // pointer.
        auto cover = [&] {
            GameObject& window = CreateRect("Window", canvas.gameObject(), {0, 0}, {1280, 720});
            window.AddComponent<Image>();
            return &window;
        };
        GameObject* window = c.coverFirst ? cover() : nullptr;
        Step(1);
        PressAt(at);
        Step(1);
        // In the first three cases the window appears here, a frame after the press and a frame
        // before the release.
        if (!window) window = cover();
        Step(1);
        ReleaseAt(at + c.moved);
        Step(1);
        EXPECT_EQ(clicks, c.clicks);
        DestroyImmediate(window);
        Step(1);
    }
}

TEST_F(UiTest, ASecondPressOfAKeyOrFingerWithinOneFrameIsTheNextFramesPress) {
    Input::FeedKey(KeyCode::Space, true);
    Input::FeedKey(KeyCode::Space, false);
    Input::FeedKey(KeyCode::Space, true);
    Input::FeedKey(KeyCode::Space, false);
    int downs = 0;
    for (int i = 0; i < 3; ++i) {
        Step(1);
        // The bool adds 0 or 1, so downs is the number of frames that saw a press. Without the
        // split into frames, the second press would merge with the first and the sum would be 1.
        downs += Input::GetKeyDown(KeyCode::Space);
    }
    EXPECT_EQ(downs, 2);

    const Vector2 p{100, 100};
    Input::FeedTouch(3, TouchPhase::Began, p);
    Input::FeedTouch(3, TouchPhase::Ended, p);
    Input::FeedTouch(3, TouchPhase::Began, p);
    Input::FeedTouch(3, TouchPhase::Ended, p);
    int began = 0;
    for (int i = 0; i < 4; ++i) {
        Step(1);
        // Counts fresh touches over every finger present in each frame. Both taps use finger 3, so
        // the second can begin only after the first has ended; 4 frames leave room for two begins
        // and two ends.
        for (int t = 0; t < Input::touchCount(); ++t) began += Input::GetTouch(t).phase == TouchPhase::Began;
    }
    EXPECT_EQ(began, 2);
}

TEST_F(UiTest, ANonInteractableButtonOrGroupSwallowsTheTapWithoutAClick) {
    Canvas& canvas = CreateCanvas();
    Button& button = MakeButton("Play", canvas.gameObject(), {0, 0});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Step(1);

    button.interactable = false;
    // Tap still succeeds, as the button is found and hit; only the click is withheld.
    ASSERT_TRUE(Tap("Canvas/Play"));
    EXPECT_EQ(clicks, 0);

    button.interactable = true;
    auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
    // The group sits on the canvas above the button, so a ban anywhere up the chain counts even
    // though the button itself allows clicks.
    group.interactable = false;
    ASSERT_TRUE(Tap("Canvas/Play"));
    EXPECT_EQ(clicks, 0);

    group.interactable = true;
    ASSERT_TRUE(Tap("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
}

// Runs a test's change in its Update, before the LateUpdates that apply the colour transitions.
class FrameChange : public Component {
public:
    // Handed in by the test before a frame and used up by that frame.
    std::function<void()> change;
    // Clears the function after the call, so a change runs in one frame only; running it again
    // would, for example, add a second group to the button.
    void Update() override {
        if (change) change();
        change = nullptr;
    }
};

TEST_F(UiTest, AButtonsTintFollowsTheCanvasGroupsAboveItInTheFrameTheyChange) {
    Canvas& canvas = CreateCanvas();
    GameObject& outer = CreateRect("Outer", canvas.gameObject(), {0, 0}, {600, 400});
    GameObject& inner = CreateRect("Inner", outer, {0, 0}, {500, 300});
    GameObject& elsewhere = CreateRect("Elsewhere", canvas.gameObject(), {0, 0}, {100, 100});
    Button& button = MakeButton("Play", inner, {0, 0});
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    auto& changer = GameObject::Create("Changer").AddComponent<FrameChange>();
    Graphic& graphic = *button.targetGraphic.Get();
    const Color normal = button.colors.normalColor, disabled = button.colors.disabledColor;
    Step(2);
    ASSERT_EQ(graphic.stateTint, normal);

    // Set by one case and destroyed by a later one. It has to be declared ahead of the list, whose
    // functions capture it by reference.
    CanvasGroup* own = nullptr;
    struct Case {
        const char* change;
        std::function<void()> apply;
        Color tint;
    };
    // Each case builds on the state the earlier ones left, so the order matters. For example, the
    // inner group shields the button with ignoreParentGroups until it is switched off, when the
    // outer ban counts again. The destroyed group still forbids in its last frame, as it goes only
    // at the frame's end. In the next frame it is gone, but the button is back under the outer
    // group, so the tint stays disabled until that group allows again.
    const std::vector<Case> cases = {
        {"the outer group forbids", [&] { outerGroup.interactable = false; }, disabled},
        {"the inner group ignores its parents", [&] { innerGroup.ignoreParentGroups = true; }, normal},
        {"the inner group is switched off", [&] { innerGroup.SetEnabled(false); }, disabled},
        {"the outer group is switched off", [&] { outerGroup.SetEnabled(false); }, normal},
        {"the outer group is back", [&] { outerGroup.SetEnabled(true); }, disabled},
        {"the button moves out from under it", [&] { button.gameObject().SetParent(&elsewhere); }, normal},
        {"a forbidding group on the button itself",
         [&] { (own = &button.gameObject().AddComponent<CanvasGroup>())->interactable = false; }, disabled},
        {"that group destroyed at the end of the frame", [&] { Destroy(own); }, disabled},
        {"the button moves back under the forbidding group", [&] { button.gameObject().SetParent(&inner); },
         disabled},
        {"the outer group allows again (the destroyed one is gone)", [&] { outerGroup.interactable = true; },
         normal},
    };
    for (const Case& c : cases) {
        changer.change = c.apply;
        // One frame has to do for both the change and the tint; a tint that came a frame late
        // would fail here.
        Step(1);
        EXPECT_EQ(graphic.stateTint, c.tint) << c.change;
    }
}

TEST_F(UiTest, AClickNeedsDownAndUpOnTheSameButton) {
    Canvas& canvas = CreateCanvas();
    Button& left = MakeButton("Left", canvas.gameObject(), {-300, 0});
    Button& right = MakeButton("Right", canvas.gameObject(), {300, 0});
    std::vector<std::string> log;
    left.onClick.AddListener([&] { log.push_back("left"); });
    right.onClick.AddListener([&] { log.push_back("right"); });
    Step(1);

    Vector2 a = *ScreenCenter("Canvas/Left"), b = *ScreenCenter("Canvas/Right");
    Drag(a, b, 4);  // down on Left, up on Right
    EXPECT_TRUE(log.empty());
    // A shift of 5 in both directions is a distance of about 7.1 and stays on the button, so it
    // still counts as a click, unlike the drag of 600 to the other button.
    Drag(a, a + Vector2(5, 5), 2);  // a small wobble stays a click
    EXPECT_EQ(log, std::vector<std::string>{"left"});
}

TEST_F(UiTest, TheRootCanvasScalesTheReferenceLayoutToTheScreen) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is the smaller of width / 1280 and height / 720. For 640 by 480 these are 0.5 and
    // 0.67, so 0.5 is used; for 1920 by 720 they are 1.5 and 1, so 1 is used. The whole reference
    // layout thus fits, and the spare room goes to the other axis.
    for (Case c : {Case{1280, 720, 1.0f}, Case{2560, 1440, 2.0f}, Case{640, 480, 0.5f}, Case{1920, 720, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        Canvas& canvas = CreateCanvas("Scaled");
        GameObject& corner = CreateRect("Corner", canvas.gameObject(), {0, 0}, {100, 100});
        auto& rect = *corner.GetComponent<RectTransform>();
        // With both anchors and the pivot at the top right, the rectangle has to touch the screen
        // corner at every size, including shapes where the canvas is larger than the reference.
        rect.SetAnchorMin({1, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({1, 1});  // top-right corner of the canvas
        rect.SetAnchoredPosition({0, 0});
        UiSystem::UpdateLayout();

        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale);
        auto screen = UiSystem::ScreenRectOf(corner);
        ASSERT_TRUE(screen);
        EXPECT_NEAR(screen->xMax(), static_cast<float>(c.width), 0.01f);
        EXPECT_NEAR(screen->yMax(), static_cast<float>(c.height), 0.01f);
        EXPECT_NEAR(screen->width, 100 * c.scale, 0.01f);
        DestroyImmediate(canvas.gameObject());
    }
}

// The fit is skipped while nothing it reads changed: each of these must still reach a canvas fitted before.
TEST_F(UiTest, ARootCanvasFollowsTheScreenAndTakesBackWhatOthersChanged) {
    Canvas& canvas = CreateCanvas("Kept");
    auto& rect = *canvas.GetComponent<RectTransform>();
    Transform& t = canvas.transform();
    // The canvas measures the screen in layout units and sits at the screen's centre. At 2560 by
    // 1440 with scale 2 it is 1280 by 720 units in size, at position (1280, 720).
    auto expectFits = [&](float width, float height, float scale) {
        EXPECT_EQ(rect.sizeDelta(), Vector2(width / scale, height / scale));
        EXPECT_EQ(t.localPosition, Vector3(width / 2, height / 2, 0));
        EXPECT_EQ(t.localScale, Vector3(scale, scale, 1));
        EXPECT_EQ(t.localRotation, 0);
    };
    UiSystem::UpdateLayout();
    expectFits(1280, 720, 1);

    Screen::SetSize(2560, 1440);
    UiSystem::UpdateLayout();
    expectFits(2560, 1440, 2);
    Screen::SetSize(1280, 720);
    UiSystem::UpdateLayout();
    expectFits(1280, 720, 1);

    // The screen is unchanged here, so a check of the screen size alone would skip the fit and
    // keep these values; the transform has to be compared too.
    t.localPosition = {10, 20, 0};
    t.localScale = {3, 3, 1};
    t.localRotation = 45;
    UiSystem::UpdateLayout();
    expectFits(1280, 720, 1);

    rect.SetSizeDelta({50, 50});
    UiSystem::UpdateLayout();
    expectFits(1280, 720, 1);

    // Half the reference size on the same screen doubles the scale: 1280 / 640 = 2, and the canvas
    // becomes 640 by 360 units.
    canvas.referenceResolution = {640, 360};
    UiSystem::UpdateLayout();
    expectFits(1280, 720, 2);
}

TEST_F(UiTest, TogglesInAGroupAreExclusiveAndTheGroupKeepsOneOn) {
    Canvas& canvas = CreateCanvas();
    auto& group = canvas.gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // Centres at -150, 0 and 150 with a width of 100 leave gaps, so a tap on one toggle cannot
        // hit its neighbour.
        GameObject& o = CreateRect("T" + std::to_string(i), canvas.gameObject(), {static_cast<float>(i * 150 - 150), 0},
                                   {100, 100});
        o.AddComponent<Image>();
        GameObject& check = CreateRect("Check", o, {0, 0}, {60, 60});
        auto& mark = check.AddComponent<Image>();
        auto& t = o.AddComponent<Toggle>();
        // The mark's enabled flag follows the toggle's state, which is what the checks after the
        // tap read.
        t.graphic = Ref<Graphic>(&mark);
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    std::vector<std::string> changes;
    // The index is captured by value, since the loop variable is gone when the listeners run. They
    // are added before the first frame so that they also hear the group turn the first toggle on.
    for (int i = 0; i < 3; ++i)
        toggles[static_cast<std::size_t>(i)]->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    Step(1);  // Start: the group turns the first one on
    EXPECT_TRUE(toggles[0]->isOn());

    ASSERT_TRUE(Tap("Canvas/T2"));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(toggles[2]->graphic->enabled());

    ASSERT_TRUE(Tap("Canvas/T2"));  // tapping the one that is on keeps it on
    EXPECT_TRUE(toggles[2]->isOn());
    // The old toggle reports off before the new one reports on, and the second tap on T2 adds
    // nothing because its state did not change.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
}

TEST_F(UiTest, DraggingASliderFollowsThePointerAndMovesItsFill) {
    Canvas& canvas = CreateCanvas();
    GameObject& o = CreateRect("Volume", canvas.gameObject(), {0, 0}, {400, 40});
    o.AddComponent<Image>();
    // With size zero the fill's width comes from its anchors alone, so it shows the slider's value
    // directly.
    GameObject& fill = CreateRect("Fill", o, {0, 0}, {0, 0});
    fill.AddComponent<Image>();
    auto& fillRect = *fill.GetComponent<RectTransform>();
    auto& slider = o.AddComponent<Slider>();
    slider.fillRect = Ref<RectTransform>(&fillRect);
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Step(1);

    Vector2 centre = *ScreenCenter("Canvas/Volume");
    // The track is 400 wide and the drag runs from its left end to 300 in three moves of 100. They
    // give 2.5, 5 and 7.5 of 10, and whole numbers round the halves up to 3 and 8.
    Drag(centre - Vector2(200, 0), centre + Vector2(100, 0), 3);
    EXPECT_EQ(slider.value(), 8);  // three quarters along, rounded
    EXPECT_EQ(values, (std::vector<float>{3, 5, 8}));  // the press at the start changed nothing
    // The fill follows the rounded value, not the pointer: 8 of 10 is 0.8, and 0.8 * 400 = 320.
    EXPECT_FLOAT_EQ(fillRect.anchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(fillRect.rect().width, 320);
}

TEST_F(UiTest, AnInputFieldTakesTypedTextWhileFocused) {
    Canvas& canvas = CreateCanvas();
    GameObject& o = CreateRect("Code", canvas.gameObject(), {0, 0}, {300, 60});
    o.AddComponent<Image>();
    GameObject& label = CreateRect("Text", o, {0, 0}, {280, 50});
    auto& text = label.AddComponent<Text>();
    auto& field = o.AddComponent<InputField>();
    field.textComponent = Ref<Text>(&text);
    field.contentType = InputField::ContentType::IntegerNumber;
    field.characterLimit = 4;
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Step(1);

    Type("12");  // not focused yet: ignored
    EXPECT_EQ(field.text(), "");
    ASSERT_TRUE(Tap("Canvas/Code"));
    EXPECT_TRUE(field.isFocused());
    // The letter is refused by the integer content type and does not use up the limit; 4, 5, 6 and
    // 7 fill the four places, and 8 and 9 are dropped.
    Type("4a56789");
    EXPECT_EQ(field.text(), "4567");
    PressKey(KeyCode::Backspace);
    EXPECT_EQ(field.text(), "456");
    // Return ends the editing: focus is lost, the listener gets the final text and the label shows
    // the same text.
    PressKey(KeyCode::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, "456");
    EXPECT_EQ(text.text, "456");
}

TEST_F(UiTest, TemplatesBuildWidgetsWithRectsAndReferences) {
    std::string error;
    auto tpl = Template::Parse(R"({
        "name": "Menu",
        "components": [{"type": "Canvas"}],
        "children": [
          {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -40]},
           "components": [{"type": "Image", "color": "#203040"}],
           "children": [
             {"name": "Ok", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "position": [-10, 10],
                                     "size": [120, 50]},
              "components": [{"type": "Image"}, {"type": "Button", "targetGraphic": "Panel/Ok"}]}
           ]}
        ]})",
                               "Test/Menu", error);
    ASSERT_TRUE(tpl) << error;
    GameObject* menu = Instantiate(*tpl);
    ASSERT_TRUE(menu);
    Step(1);
    // A template problem may be reported as a warning while the object is still built, so the
    // console has to be free of warnings as well.
    EXPECT_EQ(console.Count(LogType::Warning), 0) << console.Text();

    auto* panel = GameObject::Find("Menu/Panel")->GetComponent<RectTransform>();
    // The anchors stretch the panel over the canvas and the size is added to that: 1280 - 40 =
    // 1240 and 720 - 40 = 680, a margin of 20 on each side.
    EXPECT_EQ(panel->rect().size(), Vector2(1240, 680));
    auto ok = UiSystem::ScreenRectOf(*GameObject::Find("Menu/Panel/Ok"));
    ASSERT_TRUE(ok);
    // The button hangs from the panel's lower right corner by its own. Its right edge is 1280 - 20
    // - 10 = 1250, so its left edge is 1130, and its bottom is 20 + 10 = 30.
    EXPECT_EQ(*ok, Rect(1280 - 20 - 10 - 120, 20 + 10, 120, 50));
    auto* button = GameObject::Find("Menu/Panel/Ok")->GetComponent<Button>();
    // The path "Panel/Ok" in the template starts below the root, so it leads to the Image on the
    // button's own object.
    EXPECT_EQ(button->targetGraphic.Get(), GameObject::Find("Menu/Panel/Ok")->GetComponent<Image>());
}

// Records what Input says in each Update; knows no game.
class InputProbe : public Component {
public:
    // Holds only frames in which something happened, so idle frames between two entries leave no
    // trace.
    std::vector<std::string> log;
    void Update() override {
        std::string frame;
        if (Input::GetKeyDown(BackKey)) frame += "back-down ";
        if (Input::GetKey(BackKey)) frame += "back-held ";
        if (Input::GetKeyUp(BackKey)) frame += "back-up ";
        // The phase serves as an index into the list of names, which holds only while that list is
        // in the order of the enum's values, starting at zero. Only the first touch is recorded.
        if (Input::touchCount() > 0) frame += "touch:" + std::string(EnumValuesOf<TouchPhase>()[static_cast<std::size_t>(Input::GetTouch(0).phase)].name) + " ";
        if (!frame.empty()) log.push_back(frame);
    }
};

TEST_F(UiTest, InjectedKeysAndTapsReachInputFrameByFrameAndTheMouseCountsAsATouch) {
    auto& probe = GameObject::Create("Probe").AddComponent<InputProbe>();
    Step(1);
    PressKey(KeyCode::Escape);  // the phone's back key
    TapPoint({10, 10});
    // The key is down and held in one frame, then up and no longer held in the next; the tap
    // begins in one frame and ends in another. Each part ends in a space, which belongs to the
    // expected text.
    EXPECT_EQ(probe.log, (std::vector<std::string>{"back-down back-held ", "back-up ", "touch:Began ", "touch:Ended "}));
    Step(1);
    // An ended touch is reported for one frame and then has to leave the list.
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
