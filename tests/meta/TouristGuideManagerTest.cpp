/*
 * Checks the step-by-step tutorial: which steps are stored as finished, which overlays open and
 * what the hosting screen is told. ToristGuide opens a step's overlay unless its state is already
 * 1, the overlay reports the start to the host, and an answer or button records the step, reports
 * the end and closes the window. The states live in one stored text that is read on first use and
 * written back on every change; step 10000 in it makes every other step count as finished. The
 * prompt, step 7, tells its host before recording, whereas the generic overlay records first.
 */
#include "meta/TouristGuideManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaFixture.h"
#include "engine/core/Prefs.h"
#include "meta/CoomTouristGuidUICtrl.h"
#include "meta/StartTipTouristyUICtrl.h"
#include "meta/ToristAutoFinish.h"

namespace {

// A screen hosting steps: records what it is told, and the stored state of the step at that moment.
class HostProbe : public engine::Component, public ITouristGuide {
public:
    // Holds the calls in the order they arrive. Tests compare the whole list, so a repeated or
    // unexpected call fails as well as a missing one.
    std::vector<std::string> log;
    void StartGuide(int index) override { log.push_back("start " + std::to_string(index)); }
    // Step 7 is read inside the call, which exposes the order of events: "7 was -1" means that the
    // host heard of the end before the step was recorded. For other steps the suffix merely
    // repeats the state of step 7.
    void EndGuide(int index) override {
        log.push_back("end " + std::to_string(index) + " (7 was " +
                      std::to_string(TouristGuideManager::GetTouristGuideState(7)) + ")");
    }
};

class TouristGuideTest : public metatest::MetaUiFixture {
protected:
    // The probe is a component, so it lives as long as its game object and goes away when that
    // object is destroyed.
    HostProbe& Host() { return engine::GameObject::Create("Host").AddComponent<HostProbe>(); }
    static std::string StepPath(int step, const std::string& child = "") {
        // StepPath(7, "Content/No") gives "Canvas/UIRoot/TouristGuide7/Content/No"; without a
        // child it names the overlay itself.
        return "Canvas/UIRoot/TouristGuide" + std::to_string(step) + (child.empty() ? "" : "/" + child);
    }
    static bool StepShown(int step) { return IsShown(TouristGuideManager::StepAsset(step)); }
};

}  // namespace

TEST_F(TouristGuideTest, StatesAreStoredAsOneObjectAndFlushedAtOnce) {
    // -1 stands for a step with no record. Looking up a step also consults 10000, so asking for
    // 10000 itself is the case that could loop.
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(10000), -1);  // no recursion on the skip-all step
    // The steps are set out of numeric order on purpose: the stored text must keep 7, 1, 2 as they
    // were added. The three flushes show that each change is saved on its own.
    for (int step : {7, 1, 2})
        TouristGuideManager::SetTouristGuideState(step, TouristGuideCode::FinishTorist);
    EXPECT_EQ(Stored("touritstGuideData"), R"({"7":1,"1":1,"2":1})");
    EXPECT_EQ(playertest::flushes, 3);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(2), 1);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), -1);

    // After the restart the answers have to come from the stored text, not from states kept in
    // memory.
    Restart();
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(1), 1);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(8), -1);
}

TEST_F(TouristGuideTest, WhatStartUpStoredIsReadOnceOnFirstUse) {
    // Must be stored before the first query of the run, since that query is what loads the text.
    // Step 3 has no entry and reads as 1 only because of 10000.
    engine::Prefs::SetString("touritstGuideData", R"({"10000":1})");
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), 1);
    engine::Prefs::SetString("touritstGuideData", "{}");  // not read again in this run
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), 1);
}

TEST_F(TouristGuideTest, ADamagedTextIsKeptAsideAndCountsAsNoStep) {
    // An array is well-formed JSON but not the object expected here. It has to be copied to the
    // ".damaged" key because the next change overwrites the main text, as the last check shows.
    engine::Prefs::SetString("touritstGuideData", "[7, 1]");
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(7), -1);
    EXPECT_EQ(Stored("touritstGuideData.damaged"), "[7, 1]");
    EXPECT_EQ(console.Count(engine::LogType::Warning), 1) << console.Text();
    TouristGuideManager::SetTouristGuideState(7, 1);
    EXPECT_EQ(Stored("touritstGuideData"), R"({"7":1})");
}

TEST_F(TouristGuideTest, OnlyStepsNotFinishedOpen) {
    TouristGuideManager::SetTouristGuideState(7, 1);
    HostProbe& host = Host();
    // Step 7 is finished, so the call opens nothing; the same host then gets step 1, which has no
    // record.
    TouristGuideManager::ToristGuide(7, &host);
    EXPECT_FALSE(StepShown(7));
    TouristGuideManager::ToristGuide(1, &host);
    ASSERT_TRUE(StepShown(1));
    auto* overlay = Window(TouristGuideManager::StepAsset(1))->GetComponent<CoomTouristGuidUICtrl>();
    // The overlay is dereferenced below, so a window without the component must end the test here.
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->nowTouristGuideIndex, 1);
    EXPECT_EQ(overlay->myToutistUIAsset, TouristGuideManager::StepAsset(1));
    EXPECT_EQ(overlay->touristGuideUI.Get(), &host);
    EXPECT_EQ(TouristGuideManager::StepAsset(1).abName, "touriGuide");
    EXPECT_EQ(TouristGuideManager::StepAsset(1).assetName, "Prefabs/BingoTime/TouristGuide/1");
}

TEST_F(TouristGuideTest, NoOnThePromptSkipsEveryStep) {
    HostProbe& host = Host();
    TouristGuideManager::ToristGuide(7, &host);
    Advance(0.4);  // the opening animation has played
    EXPECT_EQ(host.log, (std::vector<std::string>{"start 7"}));
    ASSERT_TRUE(Tap(StepPath(7, "Content/No")));
    // Declining reports index -1 instead of 7. The suffix shows that the host is told before 10000
    // is stored, because afterwards step 7 would read as 1.
    EXPECT_EQ(host.log, (std::vector<std::string>{"start 7", "end -1 (7 was -1)"}));
    for (int step : {1, 2, 3, 4, 5, 7, 8, 10000}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(TouristGuideManager::GetTouristGuideState(step), 1);
    }
    // A single entry stands for all the steps checked above; they are not written one by one.
    EXPECT_EQ(Stored("touritstGuideData"), R"({"10000":1})");
    Advance(0.6);
    EXPECT_FALSE(Window(TouristGuideManager::StepAsset(7)));
    TouristGuideManager::ToristGuide(1, &host);
    EXPECT_FALSE(StepShown(1));
}

TEST_F(TouristGuideTest, YesOnThePromptEndsTheStepBeforeRecordingItAndActsOnce) {
    HostProbe& host = Host();
    TouristGuideManager::ToristGuide(7, &host);
    Advance(0.4);  // the opening animation has played
    Shoot("tutorial-prompt");
    ASSERT_TRUE(Tap(StepPath(7, "Content/Yes")));
    // The result of this tap is left unchecked, since it does not matter whether the closing
    // window still takes it. What counts is that the log gains no second end.
    Tap(StepPath(7, "Content/No"));  // a second answer during the close is ignored
    EXPECT_EQ(host.log, (std::vector<std::string>{"start 7", "end 7 (7 was -1)"}));
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(7), 1);
    // Accepting finishes the prompt alone; the remaining steps stay open because 10000 is not set.
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(10000), -1);
    Advance(0.3);
    EXPECT_TRUE(Window(TouristGuideManager::StepAsset(7)));  // closes 0.5 s after the answer
    Advance(0.3);
    EXPECT_FALSE(Window(TouristGuideManager::StepAsset(7)));
}

TEST_F(TouristGuideTest, TheGenericOverlayRecordsItsStepThenTellsTheHostAfterItsDelay) {
    HostProbe& host = Host();
    TouristGuideManager::ToristGuide(5, &host);
    Advance(0.4);
    Shoot("tutorial-step5");
    EXPECT_EQ(host.log, (std::vector<std::string>{"start 5"}));
    ASSERT_TRUE(Tap(StepPath(5, "Content/Finish")));
    // The reverse of the prompt's order: the state is already 1 while the log still holds just the
    // start.
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(5), 1);
    EXPECT_EQ(host.log.size(), 1u);  // the template's delay is 0.3 s
    // A second press during the delay must not produce a second "end 5" below.
    Tap(StepPath(5, "Content/Finish"));
    Advance(0.4);
    EXPECT_EQ(host.log, (std::vector<std::string>{"start 5", "end 5 (7 was -1)"}));
    EXPECT_FALSE(Window(TouristGuideManager::StepAsset(5)));
}

TEST_F(TouristGuideTest, AutoCloseRecordsWithoutTellingTheHostAndBlocksTheButton) {
    HostProbe& host = Host();
    TouristGuideManager::ToristGuide(8, &host);
    Step(2);
    auto* overlay = Window(TouristGuideManager::StepAsset(8))->GetComponent<CoomTouristGuidUICtrl>();
    ASSERT_NE(overlay, nullptr);
    overlay->AutoClose(0.5f);
    // Calls the handler directly instead of tapping, so the overlay itself has to refuse it after
    // AutoClose. The step is recorded at once, the window goes after 0.5 s, and the host gets no
    // end.
    overlay->OnClickButton(0);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(8), 1);
    Advance(0.6);
    EXPECT_FALSE(Window(TouristGuideManager::StepAsset(8)));
    EXPECT_EQ(host.log, (std::vector<std::string>{"start 8"}));
}

TEST_F(TouristGuideTest, AHostDestroyedBeforeTheEndIsNotCalled) {
    HostProbe* host = &Host();
    TouristGuideManager::ToristGuide(1, host);
    Advance(0.4);
    // The extra frame lets the destruction finish before the button is tapped. From here on the
    // host pointer must not be used; the overlay has to notice that its host is gone and still
    // record the step and close.
    engine::Destroy(&host->gameObject());
    Step(1);
    ASSERT_TRUE(Tap(StepPath(1, "Content/Finish")));
    Advance(0.5);
    EXPECT_FALSE(Window(TouristGuideManager::StepAsset(1)));
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(1), 1);
}

TEST_F(TouristGuideTest, AutoFinishRecordsItsStepsInOrderUnlessTheOverlayWasFinished) {
    HostProbe& host = Host();
    TouristGuideManager::ToristGuide(5, &host);
    engine::GameObject* window = Window(TouristGuideManager::StepAsset(5));
    ASSERT_NE(window, nullptr);
    auto& autoFinish = window->AddComponent<ToristAutoFinish>();
    // The fields are filled in before the next frame, so they are in place when the component
    // starts running.
    autoFinish.dealy = 1;
    // Listed in descending order, so the stored text shows that the list's own order is kept: 5
    // from the overlay, then 4, then 3.
    autoFinish.autoFinish = {4, 3};
    // Calls the overlay's AutoClose with a delay of 0, which records step 5 without telling the
    // host. That is why the log at the end still holds just "start 5".
    autoFinish.finishEvent = {TemplateCall{{}, "AutoClose", "0"}};
    Step(1);
    Advance(0.5);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(4), -1);
    Advance(0.6);
    EXPECT_EQ(Stored("touritstGuideData"), R"({"5":1,"4":1,"3":1})");  // the event closed the overlay first
    Step(1);
    EXPECT_FALSE(Window(TouristGuideManager::StepAsset(5)));
    EXPECT_EQ(host.log, (std::vector<std::string>{"start 5"}));

    // Finishing the overlay cancels a pending auto-finish of the same object.
    TouristGuideManager::ToristGuide(1, &host);
    window = Window(TouristGuideManager::StepAsset(1));
    auto& pending = window->AddComponent<ToristAutoFinish>();
    pending.autoFinish = {2};
    Advance(0.4);
    // The tap comes while the auto-finish is still waiting. The 1.2 s that follow give it time to
    // fire if it had not been cancelled, and step 2 must still have no record.
    ASSERT_TRUE(Tap(StepPath(1, "Content/Finish")));
    Advance(1.2);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(2), -1);
}

TEST_F(TouristGuideTest, AutoFinish4TellsTheBetScreenThatStep5Ended) {
    HostProbe& betScreen = Host();
    // The reference is static, so it is cleared again at the end and does not carry this test's
    // host into later ones.
    TouristGuideManager::betScreenGuide = &betScreen;
    auto& autoFinish = engine::GameObject::Create("Step").AddComponent<ToristAutoFinish>();
    // Despite the 4 in the method's name, the index reported is 5. No overlay is open here; the
    // call goes straight to the bet screen's guide.
    autoFinish.AutoFinish4();
    EXPECT_EQ(betScreen.log, (std::vector<std::string>{"end 5 (7 was -1)"}));
    TouristGuideManager::betScreenGuide = {};
}
