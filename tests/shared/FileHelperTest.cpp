#include "shared/FileHelper.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/EncryptHelper.h"

using ClientServerLib::EncryptHelper;
using ClientServerLib::FileHelper;
namespace fs = std::filesystem;

namespace {

class FileHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("shared_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "src" / "b" / "c");
        Write(root / "src" / "z.txt", "z");
        Write(root / "src" / "a.txt", "a");
        Write(root / "src" / "b" / "b.txt", "b");
        Write(root / "src" / "b" / "c" / "c.txt", "c");
    }
    void TearDown() override { fs::remove_all(root); }
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    std::string Rel(const std::string& path) const { return fs::relative(path, root).string(); }

    fs::path root;
};

}  // namespace

TEST_F(FileHelperTest, GetAllFilesListsFilesBeforeSubdirectoriesDepthFirst) {
    std::vector<std::string> files;
    FileHelper::GetAllFiles(files, (root / "src").string());
    std::vector<std::string> relative;
    for (const auto& file : files) relative.push_back(Rel(file));
    EXPECT_EQ(relative, (std::vector<std::string>{"src/a.txt", "src/z.txt", "src/b/b.txt", "src/b/c/c.txt"}));
}

TEST_F(FileHelperTest, CopyDirectoryCopiesTheTreeAndRefusesItsOwnSubtree) {
    Write(root / "tgt.txt", "");
    ASSERT_TRUE(FileHelper::CopyDirectory((root / "src").string(), (root / "copy").string()));
    std::vector<std::string> files;
    FileHelper::GetAllFiles(files, (root / "copy").string());
    EXPECT_EQ(files.size(), 4u);
    std::string error;
    EXPECT_FALSE(FileHelper::CopyDirectory((root / "src").string(), (root / "SRC" / "inner").string(), &error));
    EXPECT_EQ(error, "父目录不能拷贝到子目录！");
    EXPECT_FALSE(fs::exists(root / "SRC"));
    EXPECT_TRUE(FileHelper::CopyDirectory((root / "missing").string(), (root / "other").string()));
    EXPECT_FALSE(fs::exists(root / "other"));
}

TEST_F(FileHelperTest, CleanDirectoryEmptiesButKeepsTheFolder) {
    ASSERT_TRUE(FileHelper::CleanDirectory((root / "src").string()));
    EXPECT_TRUE(fs::exists(root / "src"));
    EXPECT_TRUE(fs::is_empty(root / "src"));
}

TEST_F(FileHelperTest, FileMD5GivesLowerCaseHex) {
    Write(root / "empty", "");
    Write(root / "abc", "abc");
    EXPECT_EQ(EncryptHelper::FileMD5((root / "empty").string()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(EncryptHelper::FileMD5((root / "abc").string()), "900150983cd24fb0d6963f7d28e17f72");
    std::string error;
    EXPECT_EQ(EncryptHelper::FileMD5((root / "missing").string(), &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}
