#pragma once
// Stand-in of the third ad network's SDK: only connected or not. Process-wide; main thread only.

#include <string>

namespace engine::ads {

class ThirdAdSdk {
public:
    static bool IsConnected();
    static void Connect(const std::string& key);  // an empty key is refused with a warning
    static int Connects();                        // successful connects since Reset
    static const std::string& Key();
    static void Reset();
};

}  // namespace engine::ads
