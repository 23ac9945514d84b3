#include "framework/ui/UIManager.h"

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/EngineExtention.h"
#include "framework/ui/LoadUICtrl.h"
#include "framework/ui/UIType.h"
#include "UiKitFixture.h"

namespace {

// Counts its wake-ups and starts across every copy.
struct WindowProbe : engine::Component {
    static inline int awakes = 0;
    static inline int starts = 0;
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }
};

const GameAsset WindowA{"Common", "Windows/A"};
const GameAsset WindowB{"Common", "Windows/B"};

class UIManagerTest : public UiKitFixture {
protected:
    UIManagerTest() {
        engine::ComponentRegistry::Register<WindowProbe>("WindowProbe");
        WindowProbe::awakes = WindowProbe::starts = 0;
    }
    void WriteWindows() {
        for (const char* name : {"A", "B"})
            WriteTemplate(std::string("Windows/") + name,
                          std::string(R"({"name": ")") + name +
                              R"(", "rect": {"size": [400, 300]}, "components": [{"type": "WindowProbe"}]})");
    }
    UIManager& Windows() { return *UIManager::instance(); }
    std::vector<std::string> OpenNames() {
        std::vector<std::string> names;
        for (const auto& asset : Windows().OpenList()) names.push_back(asset.assetName);
        return names;
    }
};

struct CloseLog {
    std::vector<std::string> entries;
    void Closed(engine::GameObject* go) { entries.push_back("close:" + go->name); }
    void WillClose(engine::GameObject* go) { entries.push_back("will:" + go->name); }
};

}  // namespace

TEST_F(UIManagerTest, OpensOneCopyPerTemplateAndCallsEveryOpenerBack) {
    WriteWindows();
    std::vector<engine::GameObject*> shown;
    auto record = [&](engine::GameObject* window) { shown.push_back(window); };
    Windows().OpenUI(WindowA, {}, record);
    ASSERT_EQ(shown.size(), 1u);  // synchronous: called back before OpenUI returns
    Windows().OpenUI(WindowA, {}, record);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(WindowProbe::awakes, 1);
    EXPECT_EQ(shown[0]->parent(), uiRoot);
    EXPECT_TRUE(EngineExtention::GetUIIsOpen(shown[0]));
    Step(2);
    EXPECT_EQ(WindowProbe::starts, 1);
}

TEST_F(UIManagerTest, AReopenedWindowComesToTheFront) {
    WriteWindows();
    Windows().OpenUI(WindowA);
    Windows().OpenUI(WindowB);
    Windows().OpenUI(WindowA);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Windows/B", "Windows/A"}));
    EXPECT_EQ(EngineExtention::GetLastChild(uiRoot), Windows().FindWindow(WindowA));
    EXPECT_EQ(Windows().GetNowUI()->assetName, "Windows/A");
}

TEST_F(UIManagerTest, CloseDestroysOrHidesAndRunsTheCloseCallbacks) {
    WriteWindows();
    CloseLog log;
    engine::GameObject* first = nullptr;
    Windows().OpenUI(WindowA, {}, [&](engine::GameObject* w) { first = w; });
    EngineExtention::AddCloseCallback(first, {&log, &CloseLog::Closed});
    Windows().Close(WindowA, false);
    EXPECT_EQ(log.entries, std::vector<std::string>{"close:A"});
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(EngineExtention::GetUIIsOpen(first));
    EXPECT_TRUE(OpenNames().empty());

    engine::GameObject* again = nullptr;
    Windows().OpenUI(WindowA, {}, [&](engine::GameObject* w) { again = w; });
    EXPECT_EQ(again, first);  // hidden, not destroyed: the same object
    EXPECT_TRUE(again->activeSelf());

    engine::Ref<engine::GameObject> ref(first);
    Windows().Close(WindowA);
    EXPECT_FALSE(ref);  // destroyed at once
    EXPECT_EQ(log.entries.size(), 2u);
    Windows().OpenUI(WindowA);
    EXPECT_EQ(WindowProbe::awakes, 2);  // a new copy wakes again
}

TEST_F(UIManagerTest, DelayedCloseRunsWillCloseNowAndClosesLater) {
    WriteWindows();
    CloseLog log;
    engine::GameObject* window = nullptr;
    Windows().OpenUI(WindowA, {}, [&](engine::GameObject* w) { window = w; });
    EngineExtention::AddCloseCallback(window, {&log, &CloseLog::Closed});
    EngineExtention::AddWillCloseCallback(window, {&log, &CloseLog::WillClose});
    engine::Ref<engine::GameObject> ref(window);
    Windows().DelayColse(WindowA, 2);
    EXPECT_EQ(log.entries, std::vector<std::string>{"will:A"});
    EXPECT_FALSE(EngineExtention::GetUIIsOpen(window));
    Advance(1.9);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(window->activeInHierarchy());
    EXPECT_EQ(Windows().GetNowUI()->assetName, "Windows/A");
    Advance(0.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"will:A", "close:A"}));
}

TEST_F(UIManagerTest, AWindowReopenedDuringItsDelayedCloseStaysOpen) {
    WriteWindows();
    Windows().OpenUI(WindowA);
    Windows().DelayColse(WindowA, 1);
    Advance(0.5);
    Windows().OpenUI(WindowA);
    Advance(1);
    ASSERT_NE(Windows().FindWindow(WindowA), nullptr);
    EXPECT_TRUE(EngineExtention::GetUIIsOpen(Windows().FindWindow(WindowA)));
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"Windows/A"});
}

TEST_F(UIManagerTest, CloseAllKeepsTheExceptions) {
    WriteWindows();
    Windows().OpenUI(WindowA);
    Windows().OpenUI(WindowB);
    Windows().Close(WindowB, false);  // hidden windows are closed too
    std::vector<GameAsset> keep{WindowA};
    Windows().CloseAll(&keep);
    EXPECT_NE(Windows().FindWindow(WindowA), nullptr);
    EXPECT_EQ(Windows().FindWindow(WindowB), nullptr);
}

TEST_F(UIManagerTest, AMissingTemplateOpensNothingWithOneWarning) {
    WriteWindows();
    int calls = 0;
    GameAsset missing{"Common", "Windows/Missing"};
    Windows().OpenUI(missing, {}, [&](engine::GameObject*) { ++calls; });
    Windows().OpenUI(missing, {}, [&](engine::GameObject*) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Windows().FindWindow(missing), nullptr);
    EXPECT_EQ(console.Count(engine::LogType::Warning, "Windows/Missing"), 1);
    Windows().OpenUI(GameAsset{});  // no descriptor: nothing
    Windows().Close(missing);       // never opened: only frees memory
}

TEST_F(UIManagerTest, TheWindowListNamesAllTemplates) {
    EXPECT_EQ(UIType::All().size(), 36u);
    EXPECT_EQ(UIType::LoadingUI.assetName, "Prefabs/Common/LoadingUI");
    EXPECT_EQ(UIType::LoadingUI.ToString(), "commonprefabs/common/loadingui");
}

TEST(LoadUICtrl, ShowsTheCeilingOfThePercentage) {
    EXPECT_EQ(LoadUICtrl::FormatProgress(0.401f), "41%");
    EXPECT_EQ(LoadUICtrl::FormatProgress(0.4f), "40%");
    EXPECT_EQ(LoadUICtrl::FormatProgress(0), "0%");
    EXPECT_EQ(LoadUICtrl::FormatProgress(1), "100%");
}

namespace {

class LoadingScreenTest : public UiKitFixture {
protected:
    std::string Shown() {
        auto* screen = LoadUICtrl::Instance.Get();
        return screen && screen->ProgressText ? screen->ProgressText->text : "";
    }
};

}  // namespace

TEST_F(LoadingScreenTest, RunsToFullOneSecondAfterTheConditionHolds) {
    bool ready = false;
    int finished = 0;
    LoadUICtrl::ShowLoading(10, [&] { return ready; }, [&] { ++finished; });
    ASSERT_TRUE(LoadUICtrl::Instance);
    Advance(4);
    ready = true;
    Step(1);
    EXPECT_TRUE(Shown() == "40%" || Shown() == "41%") << Shown();  // about 4 s of 10
    Advance(0.5);
    EXPECT_EQ(finished, 0);
    Advance(0.6);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(LoadUICtrl::Instance);  // closed and destroyed
}

TEST_F(LoadingScreenTest, EndsAtFullAfterItsMaximumWhenTheConditionNeverHolds) {
    int finished = 0;
    LoadUICtrl::ShowLoading(10, [] { return false; }, [&] { ++finished; });
    Advance(9.9);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Shown(), "99%");
    Advance(0.2);
    EXPECT_EQ(finished, 1);
}

TEST_F(LoadingScreenTest, DrawsAReadableScreen) {
    LoadUICtrl::ShowLoading(10, {});
    Advance(4.2);
    ASSERT_TRUE(LoadUICtrl::Instance);
    EXPECT_EQ(Shown(), "42%");
    EXPECT_TRUE(Screenshot(ScreenshotPath("loading-screen")));
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}
