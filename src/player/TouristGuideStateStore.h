#pragma once
// The saved states of the tutorial steps: a JSON object of step number (decimal text) to state under the
// string preference "touritstGuideData". Start-up marks the whole tutorial as done through it; the lobby's
// tutorial manager reads and writes the same preference. Read on every call (nothing is cached here, so a
// manager that loads the states later sees what start-up wrote). Static, main thread only.

#include <cstdint>
#include <string_view>

struct TouristGuideStateStore {
    static constexpr std::string_view touritstGuideDataKey = "touritstGuideData";
    // The state 1 under this step makes every tutorial step count as done.
    static constexpr std::int32_t jumpTouristGuideIndex = 10000;
    static constexpr std::int32_t FinishTorist = 1;

    // Stores the state under the step, writes the whole object back and flushes the stored preferences at
    // once. A stored text that is not a JSON object is kept aside and the states start empty.
    static void SetTouristGuideState(std::int32_t index, std::int32_t state);
    // The stored state of the step; 0 when there is none.
    static std::int32_t GetTouristGuideState(std::int32_t index);
};
