#pragma once
// The four-hour gem bonus button, placed in a window template (the lobby's): counts down to the moment the
// bonus is ready ("Time"), then shows "Collect" and plays the "Diamon" animation. Collecting pays
// PlayerGlobalData::SpecilBounsCount gems (through the top bar's count, or straight into the record when no
// top bar is open), restarts the countdown and books the reminder notification. Owned by its window; main
// thread.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

class SpecailBouns : public engine::Component {
public:
    // The reminder's (title, text), one picked at random for each booking.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> notifiStrings{{
        {"Your funnny bingo!", "Hourly bonus is ready now!"},
        {"Bonus,Bonus,Bonus!", "Collect puzzles and earn more hourly bonus!"},
        {"Free Gems!", "Bingo is ready! Call out now!"},
        {"Gift,Free Gift!", "Quest Bingo Marrowby and Collect kinds gifts!"},
    }};
    static constexpr int FlyIcons = 5;
    static constexpr float FlyTime = 1;         // seconds of one gem's flight
    static constexpr float FlyInterval = 0.1f;  // seconds between gems

    float m_IntervarUpdate = 0;  // seconds since the last countdown refresh
    bool m_IsUpdateTime = true;

    // Seconds since the last collection at now (default: the clock read now), and the seconds of the
    // interval (14,400).
    static double ElapsedSeconds();
    static double ElapsedSeconds(engine::DateTime now);
    static double IntervalSeconds();

    // Each reads the clock once, or takes the instant of the action that calls it: a collection stamps, shows
    // and books from one reading, so the countdown starts at 04:00:00 and the reminder is 14,400 s ahead.
    void InitSpecilBounds();
    void InitSpecilBounds(engine::DateTime now);
    void DoNotification();
    void DoNotification(engine::DateTime now);
    void OnClickCollectSpecilBoundsButtonCollectCoin();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Button> m_SpecilBoundCollectButton;
    engine::Ref<engine::Text> m_SpicilBounsTime;
    engine::Ref<engine::Animation> m_OkAnimation;
};
