#pragma once
// Local notifications of the game (the four-hour gem bonus reminder): books them through SDKManager and skips
// one whose delivery lies within 10 s of a booked one of the same type, using a ledger kept in the stored
// preferences under "notiManagerDataKey". Scene singleton; main thread only.

#include <cstdint>
#include <string>

#include "framework/SingleObject.h"

class NotificationManger : public SingleObject<NotificationManger> {
public:
    static constexpr const char* notifiDatakey = "notiManagerDataKey";
    static constexpr int SpecilBounds = 1;
    static constexpr int DaliySpin = 2;

    void Notification(const std::string& titile, const std::string& content, int time, int type);
    void RemoveAllNotifiCation();

    std::string notificationData() const;  // the ledger text, empty when none
    void notificationData(const std::string& text);

    void Awake() override { RemoveOverTime(); }

    bool CheckNowEventIsRepeat(int time, int type) const;
    static bool CheckIsSameTime(int time, std::int64_t startTime, int oldTime);
    static bool CheckIsOverTime(int time, std::int64_t startTime);

private:
    void AddNotiEvent(int time, int type, const std::string& id);
    void RemoveOverTime();
};
