/*
 * Draws bingo counts from a supplied source for each combination of room, card count and round
 * count, and writes them with totals and rates to a text file. DoTest builds the whole report in
 * memory from the component's lists and the two static hooks, then creates the folder and replaces
 * the file. A room is prepared once, before its first card count, so its combinations draw one
 * after another from that single preparation.
 */
#include "framework/ui/BingoTest.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Console.h"
#include "framework/Util.h"
#include "framework/ui/DeveloperTools.h"

// Calls next once per card per round: cards {1, 2} with rounds {5, 10} take 5 + 10 + 10 + 20 = 45
// draws for a room. Without a source each draw counts as 0.
std::string BingoTest::BuildReport(const std::vector<int>& rooms, const std::vector<int>& cards,
                                   const std::vector<int>& rounds, const std::function<void(int)>& prepare,
                                   const std::function<int()>& next) {
    std::string report;
    auto line = [&report](const std::string& text) { report += text + "\n"; };
    for (int room : rooms) {
        line("测试关卡 " + std::to_string(room) + " 开始 ----------------------->");
        if (prepare) prepare(room);
        for (int cardCount : cards) {
            line("卡片张数:" + std::to_string(cardCount));
            for (int roundCount : rounds) {
                report += "局数" + std::to_string(roundCount) + ": ";
                long long total = 0;
                for (int r = 0; r < roundCount; ++r) {
                    for (int c = 0; c < cardCount; ++c) {
                        int count = next ? next() : 0;
                        total += count;
                        report += std::to_string(count) + " ";
                    }
                    report += ",";
                }
                line("");
                // The rate is bingos per card played, in percent: 7 bingos over 5 rounds of 2
                // cards give 7 / 10 * 100 = 70. Zero rounds or cards give a rate of 0 instead of a
                // division by zero.
                double plays = static_cast<double>(roundCount) * cardCount;
                long long rate = plays > 0 ? static_cast<long long>(std::nearbyint(total / plays * 100)) : 0;
                line("统计 -> bingo数量:" + std::to_string(total) + "  回报率:" + std::to_string(rate) + "%");
            }
            line("");
        }
        line("测试关卡 " + std::to_string(room) + " 结束 <------------------------------");
        line("");
        line("");
    }
    return report;
}

std::string BingoTest::ReportPath() { return Util::TempDir() + "Test/test.txt"; }

bool BingoTest::DoTest() {
    if (!DeveloperTools::enabled) {
        engine::Console::Warning("BingoTest on '" + gameObject().Path() + "': developer tools are off; nothing is run");
        return false;
    }
    std::string report = BuildReport(testLevel, cardCounts, bureauCounts, prepareRoom, nextBingoCount);
    std::filesystem::path path = ReportPath();
    std::error_code error;
    // The error_code overload does not throw on a file system error; a folder that could not be
    // made shows up as a stream that failed to open, which the test after the write catches.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << report;
    if (!file) {
        engine::Console::Warning("BingoTest: cannot write " + path.string());
        return false;
    }
    engine::Console::Log("test Finish");
    return true;
}
