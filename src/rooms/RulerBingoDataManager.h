#pragma once
// The rule table "GameData/RulerConfig": per play type, per demo level, the cells the rule pop-up's demo card
// daubs and the special type of each. Loaded once at the first lookup and kept for the app's run; a table
// without the current play type's section loads nothing and is tried again at the next lookup. Static; main
// thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/HashJsonExtensions.h"

struct RulerBingoDataItem {
    std::vector<std::int32_t>
        selectNodeIndex;  // 1-based cell numbers: column x 5 + row + 1, row 0 at the bottom
    std::vector<std::int32_t> nodeSpecilType;  // the special type of the i-th listed cell; may be shorter
};

class RulerBingoDataManager {
public:
    static constexpr int CellCount = 25;

    // The entry of a level (0 or less: the current room); none when the section has no such level.
    static std::optional<RulerBingoDataItem> GetRulerData(std::int32_t level);
    // The loaded map, loading it first; null while nothing is loaded.
    static const std::map<std::int32_t, RulerBingoDataItem>* rulerDatas();
    static void LoadRulerDatas();

    // The entries of one section of a table text; none when the text is no JSON object or lacks the section.
    // An entry that is malformed (a missing array, "speciltypes" longer than "selectindex", a cell
    // outside 1..25, a level that is not a decimal number) is left out with a warning.
    static std::optional<std::map<std::int32_t, RulerBingoDataItem>> ParseRulerDatas(
        std::string_view text, std::string_view playType);
    // One decoded entry; none for a missing or malformed one.
    static std::optional<RulerBingoDataItem> HashTableToRulerDataItem(const Hashtable* entry);

    static void ResetForTests() { classRulerDatas.reset(); }

private:
    static inline std::unique_ptr<std::map<std::int32_t, RulerBingoDataItem>> classRulerDatas;
};
