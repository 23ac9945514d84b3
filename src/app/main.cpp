// The executable: reads the command line, sets up the application, the preferences, the assets and the server
// settings, registers the layers' component types, wires start-up to the network layer, loads the first scene
// (whose StartMain starts the game) and runs frames until a limit, Quit or the window closing; then saves the
// preferences.

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/StartServices.h"
#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/MediaSetup.h"
#include "framework/AppConst.h"
#include "framework/ui/UIKitSetup.h"
#include "lobby/LobbyComponents.h"
#include "net/ServerSettings.h"
#include "shared/RandomHelper.h"

namespace {

constexpr const char* FirstScene = "Scenes/Start";
constexpr const char* Program = "bingo";

using Kind = engine::FlagSpec::Kind;

// The game's flags, read by start-up (StartMain) and the server settings; the README's table lists them.
constexpr engine::FlagSpec GameFlags[] = {
    {"server", Kind::Value, "remote|stab|develop", "which set of game servers to use"},
    {"server-host", Kind::Value, "HOST", "where the game, web and resource servers are (default 127.0.0.1)"},
    {"game-port", Kind::Whole, "N", "the game server's port (default 5221)", 1, 65535},
    {"web-port", Kind::Whole, "N", "the web server's port (default 5220)", 1, 65535},
    {"res-port", Kind::Whole, "N", "the resource server's port (default 5866)", 1, 65535},
    {"heartbeat", Kind::Value, "on|off", "the socket heartbeat"},
    {"channel", Kind::Value, "Google|Amazon|AppleStore|None", "the store channel"},
    {"debug", Kind::Switch, "", "the debug switch: quicker ball calls, and the developer console on screen"},
    {"clear-data", Kind::Switch, "", "wipe the stored preferences at start"},
    {"skip-tutorial", Kind::Switch, "", "mark every tutorial step as done"},
    {"open-rooms", Kind::Switch, "", "open every room whatever the player's level"},
};

// Assets are installed beside the executable.
std::filesystem::path DefaultAssetsFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("assets") : exe.parent_path() / "assets";
}

void OnStopSignal(int) { engine::Application::Quit(); }

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine commandLine = engine::CommandLine::Parse(argc, argv, GameFlags);
    if (!commandLine.IsValid()) {
        for (const auto& error : commandLine.errors) std::cerr << Program << ": " << error << "\n";
        std::cerr << engine::CommandLine::Usage(Program, GameFlags);
        return 2;
    }
    if (commandLine.help) {
        std::cout << engine::CommandLine::Usage(Program, GameFlags);
        return 0;
    }
    engine::CommandLine::SetCurrent(commandLine);

    engine::ApplicationOptions options;
    options.platform = commandLine.platform;
    options.dataDir = commandLine.dataDir;
    options.productName = AppConst::AppName;
    options.version = AppConst::AppVersion;
    options.identifier = "com.example.bingo";
    if (commandLine.headless) options.headless = true;
    engine::Application::Configure(options);
    if (commandLine.seed) {
        // Every generator of the game, so a seeded run deals the same cards and calls the same balls.
        engine::Random::InitState(*commandLine.seed);
        ClientServerLib::RandomHelper::Seed(*commandLine.seed);
    }
    engine::Prefs::Open(engine::Application::persistentDataPath);
    engine::Resources::SetRoot(commandLine.assetsDir ? std::filesystem::path(*commandLine.assetsDir)
                                                     : DefaultAssetsFolder());
    engine::RegisterMedia();  // component types, renderer, window factory: before the backend is picked
    RegisterUIKit();
    RegisterLobbyComponents();  // and every layer below
    const std::vector<std::string> args(argv + 1, argv + argc);
    ServerSettings::Apply(args);  // before anything connects; StartMain picks its hosts from these
    WireStartServices();
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    auto backend = engine::Backend::Create(commandLine.headless ? engine::Backend::Kind::Headless
                                                                : engine::Backend::Kind::Window);
    engine::Application::isHeadless = backend->GetKind() == engine::Backend::Kind::Headless;
    engine::Engine::Reset();

    int exitCode = 0;
    std::string scene = commandLine.scene ? *commandLine.scene : FirstScene;
    if (!engine::SceneManager::LoadScene(scene)) {
        std::cerr << Program << ": the first scene '" << scene << "' could not be loaded from "
                  << engine::Resources::Root().string() << "\n";
        exitCode = 1;
    } else {
        backend->Run({commandLine.frames, commandLine.seconds});
        if (commandLine.screenshot && !engine::Backend::SaveScreenshot(*commandLine.screenshot)) exitCode = 1;
    }

    // Quit: every object leaves with its OnDisable/OnDestroy (which may still write preferences), then the save.
    engine::Engine::Reset();
    if (!engine::Prefs::Save()) exitCode = exitCode ? exitCode : 1;
    engine::Console::DispatchMainThread();
    return exitCode;
}
