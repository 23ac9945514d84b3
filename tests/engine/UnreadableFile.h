#pragma once
// Runs code as a user who cannot read a file of mode 000, for tests of stores that meet one. Root reads and
// changes every file whatever its mode, so under root the calling thread gives up the capabilities that let it
// (capabilities belong to a thread) and takes them back afterwards; the code runs in this process, so it may
// start the whole game. What the code logged comes back, one message a line.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"

namespace enginetest {

namespace detail {

// This thread's capabilities without the two that override file modes; restores them when it ends.
class WithoutFileModeOverride {
public:
    WithoutFileModeOverride() {
        if (syscall(SYS_capget, &header, saved) != 0) return;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~WithoutFileModeOverride() {
        if (active) syscall(SYS_capset, &header, saved);
    }
    WithoutFileModeOverride(const WithoutFileModeOverride&) = delete;
    WithoutFileModeOverride& operator=(const WithoutFileModeOverride&) = delete;
    bool active = false;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};  // pid 0: this thread
    __user_cap_data_struct saved[2]{};
};

}  // namespace detail

// folder gets folderMode while body runs (then the owner's rights alone); the owner's bits are the ones that
// count. None when the modes cannot be made to count.
inline std::optional<std::vector<std::string>> AsUserWhoCannotRead(const std::filesystem::path& folder,
                                                                   std::filesystem::perms folderMode,
                                                                   const std::function<void()>& body) {
    namespace fs = std::filesystem;
    std::optional<detail::WithoutFileModeOverride> reduced;
    if (geteuid() == 0) {
        reduced.emplace();
        if (!reduced->active) return std::nullopt;
    }
    fs::permissions(folder, folderMode);
    std::vector<std::string> lines;
    {
        engine::ConsoleCapture capture;
        body();
        for (const auto& entry : capture.Entries()) lines.push_back(entry.message);
    }
    reduced.reset();
    fs::permissions(folder, fs::perms::owner_all);
    return lines;
}

inline bool AnyContains(const std::vector<std::string>& lines, std::string_view text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace enginetest
