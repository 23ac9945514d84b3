/*
 * Checks how the server settings are put together and what the log redaction hides. Read takes the
 * settings file first and lets the command line override it, leaving a value unset when nothing
 * valid was given. ApplyToAppConst then copies the result into static AppConst fields, from which
 * WebRequstUrl builds its addresses. Those fields are shared by the whole test program, so a test
 * that applies settings has to put the old values back.
 */
#include "net/ServerSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/Fixture.h"
#include "framework/AppConst.h"
#include "net/NetLog.h"
#include "net/WebRequstUrl.h"

namespace {

class ServerSettingsTest : public engine::Fixture {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before Read
    // opens the file.
    void Write(const std::string& text) { std::ofstream(dataDir / ServerSettings::FileName) << text; }
};

}  // namespace

TEST_F(ServerSettingsTest, TheFileAndThenTheCommandLineOverrideTheDefaults) {
    Write(R"({"host":"10.1.2.3","gamePort":7000,"webPort":7001})");
    // The web port is in both places and 7101 beats the file's 7001; the game port is only in the
    // file and stays 7000; the resource port comes from the command line alone.
    std::vector<std::string> args = {"bingo", "--web-port", "7101", "--res-port", "7102", "--headless"};
    auto s = ServerSettings::Read(dataDir.string(), args);
    EXPECT_EQ(s.host, "10.1.2.3");
    EXPECT_EQ(s.gamePort, 7000);
    EXPECT_EQ(s.webPort, 7101);
    EXPECT_EQ(s.resPort, 7102);

    auto saved = std::make_tuple(AppConst::ServersIps, AppConst::ServerIp, AppConst::WebServerIp,
                                 AppConst::ResServerIp, AppConst::ServerPort, AppConst::WebServerPort,
                                 AppConst::ResServerPort);
    s.ApplyToAppConst();
    EXPECT_EQ(AppConst::ServerIp, "10.1.2.3");
    EXPECT_EQ(AppConst::ServersIps[0], "10.1.2.3");
    EXPECT_EQ(WebRequstUrl::Register(), "http://10.1.2.3:7101/Player/Register");
    EXPECT_EQ(WebRequstUrl::downloadHeadPicUrl(), "http://10.1.2.3:7102/downloadpic/");
    std::tie(AppConst::ServersIps, AppConst::ServerIp, AppConst::WebServerIp, AppConst::ResServerIp,
             AppConst::ServerPort, AppConst::WebServerPort, AppConst::ResServerPort) = saved;
}

TEST_F(ServerSettingsTest, BadValuesAreSkippedWithAWarning) {
    Write(R"({"host":"evil host/../x","gamePort":70000})");
    std::vector<std::string> args = {"--server-host", "a;b", "--game-port", "abc", "--web-port", "0"};
    auto s = ServerSettings::Read(dataDir.string(), args);
    EXPECT_FALSE(s.host);
    EXPECT_FALSE(s.gamePort);
    EXPECT_FALSE(s.webPort);
    // One warning for each rejected value: host and game port from the file (70000 is above the
    // port limit of 65535), then the three arguments.
    EXPECT_EQ(console.Count(engine::LogType::Warning), 5);
    Write("not json");
    EXPECT_FALSE(ServerSettings::Read(dataDir.string(), {}).host);
}

TEST(NetLog, KeepsTheGameIdAndTheDeviceAddressOutOfTheLogOutsideADebugBuild) {
    NetLog::AddSecret("A1B2C3D4E5F6");
    // The escaped quote inside UniqueId must not end the masked value early, or the rest of the id
    // would stay readable. The address at the end has no key and is masked only because it was
    // registered through AddSecret.
    std::string text =
        R"(login {"GameId":"g-1","UniqueId":"u\"x","FromUniqueId":"f","Name":"n"} mac A1B2C3D4E5F6)";
    if (NetLog::IsDebugBuild()) {
        EXPECT_EQ(NetLog::Redact(text), text);
    } else {
        EXPECT_EQ(NetLog::Redact(text),
                  R"(login {"GameId":"***","UniqueId":"***","FromUniqueId":"***","Name":"n"} mac ***)");
    }
}
