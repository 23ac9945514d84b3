/*
 * Shares one map in memory between reads and writes: States fills it from the stored text on first
 * use, SetTouristGuideState changes it and writes it back, and Clearn empties it.
 */
#include "player/TouristGuideStateStore.h"

#include <optional>
#include <string>

#include "framework/HashJsonExtensions.h"
#include "player/StoredText.h"

namespace {

std::optional<Hashtable>& LoadedStates() {
    // No value means not read yet; an empty object means read, with nothing recorded.
    static std::optional<Hashtable> states;
    return states;
}

Hashtable& States() {
    std::optional<Hashtable>& states = LoadedStates();
    if (states) return *states;
    const std::string text = StoredText::Read(TouristGuideStateStore::touritstGuideDataKey);
    if (!text.empty()) {
        states = HashJsonExtensions::DecodeJson(text);
        if (!states)
            StoredText::KeepDamaged(TouristGuideStateStore::touritstGuideDataKey, text, "not a JSON object");
    }
    // Missing and unreadable text both end here, so neither is read again until Clearn.
    if (!states) states = Hashtable::object();
    return *states;
}

}  // namespace

void TouristGuideStateStore::SetTouristGuideState(std::int32_t index, std::int32_t state) {
    Hashtable& states = States();
    states[std::to_string(index)] = state;
    StoredText::WriteAndFlush(touritstGuideDataKey, HashJsonExtensions::ToJson(states));
}

std::int32_t TouristGuideStateStore::GetRecordedState(std::int32_t index) {
    const Hashtable& states = States();
    // Uses find so that asking about an unknown step does not add it.
    auto it = states.find(std::to_string(index));
    if (it == states.end()) return UnFinishTorist;
    return HashJsonExtensions::ToInt(*it).value_or(UnFinishTorist);
}

void TouristGuideStateStore::Clearn() {
    LoadedStates().reset();
}
