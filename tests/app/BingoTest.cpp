// Runs the built executable as a player would start it, in a temporary data folder.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// gtest builds a new fixture for each test, so the constructor and destructor bracket exactly one
// test.
class BingoTest : public ::testing::Test {
protected:
    BingoTest() {
        // mkdtemp replaces the six X's in place and creates the folder, so it needs a writable
        // string rather than a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "bingo-app-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
    }
    ~BingoTest() override { std::filesystem::remove_all(folder); }

    // Exit code of `bingo args`, with its stderr in `errors`.
    int Run(const std::string& args, const std::string& environment = "") {
        std::string errFile = (folder / "stderr.txt").string();
        // The shell splits args and environment into words, so paths inside args need quotes of
        // their own. The environment text comes before the binary so that it can be an env command
        // that starts it.
        std::string command = environment + " '" + std::string(BINGO_BINARY_DIR) + "/bingo' --data-dir '" +
                              (folder / "data").string() + "' " + args + " > /dev/null 2> '" + errFile + "'";
        int status = std::system(command.c_str());
        std::ifstream in(errFile);
        std::stringstream text;
        text << in.rdbuf();
        errors = text.str();
        // system returns a wait status, not an exit code. The -1 stands for a shell that did not
        // exit normally and matches no code the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path folder;
    std::string errors;
};

TEST_F(BingoTest, RunsTheFirstSceneHeadlessForNFramesAndExitsZero) {
    EXPECT_EQ(Run("--headless --frames 10"), 0) << errors;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "data" / "prefs.json"));
}

TEST_F(BingoTest, WithoutADisplayItRunsHeadlessAndSaysSoOnce) {
    EXPECT_EQ(Run("--seconds 1", "env -u DISPLAY -u WAYLAND_DISPLAY"), 0) << errors;
    std::size_t first = errors.find("Running headless");
    ASSERT_NE(first, std::string::npos) << errors;
    // Searching again from one past the first hit finds a repeat, so npos here means the message
    // came once.
    EXPECT_EQ(errors.find("Running headless", first + 1), std::string::npos) << errors;
}

TEST_F(BingoTest, ScreenshotWritesThePictureOfTheLastFrame) {
    std::filesystem::path png = folder / "shot.png";
    EXPECT_EQ(Run("--headless --frames 2 --screenshot '" + png.string() + "'"), 0) << errors;
    std::ifstream in(png, std::ios::binary);
    char signature[8] = {};
    in.read(signature, sizeof signature);
    // The length is explicit on both sides, and the zeroed buffer makes a missing or short file
    // compare unequal.
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(BingoTest, ABadFlagIsReportedWithExitCodeTwo) {
    EXPECT_EQ(Run("--headless --frames many"), 2);
    EXPECT_NE(errors.find("--frames"), std::string::npos) << errors;
}

TEST_F(BingoTest, AMissingFirstSceneIsAFailure) {
    std::filesystem::create_directories(folder / "empty-assets");
    EXPECT_EQ(Run("--headless --frames 1 --assets '" + (folder / "empty-assets").string() + "'"), 1);
    EXPECT_NE(errors.find("Scenes/Start"), std::string::npos) << errors;
}

}  // namespace
