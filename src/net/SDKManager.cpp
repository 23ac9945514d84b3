/*
 * Connects the game with the platform's native side. Calls go out through NativeBridge, and
 * answers come back as JSON to AndroidToEngine, which picks a handler by the tag. Awake must have
 * installed the receiver before the guarded native calls do anything, and Start files the handlers
 * for notification and photo answers. Local notifications take a separate path through
 * LocalNotifications and do not depend on the bridge.
 */
#include "net/SDKManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/NativeBridge.h"
#include "framework/Util.h"
#include "net/NetLog.h"

void SDKManager::Awake() {
    try {
        engine::NativeBridge::SetAnswerReceiver([this](const std::string& json) { AndroidToEngine(json); },
                                                this);
        // Set after the receiver is in place. If installing it throws, the flag keeps its earlier
        // value, and SendEmail, TakePhoto and CopyToClipBoard do nothing while it is false.
        sdkManager = true;
        Util::LogWarning("Android java class is init finish");
        InitSdkManager();
    } catch (const std::exception& e) {
        Util::LogException(e);
    }
    // Outside the try block, so delivered notifications are still followed when the bridge could
    // not be set up.
    notificationSubscription = engine::LocalNotifications::SubscribeReceived(
        [this](const engine::LocalNotification& n) { OnAndroidNotificationCallback(n.id); }, this);
}

void SDKManager::Start() {
    AddEvent("notifi", AnswerHandler(this, &SDKManager::DoReciveNotifiMessage));
    AddEvent("takephoto", AnswerHandler(this, &SDKManager::DoReciveTakePhotoMessage));
}

void SDKManager::OnDestroy() {
    // The subscribed function captures this, so it must be released before the object goes.
    engine::LocalNotifications::UnsubscribeReceived(notificationSubscription);
}

void SDKManager::InitSdkManager() {}  // strict mode has no desktop meaning

void SDKManager::QuitGame() {
    // Saved first, because nothing after the native quit can be relied on to run.
    engine::Prefs::Save();
    engine::NativeBridge::QuitGame();
}

void SDKManager::SendEmail(const std::string& emailto, const std::string& title, const std::string& content) {
    if (!sdkManager) {
        Util::LogWarning("android email class dont init");
        return;
    }
    Util::LogWarning("call send Email for android");
    engine::NativeBridge::SendEmail(emailto, title, content);
}

bool SDKManager::CloseActivity(const std::string&) {
    return true;
}

std::string SDKManager::GetSystemLanguage() {
    const char* lang = std::getenv("LANG");
    std::string text = lang ? lang : "en_US";
    // Cuts off the encoding: "de_DE.UTF-8" gives "de_DE". Without a dot, find returns npos and the
    // whole text is kept.
    return text.substr(0, text.find('.'));
}

void SDKManager::Vibrate(float) {}

// There is one callback slot, so a second request before the answer replaces the first callback.
// The slot is not emptied after use.
void SDKManager::TakePhoto(int type, const std::string& fileName, Action callback) {
    if (!sdkManager) return;
    _onTakePhoto = std::move(callback);
    engine::NativeBridge::TakePhoto(type, fileName);
}

void SDKManager::CopyToClipBoard(const std::string& data) {
    if (sdkManager) engine::NativeBridge::CopyToClipBoard(data);
}

void SDKManager::GetDevicedAdId() {}

std::string SDKManager::GetMacAddr() {
    std::string mac = engine::NativeBridge::GetMacAddr();
    // Registered before the address is handed out, so the log knows it before any caller can write
    // it there.
    NetLog::AddSecret(mac);
    return mac;
}

bool SDKManager::SavePicToDICM(const std::string&) {
    return true;
}
void SDKManager::ShareText(const std::string&, const std::string&) {}
void SDKManager::SharePic(const std::string&, const std::string&, const std::string&) {}

// The callback runs before this returns and gets the booking id as decimal text, which
// NotificationManger stores in its ledger.
void SDKManager::Notification(int time, const std::string& title, const std::string& content,
                              TextAction onRegistCallback) {
    if (!engine::Application::IsMobilePlatform()) return;  // only the phone books; the callback never runs
    engine::LocalNotification n;
    n.title = title;
    n.text = content;
    n.autoCancel = true;
    n.largeIcon = "icon_large";
    n.smallIcon = "icon_small";
    n.channel = engine::Application::identifier;
    int id = engine::LocalNotifications::Schedule(n, time);
    if (onRegistCallback) onRegistCallback(std::to_string(id));
}

void SDKManager::RemoveAllNotifiCation() {
    if (engine::Application::IsMobilePlatform()) engine::LocalNotifications::CancelAll();
}

// Acts only on a notification the system reports as delivered; one in any other state is left
// alone.
void SDKManager::OnAndroidNotificationCallback(int id) {
    if (engine::Application::IsMobilePlatform() &&
        engine::LocalNotifications::Status(id) == engine::NotificationStatus::Delivered)
        engine::LocalNotifications::Cancel(id);
}

// An answer looks like {"tag":"takephoto","code":1,"data":"..."}. Without a text tag that has a
// handler it is dropped; code and data may be missing.
void SDKManager::AndroidToEngine(const std::string& json) {
    Util::LogWarning("AndroidToEngine message ---->>>:" + json);
    if (json.empty()) return;
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) return;
    auto tag = doc.find("tag");
    if (tag == doc.end() || !tag->is_string()) return;
    auto handler = _sdkEvents.find(tag->get<std::string>());
    if (handler == _sdkEvents.end()) return;
    // Stays -1 when the code is missing or not a whole number. Both handlers filed in Start act on
    // 1 alone, so they ignore such an answer.
    int code = -1;
    if (auto c = doc.find("code"); c != doc.end() && c->is_number_integer()) code = c->get<int>();
    // Empty optional and empty text differ here: the first means that data was missing or not
    // text.
    std::optional<std::string> data;
    if (auto d = doc.find("data"); d != doc.end() && d->is_string()) data = d->get<std::string>();
    auto run = handler->second;  // a copy: the handler may replace itself
    try {
        run(code, data);
    } catch (const std::exception& e) {
        Util::LogException(e);
    }
}

// One handler per tag, the latest replacing the one before. An empty callback is ignored and does
// not clear the tag; RemoveEvent does that.
void SDKManager::AddEvent(const std::string& tag, AnswerHandler callback) {
    if (!callback) return;
    _sdkEvents[tag] = std::move(callback);
}

void SDKManager::RemoveEvent(const std::string& tag) {
    _sdkEvents.erase(tag);
}

void SDKManager::DoReciveNotifiMessage(int code, const std::optional<std::string>& data) {
    if (code == 1 && notifiRegistCallback) notifiRegistCallback(data.value_or(""));
}

// Only success reaches the caller of TakePhoto; with any other code its callback is not run.
void SDKManager::DoReciveTakePhotoMessage(int code, const std::optional<std::string>&) {
    if (code == 1 && _onTakePhoto) _onTakePhoto();
}
