/*
 * Keeps notifications in memory, mirrored to a JSON file, and delivers those that are due as the
 * game runs. The public calls that read or change notifications go through Load first, so the
 * in-memory store always belongs to the current data folder, and changes are written back by Save.
 * The frame hook, installed by the first Schedule or subscription, drives Update, which moves due
 * entries from Scheduled to Delivered, calls the subscribers and then posts an answer through
 * NativeBridge. Subscribers live only in memory and survive a reload.
 */
#include "engine/platform/LocalNotifications.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/platform/NativeBridge.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
// A tick is 100 nanoseconds, so a delay of 2.5 seconds becomes 25,000,000 ticks.
constexpr std::int64_t TicksPerSecond = 10'000'000;

struct Store {
    bool loaded = false;
    std::string loadedFrom;
    int nextId = 1;
    std::vector<LocalNotification> items;
    std::vector<std::pair<int, Delegate<void(const LocalNotification&)>>> subscribers;
    int nextSubscription = 1;
};

Store& S() {
    static Store store;
    return store;
}

// The flag is never cleared, so Update is hooked once per process however many callers ask.
void HookFrame() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::AddPhaseHook(FramePhase::Input, [] { LocalNotifications::Update(); });
}

// Writes the whole list each time. A failed write only warns: the change stays in memory and goes
// out with the next Save that succeeds.
void Save() {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& n : S().items)
        items.push_back({{"id", n.id},
                         {"title", n.title},
                         {"text", n.text},
                         {"channel", n.channel},
                         {"largeIcon", n.largeIcon},
                         {"smallIcon", n.smallIcon},
                         {"autoCancel", n.autoCancel},
                         {"fireUtcTicks", n.fireUtcTicks},
                         {"status", static_cast<int>(n.status)}});
    nlohmann::json doc = {{"nextId", S().nextId}, {"notifications", items}};
    std::string error;
    if (!AtomicFile::Write(LocalNotifications::FilePath(), doc.dump(), error))
        Console::Warning("LocalNotifications: " + error);
}

// Does nothing while the path is unchanged, so it is cheap to call every frame; a new data folder
// replaces the store.
void Load() {
    auto path = LocalNotifications::FilePath();
    if (S().loaded && S().loadedFrom == path) return;
    // Subscribers are not in the file, so they are carried over the wipe, along with their counter
    // so that ids already handed out are not reused.
    auto subscribers = std::move(S().subscribers);
    int nextSubscription = S().nextSubscription;
    S() = Store{};
    S().subscribers = std::move(subscribers);
    S().nextSubscription = nextSubscription;
    // Set before reading, so a missing or damaged file is not read again, with a new warning, on
    // every frame.
    S().loaded = true;
    S().loadedFrom = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error gives a discarded value, which fails the object test
    // just as valid JSON of another kind does.
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) {
        Console::Warning("LocalNotifications: " + path + " is damaged; starting with no notifications");
        return;
    }
    // A field of the wrong type throws. Entries read before it stay; the rest of the list is
    // skipped.
    try {
        S().nextId = doc.value("nextId", 1);
        for (const auto& j : doc.value("notifications", nlohmann::json::array())) {
            LocalNotification n;
            n.id = j.value("id", 0);
            n.title = j.value("title", "");
            n.text = j.value("text", "");
            n.channel = j.value("channel", "");
            n.largeIcon = j.value("largeIcon", "");
            n.smallIcon = j.value("smallIcon", "");
            n.autoCancel = j.value("autoCancel", true);
            n.fireUtcTicks = j.value("fireUtcTicks", std::int64_t{0});
            n.status = static_cast<NotificationStatus>(j.value("status", 1));
            // Keeps new ids above every loaded one: a saved nextId of 3 with an entry of id 7
            // gives 8.
            S().nextId = std::max(S().nextId, n.id + 1);
            S().items.push_back(std::move(n));
        }
    } catch (const std::exception& e) {
        Console::Warning(std::string("LocalNotifications: bad entry in ") + path + ": " + e.what());
    }
}

// The pointer goes into the vector, so it must not be kept across a Schedule or a reload.
LocalNotification* Find(int id) {
    for (auto& n : S().items)
        if (n.id == id) return &n;
    return nullptr;
}

}  // namespace

int LocalNotifications::Schedule(LocalNotification notification, double delaySeconds) {
    Load();
    HookFrame();
    notification.id = S().nextId++;
    notification.status = NotificationStatus::Scheduled;
    // A zero or negative delay is due at the next Update.
    notification.fireUtcTicks =
        Clock::Current()->UtcNowTicks() + static_cast<std::int64_t>(delaySeconds * TicksPerSecond);
    S().items.push_back(std::move(notification));
    Save();
    return S().items.back().id;
}

// An unknown or already cancelled id returns without touching the file.
void LocalNotifications::Cancel(int id) {
    Load();
    auto* n = Find(id);
    if (!n || n->status == NotificationStatus::Cancelled) return;
    n->status = NotificationStatus::Cancelled;
    Save();
}

void LocalNotifications::CancelAll() {
    Load();
    for (auto& n : S().items) n.status = NotificationStatus::Cancelled;
    Save();
}

NotificationStatus LocalNotifications::Status(int id) {
    Load();
    auto* n = Find(id);
    return n ? n->status : NotificationStatus::Unknown;
}

std::vector<LocalNotification> LocalNotifications::All() {
    Load();
    return S().items;
}

// Hooks the frame here too, so notifications saved by an earlier run are delivered even if this
// run schedules none.
int LocalNotifications::SubscribeReceived(std::function<void(const LocalNotification&)> handler,
                                          const Object* owner) {
    HookFrame();
    int id = S().nextSubscription++;
    S().subscribers.emplace_back(
        id, Delegate<void(const LocalNotification&)>::Function(std::move(handler), owner));
    return id;
}

void LocalNotifications::UnsubscribeReceived(int subscription) {
    std::erase_if(S().subscribers, [&](const auto& s) { return s.first == subscription; });
}

void LocalNotifications::Update() {
    Load();
    auto now = Clock::Current()->UtcNowTicks();
    // Copies, because a handler may call Schedule and reallocate the item list while these are
    // being reported.
    std::vector<LocalNotification> fired;
    for (auto& n : S().items) {
        if (n.status != NotificationStatus::Scheduled || n.fireUtcTicks > now) continue;
        n.status = NotificationStatus::Delivered;
        fired.push_back(n);
    }
    if (fired.empty()) return;
    // The new status is stored before any handler runs, so a handler that calls Update does not
    // deliver the same notification twice.
    Save();
    for (const auto& n : fired) {
        auto subscribers = S().subscribers;  // a handler may subscribe or unsubscribe
        for (auto& [id, handler] : subscribers) handler(n);
        NativeBridge::Answer("notifi", 1, std::to_string(n.id));
    }
}

std::string LocalNotifications::FilePath() {
    return (fs::path(Application::persistentDataPath) / "notifications.json").string();
}

// Clearing the flag forces the read even when the path is the same.
void LocalNotifications::Reload() {
    S().loaded = false;
    Load();
}

}  // namespace engine
