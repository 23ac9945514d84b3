/*
 * Exercises the components meant for developers: a bingo statistics report, a camera fitter and a
 * delayed log. The report is checked twice, once as text from given draws and once as a file
 * written by the component. The components depend on the static DeveloperTools switch, which the
 * fixture turns on for each test and off afterwards.
 */
#include "framework/ui/DeveloperTestComponents.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/ui/BingoTest.h"
#include "framework/ui/DeveloperTools.h"
#include "UiKitFixture.h"

namespace {

class DeveloperTestComponentsTest : public UiKitFixture {
protected:
    DeveloperTestComponentsTest() { DeveloperTools::enabled = true; }
    ~DeveloperTestComponentsTest() override { DeveloperTools::enabled = false; }
};

}  // namespace

TEST(BingoTestReport, ListsEachRoundsCountsAndTheirRate) {
    std::vector<int> prepared;
    int next = 0;
    // The two functions stand in for the game: one prepares a room, the other gives a round's
    // bingo count. Five rounds draw 0, 1, 0, 1, 0, which makes 2 bingos in 5 rounds, or 40%.
    std::string report = BingoTest::BuildReport({3}, {1}, {5}, [&](int room) { prepared.push_back(room); },
                                                [&] { return next++ % 2; });
    EXPECT_EQ(prepared, std::vector<int>{3});
    EXPECT_EQ(report,
              "测试关卡 3 开始 ----------------------->\n"
              "卡片张数:1\n"
              "局数5: 0 ,1 ,0 ,1 ,0 ,\n"
              "统计 -> bingo数量:2  回报率:40%\n"
              "\n"
              "测试关卡 3 结束 <------------------------------\n"
              "\n"
              "\n");
}

TEST_F(DeveloperTestComponentsTest, TheTestComponentsCannotComeFromTemplates) {
    for (const char* name : {"BingoTest", "GlTest", "LinRenderTest", "OderTest", "CameraTest"}) {
        SCOPED_TRACE(name);
        // A type that the registry does not know cannot be named in a template.
        EXPECT_EQ(engine::ComponentRegistry::Find(name), nullptr);
    }
}

TEST_F(DeveloperTestComponentsTest, BingoTestWritesItsReportOnlyWhenDeveloperToolsAreOn) {
    // Every round now yields one bingo, so five rounds give the 100% looked for below.
    BingoTest::nextBingoCount = [] { return 1; };
    DeveloperTools::enabled = false;
    auto& test = engine::GameObject::Create("Tester").AddComponent<BingoTest>();
    test.testLevel = {1};
    test.cardCounts = {2};
    test.bureauCounts = {5};
    // The component gets its first frame with the switch off and must leave no file.
    Step(1);
    EXPECT_FALSE(std::filesystem::exists(BingoTest::ReportPath()));
    DeveloperTools::enabled = true;
    // Called directly, as the first frame has already gone by without a report.
    EXPECT_TRUE(test.DoTest());
    std::ifstream file(BingoTest::ReportPath());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("回报率:100%"), std::string::npos);
    EXPECT_TRUE(console.Contains("test Finish"));
    // The function is static; clearing it keeps the fixed draw out of later tests.
    BingoTest::nextBingoCount = nullptr;
}

TEST_F(DeveloperTestComponentsTest, CameraTestKeepsTheReferenceAreaVisible) {
    struct Case {
        int width, height;
        float size;
    };
    // At 1440 by 720 the screen is wider than the reference of 1334 by 750, so the size stays 5.
    // At 1024 by 768 it is narrower (1.333 against 1.779), and the size grows to about 6.67 to
    // keep the full width in view.
    for (Case c : {Case{1440, 720, 5}, Case{1024, 768, 5 * (1334.0f / 750) / (4.0f / 3)}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetSize(c.width, c.height);
        auto& go = engine::GameObject::Create("Camera");
        auto& camera = go.AddComponent<engine::Camera>();
        camera.orthographicSize = 5;
        go.AddComponent<CameraTest>();
        Step(1);
        EXPECT_NEAR(camera.orthographicSize, c.size, 1e-3);
        // Each case gets a camera of its own, so no adjusted size carries over.
        engine::DestroyImmediate(&go);
    }
    engine::Screen::SetSize(1280, 720);
}

TEST_F(DeveloperTestComponentsTest, OderTestResumesWhenTheSchedulerFinishesTheTask) {
    auto& test = engine::GameObject::Create("Order").AddComponent<OderTest>();
    test.DealyDebug();
    EXPECT_TRUE(console.Contains("DealyDebug start"));
    Advance(4.9);
    // The start line also contains "DealyDebug" and is the one match so far; the second appears
    // between 4.9 s and 5.1 s.
    EXPECT_EQ(console.Count(engine::LogType::Log, "DealyDebug"), 1);
    Advance(0.2);
    EXPECT_EQ(console.Count(engine::LogType::Log, "DealyDebug"), 2);
}
