#pragma once
// Directory walks, cleaning and copying. Caller's thread; paths are this machine's.

#include <string>
#include <vector>

namespace ClientServerLib {

class FileHelper {
public:
    // Appends the path of every file directly in dir, then does the same for each subdirectory in turn (depth
    // first, files before subdirectories, each level in name order). Nothing for a missing dir.
    static void GetAllFiles(std::vector<std::string>& files, const std::string& dir);
    // Deletes every subdirectory of dir with its content, then every file in dir; dir stays. false on a failure.
    static bool CleanDirectory(const std::string& dir, std::string* error = nullptr);
    // Copies a tree, overwriting files of the same name. Refused (false, "父目录不能拷贝到子目录！") when tgtDir's
    // full path begins, as text and ignoring case, with srcDir's; nothing for a missing srcDir.
    static bool CopyDirectory(const std::string& srcDir, const std::string& tgtDir, std::string* error = nullptr);
};

}  // namespace ClientServerLib
