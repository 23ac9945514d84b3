/*
 * Decides once whether this install stays disconnected from the ad SDK, stores the answer and
 * connects unless it is 1. Start takes the percentage from the stored decision's absence onwards:
 * a fixed 70 or a download, then StoreDecision, then ConnectUnlessOff.
 */
#include "net/ThirdAdSdkController.h"

#include <charconv>
#include <cmath>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/ThirdAdSdk.h"
#include "net/AdSettings.h"

using engine::ads::ThirdAdSdk;

int ThirdAdSdkController::ParsePercentage(const std::string& body) {
    auto first = body.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return 0;
    auto last = body.find_last_not_of(" \t\r\n");
    std::string_view text(body.data() + first, last - first + 1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text makes the whole body invalid: "70%" gives 0, not 70.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

void ThirdAdSdkController::Start() {
    // Without the cut, no decision is read or stored.
    if (!usedCut) {
        if (!ThirdAdSdk::IsConnected()) ThirdAdSdk::Connect(AdSettings::ThirdAdSdkKey);
        return;
    }
    if (engine::Prefs::HasKey(key)) {  // the first start's decision holds for good
        ConnectUnlessOff();
        return;
    }
    if (!usedWeb) {
        StoreDecision(70);
        ConnectUnlessOff();
        return;
    }
    engine::Ref<ThirdAdSdkController> self(this);
    engine::WebRequest::Get(url.empty() ? AdSettings::RolloutUrl : url)
        .SetMaxBodyBytes(4096)
        .Send(
            [self](const engine::WebResponse& r) {
                // The component may be destroyed before the answer comes; the reference then gives
                // null.
                auto* me = self.Get();
                if (!me) return;
                // A failed download counts as 0 percent, so the stored decision is to connect.
                me->StoreDecision(r.ok ? ParsePercentage(r.Text()) : 0);
                me->ConnectUnlessOff();
            },
            this);
}

void ThirdAdSdkController::StoreDecision(int percentage) {
    // With 70 percent the limit is 700: a random value of 0.35 draws 350 and stores 1, while 0.8
    // draws 800 and stores 0.
    int draw = static_cast<int>(std::ceil(engine::Random::value() * 1000));
    engine::Prefs::SetInt(key, Decide(percentage, draw));
    engine::Prefs::Save();
}

void ThirdAdSdkController::ConnectUnlessOff() {
    if (engine::Prefs::GetInt(key, 0) != 1 && !ThirdAdSdk::IsConnected())
        ThirdAdSdk::Connect(AdSettings::ThirdAdSdkKey);
}
