#pragma once
// Whole-file writes that a crash cannot tear, and setting a damaged file aside. Any thread; no state.

#include <cstdint>
#include <filesystem>
#include <functional>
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
    // The same naming for anything else that keeps damaged copies (keys of a store): the first of name +
    // ".damaged", ".damaged.1", ... that taken refuses.
    static std::string DamagedName(std::string_view name, const std::function<bool(const std::string&)>& taken);
    // Renames path (a file, a folder, anything) to its damaged name; the new path, or none with the reason in
    // error.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string& error);

    // How many fsyncs Write has made in this process, for benchmarks that count what a save costs.
    static std::uint64_t SyncCount();
};

}  // namespace engine
