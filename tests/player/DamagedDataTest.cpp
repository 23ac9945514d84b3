// A returning player starts the game over damaged data folders: whatever is wrong, the game starts, every
// sound stored value is kept, what was damaged is kept byte for byte, and one logged line names the file, the
// key and what was wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/UnreadableFile.h"
#include "engine/core/Engine.h"
#include "nlohmann/json.hpp"
#include "framework/AccountDataManager.h"
#include "framework/Util.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIType.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Member {
    const char* key;
    std::string json;  // the stored value as it stands in the file
};

// A registered player past the tutorial with coins, tasks, an opened room and a level.
std::vector<Member> ReturningPlayer() {
    auto text = [](const std::string& s) { return nlohmann::json(s).dump(); };
    return {
        {"GameTaskMannagerKey", text(R"({"1":{"id":1,"count":2,"state":1,"startTime":"2026-12-30T00:00:00+00:00"}})")},
        {"PlayerDataSavekey", text(R"({"UniqueId":"","GameId":"G-42","Name":"G_123456","HeadPic":"09","UserType":1})")},
        {"PlayerGDSavekey", text(R"({"CoinCount":12345,"DiamonCount":77})")},
        {"ThirdAdSdkRolloutKey", "0"},
        {"PlayerCurrentLevel", "7"},
        {"isInstallFirstNoAdsKey", "0"},
        {"playerPalyBingoTimeTimes", "4"},
        {"playerUnlockLevelDataKey", text(R"({"1":true,"2":true})")},
        {"touritstGuideData", text(R"({"10000":1})")},
    };
}

std::string FileOf(const std::vector<Member>& members) {
    std::string out = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i)
        out += "\t\"" + std::string(members[i].key) + "\": " + members[i].json + (i + 1 < members.size() ? ",\n" : "\n");
    return out + "}\n";
}

// An account file of one item, "k" = 1.
std::string SoundAccountFile() {
    return std::string("\x01\x00\x00\x00\x01\x00k\x01", 8) + std::string("\x01\x00\x00\x00\x00\x00\x00\x00", 8) +
           std::string(8, '\0');
}

// A whole file that cannot be read: its bytes, or a folder in its place; and what the logged line says of it.
// An unreadable one holds sound bytes under mode 000, and the game starts as a user who cannot read it.
struct WholeFileCase {
    const char* name;
    std::string bytes;
    bool folder = false;
    const char* said;
    bool unreadable = false;
};

class DamagedDataTest : public playertest::PlayerUiFixture {
protected:
    DamagedDataTest() {
        StartMain::services.postRegister = [this](StartMain::ReplyCallback) { ++registrations; };
    }
    ~DamagedDataTest() override { AccountDataManager::Close(false); }

    fs::path PrefsFile() const { return dataDir / "prefs.json"; }
    fs::path AccountFile() const { return Util::DataDir() + "AccountData/userData/gameData.gb"; }

    // Puts what c gives in the place of file, with no copies of an earlier case beside it.
    static void PutInPlaceOf(const fs::path& file, const WholeFileCase& c) {
        fs::create_directories(file.parent_path());
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with(file.filename().string()))
                fs::remove_all(entry.path());
        if (c.folder)
            fs::create_directories(file / "inside");
        else
            WriteFile(file, c.bytes);
        if (c.unreadable) fs::permissions(file, fs::perms::none);
    }
    static void ExpectKeptAside(const fs::path& file, const WholeFileCase& c) {
        const fs::path aside = file.string() + ".damaged";
        if (c.folder)
            EXPECT_TRUE(fs::is_directory(aside / "inside"));
        else
            EXPECT_EQ(ReadFile(aside), c.bytes);
    }

    // StartTheGame, as a user who cannot read what c made unreadable in folder; false when there is no such
    // user to be.
    bool StartTheGameAsNeeded(const WholeFileCase& c, const fs::path& folder) {
        if (!c.unreadable) {
            StartTheGame();
            return true;
        }
        return enginetest::AsUserWhoCannotRead(folder, fs::perms::owner_all, [this] { StartTheGame(); })
            .has_value();
    }
    // Opens the data folder as the executable does, starts the game and runs it to the lobby.
    void StartTheGame() {
        AccountDataManager::Close(false);
        playertest::ForgetPlayerState();
        console.Clear();
        engine::Prefs::Open(dataDir);
        engine::GameObject::Create("StartMain").AddComponent<StartMain>();
        Advance(0.7);
    }
    bool LobbyShown() const {
        engine::GameObject* window = UIManager::instance()->FindWindow(UIType::Dating2UI);
        return window && window->activeInHierarchy();
    }
    // The logged lines that name every one of texts.
    int LinesNaming(std::initializer_list<std::string> texts) const {
        int n = 0;
        for (const auto& entry : console.Entries()) {
            bool all = entry.type != engine::LogType::Log;
            for (const auto& t : texts) all = all && entry.message.find(t) != std::string::npos;
            n += all ? 1 : 0;
        }
        return n;
    }
    // The key the damaged value of key went to, searched from key + ".damaged" on.
    static std::string KeptCopyOf(const std::string& key, const std::string& json) {
        for (int i = 0; i < 20; ++i) {
            const std::string name = key + ".damaged" + (i ? "." + std::to_string(i) : "");
            if (engine::Prefs::IsString(name) && engine::Prefs::GetString(name) == json) return name;
        }
        return "";
    }
    // What the returning player keeps of each sound key (skip: the damaged one).
    void ExpectThePlayerKept(const std::string& skip) {
        if (skip != "PlayerDataSavekey") {
            EXPECT_EQ(PlayerData::r().GameId, "G-42");
            EXPECT_EQ(registrations, 0) << "a registered player does not register again";
        }
        if (skip != "PlayerGDSavekey") {
            EXPECT_EQ(PlayerGD::r().CoinCount, 12345);
        }
        if (skip != "PlayerCurrentLevel") {
            EXPECT_EQ(PlayerGlobalData::PlayerCurrentLevel(), 7);
        }
        for (const Member& m : ReturningPlayer())
            if (m.key != skip) {
                EXPECT_TRUE(engine::Prefs::HasKey(m.key)) << m.key;
            }
    }

    int registrations = 0;
};

}  // namespace

TEST_F(DamagedDataTest, EachKeyGivenEachWrongTypeCostsOnlyThatKey) {
    // Every JSON type the store cannot hold, for every key; and the other scalar for the keys start-up reads
    // as one type (a number where a record's text belongs, a text where a whole number belongs).
    const std::vector<std::string> wrong = {R"({"a": 1})", R"(["x"])", "[]", "null", "true", "1e300"};
    const std::vector<std::string> numberForText = {"42", "-1.5"};
    const std::vector<std::string> textForNumber = {R"("seven")", "7.5"};
    const std::vector<std::string> readAsText = {"PlayerDataSavekey", "PlayerGDSavekey", "touritstGuideData"};
    const std::vector<std::string> readAsNumber = {"PlayerCurrentLevel", "isInstallFirstNoAdsKey",
                                                   "playerPalyBingoTimeTimes"};
    for (const Member& damaged : ReturningPlayer()) {
        std::vector<std::string> values = wrong;
        const std::string key = damaged.key;
        if (std::ranges::find(readAsText, key) != readAsText.end())
            values.insert(values.end(), numberForText.begin(), numberForText.end());
        if (std::ranges::find(readAsNumber, key) != readAsNumber.end())
            values.insert(values.end(), textForNumber.begin(), textForNumber.end());
        for (const std::string& value : values) {
            SCOPED_TRACE(key + " = " + value);
            std::vector<Member> members = ReturningPlayer();
            for (Member& m : members)
                if (m.key == key) m.json = value;
            PutInPlaceOf(PrefsFile(), {"", FileOf(members), false, ""});
            registrations = 0;

            StartTheGame();
            EXPECT_TRUE(LobbyShown());
            // The lobby and the rounds read these (layers above); read them as they will.
            PlayerGlobalData::PlayerCurrentLevel();
            PlayerGlobalData::isInstallFirstNoAds();
            PlayerGlobalData::playTimes();
            TouristGuideStateStore::GetRecordedState(10000);
            ExpectThePlayerKept(key);
            const std::string kept = KeptCopyOf(key, value);
            EXPECT_NE(kept, "") << "the damaged value is kept as it stood";
            EXPECT_EQ(LinesNaming({"prefs.json", key, kept}), 1) << console.Text();
            EXPECT_FALSE(fs::exists(dataDir / "prefs.json.damaged")) << "the file itself is sound";

            Restart();  // written and read back: the copy and the sound keys are in the file
            EXPECT_EQ(KeptCopyOf(key, value), kept);
            ExpectThePlayerKept(key);
            engine::Engine::Reset();
            Step(1);
        }
    }
}

TEST_F(DamagedDataTest, AValueDamagedTwiceKeepsBothCopies) {
    std::vector<Member> members = ReturningPlayer();
    members.push_back({"PlayerGDSavekey.damaged", nlohmann::json(std::string("[1]")).dump()});
    for (Member& m : members)
        if (std::string(m.key) == "PlayerGDSavekey") m.json = "[2]";
    WriteFile(PrefsFile(), FileOf(members));
    StartTheGame();
    EXPECT_TRUE(LobbyShown());
    EXPECT_EQ(engine::Prefs::GetString("PlayerGDSavekey.damaged"), "[1]");
    EXPECT_EQ(engine::Prefs::GetString("PlayerGDSavekey.damaged.1"), "[2]");
    ExpectThePlayerKept("PlayerGDSavekey");

    // And a record text that does not read, under the same key, goes beside both.
    Restart();
    engine::Prefs::SetString("PlayerGDSavekey", "{\"CoinCount\":");
    PlayerGD::Clearn();
    EXPECT_EQ(PlayerGD::r().CoinCount, 3000);
    EXPECT_EQ(engine::Prefs::GetString("PlayerGDSavekey.damaged.2"), "{\"CoinCount\":");
    EXPECT_EQ(engine::Prefs::GetString("PlayerGDSavekey.damaged"), "[1]");
    EXPECT_EQ(engine::Prefs::GetString("PlayerGDSavekey.damaged.1"), "[2]");
}

TEST_F(DamagedDataTest, APrefsFileThatCannotBeReadAsAWholeIsMovedAsideAndTheGameStarts) {
    const std::string sound = FileOf(ReturningPlayer());
    const WholeFileCase cases[] = {
        {"a folder", "", true, "is a folder, not a file"},
        {"cut", sound.substr(0, sound.size() / 2), false, "not valid JSON"},
        {"random bytes", std::string("\x8b\x1f\x00\xff\x13{\"", 7), false, "not valid JSON"},
        {"not an object", "[" + sound + "]", false, "not a JSON object"},
        {"unreadable", sound, false, "cannot be read (Permission denied)", true},
    };
    for (const WholeFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        PutInPlaceOf(PrefsFile(), c);
        registrations = 0;

        if (!StartTheGameAsNeeded(c, dataDir)) GTEST_SKIP() << "no user who cannot read the file";
        EXPECT_TRUE(LobbyShown());
        EXPECT_EQ(LinesNaming({"prefs.json", c.said, "prefs.json.damaged"}), 1) << console.Text();
        ExpectKeptAside(PrefsFile(), c);
        EXPECT_EQ(registrations, 1) << "nothing of the player could be read: a new player";
        engine::Engine::Reset();
        Step(1);
    }
}

TEST_F(DamagedDataTest, ADamagedAccountFileCostsOnlyItselfAndTheGameStarts) {
    const WholeFileCase cases[] = {
        {"a folder", "", true, "is a folder, not a file"},
        {"cut", std::string("\x02\x00\x00\x00\x01\x00k", 7), false, "is damaged"},
        {"random bytes", std::string("\x7f\x01not an account file", 21), false, "is damaged"},
        {"unreadable", SoundAccountFile(), false, "cannot be opened: Permission denied", true},
    };
    for (const WholeFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(PrefsFile(), FileOf(ReturningPlayer()));
        PutInPlaceOf(AccountFile(), c);
        registrations = 0;

        if (!StartTheGameAsNeeded(c, AccountFile().parent_path())) GTEST_SKIP() << "no user who cannot read the file";
        EXPECT_TRUE(LobbyShown());
        EXPECT_TRUE(AccountDataManager::isInit());
        EXPECT_EQ(LinesNaming({"gameData.gb", c.said, "gameData.gb.damaged"}), 1) << console.Text();
        ExpectKeptAside(AccountFile(), c);
        ExpectThePlayerKept("");
        engine::Engine::Reset();
        Step(1);
    }
}
