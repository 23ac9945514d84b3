#pragma once
// Runs code as a user who cannot read a file of mode 000, for tests of stores that meet one. Root reads every
// file whatever its mode, so under root the code runs in a forked child that has become "nobody" (keep it to
// a few plain calls: the child has no other threads). What the code logged comes back, one message a line.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"

namespace enginetest {

// folder gets folderMode while body runs (then the owner's rights alone); none when no such user can be had.
inline std::optional<std::vector<std::string>> AsUserWhoCannotRead(const std::filesystem::path& folder,
                                                                   std::filesystem::perms folderMode,
                                                                   const std::function<void()>& body) {
    namespace fs = std::filesystem;
    fs::permissions(folder, folderMode);
    std::vector<std::string> lines;
    bool ran = true;
    if (geteuid() != 0) {
        engine::ConsoleCapture capture;
        body();
        for (const auto& entry : capture.Entries()) lines.push_back(entry.message);
    } else {
        constexpr uid_t Nobody = 65534;
        int fds[2];
        ran = pipe(fds) == 0;
        const pid_t child = ran ? fork() : -1;
        if (child == 0) {
            close(fds[0]);
            if (setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(3);
            engine::ConsoleCapture capture;
            body();
            std::string out;
            for (const auto& entry : capture.Entries()) out += entry.message + "\n";
            const bool written = write(fds[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
            _exit(written ? 0 : 4);
        }
        if (ran) {
            close(fds[1]);
            std::string out;
            char buffer[4096];
            for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
                out.append(buffer, static_cast<std::size_t>(n));
            close(fds[0]);
            int status = 0;
            ran = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                  WEXITSTATUS(status) == 0;
            std::istringstream in(out);
            for (std::string line; std::getline(in, line);) lines.push_back(line);
        }
    }
    fs::permissions(folder, fs::perms::owner_all);
    if (!ran) return std::nullopt;
    return lines;
}

inline bool AnyContains(const std::vector<std::string>& lines, std::string_view text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace enginetest
