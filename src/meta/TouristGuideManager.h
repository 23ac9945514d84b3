#pragma once
// The tutorial's numbered steps: the saved state of each (kept by TouristGuideStateStore of src/player, the
// one store, so start-up's skip switch and this manager agree), the skip-all step 10000, and the opening of a
// step's overlay window over a host screen. A step that is finished, or every step once 10000 is recorded, is
// never shown. Static, main thread only.
//
// Steps: 7 the prompt and 1 the first room (lobby), 2 (bet screen), 3 and 8 (video-bingo round), 5 (rule
// pop-up); 4 is only ever recorded by templates; 10000 skips all.

#include <string_view>

#include "framework/GameAsset.h"
#include "meta/ITouristGuide.h"
#include "player/TouristGuideStateStore.h"

struct TouristGuideCode {
    static constexpr int FinishTorist = TouristGuideStateStore::FinishTorist;      // step finished
    static constexpr int UnFinishTorist = TouristGuideStateStore::UnFinishTorist;  // step never recorded
};

class TouristGuideManager {
public:
    // A step's window template is this path followed by the step number, in the bundle "touriGuide".
    static constexpr std::string_view touristGuidePath = "Prefabs/BingoTime/TouristGuide/";
    static constexpr std::string_view touristGuideBundle = "touriGuide";
    static constexpr int jumpTouristGuideIndex = TouristGuideStateStore::jumpTouristGuideIndex;
    static constexpr std::string_view _touritstGuideDataKey = TouristGuideStateStore::touritstGuideDataKey;

    // 1 for every step but 10000 once 10000 is recorded as 1; otherwise the recorded state, or -1.
    static int GetTouristGuideState(int index);
    // Records the state and writes the whole map at once, flushed.
    static void SetTouristGuideState(int index, int state);
    // Opens step index over host unless it may not be shown. The overlay's TouristGuideUICtrl gets its asset,
    // host and step number as soon as the window is shown; a step opened twice shows the same window again.
    static void ToristGuide(int index, ITouristGuide* host);
    static GameAsset StepAsset(int index);

    // The bet screen, which a template's ToristAutoFinish tells that step 5 ended; the bet screen sets it
    // when it is created.
    static inline TouristGuideHost betScreenGuide;
};
