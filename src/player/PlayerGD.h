#pragma once
// The player's game record (coins, gems, the no-ads flag, the notification switch, bonus and install times,
// rooms already announced as new), stored under "PlayerGDSavekey". Reach it only through PlayerGD::r() and
// PlayerGD::w() (PlayerDataBase.h); balances change through PlayerDataMannager::ChangeCoin/ChangeDiamon.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "player/PlayerDataBase.h"

class PlayerGD : public PlayerDataBase<PlayerGD> {
public:
    static constexpr std::string_view SaveKey = "PlayerGDSavekey";
    static constexpr int SaveJob = PlayerSaveJobs::PlayerGD;

    std::int64_t CoinCount = 3000;
    std::int64_t DiamonCount = 30;  // gems, the betting currency
    bool IsBuyRemoveAd = false;     // no interstitials; start-up's loading wait ends early
    engine::DateTime ShareDailyTime = engine::DateTime::MinValue;
    engine::DateTime ShareWeeklyTime = engine::DateTime::MinValue;
    bool CanNotifications = true;                      // local-notification switch of the settings screen
    engine::DateTime LGSBT = engine::DateTime::Now();  // when the four-hour gem bonus was last taken
    std::vector<std::int32_t> NewOpenTheemNotifis;     // rooms already announced as newly opened
    engine::DateTime playerInstallAppTime = engine::DateTime::Now();  // first construction of the record

    ENGINE_FIELDS(PlayerGD, CoinCount, DiamonCount, IsBuyRemoveAd, ShareDailyTime, ShareWeeklyTime,
                  CanNotifications, LGSBT, NewOpenTheemNotifis, playerInstallAppTime)
};
