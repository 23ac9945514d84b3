/*
 * Keeps a record of booked notifications so that the same reminder is not booked twice.
 * Notification compares the wanted delivery moment with the ledger, asks SDKManager to book, and
 * writes an entry only when the booking returns an id. The ledger is read from the preferences and
 * decoded anew on each use, so there is no copy in memory to keep in step. Entries whose delivery
 * has passed are dropped when the object awakes.
 */
#include "net/NotificationManger.h"

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Prefs.h"
#include "net/SDKManager.h"
#include "player/PlayerGD.h"

namespace {

// A tick is 100 nanoseconds.
constexpr std::int64_t TicksPerSecond = 10'000'000;

std::int64_t NowTicks() {
    return engine::DateTime::Now().Ticks();
}

// The ledger: {"data":[{"startTime":"<ticks>","time":s,"type":t,"id":"<id>"}...]}; bad text reads as empty.
nlohmann::ordered_json Decode(const std::string& text) {
    if (text.empty()) return nlohmann::ordered_json::object();
    // The false argument turns exceptions off: text that is not JSON gives a discarded value,
    // which is no object and so becomes an empty ledger on the next line.
    auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
    return doc.is_object() ? doc : nlohmann::ordered_json::object();
}

// Reads the start as text or as a whole number. A missing or unreadable value gives 0, a moment
// long past, so RemoveOverTime drops the entry.
std::int64_t TicksOf(const nlohmann::ordered_json& entry) {
    auto it = entry.find("startTime");
    if (it == entry.end()) return 0;
    if (it->is_string()) {
        try {
            return std::stoll(it->get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

int IntOf(const nlohmann::ordered_json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

std::string NotificationManger::notificationData() const {
    return engine::Prefs::GetString(notifiDatakey, "");
}

void NotificationManger::notificationData(const std::string& text) {
    engine::Prefs::SetString(notifiDatakey, text);
}

// The entry is added inside the callback. Where SDKManager books nothing the callback does not
// run, and the ledger stays as it was.
void NotificationManger::Notification(const std::string& titile, const std::string& content, int time,
                                      int type) {
    if (!PlayerGD::r().CanNotifications) return;
    if (time <= 0) return;
    if (CheckNowEventIsRepeat(time, type)) return;
    SDKManager::instance()->Notification(
        time, titile, content,
        SDKManager::TextAction::Function(
            [this, time, type](const std::string& id) { AddNotiEvent(time, type, id); }, this));
}

void NotificationManger::RemoveAllNotifiCation() {
    notificationData("");
    SDKManager::instance()->RemoveAllNotifiCation();
}

bool NotificationManger::CheckNowEventIsRepeat(int time, int type) const {
    auto ledger = Decode(notificationData());
    auto data = ledger.find("data");
    if (data == ledger.end() || !data->is_array()) return false;
    for (const auto& entry : *data)
        if (IntOf(entry, "type") == type && CheckIsSameTime(time, TicksOf(entry), IntOf(entry, "time")))
            return true;
    return false;
}

// Compares delivery moments, not start times. With 100 s booked, a request 95 s later for 8 s
// falls 3 s after the first and counts as the same; a gap of exactly 10 s does not. A delivery
// already past counts too while its entry remains.
bool NotificationManger::CheckIsSameTime(int time, std::int64_t startTime, int oldTime) {
    // Widened before multiplying: as a 32-bit int the product would overflow from 215 s on, and
    // four hours are 14400 s.
    std::int64_t newMoment = NowTicks() + std::int64_t{time} * TicksPerSecond;
    std::int64_t oldMoment = startTime + std::int64_t{oldTime} * TicksPerSecond;
    std::int64_t apart = newMoment > oldMoment ? newMoment - oldMoment : oldMoment - newMoment;
    return apart < 10 * TicksPerSecond;
}

bool NotificationManger::CheckIsOverTime(int time, std::int64_t startTime) {
    return NowTicks() - startTime > std::int64_t{time} * TicksPerSecond;
}

void NotificationManger::AddNotiEvent(int time, int type, const std::string& id) {
    auto ledger = Decode(notificationData());
    if (!ledger.contains("data") || !ledger["data"].is_array())
        ledger["data"] = nlohmann::ordered_json::array();
    ledger["data"].push_back(
        {{"startTime", std::to_string(NowTicks())}, {"time", time}, {"type", type}, {"id", id}});
    notificationData(ledger.dump());
}

void NotificationManger::RemoveOverTime() {
    std::string text = notificationData();
    if (text.empty()) return;
    auto ledger = Decode(text);
    if (auto data = ledger.find("data"); data != ledger.end() && data->is_array()) {
        // The index stays put after an erase, because the next entry has moved into that place.
        for (std::size_t i = 0; i < data->size();) {
            const auto& entry = (*data)[i];
            if (CheckIsOverTime(IntOf(entry, "time"), TicksOf(entry)))
                data->erase(i);
            else
                ++i;
        }
    }
    // Written back even if nothing was dropped, which also replaces unreadable text with an empty
    // object.
    notificationData(ledger.dump());
}
