#pragma once
// Whole-file writes that a crash cannot tear, and setting a damaged file aside. Any thread; no state.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AtomicFile {
    // Writes data to path + ".tmp" in the same folder (mode 0600, created with its parent folders), flushes
    // and fsyncs it, then renames it over path: a crash at any point leaves the old file or the new one,
    // whole. The folder is not fsynced afterwards. False with the reason in error when any step fails; the
    // temporary file is removed then. beforeRename (tests) runs after the fsync and before the rename.
    static bool Write(const std::filesystem::path& path, std::string_view data, std::string& error,
                      void (*beforeRename)() = nullptr);

    // The first free name of path + ".damaged", ".damaged.1", ".damaged.2", ...
    static std::filesystem::path DamagedName(const std::filesystem::path& path);
    // Renames path (a file, a folder, anything) to its damaged name; the new path, or none with the reason in
    // error.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string& error);
};

}  // namespace engine
