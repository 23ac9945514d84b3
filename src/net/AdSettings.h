#pragma once
// The advertising settings: ad unit identifiers, the second network's application id and signature, the third
// network's key and the address of its roll-out percentage. The defaults are the test ad network's; a release
// sets the real account values here. Main thread.

#include <string>

struct AdSettings {
    static inline std::string InterstitialUnitId = "test-interstitial";
    static inline std::string RewardedVideoUnitId = "test-rewarded-video";
    static inline std::string SecondAppId = "000000000000000000000000";                      // 24 hex digits
    static inline std::string SecondSignature = "0000000000000000000000000000000000000000";  // 40 hex digits
    static inline std::string ThirdAdSdkKey = std::string(60, '0');  // 60 letters and digits
    static inline std::string RolloutUrl = "http://127.0.0.1/images/marrowby.txt";
};
