/*
 * Replaces a file by writing a temporary file beside it, syncing that and renaming it over the
 * target, and finds free names for setting damaged files aside. The order of the steps in Write is
 * what protects the old contents: the target is not touched before the rename. The only shared
 * state is an atomic count of fsync calls.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::atomic<std::uint64_t> syncs{0};

// write may accept fewer bytes than asked: if it takes 4 of 10, p moves on by 4 and the next round
// asks for 6. A call interrupted by a signal is repeated; any other error leaves errno for the
// caller's message.
bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool AtomicFile::Write(const fs::path& path, std::string_view data, std::string& error,
                       void (*beforeRename)()) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    // 0600: what is kept this way is the player's own.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    bool written = WriteAll(fd, data);
    if (written) {
        syncs.fetch_add(1, std::memory_order_relaxed);
        written = ::fsync(fd) == 0;
    }
    // Kept because close can overwrite errno. The message uses this value when the write or the
    // fsync failed, and the current errno when only close did. close comes first in the condition,
    // so the descriptor is released either way.
    const int writeErrno = errno;
    if (::close(fd) != 0 || !written) {
        error = "cannot write " + temp.string() + ": " + std::strerror(written ? errno : writeErrno);
        fs::remove(temp, ec);
        return false;
    }
    if (beforeRename) beforeRename();
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path.string() + ": " + std::strerror(errno);
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

fs::path AtomicFile::DamagedName(const fs::path& path) {
    return DamagedName(path.string(), [](const std::string& candidate) {
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link counts as taken; so does a name
        // whose status cannot be read.
        return fs::symlink_status(candidate, ec).type() != fs::file_type::not_found;
    });
}

std::string AtomicFile::DamagedName(std::string_view name, const std::function<bool(const std::string&)>& taken) {
    std::string candidate = std::string(name) + ".damaged";
    for (int n = 1; taken(candidate) && n < 10000; ++n) candidate = std::string(name) + ".damaged." + std::to_string(n);
    return candidate;
}

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& path, std::string& error) {
    const fs::path aside = DamagedName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return aside;
}

std::uint64_t AtomicFile::SyncCount() { return syncs.load(std::memory_order_relaxed); }

}  // namespace engine
