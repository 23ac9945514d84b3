/*
 * Constructing a sandbox saves the engine's data path and platform, then replaces them and the
 * clock; the destructor undoes this and deletes the folder. These settings are shared by the whole
 * process, so sandboxes must not overlap.
 */
#pragma once
// A real temporary data folder for the storage tests: the engine's data folder points into it, the platform
// profile is chosen per test, and the wall clock is a fake one. Everything goes back when it ends.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"

class StorageSandbox {
public:
    explicit StorageSandbox(engine::Platform platform = engine::Platform::Desktop)
        : clock(std::make_shared<engine::FakeClock>(engine::DateTime(2019, 11, 27, 14, 5, 9, engine::DateTimeKind::Utc))) {
        std::random_device entropy;
        // Two random numbers in the name keep test processes running side by side out of each
        // other's folder.
        root = std::filesystem::temp_directory_path() / ("bingo-fw-" + std::to_string(entropy()) + std::to_string(entropy()));
        std::filesystem::create_directories(root);
        savedPath = engine::Application::persistentDataPath;
        savedPlatform = engine::Application::platform;
        engine::Application::persistentDataPath = root.string();
        engine::Application::platform = platform;
        engine::Clock::Set(clock);
    }
    ~StorageSandbox() {
        engine::Clock::Reset();
        engine::Application::persistentDataPath = savedPath;
        engine::Application::platform = savedPlatform;
        std::error_code ec;
        // The error_code form reports failure instead of throwing; an exception leaving a
        // destructor would end the process.
        std::filesystem::remove_all(root, ec);
    }
    // A copy would restore the settings and delete the folder a second time.
    StorageSandbox(const StorageSandbox&) = delete;
    StorageSandbox& operator=(const StorageSandbox&) = delete;

    // A missing file gives an empty vector, just like an empty file.
    static std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path root;
    // Shared with the engine, so a test can move the time through it.
    std::shared_ptr<engine::FakeClock> clock;

private:
    std::string savedPath;
    engine::Platform savedPlatform;
};
