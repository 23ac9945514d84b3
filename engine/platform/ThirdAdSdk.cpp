/*
 * Records whether the SDK was connected, with which key and how often, in one state that is made
 * on first use and registers its own reset with the test ad network.
 */
#include "engine/platform/ThirdAdSdk.h"

#include "engine/core/Console.h"
#include "engine/platform/TestAdNetwork.h"

namespace engine::ads {

namespace {

struct ThirdState {
    bool connected = false;
    int connects = 0;
    std::string key;
};

ThirdState& S() {
    static ThirdState* state = [] {
        auto* s = new ThirdState();
        TestAdNetwork::AddResetHook([] { ThirdAdSdk::Reset(); });
        return s;
    }();
    return *state;
}

}  // namespace

bool ThirdAdSdk::IsConnected() {
    return S().connected;
}

void ThirdAdSdk::Connect(const std::string& key) {
    if (key.empty()) {
        // An earlier connection and its key stay as they were.
        Console::Warning("ThirdAdSdk.Connect: no key given; set the SDK key in the settings");
        return;
    }
    S().connected = true;
    S().key = key;
    // Connecting again replaces the key and is counted too.
    ++S().connects;
}

int ThirdAdSdk::Connects() {
    return S().connects;
}
const std::string& ThirdAdSdk::Key() {
    return S().key;
}
void ThirdAdSdk::Reset() {
    S() = ThirdState{};
}

}  // namespace engine::ads
