/*
 * Checks the application's process-wide state: data folder, platform profile, quit request,
 * opening of addresses and focus. That state is static, so the settings tests call Reset before
 * and after each test to keep one from leaking into the next. Environment variables are shared in
 * the same way and are changed only through a scope object that puts them back. Files go into a
 * temporary folder made for each test, and programs started to open an address are waited for
 * before that folder is removed. The focus test runs on the engine fixture instead, because it
 * needs game objects as owners of listeners.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::ConsoleCapture;
using engine::LogType;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied before setenv, which may
    // invalidate the pointer getenv returned. Only the pointer to the name is kept, so the name
    // must outlive the scope; the value need not.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) saved = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    // Empty when the variable was not set at all, which differs from set to "": the destructor
    // unsets it in the first case and restores the empty text in the second.
    std::optional<std::string> saved;
};

class ApplicationSettings : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "app-test-XXXXXX").string();
        // mkdtemp writes the real name over the X characters in place, so the folder is read from
        // `pattern` only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Application::Reset();
    }
    void TearDown() override {
        // An opener is a separate process that may still be writing into the folder, so it has to
        // finish before the folder is removed.
        Application::WaitForOpeners();
        Application::Reset();
        std::error_code ec;
        // The error_code overload reports a failure without throwing, so a failed cleanup doesn't
        // fail the test.
        fs::remove_all(folder, ec);
    }
    fs::path folder;
};

TEST_F(ApplicationSettings, DataFolderFollowsXdgRulesAndTheProductName) {
    struct Case {
        const char* name;
        const char* xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"absolute XDG_DATA_HOME", "/srv/data", "/srv/data/my game"},
        {"relative XDG_DATA_HOME is ignored", "rel/data", "/home/tester/.local/share/my game"},
        {"unset", nullptr, "/home/tester/.local/share/my game"},
        {"empty", "", "/home/tester/.local/share/my game"},
    };
    ScopedEnv home("HOME", "/home/tester");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each pass and undone at its end, so one case's value doesn't reach the
        // next. An empty value counts as unset, and the product name is lowercased with its space
        // kept.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Application::DefaultDataPath("My Game"), c.expected);
    }
}

TEST_F(ApplicationSettings, ConfigureSetsTheProfileAndMakesTheDataFolder) {
    EXPECT_EQ(Application::platform, engine::Platform::Desktop);
    EXPECT_FALSE(Application::IsMobilePlatform());
    EXPECT_EQ(Application::targetFrameRate, -1);
    EXPECT_EQ(Application::version, "1.0.0");
    EXPECT_FALSE(Application::deviceModel.empty());

    engine::ApplicationOptions options;
    options.platform = engine::Platform::Phone;
    options.dataDir = (folder / "data").string();
    options.headless = true;
    options.targetFrameRate = 30;
    Application::Configure(options);
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_EQ(Application::persistentDataPath, (folder / "data").string());
    EXPECT_TRUE(fs::is_directory(folder / "data"));
    EXPECT_TRUE(Application::isHeadless);
    EXPECT_EQ(Application::targetFrameRate, 30);

    // Reset drops the configured profile and path, but the folder made on disk stays until
    // TearDown.
    Application::Reset();
    EXPECT_FALSE(Application::IsMobilePlatform());
    EXPECT_NE(Application::persistentDataPath, (folder / "data").string());
}

TEST_F(ApplicationSettings, NewProductNameMovesTheDefaultDataFolder) {
    // With no dataDir in the options, Configure makes the default folder; pointing XDG_DATA_HOME
    // here keeps it inside the test's own folder.
    ScopedEnv xdg("XDG_DATA_HOME", folder.c_str());
    engine::ApplicationOptions options;
    options.productName = "Other Product";
    Application::Configure(options);
    EXPECT_EQ(Application::persistentDataPath, (folder / "other product").string());
    EXPECT_TRUE(fs::is_directory(folder / "other product"));
}

TEST_F(ApplicationSettings, QuitIsRequestedUntilReset) {
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::Reset();
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(ApplicationSettings, OpenUrlHeadlessOnlyLogsAndRecords) {
    Application::isHeadless = true;
    ConsoleCapture capture;
    Application::OpenURL("https://example.com/page?a=1");
    EXPECT_EQ(Application::LastOpenedURL(), "https://example.com/page?a=1");
    EXPECT_TRUE(capture.Contains(LogType::Log, "https://example.com/page?a=1"));
    // Zero openers to wait for: no program was started.
    EXPECT_EQ(Application::WaitForOpeners(), 0);
}

TEST_F(ApplicationSettings, OpenUrlRefusesOtherSchemesAndUnsafeText) {
    Application::isHeadless = true;
    // An accepted address comes first, so each refusal below can be seen to leave the last opened
    // one unchanged.
    Application::OpenURL("mailto:someone@example.com");
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://a b", "",
                            "https://x\n--new-window", "example.com"}) {
        SCOPED_TRACE(url);
        // A fresh capture for each address makes the count start from zero, so each refusal gives
        // exactly one warning.
        ConsoleCapture capture;
        Application::OpenURL(url);
        EXPECT_EQ(capture.Count(LogType::Warning), 1);
        EXPECT_EQ(Application::LastOpenedURL(), "mailto:someone@example.com");
    }
}

TEST_F(ApplicationSettings, OpenUrlWithADisplayHandsTheAddressToXdgOpenAsOneArgument) {
    // A stand-in xdg-open on PATH that writes down its arguments.
    fs::path bin = folder / "bin";
    fs::create_directories(bin);
    fs::path out = folder / "args.txt";
    {
        // The inner scope closes the script before it is run; Linux refuses to execute a file that
        // is still open for writing. The script writes its argument count and first argument.
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // The test's folder goes first in the search order, ahead of any xdg-open installed on the
    // machine.
    std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    ScopedEnv pathEnv("PATH", path.c_str());
    ScopedEnv display("DISPLAY", ":99");
    Application::isHeadless = false;

    const std::string url = "https://example.com/?q=a b&x=$(touch " + (folder / "pwned").string() + ");y='1'";
    const std::string safeUrl =
        "https://example.com/?q=a%20b&x=$(touch%20" + (folder / "pwned").string() + ");y='1'";
    Application::OpenURL(url);  // has a space: refused
    Application::OpenURL(safeUrl);
    // Only the second address started a program, hence 1. The wait also has to come before the
    // read, since the script writes the file from its own process.
    EXPECT_EQ(Application::WaitForOpeners(), 1);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    // "1" is the argument count. A shell on the way would have cut the text at "&" and ";" and
    // dropped the quotes, so the exact address shows it was passed whole.
    EXPECT_EQ(text.str(), "1\n" + safeUrl + "\n");
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_EQ(Application::LastOpenedURL(), safeUrl);
}

}  // namespace

namespace {

class ApplicationFocus : public engine::Fixture {};

}  // namespace

TEST_F(ApplicationFocus, EachChangeReachesTheLiveListenersOnce) {
    std::vector<std::string> heard;
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    Application::AddFocusListener([&](bool has) { heard.push_back(has ? "owned:in" : "owned:out"); }, &owner);
    // The null owner ties this listener to no object, so it outlives `owner` and is taken off by
    // its handle below.
    auto free = Application::AddFocusListener(
        [&](bool has) { heard.push_back(has ? "free:in" : "free:out"); }, nullptr);
    EXPECT_TRUE(Application::HasFocus());
    Application::SetFocus(false);
    Application::SetFocus(false);  // no change
    EXPECT_FALSE(Application::HasFocus());
    engine::DestroyImmediate(owner);
    Application::SetFocus(true);
    // Listeners are called in the order they were added. The repeated SetFocus(false) adds
    // nothing, and the owned listener falls silent once its object is destroyed.
    EXPECT_EQ(heard, (std::vector<std::string>{"owned:out", "free:out", "free:in"}));
    Application::RemoveFocusListener(free);
    Application::SetFocus(false);
    EXPECT_EQ(heard.size(), 3u);
    Application::Reset();
    EXPECT_TRUE(Application::HasFocus());
}
