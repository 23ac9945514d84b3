#pragma once
// Developer test: simulates rounds of planned bingo counts per room and card count and writes a report to the
// temporary folder ("Test/test.txt"). It consumes the stored per-room plans and sets play counts, so it runs only
// when DeveloperTools::enabled is set (tests and developer builds do; the game never does).
// The player layer supplies the room set-up and the count source (this layer cannot see player data).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class BingoTest : public engine::Component {
public:
    std::vector<int> testLevel{1, 3, 5, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18};
    std::vector<int> cardCounts{1, 2, 3, 4};
    std::vector<int> bureauCounts{5, 10, 20, 30};  // numbers of rounds

    // Makes the room current with a play count of 10.
    static inline std::function<void(int room)> prepareRoom;
    // The next planned bingo count of the current room.
    static inline std::function<int()> nextBingoCount;

    static std::string BuildReport(const std::vector<int>& rooms, const std::vector<int>& cards,
                                   const std::vector<int>& rounds, const std::function<void(int)>& prepare,
                                   const std::function<int()>& next);
    // Builds the report and writes it; false (and a warning) when refused or the file cannot be written.
    bool DoTest();
    static std::string ReportPath();

    void Start() override { DoTest(); }
};
