/*
 * Exercises a process-wide store of typed values that is kept as JSON in one folder. The fixture
 * points the store at a new temporary folder, and the tests then set values, save, open the folder
 * again and compare what comes back, or write a file by hand first to see how opening copes with
 * it. Warnings are counted through a console capture, because a damaged file must be reported once
 * and a good one not at all. Other tests kill a child process in the middle of a save, take away
 * file permissions, or save inside an engine frame, where the write waits for the frame's end. The
 * store is static, so the fixture has to clean it up between tests.
 */
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "UnreadableFile.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace {

namespace fs = std::filesystem;
using engine::ConsoleCapture;
using engine::LogType;
using engine::Prefs;

// A file that cannot be opened reads as an empty string rather than throwing. Binary mode keeps
// the bytes as they are, which the byte-for-byte comparisons rely on.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream closes on return, so the text is on its way to the file before a following Open reads
// it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A fresh temporary data folder, opened as the store's folder.
class PrefsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so `pattern` holds the real folder name only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Prefs::Open(folder);
    }
    void TearDown() override {
        // The hook and the values belong to the store, not to the fixture, and would otherwise
        // outlive the test that set them.
        Prefs::SetBeforeRenameHook(nullptr);
        Prefs::DeleteAll();
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of the
        // teardown.
        fs::remove_all(folder, ec);
    }
    fs::path File() const { return folder / "prefs.json"; }
    // Opens the folder and saves a change as a user who cannot read a file of mode 000; what that logged.
    std::optional<std::vector<std::string>> OpenAndSaveAsAnotherUser(fs::perms folderMode) {
        // The result is empty when there is no suitable user to run as, and the callers then skip
        // their test.
        return enginetest::AsUserWhoCannotRead(folder, folderMode, [this] {
            Prefs::Open(folder);
            Prefs::SetString("name", "new player");
            Prefs::Save();
        });
    }

    fs::path folder;
};

TEST_F(PrefsFolder, ValuesKeepTheirTypePerKey) {
    Prefs::SetInt("count", 3);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("name", "Ann");

    EXPECT_EQ(Prefs::GetInt("count"), 3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("name"), "Ann");
    // Another type, or a missing key, gives the default.
    EXPECT_EQ(Prefs::GetString("count", "none"), "none");
    // No conversion takes place between numbers: the int 3 read as a float gives the default -1,
    // not 3.0.
    EXPECT_EQ(Prefs::GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetInt("volume", 9), 9);
    EXPECT_EQ(Prefs::GetInt("name", 9), 9);
    EXPECT_EQ(Prefs::GetInt("missing", 42), 42);

    Prefs::SetString("count", "three");  // a Set replaces the type too
    EXPECT_EQ(Prefs::GetInt("count", -1), -1);
    EXPECT_EQ(Prefs::GetString("count"), "three");
}

TEST_F(PrefsFolder, HasDeleteAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    EXPECT_TRUE(Prefs::HasKey("a"));
    Prefs::DeleteKey("a");
    // Deleting a key that does not exist has to be harmless; "b" must still be there afterwards.
    Prefs::DeleteKey("never there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsFolder, SaveAndOpenRoundTripEveryValue) {
    // Holds characters that JSON must escape as well as multi-byte UTF-8. It serves as a value and
    // as a key, since both are written as JSON strings.
    const std::string odd = "quote \" backslash \\ newline \n tab \t \xc3\xa9\xe2\x82\xac";
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetInt("zero", 0);
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetFloat("whole", 5.0f);
    Prefs::SetFloat("tiny", 1e-30f);
    Prefs::SetFloat("negative", -123.456f);
    Prefs::SetString("odd", odd);
    Prefs::SetString("empty", "");
    Prefs::SetString(odd, "odd key");
    ASSERT_TRUE(Prefs::Save());
    // The data is written under this name and then renamed, so a finished save leaves no temporary
    // file behind.
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // Empties the store in memory first, so that the values below can have come only from the
    // file.
    Prefs::DeleteAll();
    Prefs::Open(folder);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_TRUE(Prefs::HasKey("zero"));
    // The default differs from the stored value, so a stored zero cannot be mistaken for a missing
    // key.
    EXPECT_EQ(Prefs::GetInt("zero", 7), 0);
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("whole", -1.0f), 5.0f);  // stays a float, not an int
    EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(Prefs::GetFloat("negative"), -123.456f);
    EXPECT_EQ(Prefs::GetString("odd"), odd);
    EXPECT_EQ(Prefs::GetString("empty", "x"), "");
    EXPECT_EQ(Prefs::GetString(odd), "odd key");
    EXPECT_NE(ReadFile(File()).find("0.1"), std::string::npos);
}

TEST_F(PrefsFolder, TextThatIsNotUtf8StillSavesAsValidJson) {
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, "b" would become part of the escape before it.
    Prefs::SetString("bad", std::string("a\xff\xfe"
                                        "b"));
    ASSERT_TRUE(Prefs::Save());
    ConsoleCapture capture;
    Prefs::Open(folder);
    EXPECT_EQ(capture.Count(LogType::Warning), 0);
    EXPECT_TRUE(Prefs::HasKey("bad"));
}

TEST_F(PrefsFolder, NonFiniteFloatIsRefusedWithAWarning) {
    ConsoleCapture capture;
    Prefs::SetFloat("f", 2.0f);
    // JSON has no way to write NaN or infinity. Both calls are refused with a warning and leave
    // the earlier 2.0 in place, so the save below still works.
    Prefs::SetFloat("f", NAN);
    Prefs::SetFloat("f", INFINITY);
    EXPECT_EQ(Prefs::GetFloat("f"), 2.0f);
    EXPECT_EQ(capture.Count(LogType::Warning), 2);
    EXPECT_TRUE(Prefs::Save());
}

TEST_F(PrefsFolder, KilledBetweenWriteAndRenameLeavesTheOldFileWhole) {
    Prefs::SetInt("coins", 100);
    Prefs::SetString("name", "old");
    ASSERT_TRUE(Prefs::Save());
    const std::string before = ReadFile(File());

    // The child gets its own copy of the store, so its changes reach the parent only through the
    // files in the shared folder.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs::SetInt("coins", 999);
        Prefs::SetString("name", "new");
        // Makes the new content much longer than the old, so any part of it that got into the real
        // file would show.
        for (int i = 0; i < 100; ++i) Prefs::SetInt("extra" + std::to_string(i), i);
        // SIGKILL cannot be caught, so the child gets no chance to tidy up, just as in a real
        // kill.
        Prefs::SetBeforeRenameHook([] { raise(SIGKILL); });
        Prefs::Save();
        // Should the hook not fire, the child must leave here without running the rest of the test
        // or the exit handlers; the parent then fails on WIFSIGNALED.
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_TRUE(fs::exists(folder / "prefs.json.tmp"));  // the child got as far as the new data

    EXPECT_EQ(ReadFile(File()), before);
    ConsoleCapture capture;
    Prefs::Open(folder);
    EXPECT_EQ(capture.Count(LogType::Warning), 0);
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_EQ(Prefs::GetString("name"), "old");
    EXPECT_FALSE(Prefs::HasKey("extra0"));
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));  // the leftover is cleared
}

TEST_F(PrefsFolder, DamagedFileIsMovedAsideNamedInOneWarningAndDefaultsUsed) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The last three texts are valid JSON but not an object, so they count as damage too. The
    // binary text gives its length of 4, because its leading zero byte would otherwise end the
    // string at once.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", "{\"coins\": 10, \"name\": \"A"},
        {"not json", "coins=10"},
        {"binary", std::string("\x00\x01\x02\xff", 4)},
        {"array", "[1, 2, 3]"},
        {"number", "42"},
        {"text", "\"coins\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the round before left. A leftover prefs.json.damaged would push this round's
        // file to a numbered name, and the comparison below would read the older text.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        WriteFile(File(), c.text);
        ConsoleCapture capture;
        // Set in memory only, to show that Open replaces the store even when the file is of no
        // use.
        Prefs::SetInt("stale", 1);
        Prefs::Open(folder);
        EXPECT_EQ(capture.Count(LogType::Warning), 1);
        EXPECT_TRUE(capture.Contains("prefs.json.damaged"));
        EXPECT_FALSE(Prefs::HasKey("stale"));
        // The truncated text holds a complete "coins" entry before the cut, and even that is not
        // picked out of a damaged file.
        EXPECT_FALSE(Prefs::HasKey("coins"));
        EXPECT_EQ(Prefs::GetInt("coins", 5), 5);
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(ReadFile(folder / "prefs.json.damaged"), c.text);  // kept for a look, byte for byte

        // Once the damaged file is out of the way, the store must be able to save and load as
        // usual.
        Prefs::SetInt("coins", 7);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Open(folder);
        EXPECT_EQ(Prefs::GetInt("coins"), 7);
    }
}

TEST_F(PrefsFolder, DamagedFilesAreNumberedWhenTheNameIsTaken) {
    // The plain name and number 1 are taken, so the third file must become number 2 and overwrite
    // neither.
    WriteFile(folder / "prefs.json.damaged", "first");
    WriteFile(folder / "prefs.json.damaged.1", "second");
    WriteFile(File(), "third {");
    ConsoleCapture capture;
    Prefs::Open(folder);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "prefs.json.damaged.2"));
    EXPECT_EQ(ReadFile(folder / "prefs.json.damaged"), "first");
    EXPECT_EQ(ReadFile(folder / "prefs.json.damaged.2"), "third {");
}

TEST_F(PrefsFolder, MissingFileIsAnEmptyStoreWithoutWarnings) {
    ConsoleCapture capture;
    Prefs::Open(folder / "not yet made");
    // Counts lines of all kinds, not just warnings: a first start without a file is normal and
    // says nothing.
    EXPECT_EQ(capture.Count(), 0);
    EXPECT_FALSE(Prefs::HasKey("anything"));
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());  // makes the folder
    EXPECT_TRUE(fs::exists(folder / "not yet made" / "prefs.json"));
}

TEST_F(PrefsFolder, SaveThatCannotWriteWarnsAndKeepsTheStore) {
    // With a regular file in the folder's place, no prefs.json can be made beneath it. This fails
    // for root as well, which permission bits would not stop.
    fs::path blocked = folder / "blocked";
    WriteFile(blocked, "a file where the folder should be");
    Prefs::Open(blocked);
    Prefs::SetInt("a", 1);
    // Starts after Open, so the one warning counted is the one from Save.
    ConsoleCapture capture;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(capture.Count(LogType::Warning), 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

}  // namespace

TEST_F(PrefsFolder, AValueOfAnotherKindCostsOnlyItsKeyAndIsKeptByteForByte) {
    // Values the store has no type for: objects, arrays, null and booleans, whole numbers past the
    // int range (the largest is 2147483647) and a number past the float range. The second one has
    // brackets and an escaped quote inside a string, so its end cannot be found by counting
    // brackets alone.
    const char* values[] = {
        R"({"value": 10})",
        R"({ "b" : [1, {"c": "}]\""}], "a":2 })",
        "[1, 2,\n 3]",
        "[]",
        "null",
        "true",
        "false",
        "99999999999",
        "-99999999999",
        "1e300",
    };
    for (const char* value : values) {
        SCOPED_TRACE(value);
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        // Puts the bad value between good ones, to show that reading carries on at the right place
        // after it. The brace inside "after" must be taken as text.
        const std::string text = std::string("{\"name\": \"Ann\",\n \"coins\":") + value +
                                 ", \"level\": 3, \"volume\": 0.5, \"after\": \"}\"}";
        WriteFile(File(), text);
        ConsoleCapture capture;
        Prefs::Open(folder);
        // One line names the file, the key and what was wrong.
        ASSERT_EQ(capture.Count(LogType::Warning), 1) << capture.Text();
        EXPECT_TRUE(capture.Contains(File().string()));
        EXPECT_TRUE(capture.Contains("'coins' holds"));
        EXPECT_TRUE(capture.Contains("'coins.damaged'"));
        EXPECT_EQ(Prefs::GetString("name"), "Ann");
        EXPECT_EQ(Prefs::GetInt("level"), 3);
        EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
        EXPECT_EQ(Prefs::GetString("after"), "}");
        EXPECT_FALSE(Prefs::HasKey("coins"));
        EXPECT_EQ(Prefs::GetString("coins.damaged"), value);
        EXPECT_EQ(ReadFile(File()), text) << "nothing is written by reading";
        EXPECT_FALSE(fs::exists(folder / "prefs.json.damaged"));

        ASSERT_TRUE(Prefs::Save());
        capture.Clear();
        Prefs::Open(folder);
        // The bad value is now saved as an ordinary string under its new key, so opening again
        // finds nothing to complain about.
        EXPECT_EQ(capture.Count(), 0);
        EXPECT_EQ(Prefs::GetString("coins.damaged"), value);
        EXPECT_EQ(Prefs::GetInt("level"), 3);
    }
}

TEST_F(PrefsFolder, ASecondDamagedValueOfAKeyIsKeptBesideTheFirst) {
    // A name counts as taken whatever type it holds: "coins.damaged" is a string and
    // "coins.damaged.1" an int, so the array goes to number 2.
    WriteFile(File(), R"({"coins": [2], "coins.damaged": "[1]", "coins.damaged.1": 5})");
    ConsoleCapture capture;
    Prefs::Open(folder);
    EXPECT_TRUE(capture.Contains("'coins.damaged.2'"));
    EXPECT_EQ(Prefs::GetString("coins.damaged"), "[1]");
    EXPECT_EQ(Prefs::GetInt("coins.damaged.1"), 5);
    EXPECT_EQ(Prefs::GetString("coins.damaged.2"), "[2]");

    // A caller keeping what it cannot read gets the next free name, and the same text once.
    EXPECT_EQ(Prefs::KeepDamaged("coins", "{x"), "coins.damaged.3");
    // The same text is found under number 3 and that name is returned, so repeated calls do not
    // pile up copies. "[1]" is likewise found under the first name.
    EXPECT_EQ(Prefs::KeepDamaged("coins", "{x"), "coins.damaged.3");
    EXPECT_EQ(Prefs::KeepDamaged("coins", "[1]"), "coins.damaged");
    EXPECT_EQ(Prefs::GetString("coins.damaged.2"), "[2]");
}

TEST_F(PrefsFolder, AFolderInPlaceOfTheFileIsSaidSoAndMovedAside) {
    // The inner folder shows that the content moves along when the whole folder is renamed.
    fs::create_directories(File() / "inside");
    ConsoleCapture capture;
    Prefs::Open(folder);
    EXPECT_EQ(capture.Count(LogType::Warning), 1);
    EXPECT_TRUE(capture.Contains("is a folder, not a file")) << capture.Text();
    EXPECT_FALSE(capture.Contains("JSON"));
    EXPECT_TRUE(fs::is_directory(folder / "prefs.json.damaged" / "inside"));
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::is_regular_file(File()));
}

TEST_F(PrefsFolder, AnUnreadableFileIsMovedAsideWhole) {
    WriteFile(File(), R"({"GameId": "G-42", "coins": 100})");
    fs::permissions(File(), fs::perms::none);
    // The folder itself stays open to all, so the other user can rename a file it cannot read:
    // renaming needs rights on the folder, not on the file.
    const auto run = OpenAndSaveAsAnotherUser(fs::perms::all);
    if (!run) GTEST_SKIP() << "no user who cannot read the file";
    const auto& lines = *run;
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0]);
    EXPECT_TRUE(enginetest::AnyContains(lines, "cannot be read (Permission denied)")) << lines[0];
    EXPECT_TRUE(enginetest::AnyContains(lines, "prefs.json.damaged"));
    // The rename kept the file's mode, so the right to read has to be given back before the
    // content can be compared.
    fs::permissions(folder / "prefs.json.damaged", fs::perms::owner_read);
    EXPECT_EQ(ReadFile(folder / "prefs.json.damaged"), R"({"GameId": "G-42", "coins": 100})");
    // The old file was moved away whole, so the save was free to write a new one.
    EXPECT_NE(ReadFile(File()).find("new player"), std::string::npos);
}

TEST_F(PrefsFolder, AnUnreadableFileThatCannotBeMovedIsNeverSavedOver) {
    const std::string text = R"({"GameId": "G-42", "coins": 100})";
    WriteFile(File(), text);
    fs::permissions(File(), fs::perms::none);
    // The folder can be looked into but not changed: no rename, no new file.
    const auto run = OpenAndSaveAsAnotherUser(fs::perms::owner_read | fs::perms::owner_exec);
    if (!run) GTEST_SKIP() << "no user who cannot read the file";
    const auto& lines = *run;
    // One line more than when the move succeeds, as the refused save is reported too.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(enginetest::AnyContains(lines, "cannot be read (Permission denied)"));
    EXPECT_TRUE(enginetest::AnyContains(lines, "nothing is saved over it"));
    EXPECT_TRUE(enginetest::AnyContains(lines, "nothing was saved"));
    fs::permissions(File(), fs::perms::owner_read);
    EXPECT_EQ(ReadFile(File()), text);
}

TEST_F(PrefsFolder, AFolderThatCannotBeLookedIntoIsNeverSavedOver) {
    const std::string text = R"({"GameId": "G-42"})";
    WriteFile(File(), text);
    // Without search rights on the folder the store cannot tell whether a file exists. It must not
    // take this for a missing file and start afresh.
    const auto run = OpenAndSaveAsAnotherUser(fs::perms::none);
    if (!run) GTEST_SKIP() << "no user who cannot read the file";
    const auto& lines = *run;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(enginetest::AnyContains(lines, "cannot be reached (Permission denied)")) << lines[0];
    EXPECT_TRUE(enginetest::AnyContains(lines, "nothing was saved"));
    EXPECT_EQ(ReadFile(File()), text);
}

TEST_F(PrefsFolder, ASaveInsideAFrameIsWrittenOnceAtTheFrameEnd) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    // Taken after a save outside any frame, so that write is not part of the difference checked
    // below.
    const auto before = engine::AtomicFile::SyncCount();
    // Static, so that the lambda can write to them without capturing anything.
    static bool seenPending = false;
    static int seenValue = -1;
    const int hook = engine::Engine::AddPhaseHook(engine::FramePhase::Input, [] {
        for (int i = 0; i < 20; ++i) {
            Prefs::SetInt("a", i);
            Prefs::Save();
        }
        seenPending = Prefs::IsSavePending();
        seenValue = Prefs::GetInt("a");
    });
    engine::Engine::Frame(0.0f);
    // Removed before the second frame below, which would otherwise save again and raise the count.
    engine::Engine::RemovePhaseHook(hook);
    EXPECT_TRUE(seenPending);
    EXPECT_EQ(seenValue, 19) << "readers in the process see the pending value";
    EXPECT_FALSE(Prefs::IsSavePending());
    EXPECT_EQ(engine::AtomicFile::SyncCount() - before, 1u);
    // Reads the file again: the single write must hold the last of the twenty values, 19, and not
    // the first.
    Prefs::Open(folder);
    EXPECT_EQ(Prefs::GetInt("a"), 19);

    engine::Engine::Frame(0.0f);
    EXPECT_EQ(engine::AtomicFile::SyncCount() - before, 1u) << "a frame without a save writes nothing";
}

TEST_F(PrefsFolder, LosingTheFocusWritesAPendingSaveAtOnce) {
    static std::string inFileAfterFocusLoss;
    // Starts as true, so the test fails if the hook never runs.
    static bool pendingAfterFocusLoss = true;
    const int hook = engine::Engine::AddPhaseHook(engine::FramePhase::Input, [this] {
        Prefs::SetString("name", "before the phone sends the app away");
        Prefs::Save();
        engine::Application::SetFocus(false);
        pendingAfterFocusLoss = Prefs::IsSavePending();
        // Read inside the hook, because after the frame the file would hold the text even if
        // losing the focus had written nothing.
        inFileAfterFocusLoss = ReadFile(File());
    });
    engine::Engine::Frame(0.0f);
    engine::Engine::RemovePhaseHook(hook);
    // The focus is shared by the whole process and is given back for later tests.
    engine::Application::SetFocus(true);
    EXPECT_FALSE(pendingAfterFocusLoss);
    EXPECT_NE(inFileAfterFocusLoss.find("before the phone sends the app away"), std::string::npos);
}
