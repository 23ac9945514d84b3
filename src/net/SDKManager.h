#pragma once
// The bridge to the phone's native side (here the engine's desktop stand-in, engine/platform/NativeBridge.h,
// present on every platform profile): e-mail, photo, clipboard, device address, quit and local notifications.
// The native answers arrive as JSON texts at AndroidToEngine, on the main thread, and go to the handler of
// their "tag". Scene singleton; main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "framework/SingleObject.h"

class SDKManager : public SingleObject<SDKManager> {
public:
    using AnswerHandler = engine::Delegate<void(int code, const std::optional<std::string>& data)>;
    using Action = engine::Delegate<void()>;
    using TextAction = engine::Delegate<void(const std::string& text)>;

    void Init() {}
    void QuitGame();
    void SendEmail(const std::string& emailto, const std::string& title, const std::string& content);
    bool CloseActivity(const std::string& name);
    std::string GetSystemLanguage();
    void Vibrate(float time);
    void TakePhoto(int type, const std::string& fileName, Action callback);
    void CopyToClipBoard(const std::string& data);
    void GetDevicedAdId();
    std::string GetMacAddr();
    bool SavePicToDICM(const std::string& picPath);
    void ShareText(const std::string& title, const std::string& text);
    void SharePic(const std::string& picPath, const std::string& title, const std::string& text);

    // Schedules a local notification time seconds ahead and runs onRegistCallback with its id, before
    // returning.
    void Notification(int time, const std::string& title, const std::string& content,
                      TextAction onRegistCallback);
    void RemoveAllNotifiCation();

    void AndroidToEngine(const std::string& json);                  // the entry the native side calls
    void AddEvent(const std::string& tag, AnswerHandler callback);  // replaces the tag's handler
    void RemoveEvent(const std::string& tag);

    TextAction notifiRegistCallback;  // run by a "notifi" answer with code 1; nothing sets it in the game

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitSdkManager();
    void DoReciveNotifiMessage(int code, const std::optional<std::string>& data);
    void DoReciveTakePhotoMessage(int code, const std::optional<std::string>& data);
    void OnAndroidNotificationCallback(int id);

    bool sdkManager = false;  // the native side is loaded
    Action _onTakePhoto;
    std::map<std::string, AnswerHandler> _sdkEvents;
    int notificationSubscription = 0;
};
