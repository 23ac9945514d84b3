#pragma once
// Connects the third ad network's SDK, once per install, on the share of installs a remote percentage allows:
// the decision is drawn at the first start and kept in the stored preferences for good. A scene component; it
// acts once before its first frame; the download of the percentage completes in a later frame.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class ThirdAdSdkController : public engine::Component {
public:
    bool usedCut = true;                       // connect only on the share the percentage decides
    bool usedWeb = true;                       // take the percentage from the remote file (else 70)
    std::string url;                           // the remote file; empty: AdSettings::RolloutUrl
    std::string key = "ThirdAdSdkRolloutKey";  // stored-preferences key of the decision (1: stay off)
    ENGINE_FIELDS(ThirdAdSdkController, usedCut, usedWeb, url, key)

    void Start() override;

    // 1 (stay disconnected) when the draw r, 0 to 1000, is below percentage x 10; else 0.
    static int Decide(int percentage, int draw) { return draw < percentage * 10 ? 1 : 0; }
    static int ParsePercentage(const std::string& body);  // decimal, white space around allowed; 0 otherwise

private:
    void StoreDecision(int percentage);
    void ConnectUnlessOff();
};
