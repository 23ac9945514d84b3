// What the pointer hits: order, blocking, masks, and where drags go.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// Builds small UI trees with the fixture and checks which graphics a screen point hits, in what
// order, and where pointer events go from there. Each test creates its objects, lays them out by
// stepping a frame or updating the layout, then either asks the event system for its hit list or
// plays taps and drags. List tests read the outcome from the scroll position, and callback order
// is read from a logging component. The final test compares the engine's hit list with a slow,
// separate tree walk over random trees.
class RaycastTest : public UiFixture {
protected:
    // Keeps the order of the hit list, so a comparison checks order as well as membership. A point
    // that hits nothing gives an empty vector.
    std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& r : EventSystem::RaycastAll(point)) names.push_back(r.gameObject->name);
        return names;
    }
    // The Image gives the rectangle a graphic for the ray to hit. Its raycastTarget stays at the
    // default, which the tests rely on being on.
    GameObject& Box(std::string name, GameObject& parent, Vector2 position, Vector2 size = {200, 200}) {
        GameObject& o = CreateRect(std::move(name), parent, position, size);
        o.AddComponent<Image>();
        return o;
    }
    // A list's content: as wide as its view, `height` tall, hung from the view's top and scrolled down by `y`.
    RectTransform& ListContent(GameObject& view, float height, float y) {
        // The position and width passed here are placeholders: the anchors, pivot and size set
        // below replace them.
        auto& rect = *CreateRect("Content", view, {0, 0}, {400, height}).GetComponent<RectTransform>();
        // Both anchors lie on the view's top edge and span its width, so a size delta of 0 across
        // means "as wide as the view" while the height is absolute. With the pivot on top, y is
        // how far the content's top stands above the view's top.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, height});
        rect.SetAnchoredPosition({0, y});
        return rect;
    }
    // Half of the 1280x720 area the random test samples; a box placed at {0, 0} on a canvas is
    // centred here.
    static constexpr Vector2 Centre{640, 360};
};

TEST_F(RaycastTest, HitsComeTopmostFirstAcrossSiblingsChildrenAndCanvases) {
    Canvas& back = CreateCanvas("Back");
    Canvas& front = CreateCanvas("Front");
    front.sortingOrder = 5;
    back.sortingOrder = 1;  // enabled first and sorted lower: drawn first, hit last
    GameObject& a = Box("A", back.gameObject(), {0, 0});
    Box("AChild", a, {0, 0}, {50, 50});
    Box("B", back.gameObject(), {20, 0});
    Box("F", front.gameObject(), {-20, 0});
    Step(1);
    // B is a later sibling than A, so it comes ahead of A's whole subtree, and AChild is drawn
    // over its own parent.
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"F", "B", "AChild", "A"}));

    front.sortingOrder = 0;  // now below Back
    // No frame is stepped after the change, so the raycast must use the current sorting order.
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"B", "AChild", "A", "F"}));
    // 115 right of the centre is past A's edge (100) and F's (-20 + 100 = 80), but within B's (20
    // + 100 = 120).
    EXPECT_EQ(NamesAt(Centre + Vector2(115, 0)), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(NamesAt({5, 5}).empty());
}

TEST_F(RaycastTest, GroupsTargetsMasksAndInactiveObjectsDecideWhatBlocks) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can't capture; what they need
        // comes in as arguments.
        void (*setUp)(GameObject& overlay, GameObject& child);
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {"everything on", [](GameObject&, GameObject&) {}, {"Child", "Overlay", "Under"}},
        {"group lets the pointer through",
         [](GameObject& o, GameObject&) { o.AddComponent<CanvasGroup>().blocksRaycasts = false; }, {"Under"}},
        {"group off the ray but not the picture",
         [](GameObject& o, GameObject&) { o.AddComponent<CanvasGroup>().alpha = 0; }, {"Child", "Overlay", "Under"}},
        {"no raycast target", [](GameObject& o, GameObject&) { o.GetComponent<Image>()->raycastTarget = false; },
         {"Child", "Under"}},
        {"inactive", [](GameObject& o, GameObject&) { o.SetActive(false); }, {"Under"}},
        {"a child outside its unmasked parent",
         [](GameObject&, GameObject& child) { child.GetComponent<RectTransform>()->SetAnchoredPosition({200, 0}); },
         {"Child", "Under"}},
        {"a mask clips the child off the point",
         [](GameObject& o, GameObject& child) {
             // The mask sits on Overlay, which reaches 150 from the centre. The probe point 200 to
             // the right is inside Child (150 to 250) but outside the mask, so Child drops out and
             // Under remains.
             o.AddComponent<Mask>();
             child.GetComponent<RectTransform>()->SetAnchoredPosition({200, 0});
         },
         {"Under"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = CreateCanvas("Canvas");
        Box("Under", canvas.gameObject(), {0, 0}, {600, 600});
        GameObject& overlay = Box("Overlay", canvas.gameObject(), {0, 0}, {300, 300});
        GameObject& child = Box("Child", overlay, {0, 0}, {100, 100});
        c.setUp(overlay, child);
        Vector2 point = Centre;
        // Follows a child that setUp moved: the point is then on the child and on Under (which
        // reaches 300), but off Overlay.
        if (child.GetComponent<RectTransform>()->anchoredPosition().x != 0) point += Vector2(200, 0);
        // The tree was just built and changed, so its rectangles must be brought up to date before
        // the raycast.
        UiSystem::UpdateLayout();
        EXPECT_EQ(NamesAt(point), c.hits);
        // Removed at once, or this case's boxes would still be under the point in the next case.
        DestroyImmediate(canvas.gameObject());
    }
}

TEST_F(RaycastTest, ADragOnAButtonInAListScrollsTheListAndCancelsTheClick) {
    Canvas& canvas = CreateCanvas();
    GameObject& view = Box("View", canvas.gameObject(), {0, 0}, {400, 300});
    view.AddComponent<Mask>();
    auto& contentRect = ListContent(view, 1000, 0);
    GameObject& content = contentRect.gameObject();
    auto& list = content.AddComponent<VerticalLayoutGroup>();
    // With height neither expanded nor controlled, the rows keep their own 100, and ten of them
    // make up the content's 1000.
    list.childForceExpandHeight = false;
    list.childControlHeight = false;
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        GameObject& row = Box("Row" + std::to_string(i), content, {0, 0}, {400, 100});
        row.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    }
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = Ref<RectTransform>(&contentRect);
    scroll.horizontal = false;
    Step(1);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);  // at the top

    // Shows that the button does answer a tap, so an unchanged count after the drag means the
    // click was cancelled.
    ASSERT_TRUE(Tap("Canvas/View/Content/Row1"));
    EXPECT_EQ(clicks, 1);

    Vector2 start = *ScreenCenter("Canvas/View/Content/Row1");
    // Ten steps of 20 pixels upwards; moving the content up makes its y grow.
    Drag(start, start + Vector2(0, 200), 10);
    EXPECT_EQ(clicks, 1);
    // The content follows the pointer from where the drag began (one 20-pixel step in), then coasts on.
    EXPECT_GT(contentRect.anchoredPosition().y, 180);
    // 200 less the first step of 20 is 180; the upper bound leaves room for some coasting.
    EXPECT_LT(contentRect.anchoredPosition().y, 230);
    EXPECT_GT(scroll.velocity().y, 0);
    float released = contentRect.anchoredPosition().y;
    Step(10);
    EXPECT_GT(contentRect.anchoredPosition().y, released);
    // Long enough for the coasting to end, with a velocity of exactly zero and not merely a small
    // one.
    Step(150);
    EXPECT_EQ(scroll.velocity(), Vector2::Zero());
    EXPECT_LE(contentRect.anchoredPosition().y, 700.5f);  // never past the bottom end (1000 - 300)

    // Pulled past the top, it springs back to the edge.
    scroll.StopMovement();
    Vector2 top = *ScreenCenter("Canvas/View");
    // Puts the content back at its top edge, so the downward drag pulls it past the end from the
    // first move. A negative y then means a gap above the content.
    contentRect.SetAnchoredPosition({0, 0});
    Drag(top, top - Vector2(0, 150), 10);
    EXPECT_LT(contentRect.anchoredPosition().y, 0);
    EXPECT_GT(contentRect.anchoredPosition().y, -150);  // elastic: less than the pointer moved
    Step(60);
    EXPECT_NEAR(contentRect.anchoredPosition().y, 0, 0.5f);
}

// The list remembers its rectangles between frames: each of these changes must reach its scroll position.
TEST_F(RaycastTest, AListFollowsItsContentItsViewAndTheScreenChangingSize) {
    Canvas& canvas = CreateCanvas();
    GameObject& view = Box("View", canvas.gameObject(), {0, 0}, {400, 300});
    auto& viewRect = *view.GetComponent<RectTransform>();
    auto& contentRect = ListContent(view, 1000, 700);  // at the bottom end
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = Ref<RectTransform>(&contentRect);
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Unrestricted;  // nothing moves it back
    Step(2);
    // The position is the hidden height still below the view over the whole hidden height: (1000 -
    // 300 - 700) / 700 = 0 at the bottom.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);

    contentRect.SetSizeDelta({0, 2000});  // 1000 more hidden below
    // Read before any frame runs, so the new size must count at once: 2000 - 300 = 1700 is hidden,
    // of which 1700 - 700 = 1000 lies below. The same value is expected after a frame.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1000.0f / 1700, 1e-4f);
    Step(1);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1000.0f / 1700, 1e-4f);

    viewRect.SetSizeDelta({400, 500});  // the view grows by 100 at each end, the content stays with its top
    Step(1);
    // Hidden height is now 2000 - 500 = 1500, with 1500 - 700 = 800 of it below the view.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 800.0f / 1500, 1e-4f);

    // A view stretched over the canvas follows the screen.
    viewRect.SetAnchorMin({0, 0});
    viewRect.SetAnchorMax({1, 1});
    viewRect.SetSizeDelta({0, 0});
    viewRect.SetAnchoredPosition({0, 0});
    Step(1);
    // Taken from the canvas, not the screen, because the stretched view takes its height from the
    // canvas rectangle.
    const float tall = canvas.GetComponent<RectTransform>()->rect().height;
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), (2000 - 700 - tall) / (2000 - tall), 1e-4f);
    const int width = Screen::width, height = Screen::height;
    Screen::SetSize(width, height * 2);
    Step(1);
    const float taller = canvas.GetComponent<RectTransform>()->rect().height;
    // Restored before the assertion below, since a failed ASSERT leaves the test and would pass
    // the changed screen on to later tests. No frame runs after this, so the list is still checked
    // against the taller size.
    Screen::SetSize(width, height);
    // If the canvas had kept its height, the next check would pass without showing that the list
    // followed the screen.
    ASSERT_NE(taller, tall);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), (2000 - 700 - taller) / (2000 - taller), 1e-4f);

    // Moved into a smaller frame, it stretches over that.
    GameObject& frame = Box("Frame", canvas.gameObject(), {0, 0}, {400, 400});
    Step(1);
    view.transform().SetParent(&frame.transform(), false);
    Step(1);
    // The view keeps its stretched anchors, so it takes the frame's height of 400: 900 / 1600 =
    // 0.5625.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), (2000 - 700 - 400) / (2000.0f - 400), 1e-4f);
}

// Records every pointer callback it gets, by name; knows no game.
class PointerProbe : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    std::vector<std::string> log;
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end-drag"); }

private:
    void Add(const char* what) {
        // Folds a run of drags into one entry, so the log doesn't depend on the number of steps:
        // drag, drag, exit, drag becomes drag, exit, drag. Other events are logged even when
        // repeated, so a doubled click would show.
        if (log.empty() || log.back() != what || std::string(what) != "drag") log.push_back(what);
    }
};

TEST_F(RaycastTest, PointerCallbacksComeInThePlayersOrderAndReachTheHandlerAboveTheHit) {
    Canvas& canvas = CreateCanvas();
    GameObject& card = Box("Card", canvas.gameObject(), {0, 0});
    Box("Face", card, {0, 0}, {100, 100});  // hit first; has no handlers, so events go up to Card
    auto& probe = card.AddComponent<PointerProbe>();
    Step(1);

    ASSERT_TRUE(Tap("Canvas/Card/Face"));
    EXPECT_EQ(probe.log, (std::vector<std::string>{"enter", "down", "up", "click"}));

    // The pointer is still over the card after the tap, which is why the next log starts with
    // "down" and has no second "enter".
    probe.log.clear();
    // Steps of 50 pixels cross the card's edge, 100 from the centre, partway through. The drags
    // after "exit" show that the card keeps the drag once the pointer has left it.
    Drag(Centre, Centre + Vector2(300, 0), 6);  // leaves the card while dragging
    EXPECT_EQ(probe.log, (std::vector<std::string>{"down", "begin-drag", "drag", "exit", "drag", "up", "end-drag"}));
}

// The hit test a plain walk over the tree would give, from first principles: every enabled target graphic of an
// object active in the hierarchy whose rectangle holds the point, inside the screen box of every enclosing mask,
// and not under a group that stops raycasts; topmost (last drawn) first.
std::vector<const Graphic*> PlainRaycast(GameObject& root, Vector2 point) {
    std::vector<const Graphic*> drawn;
    // The upright box around the four transformed corners, so a turned mask clips by its bounding
    // box and not its turned shape. The inset is applied in local units before the transform, and
    // so scales with the object. Taking minima and maxima also handles mirrored objects.
    auto screenBox = [](const GameObject& o, float inset) {
        Rect r = o.GetComponent<RectTransform>()->rect();
        Matrix2D m = UiSystem::WorldToScreen(o) * o.transform().localToWorldMatrix();
        Vector2 c[4] = {m.MultiplyPoint({r.xMin() + inset, r.yMin() + inset}), m.MultiplyPoint({r.xMin() + inset, r.yMax() - inset}),
                        m.MultiplyPoint({r.xMax() - inset, r.yMax() - inset}), m.MultiplyPoint({r.xMax() - inset, r.yMin() + inset})};
        float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
        for (Vector2 v : c) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        return Rect::MinMax(x0, y0, x1, std::max(y0, y1));
    };
    auto hit = [&](const GameObject& o) {
        std::vector<const GameObject*> chain;  // root first
        // Inserting at the front puts the root first, as the group state below is passed down from
        // ancestor to descendant.
        for (const GameObject* a = &o; a; a = a->parent()) chain.insert(chain.begin(), a);
        bool blocks = true;
        for (const GameObject* a : chain) {
            auto* g = a->GetComponent<CanvasGroup>();
            // A group normally can only take blocking away: a parent with false and a child with
            // true give false. With ignoreParentGroups the child's own value starts afresh, giving
            // true. A disabled group passes the inherited state on unchanged.
            if (g && g->enabled()) blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
            // Leaves after the object's own group but before its masks: a group applies to the
            // object it sits on, while a mask clips only descendants.
            if (a == &o) break;
            auto* mask = a->GetComponent<Mask>();
            auto* rectMask = a->GetComponent<RectMask>();
            bool clips = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
            if (clips && !screenBox(*a, rectMask && rectMask->enabled() ? rectMask->padding : 0).Contains(point)) return false;
        }
        return blocks && UiSystem::RectangleContainsScreenPoint(*o.GetComponent<RectTransform>(), point);
    };
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        // Stops the whole subtree, because nothing below an inactive object is active in the
        // hierarchy.
        if (!o.activeInHierarchy()) return;
        for (Graphic* g : o.GetComponents<Graphic>())
            if (g->enabled() && g->raycastTarget && hit(o)) drawn.push_back(g);
        // Children come after their parent's graphics and in sibling order, which is drawing
        // order; reversing the list at the end puts the topmost first.
        for (int i = 0; i < o.childCount(); ++i) walk(*o.GetChild(i));
    };
    walk(root);
    return {drawn.rbegin(), drawn.rend()};
}

TEST_F(RaycastTest, TheWalkHitsWhatAPlainWalkWouldOnRandomTrees) {
    struct Case {
        // Fixes the random sequence, so a failing tree can be built again from the traced seed.
        // The standard leaves the distributions' algorithms open, so another standard library may
        // grow a different tree.
        std::uint32_t seed;
        float rotated;  // the share of objects rotated, scaled, masked, grouped and inactive
        float scaled;
        float masked;
        float grouped;
        float inactive;
    };
    // A plain tree first, then each feature alone, then mixtures, so a failure in an early row
    // points to one feature.
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0},         {2, 0.3f, 0, 0, 0, 0},       {3, 0, 0.4f, 0, 0, 0},
        {4, 0, 0, 0.3f, 0, 0},      {15, 0, 0, 0, 0.3f, 0},       {6, 0, 0, 0, 0, 0.2f},
        {7, 0.2f, 0.2f, 0.2f, 0.2f, 0.1f}, {8, 0.3f, 0.3f, 0.3f, 0.3f, 0.1f}, {9, 0.5f, 0.5f, 0.4f, 0.4f, 0.1f},
        {10, 0.2f, 0.2f, 0.5f, 0.2f, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        std::mt19937 rng(c.seed);
        // The draw lies in [0, 1), so a share of 0 never comes true. It still uses up a number, so
        // adding or removing a call changes the rest of the tree.
        auto chance = [&](float p) { return std::uniform_real_distribution<float>(0, 1)(rng) < p; };
        auto between = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        Canvas& canvas = CreateCanvas();
        int made = 0;
        std::function<void(GameObject&, int)> grow = [&](GameObject& parent, int depth) {
            // Objects at depth 4 get no children, so the tree is at most four levels deep below
            // the canvas.
            int children = depth >= 4 ? 0 : std::uniform_int_distribution<int>(1, 4)(rng);
            // The cap of 80 is shared by the whole recursion, which goes depth first, so early
            // branches may use it up.
            for (int i = 0; i < children && made < 80; ++i) {
                GameObject& o = CreateRect("O" + std::to_string(made++), parent, {between(-300, 300), between(-200, 200)},
                                           {between(20, 400), between(20, 300)});
                if (chance(c.rotated)) o.transform().localRotation = between(-180, 180);
                // About one scaled object in seven is mirrored across x by a negative factor.
                if (chance(c.scaled)) o.transform().localScale = {between(0.4f, 1.6f) * (chance(0.15f) ? -1.0f : 1.0f), between(0.4f, 1.6f), 1};
                // The rest stay bare rectangles that can still mask or group their children
                // without being hit themselves.
                if (chance(0.75f)) {
                    auto& image = o.AddComponent<Image>();
                    image.raycastTarget = chance(0.85f);
                    image.SetEnabled(chance(0.9f));
                }
                if (chance(c.masked)) {
                    if (chance(0.5f)) o.AddComponent<Mask>().showMaskGraphic = chance(0.5f);
                    else o.AddComponent<RectMask>().padding = between(0, 30);
                }
                if (chance(c.grouped)) {
                    auto& group = o.AddComponent<CanvasGroup>();
                    group.blocksRaycasts = chance(0.5f);
                    group.ignoreParentGroups = chance(0.3f);
                    group.SetEnabled(chance(0.9f));
                }
                grow(o, depth + 1);
                // Done after the subtree is grown, so an inactive object can have descendants that
                // the raycast must skip too.
                if (chance(c.inactive)) o.SetActive(false);
            }
        };
        grow(canvas.gameObject(), 0);
        Step(1);
        int hits = 0;
        for (int i = 0; i < 150; ++i) {
            Vector2 point(between(0, 1280), between(0, 720));
            std::vector<const Graphic*> fast;
            for (const RaycastResult& r : EventSystem::RaycastAll(point)) fast.push_back(r.graphic);
            std::vector<const Graphic*> plain = PlainRaycast(canvas.gameObject(), point);
            // Compares graphic pointers in order, so a wrong order fails as well as a missing or
            // extra hit.
            ASSERT_EQ(fast, plain) << "at " << point.x << ", " << point.y;
            hits += static_cast<int>(plain.size());
        }
        // Guards against both walks agreeing merely because no point hit anything.
        EXPECT_GT(hits, 0);
        // The event system looks across canvases while the plain walk sees just this root, so a
        // leftover tree would make the next seed's lists differ.
        DestroyImmediate(&canvas.gameObject());
    }
}

}  // namespace
}  // namespace engine
