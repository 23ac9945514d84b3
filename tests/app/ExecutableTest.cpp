// The executable as a player starts it: headless runs on a data folder of the test's own, read back from the
// stored preferences the run leaves behind.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

// A web server on 127.0.0.1 that answers every request with one reply, served from the test's own thread
// while the executable runs (poll, accept, read the request, answer, close).
class ReplyServer {
public:
    // Answers every request with the body under the status line's text; with an empty status it reads the
    // request and closes the connection without a word.
    explicit ReplyServer(std::string replyBody, std::string statusText = "200 OK")
        : reply(std::move(replyBody)), status(std::move(statusText)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the kernel for a free one, so no
        // fixed port has to be available on the machine.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 8);
        socklen_t length = sizeof address;
        // Reads back the port the kernel chose. It arrives in network byte order, and the tests
        // pass it to the executable as --web-port.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~ReplyServer() { close(listener); }

    // Serves at most one request, waiting up to timeoutMs for one to come.
    void ServeOne(int timeoutMs) {
        pollfd waiting{listener, POLLIN, 0};
        // Zero means nobody connected in time and a negative result means poll failed. Both return
        // without adding to requests, so Run can look at the process again.
        if (poll(&waiting, 1, timeoutMs) <= 0) return;
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) return;
        std::string request;
        char buffer[4096];
        // npos stands for a length not known yet, so the loop keeps reading until the headers are
        // complete.
        std::size_t wanted = std::string::npos;
        while (request.size() < wanted) {
            pollfd readable{client, POLLIN, 0};
            // A client that goes silent for two seconds ends the read instead of blocking the
            // test's only thread; what has come so far is still recorded.
            if (poll(&readable, 1, 2000) <= 0) break;
            const ssize_t got = read(client, buffer, sizeof buffer);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
            // Searches all that has arrived, since the blank line may be split between two reads.
            const std::size_t headerEnd = request.find("\r\n\r\n");
            if (headerEnd != std::string::npos && wanted == std::string::npos) {
                std::size_t length = 0;
                const std::size_t field = request.find("Content-Length:");
                // A match past the headers belongs to the body and is ignored. Without the field
                // the length stays 0 and the request ends at the blank line.
                if (field != std::string::npos && field < headerEnd)
                    length = std::stoul(request.substr(field + 15));
                // With the headers ending at 100 and a body of 20, wanted is 100 + 4 + 20 = 124,
                // the 4 being the characters of the searched line ends.
                wanted = headerEnd + 4 + length;
            }
        }
        // Recorded even when cut short or left unanswered, so requests.size() counts the
        // connections served.
        requests.push_back(request);
        const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                                   std::to_string(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply;
        if (!status.empty()) {
            [[maybe_unused]] const ssize_t sent = write(client, answer.data(), answer.size());
        }
        close(client);
    }

    int port = 0;
    std::vector<std::string> requests;  // as received: request line, headers, body

private:
    int listener = -1;
    std::string reply;
    std::string status;
};

// A text with its %xx escapes undone (the web requests send their bodies form-encoded).
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must be there; an escape cut off by the end of the text is copied as it
        // stands. "%7B" gives "{", and the index then skips the two digits.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            // Form encoding writes a blank as a plus sign; a real plus arrives as %2B and takes
            // the branch above.
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

struct RunResult {
    // Stays -1 when the program could not be started, a value no real exit code has.
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

class ExecutableTest : public ::testing::Test {
protected:
    ExecutableTest() {
        std::random_device entropy;
        folder = std::filesystem::temp_directory_path() / ("bingo-app-test-" + std::to_string(entropy()));
        std::filesystem::create_directories(folder);
    }
    ~ExecutableTest() override { std::filesystem::remove_all(folder); }

    // Runs bingo with the arguments on the test's data folder and waits for it to end, serving the web
    // server's requests meanwhile when one is given.
    RunResult Run(std::vector<std::string> args, ReplyServer* server = nullptr) {
        const std::string binary = std::string(BINGO_BINARY_DIR) + "/bingo";
        // The binary's path becomes argv[0] and the data folder comes ahead of the test's own
        // flags. args is a copy, so a caller can pass the same list to a second Run.
        args.insert(args.begin(), {binary, "--data-dir", (folder / "data").string()});
        std::vector<char*> argv;
        // The pointers lead into the strings of args, so args must not change until posix_spawn
        // has returned. The null after them marks the end of the list.
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string log = (folder / "output.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The order matters: descriptor 1 is opened on the log first, then 2 is made a duplicate
        // of it. Both then share one file position and do not overwrite each other's text.
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        RunResult result;
        const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Without a child there is nothing to wait for, so this returns before waitpid.
        if (spawned != 0) {
            result.output = "could not start " + binary;
            return result;
        }
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the program runs and its pid once it has ended. The
        // loop therefore alternates between a look at the process and a wait of up to 2 ms for a
        // request.
        if (server) {
            while (waitpid(pid, &status, WNOHANG) == 0) server->ServeOne(2);
        } else {
            waitpid(pid, &status, 0);
        }
        // A run ended by a signal reports 128 plus the signal's number, as shells do: signal 11
        // gives 139, which no test takes for a normal exit.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        result.output = text.str();
        return result;
    }

    nlohmann::json Prefs() const {
        std::ifstream in(folder / "data" / "prefs.json");
        // With exceptions turned off, a missing or broken file gives a discarded value, which
        // fails the callers' is_object tests instead of throwing.
        return nlohmann::json::parse(in, nullptr, false);
    }
    // A value of the stored preferences (a JSON text), parsed; null when missing.
    nlohmann::json StoredJson(const std::string& key) const {
        const nlohmann::json prefs = Prefs();
        if (!prefs.is_object() || !prefs.contains(key) || !prefs[key].is_string()) return nlohmann::json();
        // The preference is a string that itself holds JSON, hence a second parse after the one in
        // Prefs. Text that does not parse gives a discarded value, not null.
        return nlohmann::json::parse(prefs[key].get<std::string>(), nullptr, false);
    }
    void StoreJson(const std::string& key, const nlohmann::json& value) {
        nlohmann::json prefs = Prefs();
        // An ASSERT in a helper leaves only the helper, so the calling test carries on. Requiring
        // the key to exist makes a misspelt one fail here instead of being stored as a new entry.
        ASSERT_TRUE(prefs.is_object() && prefs.contains(key)) << key;
        prefs[key] = value.dump();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next Run starts.
        std::ofstream(folder / "data" / "prefs.json") << prefs.dump();
    }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(ExecutableTest, AFreshStartReachesTheLobbyAndLeavesThePlayerRecords) {
    const RunResult run = Run({"--headless", "--seconds", "12"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;

    const nlohmann::json player = StoredJson("PlayerDataSavekey");
    ASSERT_TRUE(player.is_object()) << run.output;
    const std::string name = player.value("Name", "");
    ASSERT_EQ(name.size(), 8u);
    EXPECT_EQ(name.substr(0, 2), "G_");
    // The search starts at 2 to skip the prefix; the eight characters are "G_" and six digits.
    EXPECT_EQ(name.find_first_not_of("0123456789", 2), std::string::npos) << name;
    const std::string head = player.value("HeadPic", "");
    // stoi throws on an empty text, which substr(1) would give for a single character. "012" is
    // picture 12.
    ASSERT_GE(head.size(), 2u);
    EXPECT_EQ(head[0], '0');
    const int picture = std::stoi(head.substr(1));
    EXPECT_GE(picture, 1);
    EXPECT_LE(picture, 12);
    // The fallback "?" differs from the expected empty text, so a missing GameId fails instead of
    // passing for an unregistered player.
    EXPECT_EQ(player.value("GameId", "?"), "") << "no web server: the player stays unregistered";

    const nlohmann::json game = StoredJson("PlayerGDSavekey");
    ASSERT_TRUE(game.is_object());
    EXPECT_EQ(game.value("CoinCount", 0), 3000);
    EXPECT_EQ(game.value("DiamonCount", 0), 30);
    // The lobby marks room 1 open when it builds its rooms: the run got there.
    EXPECT_EQ(StoredJson("playerUnlockLevelDataKey"), nlohmann::json::parse(R"({"1":true})"));
}

TEST_F(ExecutableTest, ASecondStartReadsTheRecordsTheFirstLeft) {
    ASSERT_EQ(Run({"--headless", "--seconds", "12"}).exitCode, 0);
    const nlohmann::json first = StoredJson("PlayerDataSavekey");
    nlohmann::json game = StoredJson("PlayerGDSavekey");
    ASSERT_TRUE(game.is_object());
    // The value differs from the 3000 of a fresh start, so a second start that wrote new records
    // would show.
    game["CoinCount"] = 1234;  // as if a round had paid out
    game["NewOpenTheemNotifis"] = {2};
    StoreJson("PlayerGDSavekey", game);

    const RunResult second = Run({"--headless", "--seconds", "12"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const nlohmann::json player = StoredJson("PlayerDataSavekey");
    // The two fallbacks differ, so a field missing from both records does not compare equal.
    EXPECT_EQ(player.value("Name", ""), first.value("Name", "?")) << "a stored name is kept";
    EXPECT_EQ(player.value("HeadPic", ""), first.value("HeadPic", "?"));
    const nlohmann::json after = StoredJson("PlayerGDSavekey");
    EXPECT_EQ(after.value("CoinCount", 0), 1234);
    EXPECT_EQ(after["NewOpenTheemNotifis"], nlohmann::json::parse("[2]"));
    EXPECT_EQ(after.value("playerInstallAppTime", ""), game.value("playerInstallAppTime", "?"))
        << "the install time is the first start's";
}

TEST_F(ExecutableTest, StartUpSwitchesComeFromTheCommandLine) {
    // The server is given here in the one-word form with an equals sign; the bad command line
    // cases pass the flag and its value as two words.
    const RunResult run = Run({"--headless", "--frames", "40", "--skip-tutorial", "--server=develop"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(StoredJson("touritstGuideData"), nlohmann::json::parse(R"({"10000":1})"));
}

TEST_F(ExecutableTest, ASeededRunIsRepeatable) {
    std::vector<nlohmann::json> players;
    for (int run = 0; run < 2; ++run) {
        // Without this the second run would read back the first run's player, and the comparison
        // would hold whatever the seed did.
        std::filesystem::remove_all(folder / "data");
        ASSERT_EQ(Run({"--headless", "--frames", "30", "--seed", "7"}).exitCode, 0);
        players.push_back(StoredJson("PlayerDataSavekey"));
    }
    ASSERT_TRUE(players[0].is_object());
    EXPECT_EQ(players[0].value("Name", "?"), players[1].value("Name", "!"));
    EXPECT_EQ(players[0].value("HeadPic", "?"), players[1].value("HeadPic", "!"));
}

TEST_F(ExecutableTest, HelpPrintsEveryFlagOfTheReadmeAndExits) {
    std::ifstream readme(std::string(BINGO_SOURCE_DIR) + "/README.md");
    std::vector<std::string> documented;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("| `--", 0) != 0) continue;  // the flags table
        // One row may document several flags, so the search goes on from just past each hit.
        for (std::size_t at = line.find("`--"); at != std::string::npos; at = line.find("`--", at + 1)) {
            // The name ends at a blank or at the closing backtick. In "| `--seed N`" the hit is at
            // 2 and the end at 9, which gives the six characters "--seed".
            const std::size_t end = line.find_first_of(" `", at + 3);
            documented.push_back(line.substr(at + 1, end - at - 1));
        }
    }
    // A README that could not be read would leave the list empty, and the loop over it below would
    // pass without checking anything.
    ASSERT_GE(documented.size(), 20u);
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const RunResult run = Run({flag});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output.rfind("usage: bingo", 0), 0u) << run.output;
        // The blanks around the name keep a longer flag that merely contains it from counting as a
        // match.
        for (const std::string& name : documented)
            EXPECT_NE(run.output.find("  " + name + " "), std::string::npos) << name << " is not in:\n"
                                                                             << run.output;
    }
}

TEST_F(ExecutableTest, ABadCommandLineExitsWithTwoNamingTheProblemAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The cases cover an unknown name, numbers outside their range, a word not on the list, a
    // value after a flag that takes none, and a size below the minimum.
    const Case cases[] = {
        {{"--headless", "--fraems", "5"}, "unknown flag --fraems"},
        {{"--headless", "--frames", "99999999999"}, "--frames 99999999999 is out of range (0..2147483647)"},
        {{"--headless", "--game-port", "70000"}, "--game-port 70000 is out of range (1..65535)"},
        {{"--headless", "--seed", "-1"}, "--seed -1 is out of range"},
        {{"--headless", "--server", "nowhere"}, "--server needs remote, stab or develop, not 'nowhere'"},
        {{"--headless", "--debug", "yes"}, "unexpected argument 'yes'"},
        {{"--headless", "--window-size", "0x0"}, "--window-size needs WIDTHxHEIGHT, each 64..16384 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2);
        // Checked in every case, though it bears on the first, where 5 follows the misspelt flag:
        // the value must be dropped with its flag, not reported as a second problem.
        EXPECT_EQ(run.output.find("unexpected argument '5'"), std::string::npos) << "an unknown flag's value goes with it";
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: bingo"), std::string::npos) << run.output;
    }
}

TEST_F(ExecutableTest, ThePhoneProfileStartsToo) {
    const RunResult run = Run({"--headless", "--seconds", "12", "--platform", "phone"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(StoredJson("PlayerDataSavekey").is_object());
}

TEST_F(ExecutableTest, RegistrationStoresTheGameIdOnceAndIsNotAskedAgain) {
    // The checks below look for A in the stored GameId, B in InviteCode and null in FromPeople.
    ReplyServer server(R"({"SC":1,"EC":0,"EM":null,"A":"g-2024","B":"INV42","C":null})");
    const std::vector<std::string> args{"--headless",
                                        "--seconds",
                                        "12",
                                        "--server-host",
                                        "127.0.0.1",
                                        "--web-port",
                                        std::to_string(server.port)};
    const RunResult first = Run(args, &server);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // An ASSERT, because the next statement indexes the first request.
    ASSERT_EQ(server.requests.size(), 1u) << first.output;
    const std::string& request = server.requests[0];
    EXPECT_EQ(request.rfind("POST /Player/Register ", 0), 0u) << request;
    // The body begins four characters past the start of the blank line and must be unescaped
    // before it is JSON.
    const std::string sent = Unescape(request.substr(request.find("\r\n\r\n") + 4));
    const nlohmann::json body = nlohmann::json::parse(sent, nullptr, false);
    ASSERT_TRUE(body.is_object()) << request;
    const nlohmann::json player = StoredJson("PlayerDataSavekey");
    EXPECT_EQ(body.value("Name", ""), player.value("Name", "?"));
    EXPECT_EQ(body.value("HeadPic", ""), player.value("HeadPic", "?"));
    EXPECT_EQ(body.value("RegChannel", ""), "None") << "the first scene's channel switch";
    EXPECT_EQ(body.value("UserType", 0), 1);
    EXPECT_EQ(player.value("GameId", ""), "g-2024");
    EXPECT_EQ(player.value("InviteCode", ""), "INV42");
    EXPECT_TRUE(player["FromPeople"].is_null());

    const RunResult second = Run(args, &server);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The server object outlives both runs and its list only grows, so a count still at 1 means
    // the second run sent nothing.
    EXPECT_EQ(server.requests.size(), 1u) << "a stored game id is not registered again";
    EXPECT_EQ(StoredJson("PlayerDataSavekey").value("GameId", ""), "g-2024");
}

TEST_F(ExecutableTest, AFailingWebServerLeavesOneClearLineAndTheGamePlaysOn) {
    struct Case {
        const char* name;
        std::string body, status;
        std::string line;  // what the line says came back
    };
    // The last case has an empty status, so the server hangs up without a reply. Only the start of
    // its message is compared, since the reason after it is not fixed here.
    for (const Case& c : {Case{"status 500", "oops", "500 Internal Server Error", "failed: HTTP 500"},
                          Case{"a failure envelope", R"({"SC":0,"EC":3,"EM":"refused"})", "200 OK",
                               R"(answered a failure (SC 0, EC 3, "refused"))"},
                          Case{"a body that is not JSON", "<html>busy</html>", "200 OK", "not a JSON reply"},
                          Case{"nothing at all", "", "", "failed: "}}) {
        SCOPED_TRACE(c.name);
        // Each case begins as a first start, with no record left from the case before.
        std::filesystem::remove_all(folder / "data");
        ReplyServer server(c.body, c.status);
        const RunResult run = Run({"--headless", "--seconds", "12", "--skip-tutorial", "--server-host", "127.0.0.1",
                                   "--web-port", std::to_string(server.port)},
                                  &server);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // One request in the whole run also shows that a failure is not followed by another try
        // before the next start.
        ASSERT_EQ(server.requests.size(), 1u) << run.output;
        std::vector<std::string> lines;
        std::istringstream text(run.output);
        for (std::string line; std::getline(text, line);)
            if (line.find("PostRequestServer <--- ") != std::string::npos) lines.push_back(line);
        // Exactly one line: the failure is neither silent nor reported again and again.
        ASSERT_EQ(lines.size(), 1u) << run.output;
        EXPECT_NE(lines[0].find("/Player/Register "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("the game goes on without it"), std::string::npos) << lines[0];
        EXPECT_EQ(StoredJson("PlayerDataSavekey").value("GameId", "?"), "") << "unregistered, and playing on";
    }
}

TEST_F(ExecutableTest, ARefusedRegistrationLeavesThePlayerUnregistered) {
    // The refusal still carries a value in A, so the empty GameId below shows that SC 0 decides
    // and the other fields are not stored.
    ReplyServer server(R"({"SC":0,"EC":3,"EM":"refused","A":"g-1","B":"x","C":"y"})");
    const std::vector<std::string> args{"--headless",
                                        "--seconds",
                                        "12",
                                        "--server-host",
                                        "127.0.0.1",
                                        "--web-port",
                                        std::to_string(server.port)};
    ASSERT_EQ(Run(args, &server).exitCode, 0);
    EXPECT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(StoredJson("PlayerDataSavekey").value("GameId", "?"), "");
    ASSERT_EQ(Run(args, &server).exitCode, 0);
    EXPECT_EQ(server.requests.size(), 2u) << "the next start tries again";
}
