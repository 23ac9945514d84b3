/*
 * Checks the helpers that pop-up views share: finding parts by path, binding buttons, scaling
 * content in and out, and closing a window at once or after a delay. The fixture registers a probe
 * view and writes a template that contains it; Open then shows it through UIManager, as a real
 * window would be. Several tests destroy the view while its window stays, because bindings and
 * delayed closes belong to the view.
 */
#include "framework/ui/PopupView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiKitFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"

namespace {

const GameAsset Popup{"Common", "Popups/Probe"};

// A pop-up view in the shape the game's views have: parts found, then buttons bound, when it wakes.
struct ProbeView : PopupViewBase {
    // Static because UIManager creates the view and it has already woken by the time a test can
    // reach it. The values outlive each view, so the fixture's constructor clears them.
    static inline std::vector<std::string> calls;
    static inline int presses = 0;
    engine::Ref<engine::Button> ok;
    PopupView::Once closing;

    void FindObjs() override {
        calls.push_back("find");
        ok = PopupView::Find<engine::Button>(gameObject(), "Content/Ok");
    }
    void InitUIEvent() override {
        // Binding before finding would leave ok empty and log a different word, so the log shows
        // the order as well as the calls.
        calls.push_back(ok ? "bind" : "bind without ok");
        PopupView::OnClick(*this, ok.Get(), [] { ++presses; });
    }
};

class PopupViewTest : public UiKitFixture {
protected:
    PopupViewTest() {
        // The template names its component by this string, so the type has to be registered before
        // the window is opened.
        engine::ComponentRegistry::Register<ProbeView>("ProbeView");
        ProbeView::calls.clear();
        ProbeView::presses = 0;
        WriteTemplate(Popup.assetName, R"({"name": "Probe", "rect": {"size": [600, 400]},
            "components": [{"type": "ProbeView"}],
            "children": [{"name": "Content", "rect": {"size": [500, 300]}, "children": [
                {"name": "Ok", "rect": {"size": [200, 80]},
                 "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    }
    // The step gives the new window time to wake. The result is null when the window or its view
    // is missing, so callers assert it first.
    ProbeView* Open() {
        UIManager::instance()->OpenUI(Popup);
        Step(1);
        engine::GameObject* window = UIManager::instance()->FindWindow(Popup);
        return window ? window->GetComponent<ProbeView>() : nullptr;
    }
    static engine::GameObject* Content() { return engine::GameObject::Find("Canvas/UIRoot/Probe/Content"); }
};

}  // namespace

TEST_F(PopupViewTest, AViewFindsItsPartsBeforeBindingAndAPressReachesItsSlot) {
    ProbeView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ProbeView::calls, (std::vector<std::string>{"find", "bind"}));
    ASSERT_TRUE(Tap("Canvas/UIRoot/Probe/Content/Ok"));
    EXPECT_EQ(ProbeView::presses, 1);
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}

TEST_F(PopupViewTest, AMissingPartIsOneWarningNamingTheWindowAndThePath) {
    ProbeView* view = Open();
    ASSERT_NE(view, nullptr);
    // Drops what opening the window may have logged, so the count below covers only the two
    // lookups.
    console.Clear();
    EXPECT_EQ(PopupView::Find<engine::Button>(view->gameObject(), "Content/Gone"), nullptr);
    EXPECT_EQ(PopupView::Find<engine::Button>(view->gameObject(), "Content"), nullptr)
        << "there, but not a button";
    EXPECT_EQ(console.Count(engine::LogType::Warning), 2) << console.Text();
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "Probe' has no child at 'Content/Gone'"));
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "has no component at 'Content'"));
}

TEST_F(PopupViewTest, ABoundButtonDoesNothingOnceItsOwnerIsGone) {
    ProbeView* view = Open();
    ASSERT_NE(view, nullptr);
    int late = 0;
    PopupView::Bind(*view, "Content/Ok", [&late] { ++late; });
    // Only the view component is destroyed. The window and its button remain, so the tap succeeds,
    // yet neither the new binding nor the one made in InitUIEvent may run.
    engine::DestroyImmediate(view);
    ASSERT_TRUE(Tap("Canvas/UIRoot/Probe/Content/Ok"));
    EXPECT_EQ(late, 0);
    EXPECT_EQ(ProbeView::presses, 0);
}

TEST_F(PopupViewTest, TheContentGrowsInAndAScaleOutClosesTheWindowOnceAfterItsTime) {
    ProbeView* view = Open();
    ASSERT_NE(view, nullptr);
    PopupView::ScaleIn(Content(), 0.5f);
    // The scale drops to zero within the call itself, so the content is not seen at full size
    // first; z is left at 1.
    EXPECT_FLOAT_EQ(Content()->transform().localScale.x, 0.0f);
    EXPECT_FLOAT_EQ(Content()->transform().localScale.z, 1.0f);
    Advance(0.6);
    EXPECT_FLOAT_EQ(Content()->transform().localScale.x, 1.0f);

    int after = 0;
    // Take succeeds once. The caller takes the guard before starting the close, so a second press
    // cannot start another one.
    ASSERT_TRUE(view->closing.Take());
    PopupView::ScaleOutAndClose(*view, Content(), Popup, 0.5f, [&after] { ++after; });
    EXPECT_FALSE(view->closing.Take()) << "a second close is refused by the guard";
    EXPECT_TRUE(view->closing.Taken());
    // 0.3 s is short of the 0.5 s close and the next 0.3 s goes past it, so the window must go
    // between the two checks.
    Advance(0.3);
    EXPECT_NE(UIManager::instance()->FindWindow(Popup), nullptr) << "still closing";
    Advance(0.3);
    EXPECT_EQ(UIManager::instance()->FindWindow(Popup), nullptr);
    EXPECT_EQ(after, 1);
    Advance(1);
    EXPECT_EQ(after, 1);
}

TEST_F(PopupViewTest, ADelayedCloseDiesWithItsOwner) {
    ProbeView* view = Open();
    ASSERT_NE(view, nullptr);
    int after = 0;
    PopupView::CloseLater(*view, Popup, 0.5f, [&after] { ++after; });
    // The owner goes before the 0.5 s are up, which must cancel both the close and its callback.
    engine::DestroyImmediate(view);
    Advance(1);
    EXPECT_EQ(after, 0);
    EXPECT_NE(UIManager::instance()->FindWindow(Popup), nullptr) << "the close was its owner's";
}
