#include "player/TouristGuideStateStore.h"

#include <string>

#include "framework/HashJsonExtensions.h"
#include "player/StoredText.h"

namespace {

Hashtable ReadStates() {
    const std::string text = StoredText::Read(TouristGuideStateStore::touritstGuideDataKey);
    if (text.empty()) return Hashtable::object();
    if (std::optional<Hashtable> states = HashJsonExtensions::DecodeJson(text)) return *states;
    StoredText::KeepDamaged(TouristGuideStateStore::touritstGuideDataKey, text, "not a JSON object");
    return Hashtable::object();
}

}  // namespace

void TouristGuideStateStore::SetTouristGuideState(std::int32_t index, std::int32_t state) {
    Hashtable states = ReadStates();
    states[std::to_string(index)] = state;
    StoredText::WriteAndFlush(touritstGuideDataKey, HashJsonExtensions::ToJson(states));
}

std::int32_t TouristGuideStateStore::GetTouristGuideState(std::int32_t index) {
    const Hashtable states = ReadStates();
    auto it = states.find(std::to_string(index));
    return it == states.end() ? 0 : StoredText::ToInt(*it);
}
