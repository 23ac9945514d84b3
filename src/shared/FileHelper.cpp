/*
 * Walks, empties and copies directory trees on top of one helper that lists a single level.
 * Entries returns either the subdirectories or the other entries, sorted, and the recursive
 * functions call it once for each kind. Cleaning and copying stop at the first failure they
 * detect, leaving what was already done in place.
 */
#include "shared/FileHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ClientServerLib {
namespace fs = std::filesystem;
namespace {

std::vector<fs::path> Entries(const fs::path& dir, bool directories) {
    std::vector<fs::path> found;
    std::error_code ec;
    // A missing dir sets ec at once, so the loop does not run and the list is empty. Paths are
    // collected first, so callers may delete entries without disturbing an open iterator.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) == directories) found.push_back(it->path());
    std::sort(found.begin(), found.end());
    return found;
}

// Folds ASCII letters only; bytes of other characters stay as they are.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

bool CopyTree(const fs::path& src, const fs::path& tgt, std::string* error) {
    std::error_code ec;
    // A missing source counts as success, and tgt is not created.
    if (!fs::exists(src, ec)) return true;
    fs::create_directories(tgt, ec);
    if (ec) return Fail(error, "cannot create " + tgt.string() + ": " + ec.message());
    for (const fs::path& file : Entries(src, false)) {
        fs::copy_file(file, tgt / file.filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) return Fail(error, "cannot copy " + file.string() + ": " + ec.message());
    }
    for (const fs::path& sub : Entries(src, true))
        if (!CopyTree(sub, tgt / sub.filename(), error)) return false;
    return true;
}

}  // namespace

void FileHelper::GetAllFiles(std::vector<std::string>& files, const std::string& dir) {
    for (const fs::path& file : Entries(dir, false)) files.push_back(file.string());
    for (const fs::path& sub : Entries(dir, true)) GetAllFiles(files, sub.string());
}

bool FileHelper::CleanDirectory(const std::string& dir, std::string* error) {
    std::error_code ec;
    for (const fs::path& sub : Entries(dir, true)) {
        fs::remove_all(sub, ec);
        if (ec) return Fail(error, "cannot delete " + sub.string() + ": " + ec.message());
    }
    for (const fs::path& file : Entries(dir, false)) {
        fs::remove(file, ec);
        if (ec) return Fail(error, "cannot delete " + file.string() + ": " + ec.message());
    }
    return true;
}

bool FileHelper::CopyDirectory(const std::string& srcDir, const std::string& tgtDir, std::string* error) {
    std::error_code ec;
    const std::string src = fs::absolute(srcDir, ec).lexically_normal().string();
    const std::string tgt = fs::absolute(tgtDir, ec).lexically_normal().string();
    // Without this check, a target inside the source would be created first, then listed as one of
    // the source's subdirectories and copied into itself ever deeper.
    if (Lower(tgt).starts_with(Lower(src))) return Fail(error, "父目录不能拷贝到子目录！");
    return CopyTree(srcDir, tgtDir, error);
}

}  // namespace ClientServerLib
