#pragma once
// The saved states of the tutorial steps: a JSON object of step number (decimal text) to state under the
// string preference "touritstGuideData", the one store of them. Start-up marks the whole tutorial as done
// through it; the tutorial manager (src/meta) reads and writes the states through it and adds the rules of
// the skip-all step. The text is read once, on first use, and the map stays in memory for the run. Static,
// main thread only.

#include <cstdint>
#include <string_view>

struct TouristGuideStateStore {
    static constexpr std::string_view touritstGuideDataKey = "touritstGuideData";
    // The state 1 under this step makes every tutorial step count as done.
    static constexpr std::int32_t jumpTouristGuideIndex = 10000;
    static constexpr std::int32_t FinishTorist = 1;
    static constexpr std::int32_t UnFinishTorist = -1;  // a step without a member: never recorded

    // Stores the state under the step, writes the whole object back and flushes the stored preferences at
    // once, so the state survives the app being killed right after it. A stored text that is not a JSON
    // object is kept aside on the first read and the states start empty.
    static void SetTouristGuideState(std::int32_t index, std::int32_t state);
    // The recorded state of the step; UnFinishTorist when there is none.
    static std::int32_t GetRecordedState(std::int32_t index);
    // Forgets the map in memory, so the next use reads the stored text again (start-up's data wipe, tests).
    static void Clearn();
};
