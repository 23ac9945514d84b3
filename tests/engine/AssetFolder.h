#pragma once
// A temporary assets folder for a test: files written into it, Resources pointed at it.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"

namespace enginetest {

class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path folder) : root(std::move(folder)) {
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
    }
    void Write(std::string_view file, std::string_view text) const {
        std::filesystem::path path = root / std::string(file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::filesystem::path root;
};

}  // namespace enginetest
