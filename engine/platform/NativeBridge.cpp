/*
 * Desktop versions of phone services: mail, photos, clipboard, hardware address and quitting.
 * Settings and fallbacks sit in one shared state that Reset clears. Results that a phone would
 * report later, such as a photo, go through Answer, which posts JSON to the main thread for the
 * registered receiver. Mail goes to the desktop client or, failing that, to files in an outbox
 * folder.
 */
#include "engine/platform/NativeBridge.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Delegate.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"

// Passed to posix_spawnp so the mail client inherits this process's environment.
extern char** environ;

namespace engine {

namespace {

namespace fs = std::filesystem;

// An unset mailMode means choose by display, an empty photoFolder means the default folder, and an
// empty picker means the first photo.
struct BridgeState {
    Delegate<void(const std::string&)> receiver;
    std::optional<NativeBridge::MailMode> mailMode;
    std::string photoFolder;
    NativeBridge::PhotoPicker picker;
    std::string clipboard;
    int mailCount = 0;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

// The address is the last argument of xdg-email, where a leading '-' would read as an option.
// Spaces, control characters and DEL are refused too. The unsigned char matters: as signed values,
// UTF-8 bytes would be negative and count as below a space.
bool IsSafeAddress(const std::string& to) {
    if (to.empty() || to[0] == '-') return false;
    return std::none_of(to.begin(), to.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

// A line break inside a header value would start a new header, so each CR or LF becomes a space; a
// CR LF pair gives two.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

bool WriteOutbox(const std::string& to, const std::string& subject, const std::string& body) {
    std::error_code ec;
    // An error here is not checked on its own; it shows up as a failed write below.
    fs::create_directories(NativeBridge::OutboxFolder(), ec);
    auto path =
        fs::path(NativeBridge::OutboxFolder()) / ("mail-" + std::to_string(++State().mailCount) + ".eml");
    // The counter starts at zero in each process, so files from earlier runs are stepped over:
    // with mail-1 and mail-2 present, the first mail becomes mail-3.eml.
    while (fs::exists(path))
        path =
            fs::path(NativeBridge::OutboxFolder()) / ("mail-" + std::to_string(++State().mailCount) + ".eml");
    std::ofstream out(path, std::ios::binary);
    out << "To: " << OneLine(to) << "\r\nSubject: " << OneLine(subject)
        << "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
        << body;
    if (!out) {
        Console::Warning("NativeBridge: could not write the mail to " + path.string());
        return false;
    }
    return true;
}

// Arguments go straight to the program without a shell, so subject and body need no quoting. True
// means the client was started, not that a mail was sent.
bool SpawnMailClient(const std::string& to, const std::string& subject, const std::string& body) {
    std::vector<std::string> args = {"xdg-email", "--utf8", "--subject", subject, "--body", body, to};
    std::vector<char*> argv;
    // argv points into the strings of args, which must stay unchanged until the spawn returns; the
    // list ends with a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-email", nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Waits for the child on its own thread, so it leaves no zombie process and the caller does
    // not block.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

// Judges by extension only, in any letter case, so ".JPG" counts.
bool IsImageFile(const fs::path& p) {
    const std::string ext = text::ToLower(p.extension().string());
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

void NativeBridge::SetAnswerReceiver(std::function<void(const std::string& json)> receiver,
                                     const Object* owner) {
    State().receiver = receiver ? Delegate<void(const std::string&)>::Function(std::move(receiver), owner)
                                : Delegate<void(const std::string&)>();
}

// Id 7 from LocalNotifications arrives as {"code":1,"data":"7","tag":"notifi"}. The receiver is
// looked up when the posted call runs, so one set in the meantime gets the answer.
void NativeBridge::Answer(const std::string& tag, int code, const std::string& data) {
    std::string json = nlohmann::json{{"tag", tag}, {"code", code}, {"data", data}}.dump();
    MainThread::Post([json] {
        auto receiver = State().receiver;  // a copy: the receiver may replace itself
        receiver(json);
    });
}

bool NativeBridge::SendEmail(const std::string& to, const std::string& subject, const std::string& body) {
    if (!IsSafeAddress(to)) {
        Console::Warning("NativeBridge.SendEmail: refused the address '" + OneLine(to) +
                         "'; give one address without spaces that does not start with '-'");
        return false;
    }
    // If the client cannot be started, the mail falls through to the outbox instead of being lost.
    if (GetMailMode() == MailMode::DesktopClient) {
        if (SpawnMailClient(to, subject, body)) return true;
        Console::Warning(
            "NativeBridge.SendEmail: xdg-email could not be started; the mail goes to the outbox");
    }
    return WriteOutbox(to, subject, body);
}

void NativeBridge::SetMailMode(MailMode mode) {
    State().mailMode = mode;
}

NativeBridge::MailMode NativeBridge::GetMailMode() {
    if (State().mailMode) return *State().mailMode;
    return Application::HasDisplay() && !Application::isHeadless ? MailMode::DesktopClient : MailMode::Outbox;
}

std::string NativeBridge::OutboxFolder() {
    return (fs::path(Application::persistentDataPath) / "outbox").string();
}

// Stands in for the camera by copying an image from the photo folder to fileName. Code 1 carries
// that name; code 0 with empty data means no photo was found, the picker declined or the copy
// failed.
void NativeBridge::TakePhoto(int /*type*/, const std::string& fileName) {
    std::vector<std::string> candidates;
    std::error_code ec;
    // The error_code forms keep a missing folder from throwing; it just gives no candidates.
    for (fs::directory_iterator it(PhotoFolder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && IsImageFile(it->path())) candidates.push_back(it->path().string());
    // Directory order is unspecified; sorting makes the default choice repeatable, so a.jpg wins
    // over b.png.
    std::sort(candidates.begin(), candidates.end());
    std::optional<std::string> picked;
    if (!candidates.empty()) picked = State().picker ? State().picker(candidates) : candidates.front();
    if (!picked) {
        Answer("takephoto", 0, "");
        return;
    }
    fs::create_directories(fs::path(fileName).parent_path(), ec);
    // Overwrites ec, so only the copy decides the outcome, whatever creating the folder reported.
    fs::copy_file(*picked, fileName, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Console::Warning("NativeBridge.TakePhoto: could not copy " + *picked + " to " + fileName + ": " +
                         ec.message());
        Answer("takephoto", 0, "");
        return;
    }
    Answer("takephoto", 1, fileName);
}

void NativeBridge::SetPhotoFolder(std::string folder) {
    State().photoFolder = std::move(folder);
}

std::string NativeBridge::PhotoFolder() {
    if (!State().photoFolder.empty()) return State().photoFolder;
    return (fs::path(Application::persistentDataPath) / "photos").string();
}

void NativeBridge::SetPhotoPicker(PhotoPicker picker) {
    State().picker = std::move(picker);
}

// Without SDL video, or when SDL refuses the text, it is kept in memory for ClipBoard.
void NativeBridge::CopyToClipBoard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0) return;
    State().clipboard = text;
}

std::string NativeBridge::ClipBoard() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (char* text = SDL_GetClipboardText()) {
            // SDL owns the buffer's allocation, so the text is copied before SDL_free releases it.
            std::string result = text;
            SDL_free(text);
            return result;
        }
    }
    return State().clipboard;
}

// Returns the first non-loopback hardware address that is not all zeros, as upper-case hex without
// separators: bytes 02, 0A, FF would add "020AFF". Empty when the query fails or no interface
// qualifies.
std::string NativeBridge::GetMacAddr() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return "";
    std::string result;
    for (ifaddrs* it = list; it && result.empty(); it = it->ifa_next) {
        // An interface may have no address at all, so the null test must come before the family is
        // read.
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_PACKET || (it->ifa_flags & IFF_LOOPBACK)) continue;
        auto* ll = reinterpret_cast<sockaddr_ll*>(it->ifa_addr);
        if (ll->sll_halen == 0) continue;
        bool allZero =
            std::all_of(ll->sll_addr, ll->sll_addr + ll->sll_halen, [](unsigned char b) { return b == 0; });
        if (allZero) continue;
        // Two digits and the terminating zero.
        char hex[3];
        for (int i = 0; i < ll->sll_halen; ++i) {
            std::snprintf(hex, sizeof hex, "%02X", ll->sll_addr[i]);
            result += hex;
        }
    }
    freeifaddrs(list);
    return result;
}

void NativeBridge::QuitGame() {
    Application::Quit();
}

// Also drops the receiver, so answers already posted but not yet run will not reach it.
void NativeBridge::Reset() {
    int count = State().mailCount;
    State() = BridgeState{};
    State().mailCount = count;  // outbox names stay unique within the process
}

}  // namespace engine
