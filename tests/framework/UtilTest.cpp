/*
 * Covers the static helpers of Util: storage paths, console wrappers, number and text conversion,
 * digests, time, random draws and object lookups. Several of them read shared settings such as the
 * platform, the application name and the log switch, so the tests change a setting, call the
 * helper and compare. Files go under the fixture's data folder, and the time comes from its clock.
 */
#include "framework/Util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/Fixture.h"
#include "framework/AppConst.h"

namespace {
class UtilTest : public engine::Fixture {};
}  // namespace

TEST_F(UtilTest, NamesTheStorageFoldersUnderTheDataFolderPerProfile) {
    const std::string data = dataDir.string() + "/";
    // Under the fixture's starting platform the path has an extra "develop" level, which the phone
    // platform below leaves out.
    EXPECT_EQ(Util::persistentDataPath(), data + "develop/bingo/");
    EXPECT_EQ(Util::DataDir(), data + "develop/bingo/GameData/");
    engine::Application::platform = engine::Platform::Phone;
    EXPECT_EQ(Util::persistentDataPath(), data + "bingo/");
    EXPECT_EQ(Util::ResDir(), data + "bingo/GameRes/");
    EXPECT_EQ(Util::DownloadDir(), data + "bingo/GameDownload/");
    EXPECT_EQ(Util::CacheDir(), data + "bingo/GameCache/");
    EXPECT_EQ(Util::TempDir(), data + "bingo/GameTemp/");
    const std::string saved = AppConst::AppName;
    AppConst::AppName = "Bingo Rooms";
    // The name is put in lower case but keeps its space.
    EXPECT_EQ(Util::persistentDataPath(), data + "bingo rooms/");
    // AppName is static and would carry the changed name into later tests.
    AppConst::AppName = saved;
}

TEST_F(UtilTest, ConsoleWrappersFollowTheSwitchExceptLogException) {
    AppConst::IsOpenLog = false;
    Util::Log("a");
    Util::LogWarning("b");
    Util::LogError("c");
    Util::LogException("d");
    AppConst::IsOpenLog = true;
    // Only LogException gets past the closed switch, and its line arrives as a warning, not as an
    // error.
    EXPECT_EQ(console.Count(), 1);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "d"));
    Util::LogError("e");
    EXPECT_TRUE(console.Contains(engine::LogType::Error, "e"));
}

TEST_F(UtilTest, ConvertsTextsAndNumbers) {
    EXPECT_EQ(Util::Uid("room_12"), "12");
    // The part after the last underscore counts; a text without one comes back whole.
    EXPECT_EQ(Util::Uid("a_b_c"), "c");
    EXPECT_EQ(Util::Uid("plain"), "plain");
    // The prefix itself ends in three slashes, so an absolute path ends up with four. A text that
    // already has the prefix is left alone.
    EXPECT_EQ(Util::GetFilePathToWWWPath("/data/x.png"), "file:////data/x.png");
    EXPECT_EQ(Util::GetFilePathToWWWPath("file:///x"), "file:///x");
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Util::Int(2.5), 2);
    EXPECT_EQ(Util::Int(3.5), 4);
    EXPECT_EQ(Util::Int(" 42 "), 42);
    EXPECT_EQ(Util::Long("-9000000000"), -9000000000);
    // A text that is only partly a number gives 0 and a warning; the leading 4 is not used.
    EXPECT_EQ(Util::Int("4x"), 0);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "not a number"));
    EXPECT_FLOAT_EQ(Util::Float(1.005), 1.0f);  // 1.005 is just below in binary
    EXPECT_FLOAT_EQ(Util::Float(2.125), 2.12f);  // halves to even
    EXPECT_FLOAT_EQ(Util::Float("3.14159"), 3.14f);
}

TEST_F(UtilTest, DigestsAndTimeComeFromTheirSources) {
    EXPECT_EQ(Util::Md5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Util::Md5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const auto file = dataDir / "f.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // md5file reads it.
    std::ofstream(file) << "abc";
    EXPECT_EQ(Util::md5file(file.string()), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Util::md5file((dataDir / "missing").string()), std::nullopt);
    EXPECT_TRUE(console.Contains(engine::LogType::Error, "md5file() fail, error:"));

    clock->SetUtcNow(engine::DateTime(2020, 1, 1, 0, 0, 1, engine::DateTimeKind::Utc));
    // Milliseconds since 1970 in UTC: 2020 began at 1577836800 s, and the clock stands one second
    // later.
    EXPECT_EQ(Util::GetTime(), 1577836801000);
    std::vector<float> draws;
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        const float v = Util::randomValue();  // never waits on the (fake, stopped) clock
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 0.9999f);
        draws.push_back(v);
    }
    engine::Random::InitState(7);  // as `--seed` does: the same draws again
    for (float v : draws) EXPECT_EQ(Util::randomValue(), v);
}

TEST_F(UtilTest, FindsChildrenAndPeersAndReplacesComponents) {
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& a = engine::GameObject::Create("A", &root);
    engine::GameObject& b = engine::GameObject::Create("B", &a);
    engine::GameObject& c = engine::GameObject::Create("C", &root);
    EXPECT_EQ(Util::Child(&root, "A/B"), &b);
    EXPECT_EQ(Util::Child(&root, "A/X"), nullptr);
    EXPECT_EQ(Util::Child(static_cast<engine::GameObject*>(nullptr), "A"), nullptr);
    // Peer searches beside the object, under its parent: from "A" it finds "C" in "Root".
    EXPECT_EQ(Util::Peer(&a, "C"), &c);
    struct Marker : engine::Component {};
    Marker* first = Util::Add<Marker>(&c);
    // Adding a type that is already there replaces the old component, so one remains and the first
    // pointer must no longer be used.
    Marker* second = Util::Add<Marker>(&c);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(c.GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(Util::Get<Marker>(&root, "C"), second);
    (void)first;
    Util::ClearChild(&root.transform());
    // The count is read after a frame, which leaves time for removal that happens at a frame's
    // end.
    Step(1);
    EXPECT_EQ(root.childCount(), 0);
}
