/*
 * Tests the key-value store AccountDataManager: its bytes on disk, what survives a restart, and
 * what it does with values, files and folders it cannot use. The store is static and so shared by
 * the tests of a process, which is why the fixture closes it before and after each one. A typical
 * test calls Init, sets values whose last argument asks for a save, and calls Restart before
 * reading, because until then the getters answer from memory and prove nothing about the file.
 * Saves asked for inside an engine frame wait for its end, and separate tests cover that delay and
 * the events that cut it short.
 */
#include "framework/AccountDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/UnreadableFile.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Console.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/testing/Fixture.h"
#include "framework/ByteBuffer.h"
#include "framework/Util.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A file that cannot be opened gives an empty result, the same as an empty file, so tests that
// care about the difference ask the file system.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes past the store, so a test can plant contents the store itself would not produce. The
// folder is made first if it is not there.
void WriteFile(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class AccountDataTest : public engine::Fixture {
protected:
    void SetUp() override { AccountDataManager::Close(false); }
    void TearDown() override { AccountDataManager::Close(false); }

    // Closing and opening again reads the file anew: what a restart of the app sees.
    static void Restart() {
        // false asks for no save, so only values that an earlier call asked to save come back
        // after Init.
        AccountDataManager::Close(false);
        AccountDataManager::Init("userData");
    }
    // Also used after Close, when tests plant or inspect files behind the store's back.
    static fs::path FilePath() { return AccountDataManager::dataFilePath(); }
};

// The lowest byte comes first: LittleEndian(0x0102, 2) gives 02 01. The value is made unsigned
// before shifting, so negative numbers give their two's complement bytes. count may be at most 8,
// as shifting a 64-bit value by 64 is undefined.
Bytes LittleEndian(std::int64_t v, int count) {
    Bytes out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
    return out;
}

}  // namespace

TEST_F(AccountDataTest, FirstStartCreatesTheUsersFolderAndAnEmptyFile) {
    AccountDataManager::Init("userData");
    ASSERT_TRUE(AccountDataManager::isInit());
    const fs::path expected = dataDir / "develop/bingo/GameData/AccountData/userData/gameData.gb";
    EXPECT_EQ(FilePath(), expected);
    EXPECT_TRUE(fs::exists(expected));
    // An empty store is a file of no bytes at all, not a stored count of zero.
    EXPECT_EQ(fs::file_size(expected), 0u);
    EXPECT_TRUE(AccountDataManager::Items()->empty());
}

TEST_F(AccountDataTest, ThePhoneProfileKeepsTheStoreInTheAppFolder) {
    // Set before Init, which already needs the path in order to create the file. The phone's path
    // lacks the leading develop folder of the test above.
    engine::Application::platform = engine::Platform::Phone;
    AccountDataManager::Init("userData");
    EXPECT_EQ(FilePath(), dataDir / "bingo/GameData/AccountData/userData/gameData.gb");
    EXPECT_EQ(Util::TempDir(), (dataDir / "bingo/GameTemp/").string());
}

TEST_F(AccountDataTest, WritesTheDocumentedBytesForOneLong) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetLong("k", 1, true);
    // One entry in order: 01 00 00 00 is the number of entries, 01 00 the key's length, 6B the key
    // k, 01 the kind for a long, then the value 1 in eight bytes. With the eight bytes of creation
    // time added below, the file has 24 bytes. Numbers are stored lowest byte first.
    Bytes expected{0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x6B, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0};
    // Reading the clock after the save still gives the stored time, because the fixture's clock
    // moves only when a test advances it.
    const Bytes ticks = LittleEndian(engine::DateTime::Now().Ticks(), 8);
    expected.insert(expected.end(), ticks.begin(), ticks.end());
    EXPECT_EQ(ReadFile(FilePath()), expected);
}

TEST_F(AccountDataTest, EveryKindSurvivesARestart) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetLong("long", -5, false);
    AccountDataManager::SetInt("int", 7, false);
    AccountDataManager::SetDouble("double", 0.1, false);
    AccountDataManager::SetFloat("float", 2.5f, false);
    // The literal is split before the e, since e is a hex digit and would otherwise be read as
    // part of the \x9F escape.
    AccountDataManager::SetString("text", "gr\xC3\xBC\xC3\x9F" "e", false);
    AccountDataManager::SetBytes("bytes", Bytes{1, 2, 3}, false);
    AccountDataManager::SetBytes("empty bytes", Bytes{}, false);
    // 40000 is more than a signed 16-bit number can hold (32767), so the length has to be read
    // back as unsigned. This is the only call that asks for a save, and it must write the values
    // set before it as well.
    AccountDataManager::SetString("long text", std::string(40000, 'z'), true);

    Restart();
    EXPECT_EQ(AccountDataManager::GetLong("long", 0), -5);
    EXPECT_EQ(AccountDataManager::GetInt("int", 0), 7);
    EXPECT_EQ(AccountDataManager::GetDouble("double", 0), 0.1);
    EXPECT_EQ(AccountDataManager::GetFloat("float", 0), 2.5f);
    EXPECT_EQ(AccountDataManager::GetString("text", std::nullopt), "gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_EQ(AccountDataManager::GetBytes("bytes", std::nullopt), (Bytes{1, 2, 3}));
    // An empty array is a real value and comes back as one, unlike the missing array in the next
    // test.
    EXPECT_EQ(AccountDataManager::GetBytes("empty bytes", std::nullopt), Bytes{});
    EXPECT_EQ(AccountDataManager::GetString("long text", std::nullopt)->size(), 40000u);
}

TEST_F(AccountDataTest, EmptyTextsAndMissingArraysStayInMemoryOnly) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetString("text", "", false);
    // This call asks for a save, so the keys missing after Restart were left out of the file on
    // purpose, not merely never saved.
    AccountDataManager::SetBytes("bytes", std::nullopt, true);
    EXPECT_EQ(AccountDataManager::GetString("text", "default"), "");
    EXPECT_TRUE(AccountDataManager::HasKey("bytes"));
    // The key exists and holds no array, and that wins over the default: the result is nothing,
    // not the 9.
    EXPECT_EQ(AccountDataManager::GetBytes("bytes", Bytes{9}), std::nullopt);

    Restart();
    EXPECT_EQ(AccountDataManager::GetString("text", "default"), "default");
    EXPECT_FALSE(AccountDataManager::HasKey("bytes"));
}

TEST_F(AccountDataTest, GettersGiveDefaultsWhileClosedOrForAnotherKind) {
    engine::ConsoleCapture capture;
    // The store is closed at this point, so getters give the default, and the set below stores
    // nothing and logs a warning.
    EXPECT_EQ(AccountDataManager::GetLong("k", 42), 42);
    AccountDataManager::SetLong("k", 1, true);
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "AccountDataManager not init"));
    EXPECT_FALSE(AccountDataManager::HasKey("k"));

    AccountDataManager::Init("userData");
    AccountDataManager::SetLong("big", (std::int64_t{1} << 32) + 1, false);
    // GetInt reads a stored long and keeps its low 32 bits: 2^32 + 1 becomes 1.
    EXPECT_EQ(AccountDataManager::GetInt("big", 0), 1);
    AccountDataManager::SetString("text", "t", false);
    // For a value of another kind the number getter gives its default, while the text and bytes
    // getters below give nothing even though a default was passed.
    EXPECT_EQ(AccountDataManager::GetLong("text", 3), 3);
    EXPECT_EQ(AccountDataManager::GetBytes("text", Bytes{1}), std::nullopt);
    EXPECT_EQ(AccountDataManager::GetString("big", "x"), std::nullopt);
    // An empty key is ignored, not stored.
    AccountDataManager::SetString("", "ignored", false);
    EXPECT_FALSE(AccountDataManager::HasKey(""));
}

TEST_F(AccountDataTest, StoringAgainKeepsTheFirstCreationTime) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetLong("k", 1, false);
    clock->Advance(engine::TimeSpan::FromSeconds(5));
    // The value changes but the creation time stays that of the first call, five seconds back. Had
    // it been renewed, the key would be one tick old at the next checks and they would not find it
    // expired.
    AccountDataManager::SetLong("k", 2, false);
    EXPECT_FALSE(AccountDataManager::CheckIsOutTime("k", 5, true, false));  // exactly 5 s old: not expired
    clock->Advance(engine::TimeSpan(1));
    // One tick past the limit is enough. The third argument decides whether an expired key is
    // deleted: with false it is still there afterwards, with true it is gone.
    EXPECT_TRUE(AccountDataManager::CheckIsOutTime("k", 5, false, false));
    EXPECT_TRUE(AccountDataManager::HasKey("k"));
    EXPECT_TRUE(AccountDataManager::CheckIsOutTime("k", 5, true, true));
    EXPECT_FALSE(AccountDataManager::HasKey("k"));
    // A missing key counts as expired, however large the limit.
    EXPECT_TRUE(AccountDataManager::CheckIsOutTime("missing", 1e9, false, false));
    Restart();
    EXPECT_FALSE(AccountDataManager::HasKey("k"));
}

TEST_F(AccountDataTest, AnotherKindUnderAKeyReplacesTheKindAndStaysSaveable) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetLong("k", 1, true);
    // The kind byte in the file must change along with the value, or the next start would read the
    // text's bytes as a long.
    AccountDataManager::SetString("k", "now text", true);
    Restart();
    EXPECT_EQ(AccountDataManager::GetString("k", std::nullopt), "now text");
}

TEST_F(AccountDataTest, RefusesValuesOverTheSixteenBitCountAndKeepsTheOldOne) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetString("k", "old", true);
    engine::ConsoleCapture capture;
    // One more than 65535, the largest count that fits in 16 bits. The value is refused whole and
    // not cut: the old text stays, and the new key b below is not created.
    AccountDataManager::SetString("k", std::string(65536, 'a'), true);
    AccountDataManager::SetBytes("b", Bytes(65536, 1), true);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 2);
    Restart();
    EXPECT_EQ(AccountDataManager::GetString("k", std::nullopt), "old");
    EXPECT_FALSE(AccountDataManager::HasKey("b"));
}

TEST_F(AccountDataTest, ADamagedFileIsMovedAsideAndTheStoreOpensEmpty) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetLong("a", 1, false);
    AccountDataManager::SetString("b", "two", true);
    // A valid file with two entries, from which three of the damaged ones below are made.
    const Bytes whole = ReadFile(FilePath());
    // Closed before the file is changed from outside, so that each Init in the loop really reads
    // what was planted.
    AccountDataManager::Close(false);

    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Ends three bytes early, inside the last entry.
    Bytes cut(whole.begin(), whole.end() - 3);
    Bytes bigCount = whole;
    // The lowest byte of the entry count: the file now claims 0x40, or 64, entries but holds two.
    bigCount[0] = 0x40;
    Bytes negative = whole;
    // The highest byte of the count, which makes the signed 32-bit number negative.
    negative[3] = 0xFF;
    // Two complete entries with the same key. Sizes, count and kinds are right, so only a check
    // for repeated keys can find the damage.
    ByteBuffer dup;
    dup.WriteInt(2);
    for (int i = 0; i < 2; ++i) {
        dup.WriteString("x");
        dup.WriteByte(1);
        dup.WriteLong(1);
        dup.WriteLong(0);
    }
    // The three bytes of the last case are too few even for the four-byte count.
    const Case cases[] = {{"cut short", cut}, {"count too large", bigCount}, {"negative count", negative},
                          {"key twice", dup.ToBytes()}, {"three bytes", Bytes{1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(FilePath(), c.bytes);
        // Clears what the case before moved aside, so the comparison below can only succeed with
        // this case's bytes. Removing a file that is not there is no error.
        fs::remove(FilePath().string() + ".damaged");
        engine::ConsoleCapture capture;
        AccountDataManager::Init("userData");
        EXPECT_TRUE(AccountDataManager::isInit());
        EXPECT_TRUE(AccountDataManager::Items()->empty());
        EXPECT_TRUE(capture.Contains(engine::LogType::Error, "damaged"));
        // The damaged bytes are kept unchanged under the new name, not thrown away.
        EXPECT_EQ(ReadFile(FilePath().string() + ".damaged"), c.bytes);
        // Start-up goes on: the store saves again.
        AccountDataManager::SetLong("after", 1, true);
        AccountDataManager::Close(false);
        AccountDataManager::Init("userData");
        EXPECT_EQ(AccountDataManager::GetLong("after", 0), 1);
        AccountDataManager::Close(false);
    }
}

TEST_F(AccountDataTest, AFolderInPlaceOfTheFileIsMovedAsideAndTheStoreOpensAndSaves) {
    AccountDataManager::Init("userData");
    const fs::path file = FilePath();
    AccountDataManager::Close(false);
    fs::remove(file);
    // A folder now has the file's name. The one inside it lets the test see that the contents move
    // along with the rename.
    fs::create_directories(file / "inside");

    engine::ConsoleCapture capture;
    AccountDataManager::Init("userData");
    ASSERT_TRUE(AccountDataManager::isInit());
    ASSERT_NE(AccountDataManager::Items(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "damaged"));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "is a folder, not a file")) << capture.Text();
    EXPECT_TRUE(fs::is_directory(file.string() + ".damaged/inside")) << "the folder is kept, renamed";
    AccountDataManager::SetLong("after", 7, true);
    // The rename freed the name, so an ordinary file can be saved there again.
    EXPECT_TRUE(fs::is_regular_file(file));
    Restart();
    EXPECT_EQ(AccountDataManager::GetLong("after", 0), 7);
}

// The user's file and its folder.
class UnreadableAccountTest : public AccountDataTest {
protected:
    // Leaves a closed store whose file holds one saved value, and keeps the file's bytes in
    // before, so the tests can show that they were not changed.
    void SetUp() override {
        AccountDataTest::SetUp();
        AccountDataManager::Init("userData");
        file = FilePath();
        AccountDataManager::SetLong("coins", 12345, true);
        AccountDataManager::Close(false);
        before = ReadFile(file);
    }
    // Opens the store and saves into it as a user who cannot read the file; what it logged.
    std::optional<std::vector<std::string>> OpenAndSave(fs::perms folderMode) {
        // folderMode applies to the folder that holds the file; it decides whether the file can be
        // renamed and a new one created. The result is empty when no user without read access is
        // available, and the tests then skip.
        return enginetest::AsUserWhoCannotRead(file.parent_path(), folderMode, [] {
            AccountDataManager::Init("userData");
            AccountDataManager::SetLong("after", 1, true);
            AccountDataManager::Close(false);
        });
    }
    fs::path file;
    Bytes before;
};

TEST_F(UnreadableAccountTest, AnUnreadableFileIsMovedAsideWhole) {
    fs::permissions(file, fs::perms::none);
    // The folder is open to everyone. Renaming a file needs rights on its folder and not on the
    // file, so moving it aside works although it cannot be read.
    const auto lines = OpenAndSave(fs::perms::all);
    if (!lines) GTEST_SKIP() << "no user who cannot read the file";
    // A single line: once the file is out of the way, the save that follows has nothing to report.
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_TRUE(enginetest::AnyContains(*lines, "cannot be opened: Permission denied")) << (*lines)[0];
    EXPECT_TRUE(enginetest::AnyContains(*lines, "gameData.gb.damaged"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), before);
}

TEST_F(UnreadableAccountTest, AFileThatCanNeitherBeReadNorMovedIsNeverSavedOver) {
    fs::permissions(file, fs::perms::none);
    // The folder can be looked into but not changed: no rename, no new file.
    const auto lines = OpenAndSave(fs::perms::owner_read | fs::perms::owner_exec);
    if (!lines) GTEST_SKIP() << "no user who cannot read the file";
    // One line from opening the store and one from the refused save. Saving must fail, because the
    // old contents could neither be read nor kept under another name.
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_TRUE(enginetest::AnyContains(*lines, "nothing is saved over it")) << (*lines)[0];
    EXPECT_TRUE(enginetest::AnyContains(*lines, "nothing was saved"));
    EXPECT_EQ(ReadFile(file), before);
}

TEST_F(UnreadableAccountTest, AFolderThatCannotBeLookedIntoIsSaidSoAndNeverSavedOver) {
    // With no rights on the folder it cannot even be told whether the file exists. That must not
    // be taken for a first start, which would begin with an empty store and save it.
    const auto lines = OpenAndSave(fs::perms::none);
    if (!lines) GTEST_SKIP() << "no user who cannot read the file";
    ASSERT_FALSE(lines->empty());
    EXPECT_TRUE(enginetest::AnyContains(*lines, "cannot be reached (Permission denied)")) << (*lines)[0];
    EXPECT_FALSE(enginetest::AnyContains(*lines, "not a file"));
    EXPECT_TRUE(enginetest::AnyContains(*lines, "nothing was saved"));
    EXPECT_EQ(ReadFile(file), before);
}

TEST_F(AccountDataTest, SavesInsideAFrameAreWrittenOnceAtItsEnd) {
    AccountDataManager::Init("userData");
    // Outside a frame a save is written at once, so before already holds this -1.
    AccountDataManager::SetLong("n", -1, true);
    const Bytes before = ReadFile(FilePath());
    // The counter runs for the whole process, so only differences from this value mean anything.
    const auto syncs = engine::AtomicFile::SyncCount();
    bool pending = false;
    Bytes inFrame;
    // The hook runs inside the frame, the only time at which the save can be seen waiting; both
    // findings are therefore taken here and checked afterwards. It captures locals by reference,
    // so it is removed before they go out of scope.
    const int hook = engine::Engine::AddPhaseHook(engine::FramePhase::Input, [&] {
        for (int i = 0; i < 20; ++i) AccountDataManager::SetLong("n", i, true);
        pending = AccountDataManager::IsSavePending();
        inFrame = ReadFile(FilePath());
    });
    engine::Engine::Frame(0.0f);
    engine::Engine::RemovePhaseHook(hook);
    EXPECT_TRUE(pending);
    EXPECT_EQ(inFrame, before) << "nothing is written before the frame's end";
    EXPECT_FALSE(AccountDataManager::IsSavePending());
    // Twenty requests to save within the frame led to a single write.
    EXPECT_EQ(engine::AtomicFile::SyncCount() - syncs, 1u);
    engine::Engine::Frame(0.0f);
    EXPECT_EQ(engine::AtomicFile::SyncCount() - syncs, 1u) << "a frame without a save writes nothing";
    Restart();
    // The last value set in the loop, which ran from 0 to 19.
    EXPECT_EQ(AccountDataManager::GetLong("n", 0), 19);
}

TEST_F(AccountDataTest, APendingSaveIsWrittenAtOnceWhenTheFocusIsLostOrTheStoreCloses) {
    AccountDataManager::Init("userData");
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*end)();
    };
    const Case cases[] = {
        {"focus lost", [] { engine::Application::SetFocus(false); }},
        {"closed without asking to save", [] { AccountDataManager::Close(false); }},
    };
    std::int64_t value = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Losing the focus leaves the store open and closing does not; this makes sure it is open
        // whichever case ran before.
        AccountDataManager::Init("userData");
        // A new value for each case, so one left in the file by the case before cannot pass;
        // inFile stays 0 when nothing is found.
        ++value;
        std::int64_t inFile = 0;
        const int hook = engine::Engine::AddPhaseHook(engine::FramePhase::Input, [&] {
            AccountDataManager::SetLong("n", value, true);
            c.end();
            // Read while still inside the frame. After Frame returns the save would have been
            // written anyway and would not show that the event triggered it.
            const Bytes bytes = ReadFile(FilePath());
            std::string error;
            // Decodes the bytes apart from the open store, so it also works in the case that has
            // just closed it.
            if (auto map = AccountDataManager::ReadDataCache(bytes, error))
                if (auto it = map->find("n"); it != map->end()) inFile = std::get<std::int64_t>(it->second.data);
        });
        engine::Engine::Frame(0.0f);
        engine::Engine::RemovePhaseHook(hook);
        // The focus belongs to the whole application, so it is given back for the next case and
        // later tests.
        engine::Application::SetFocus(true);
        EXPECT_EQ(inFile, value);
        EXPECT_FALSE(AccountDataManager::IsSavePending());
    }
}

TEST_F(AccountDataTest, SavingReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetString("k", "v", true);
    EXPECT_FALSE(fs::exists(FilePath().string() + ".tmp"));
    // A stale temporary file from a crash does not matter.
    WriteFile(FilePath().string() + ".tmp", Bytes{1, 2, 3});
    AccountDataManager::SetString("k", "w", true);
    Restart();
    EXPECT_EQ(AccountDataManager::GetString("k", std::nullopt), "w");
}

TEST_F(AccountDataTest, DeletingTheLastKeyReachesTheFile) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetLong("only", 1, true);
    // Leaves nothing to store, and that must be written too; if saving skipped an empty store, the
    // key would return at the next start.
    AccountDataManager::DeleteKey("only", true);
    Restart();
    EXPECT_FALSE(AccountDataManager::HasKey("only"));
}

TEST_F(AccountDataTest, DeleteAllEmptiesStoreAndFileAndClearnKeepsTheOpenStoreSaving) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetLong("a", 1, true);
    // Memory and file are both emptied, but the store stays open and the file stays in place with
    // no bytes, as after a first start.
    AccountDataManager::DeleteAll();
    EXPECT_TRUE(AccountDataManager::isInit());
    EXPECT_TRUE(AccountDataManager::Items()->empty());
    EXPECT_EQ(fs::file_size(FilePath()), 0u);

    AccountDataManager::SetLong("b", 2, true);
    // Removes the file only.
    AccountDataManager::Clearn();
    EXPECT_FALSE(fs::exists(FilePath()));
    EXPECT_EQ(AccountDataManager::GetLong("b", 0), 2);  // memory untouched
    // A save writes everything in memory, so b is in the file again along with c, although the
    // file that held it was deleted.
    AccountDataManager::SetLong("c", 3, true);
    Restart();
    EXPECT_EQ(AccountDataManager::GetLong("b", 0), 2);
    EXPECT_EQ(AccountDataManager::GetLong("c", 0), 3);
}

TEST_F(AccountDataTest, ASecondInitWithAnotherUserChangesNothing) {
    AccountDataManager::Init("userData");
    AccountDataManager::SetLong("k", 1, true);
    // The store is already open, so this call is ignored: folder and values stay those of the
    // first user.
    AccountDataManager::Init("someoneElse");
    EXPECT_EQ(AccountDataManager::fileDir(), AccountDataManager::accountDataDir() + "userData/");
    EXPECT_EQ(AccountDataManager::GetLong("k", 0), 1);
}
