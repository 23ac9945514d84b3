// The layout runs only when something that can change a rectangle changed, and then lays out as a full pass
// would; hit tests run only when the pointer or the UI gives them something new to answer.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPartCache.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// The sprite covers the whole texture in one colour, so tests vary only its size. The 40 by 30
// picture made in SetUp becomes 40 by 90 in the "sprite" case, which has to move rectangles. The
// product w * h is computed as int before the cast, so keep the sizes small.
std::shared_ptr<const Sprite> SolidSprite(int w, int h) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 0xFF336699u);
    return Sprite::Create(Texture::FromPixels(w, h, pixels.data()), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                          {0.5f, 0.5f}, Sprite::DefaultPixelsPerUnit, {});
}

// Both counters are running totals that nothing resets, so each check states the sum since the
// probe was added: a second hover shows as enters == 2.
struct HoverProbe : Component, IPointerEnterHandler, IPointerExitHandler {
    int enters = 0;
    int exits = 0;
    void OnPointerEnter(PointerEventData&) override { ++enters; }
    void OnPointerExit(PointerEventData&) override { ++exits; }
};

class LayoutOnChangeTest : public UiFixture {
protected:
    // Canvas / Column (vertical group, fitted to its content) / Label, Picture, Plain; Canvas / Free; Canvas / Other.
    void SetUp() override {
        // Each pointer member is assigned anew here. The table test relies on that when it calls
        // SetUp itself for every case, after destroying the previous canvas.
        canvas = &CreateCanvas();
        GameObject& root = canvas->gameObject();
        column = &CreateRect("Column", root, {-200, 0}, {300, 100});
        group = &column->AddComponent<VerticalLayoutGroup>();
        group->childControlWidth = group->childControlHeight = true;
        // With forced expansion off, spare room in the column is not shared out among the
        // children, so a change in what one child asks for shows up in the rectangles.
        group->childForceExpandWidth = group->childForceExpandHeight = false;
        fitter = &column->AddComponent<ContentSizeFitter>();
        // The fitter ties the column's height to its children, so a change inside one child can
        // reach the column's own rectangle as well as its siblings.
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        label = &CreateRect("Label", *column, {0, 0}, {10, 10});
        text = &label->AddComponent<Text>();
        text->text = "one line";
        text->fontSize = 20;
        picture = &CreateRect("Picture", *column, {0, 0}, {10, 10});
        image = &picture->AddComponent<Image>();
        image->sprite = SolidSprite(40, 30);
        plain = &CreateRect("Plain", *column, {0, 0}, {10, 10});
        element = &plain->AddComponent<LayoutElement>();
        element->preferredHeight = 50;
        free = &CreateRect("Free", root, {300, 0}, {100, 100});
        // The anchors span all of Free, so this child's rectangle follows Free's size. It is also
        // Free's child 0, which the destroy, switch-off and sibling-order cases look up by index.
        CreateRect("Child", *free, {0, 0}, {10, 10}).GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        other = &CreateRect("Other", root, {300, -200}, {100, 100});
        // Tests start from a current layout, so a later pass can be put down to the change under
        // test.
        Settle();
    }


    // Equality is memberwise and exact, with no tolerance for floats. The path is part of it, so
    // renaming or re-parenting an object makes two entries differ even when the rectangle is the
    // same.
    struct Placed {
        std::string path;
        Vector2 local;
        Rect rect;
        bool operator==(const Placed&) const = default;
    };
    // The walk is depth first in child order, and comparing two results also compares their length
    // and order. An added, removed or reordered object therefore counts as a difference. Objects
    // without a RectTransform get no entry, but their children are still visited.
    std::vector<Placed> Snapshot() {
        std::vector<Placed> out;
        // It is a std::function captured by reference so that the lambda can call itself.
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            if (auto* r = o.GetComponent<RectTransform>()) out.push_back({o.Path(), o.transform().localPosition.ToVector2(), r->rect()});
            for (int i = 0; i < o.childCount(); ++i) walk(*o.GetChild(i));
        };
        walk(canvas->gameObject());
        // Overlay is a root of its own, outside the main canvas, so it has to be found by name.
        if (GameObject* overlay = GameObject::Find("Overlay")) walk(*overlay);
        return out;
    }

public:  // the table's changes reach these
    // Lays out until a pass changes nothing, as the frames would.
    void Settle() {
        // The number of passes is fixed: a layout still not current after four fails the
        // assertion. That assertion returns from Settle only, so the calling test carries on with
        // the failure recorded.
        for (int i = 0; i < 4; ++i) UiSystem::UpdateLayout();
        ASSERT_TRUE(UiSystem::LayoutIsCurrent());
    }

    // The test bodies are classes derived from this fixture, and their lambdas receive a
    // LayoutOnChangeTest&. Protected members could not be reached through such a reference, hence
    // the public section.
    Canvas* canvas = nullptr;
    GameObject *column = nullptr, *label = nullptr, *picture = nullptr, *plain = nullptr, *free = nullptr,
               *other = nullptr;
    VerticalLayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Text* text = nullptr;
    Image* image = nullptr;
    LayoutElement* element = nullptr;
};

// Every case runs on a freshly built tree: prepare and settle, take a snapshot and the counters,
// apply the change, settle, compare, then force a pass and compare again. The last comparison is
// what catches a change whose layout was skipped or done only in part.
TEST_F(LayoutOnChangeTest, EachKindOfChangeLaysOutAgainAsAFullPassWould) {
    // The table fills this in by position, so a row that sets a later field must spell out the
    // ones before it. Reordering the fields would silently change the meaning of the bool values.
    struct Case {
        const char* what;
        std::function<void(LayoutOnChangeTest&)> change;
        // False skips the check made right after the change; it does not require the layout to be
        // still current at that point.
        bool seenAtOnce = true;
        // When true, the whole-pass counter must stay exactly where it was before the change.
        bool alone = false;   // needs only a subtree or a canvas laid out, not every canvas
        // False drops the checks for a new pass and a different snapshot. It does not assert that
        // the snapshot stayed the same, and the forced-pass comparison still runs.
        bool moves = true;    // the change moves a rectangle
        // An empty function means no preparation. The loop settles after calling it and only then
        // takes the first snapshot, so what it does is not measured as part of the change.
        std::function<void(LayoutOnChangeTest&)> prepare = nullptr;  // before the change, laid out
    };
    // Under Free (no layout group): a stretched child that can come and go.
    auto stretched = [](GameObject& parent, const char* name) -> GameObject& {
        GameObject& o = GameObject::Create(name, &parent);
        // The anchors span 0.8 of the parent each way: 80 by 80 inside Free's 100 by 100. A
        // resized parent therefore always alters what this child should get.
        o.AddComponent<RectTransform>().SetAnchors({0.2f, 0}, {1, 0.8f});
        return o;
    };
    // The last but one case sets this in its preparation and reads it in its change. It is
    // declared before the table because the lambdas capture it by reference.
    GameObject* holder = nullptr;  // above a canvas: switched off and on
    const Case cases[] = {
        {"anchors", [](auto& t) { t.free->template GetComponent<RectTransform>()->SetAnchorMin({0, 0}); }},
        {"anchor max", [](auto& t) { t.free->template GetComponent<RectTransform>()->SetAnchorMax({1, 1}); }},
        {"pivot", [](auto& t) { t.free->template GetComponent<RectTransform>()->SetPivot({0, 0}); }},
        {"size", [](auto& t) { t.free->template GetComponent<RectTransform>()->SetSizeDelta({250, 40}); }},
        {"size with anchors", [](auto& t) {
             t.free->template GetComponent<RectTransform>()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 9);
         }},
        {"deactivation", [](auto& t) { t.label->SetActive(false); }},
        {"parenting", [](auto& t) { t.other->SetParent(t.column, false); }},
        {"parenting out", [](auto& t) { t.plain->SetParent(t.free, false); }},
        {"sibling order", [](auto& t) { t.plain->SetAsFirstSibling(); }},
        {"object made", [](auto& t) { GameObject::Create("New", t.column).template AddComponent<RectTransform>(); }},
        {"object destroyed", [](auto& t) { DestroyImmediate(t.picture); }},
        {"component added", [](auto& t) { t.picture->template AddComponent<LayoutElement>().preferredHeight = 5; }},
        {"component removed", [](auto& t) { DestroyImmediate(t.element); }},
        {"group disabled", [](auto& t) { t.group->SetEnabled(false); }},
        {"layout element disabled", [](auto& t) { t.element->SetEnabled(false); }},
        {"text content", [](auto& t) { t.text->text = "a line\nand another\nand a third"; }},
        {"text size", [](auto& t) { t.text->fontSize = 40; }},
        {"group spacing", [](auto& t) { t.group->spacing = 12; }},
        {"group padding", [](auto& t) { t.group->padding.top = 30; }},
        {"group alignment", [](auto& t) {
             // With width control off the group no longer sets the children's widths, and the new
             // alignment decides where they sit across the column.
             t.group->childControlWidth = false;
             t.group->childAlignment = TextAnchor::UpperRight;
         }},
        {"layout element", [](auto& t) { t.element->preferredHeight = 80; }},
        {"layout element ignores", [](auto& t) { t.element->ignoreLayout = true; }},
        {"fitter mode", [](auto& t) { t.fitter->verticalFit = ContentSizeFitter::FitMode::MinSize; }},
        {"sprite", [](auto& t) { t.image->sprite = SolidSprite(40, 90); }},
        // The screen reaches the canvas at the next pass, which then lays out.
        {"screen size", [](auto&) { Screen::SetSize(1000, 1000); }, false},
        {"canvas scale", [](auto& t) { t.canvas->referenceResolution = {640, 360}; }, false},
        // Structure changes where nothing above reads the size: only the changed subtree is laid out.
        {"object made under a free parent", [&](auto& t) { stretched(*t.free, "New"); }, true, true},
        {"tree with a group made under a free parent", [&](auto& t) {
             // This builds a nested tree in one step: a fitted group, rows placed by it, and a
             // stretched child in each row that depends on the row's final size. The subtree pass
             // has to get all levels right.
             GameObject& list = stretched(*t.free, "List");
             list.AddComponent<VerticalLayoutGroup>().spacing = 3;
             list.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
             for (int i = 0; i < 3; ++i) {
                 GameObject& row = stretched(list, "Row");
                 // The rows ask for 10, 11 and 12, so rows that were mixed up would not pass for
                 // one another.
                 row.AddComponent<LayoutElement>().preferredHeight = 10.0f + static_cast<float>(i);
                 stretched(row, "Inner");
             }
         }, true, true},
        {"object made inside a group's child", [&](auto& t) { stretched(*t.label, "New"); }, true, true},
        {"object destroyed under a free parent", [](auto& t) { DestroyImmediate(t.free->GetChild(0)); }, true, true,
         false},
        {"object switched off under a free parent", [](auto& t) { t.free->GetChild(0)->SetActive(false); }, true, true,
         false},
        {"object switched on under a free parent", [](auto& t) { t.free->transform().Find("Later")->gameObject().SetActive(true); },
         true, true, true, [&](auto& t) {
             // Later is laid out once while on, then goes stale while off. Free grows from 100 by
             // 100 to 220 by 160, so the anchor span goes from 80 by 80 to 176 by 128, and
             // switching Later on has to pick that up.
             GameObject& later = stretched(*t.free, "Later");
             t.Settle();
             later.SetActive(false);
             t.Settle();
             t.free->template GetComponent<RectTransform>()->SetSizeDelta({220, 160});  // not seen while off
         }},
        {"re-parented to a free parent", [](auto& t) { t.other->SetParent(t.free, false); }, true, true},
        {"sibling order under a free parent", [&](auto& t) { t.free->GetChild(0)->SetAsLastSibling(); }, true, true,
         false, [&](auto& t) { stretched(*t.free, "Second"); }},
        {"group added to a free parent", [](auto& t) {
             t.free->template AddComponent<VerticalLayoutGroup>().padding.left = 10;
         }, true, true},
        {"group enabled on a free parent", [](auto& t) { t.free->template GetComponent<VerticalLayoutGroup>()->SetEnabled(true); },
         true, true, true, [](auto& t) {
             // The padding is set before the group is disabled, so enabling it is the only change
             // left to measure, and the 12 units at the top make it visible.
             auto& g = t.free->template AddComponent<VerticalLayoutGroup>();
             g.padding.top = 12;
             g.SetEnabled(false);
         }},
        {"text of a label made by a subtree pass", [](auto& t) {
             // This row leaves "alone" false, so a whole pass is allowed here. What matters is
             // that an edit to a label first laid out with a subtree is noticed at all.
             t.free->transform().Find("Caption")->gameObject().template GetComponent<Text>()->text = "two\nlines";
         }, true, false, true, [&](auto& t) {
             GameObject& caption = stretched(*t.free, "Caption");
             caption.AddComponent<Text>().text = "one";
             caption.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
         }},
        // Switched off while its parent was off, and on again once the parent was back.
        {"object switched on that went off while its parent was off", [](auto& t) {
             t.free->transform().Find("Box/Row")->gameObject().SetActive(true);
         }, true, true, true, [&](auto& t) {
             // The order is the point: Box goes off, Row goes off beneath it, then Box comes back
             // with Row still off. The settles between the steps let the layout see each state
             // separately, and the loop's own settle covers the last one.
             GameObject& box = stretched(*t.free, "Box");
             box.AddComponent<VerticalLayoutGroup>();
             box.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
             GameObject& row = GameObject::Create("Row", &box);
             row.AddComponent<RectTransform>();
             row.AddComponent<LayoutElement>().preferredHeight = 30;
             t.Settle();
             box.SetActive(false);
             t.Settle();
             row.SetActive(false);
             t.Settle();
             box.SetActive(true);
         }},
        // What changed under a canvas while it was off is seen when it comes back.
        {"canvas back with an object made while it was off", [&](auto&) { holder->SetActive(true); },
         true, false, true, [&](auto& t) {
             holder = &GameObject::Create("Holder");
             // The canvas is now below Holder, so switching Holder off takes the canvas out
             // without touching the canvas object's own active flag.
             t.canvas->gameObject().SetParent(holder, false);
             t.Settle();
             holder->SetActive(false);
             t.Settle();
             // Made is added after the settle that followed the switch-off, so no pass has seen it
             // under an active canvas. Column must make room for its 40 units once Holder is back.
             GameObject& made = GameObject::Create("Made", t.column);
             made.template AddComponent<RectTransform>();
             made.template AddComponent<LayoutElement>().preferredHeight = 40;
         }},
        {"canvas made", [&](auto&) {
             // A second root canvas appears while the first is unchanged. Only the new one may be
             // laid out, since the whole-pass counter must not move.
             auto& overlay = GameObject::Create("Overlay").AddComponent<Canvas>();
             stretched(overlay.gameObject(), "Dim");
         }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The canvas goes before Holder because one case parents it there, and the canvas pointer
        // must still be valid on this line.
        DestroyImmediate(&canvas->gameObject());
        for (const char* extra : {"Overlay", "Holder"})
            if (GameObject* o = GameObject::Find(extra)) DestroyImmediate(o);
        // The "screen size" case leaves 1000 by 1000 behind, and the tree has to be built at the
        // usual size.
        Screen::SetSize(1280, 720);
        // The test framework has already called SetUp once before the body, so the first round
        // throws that tree away and builds another.
        SetUp();
        if (c.prepare) {
            c.prepare(*this);
            Settle();
        }
        const std::vector<Placed> before = Snapshot();
        // The counters are not reset between cases, so the checks compare against these starting
        // values.
        const std::uint64_t passes = UiSystem::layoutPassCount(), whole = UiSystem::wholeLayoutPassCount();
        c.change(*this);
        // This has to come before Settle, which would make the layout current again and hide
        // whether the change was noticed.
        if (c.seenAtOnce) {
            EXPECT_FALSE(UiSystem::LayoutIsCurrent());
        }
        Settle();
        if (c.moves) {
            EXPECT_GT(UiSystem::layoutPassCount(), passes);
        }
        if (c.alone) {
            EXPECT_EQ(UiSystem::wholeLayoutPassCount(), whole) << "laid out every canvas";
        }
        const std::vector<Placed> after = Snapshot();
        if (c.moves) {
            EXPECT_NE(after, before);
        }
        // A pass forced on the same inputs moves nothing: the skipped passes missed nothing.
        detail::LayoutChanged();
        Settle();
        // A difference here means the ordinary passes left some rectangle out of date.
        EXPECT_EQ(Snapshot(), after);
    }
    // The last case leaves its Overlay behind. It is not under the fixture's canvas, so it is
    // removed here by name.
    for (const char* extra : {"Overlay", "Holder"})
        if (GameObject* o = GameObject::Find(extra)) DestroyImmediate(o);
    Screen::SetSize(1280, 720);
}

// Many changes of every kind, a few at a time between frames, in a tree of groups and free parents: after each
// frame the rectangles are those a pass over everything gives.
TEST_F(LayoutOnChangeTest, RandomStructureChangesLayOutAsAWholePassWould) {
    // The fixed seed gives the same changes on every run, so a failing frame can be reproduced.
    // Adding or removing a pick call shifts all the later choices.
    std::mt19937 random(7);
    // The result lies in 0 to n - 1, and n must not be zero. Taking the remainder of the
    // generator's output, which the standard fixes, avoids distributions whose results differ
    // between libraries.
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<Ref<GameObject>> objects;
    // References to destroyed objects are dropped first, so the returned pointer is good when
    // handed out. It is raw and must not be used after a later destroy. Null means no object is
    // left.
    auto live = [&]() -> GameObject* {
        std::erase_if(objects, [](const Ref<GameObject>& r) { return !r; });
        return objects.empty() ? nullptr : objects[pick(objects.size())].Get();
    };
    // Four kinds come out with equal chance: a fitted group, a layout element, a child stretched
    // over its parent, and a plain rectangle. Widths run from 20 to 59.
    auto make = [&](GameObject& parent) {
        GameObject& o = CreateRect("Node", parent, {0, 0}, {20.0f + static_cast<float>(pick(40)), 20});
        switch (pick(4)) {
            case 0: {
                auto& g = o.AddComponent<VerticalLayoutGroup>();
                // One draw sets both flags, so a group controls either both dimensions of its
                // children or neither.
                g.childControlWidth = g.childControlHeight = pick(2) == 0;
                o.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
                break;
            }
            case 1: o.AddComponent<LayoutElement>().preferredHeight = 10.0f + static_cast<float>(pick(30)); break;
            case 2: o.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1}); break;
            default: break;
        }
        objects.emplace_back(&o);
    };
    // Nine objects to start with. Column, Free and Other are not in the list themselves, so the
    // destroy step never picks them directly and they stay usable as parents.
    for (GameObject* top : {column, free, other})
        for (int i = 0; i < 3; ++i) make(*top);
    Settle();
    for (int frame = 0; frame < 150; ++frame) {
        SCOPED_TRACE(frame);
        // One to three changes fall between two settles, so changes can also meet before any pass
        // has seen the first.
        for (std::size_t n = 1 + pick(3); n > 0; --n) {
            GameObject* o = live();
            // This local hides the fixture's member of the same name. It may be the same object as
            // o, or sit above or below it.
            GameObject* other = live();
            if (!o) {
                make(*column);
                continue;
            }
            switch (pick(8)) {
                case 0: make(*o); break;
                case 1: o->SetActive(!o->activeSelf()); break;
                case 2:
                    // The destroy happens only with at least seven objects on the list, which
                    // keeps the tree from running down to nothing too quickly.
                    if (objects.size() > 6) DestroyImmediate(o);
                    break;
                case 3:
                    // Moving an object under one of its own descendants would make a cycle, so the
                    // move is skipped when o sits below other. One move in three goes to Free
                    // instead of o.
                    if (other && !o->IsChildOf(*other)) other->SetParent(pick(3) == 0 ? free : o, false);
                    break;
                case 4: o->SetSiblingIndex(static_cast<int>(pick(4))); break;
                case 5:
                    // The group is toggled if there is one, otherwise the layout element; objects
                    // with neither are left as they are.
                    if (auto* g = o->GetComponent<VerticalLayoutGroup>()) g->SetEnabled(!g->enabled());
                    else if (auto* e = o->GetComponent<LayoutElement>()) e->SetEnabled(!e->enabled());
                    break;
                case 6:
                    if (auto* e = o->GetComponent<LayoutElement>()) DestroyImmediate(e);
                    else o->AddComponent<LayoutElement>().preferredHeight = 25;
                    break;
                default:
                    // The parent may be Column, Free or Other, so a whole branch can go off, and
                    // later changes then happen inside it while it is inactive.
                    if (o->parent()) o->parent()->SetActive(!o->parent()->activeSelf());
                    break;
            }
        }
        Settle();
        const std::vector<Placed> laidOut = Snapshot();
        detail::LayoutChanged();
        Settle();
        // The test stops at the first mismatch, since later frames build on this state. The trace
        // gives the frame number.
        ASSERT_EQ(Snapshot(), laidOut);
    }
}

// Both counters are compared exactly while nothing relevant happens, then the pointer and the UI
// are changed one at a time to show which work each one causes.
TEST_F(LayoutOnChangeTest, UnchangedFramesDoNoPassAndNoHitTest) {
    Input::FeedMouseMove({640, 360});
    // These frames use up the pointer event and any pending layout, so the counters read next are
    // a true baseline.
    Step(2);
    const std::uint64_t passes = UiSystem::layoutPassCount(), raycasts = UiSystem::raycastCount();
    // Moving an object (as a tween does) and reading the layout change no rectangle.
    free->transform().localPosition.x += 15;
    // Only the position changes, not the size. Ten frames later neither counter may have moved.
    free->GetComponent<RectTransform>()->SetAnchoredPosition({280, 10});
    (void)UiSystem::ScreenRectOf(*label);
    Step(10);
    EXPECT_EQ(UiSystem::layoutPassCount(), passes);
    EXPECT_EQ(UiSystem::raycastCount(), raycasts);

    // One pixel is enough for a new hit test, and it must be exactly one, with no layout pass.
    Input::FeedMouseMove({641, 360});
    Step(1);
    EXPECT_EQ(UiSystem::raycastCount(), raycasts + 1) << "the pointer moved";
    EXPECT_EQ(UiSystem::layoutPassCount(), passes);

    text->text = "changed";
    Step(1);
    // Only growth is checked, because the number of passes a text change takes is not part of the
    // rule.
    EXPECT_GT(UiSystem::layoutPassCount(), passes);
    EXPECT_GT(UiSystem::raycastCount(), raycasts + 1) << "the UI changed under the pointer";
}

TEST_F(LayoutOnChangeTest, ARestingPointerSeesTheUiThatChangedUnderIt) {
    GameObject& target = CreateRect("Target", canvas->gameObject(), {0, 300}, {100, 100});
    target.AddComponent<Image>();
    auto& hover = target.AddComponent<HoverProbe>();
    // The new target needs a laid-out frame before its screen centre is asked for.
    Step(1);
    std::optional<Vector2> centre = UiSystem::ScreenCenterOf(target);
    ASSERT_TRUE(centre);
    Input::FeedMouseMove(*centre);
    Step(2);
    // Two frames have run over the target, yet the count is one: entering is reported once, not
    // per frame.
    EXPECT_EQ(hover.enters, 1);
    // The target shrinks away from the resting pointer: the next frame's hit test sees it leave.
    target.GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    // No input is fed before this frame or the next one, so the exit and the second enter can come
    // only from the changed UI.
    Step(1);
    EXPECT_EQ(hover.exits, 1);
    target.GetComponent<RectTransform>()->SetSizeDelta({100, 100});
    Step(1);
    EXPECT_EQ(hover.enters, 2);
}

TEST_F(LayoutOnChangeTest, AMouseThatIsNotOverTheWindowHoversNothing) {
    // At the screen's origin, where a mouse that never reported sits.
    GameObject& target = CreateRect("Target", canvas->gameObject(), {-640, -360}, {100, 100});
    target.AddComponent<Image>();
    auto& hover = target.AddComponent<HoverProbe>();
    Step(1);
    // This proves that a hit test at the resting position would find the target. Without it, the
    // missing hover below could simply mean that the pointer missed.
    ASSERT_EQ(UiSystem::RaycastAll(Input::mousePosition()).size(), 1u);
    // Both changes leave the target alone, so they give a reason to hit-test again without
    // altering what lies under the pointer.
    auto changeTheUi = [&] {
        text->text += " more";
        free->SetActive(!free->activeSelf());
    };
    // Read after the direct RaycastAll call above, so that call cannot disturb the comparison.
    std::uint64_t raycasts = UiSystem::raycastCount();
    changeTheUi();
    Step(3);
    EXPECT_EQ(UiSystem::raycastCount(), raycasts) << "no mouse event ever came";
    EXPECT_EQ(hover.enters, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    // The first real event hit-tests, and from then on the UI changing under the resting mouse does.
    Input::FeedMouseMove({0, 0});
    Step(1);
    EXPECT_EQ(hover.enters, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    raycasts = UiSystem::raycastCount();
    changeTheUi();
    Step(1);
    // Two changes to the UI within one frame still cost a single hit test.
    EXPECT_EQ(UiSystem::raycastCount(), raycasts + 1);

    // Leaving the window leaves the target; then UI changes hit-test nothing until the mouse comes back.
    Input::FeedMouseLeave();
    Step(1);
    EXPECT_EQ(hover.exits, 1);
    raycasts = UiSystem::raycastCount();
    changeTheUi();
    Step(2);
    EXPECT_EQ(UiSystem::raycastCount(), raycasts);
    // Same coordinates as before leaving, so the return must be recognised even though the
    // position did not change.
    Input::FeedMouseMove({0, 0});  // back at the same place
    Step(1);
    EXPECT_EQ(hover.enters, 2);

    // A press is a real event too.
    Input::FeedMouseLeave();
    Step(1);
    // No move is fed after the leave, so the press alone has to bring the pointer back, at the
    // position it carries.
    Input::FeedMouseButton(0, true, {0, 0});
    Step(1);
    EXPECT_EQ(hover.enters, 3);
}

}  // namespace

}  // namespace engine
