#pragma once
// The round's ball list and the planning operations the room cards use to choose which numbers a card's lines
// get. Static; draws come from the shared generator (RandomHelper) and the unique-number pool of
// PlayerDataMannager, so everything here is main-thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "round/BingoShape.h"

class BingoGamePlaneCtrl;
class BingoGirdNode;

class BingoNumberCreater {
public:
    using NumberLists = std::vector<std::vector<std::int32_t>>;
    using NumberKeyMap = std::map<std::int32_t, NumberLists>;  // key number to its companion number lists
    using CellKeyMap = std::map<const BingoNumber*, std::vector<BingoShape::Line>>;

    // count distinct balls in call order: count / 5 of each column, the rest from anywhere (29: 5 per column
    // and 4 more; the pirate room's 27: 5 per column and 2 more).
    static std::vector<std::int32_t> CreateSystemCallNumber(std::int32_t count);

    static std::optional<NumberKeyMap> KeyBallMapToNumberKeyMap(const CellKeyMap* src);
    static std::optional<std::vector<std::int32_t>> NumbersBallToNumberList(const BingoShape::Line* numbers);
    // One of the key's number lists, at a random index; none when the key is absent.
    static std::optional<std::vector<std::int32_t>> GetDontKeyBykey(const NumberKeyMap& keyToDontkeymap,
                                                                    std::int32_t key);
    // Shuffles the maps; the first holding key gives one of its lists, whose numbers temp lacks are appended
    // until temp holds maxCount.
    static void AddNokeyToTargetNumbers(std::vector<std::int32_t>& temp,
                                        std::vector<NumberKeyMap>& keyToDontKeyMaps, std::int32_t key,
                                        std::int32_t maxCount);
    // A ball list of count numbers planned for bingoCount lines through the keys.
    static std::vector<std::int32_t> GetNumberByKeyAndNokeyNumber(
        const std::vector<std::int32_t>& key, const std::vector<std::int32_t>& nokey, std::int32_t count,
        std::int32_t bingoCount, std::vector<NumberKeyMap>& keyToDontkeymaps);
    // Replaces each number of excpet found in src by a random number of [min, max) that src lacks. Nothing
    // when src already holds every number of the range (no new number could be drawn).
    static void RandomSetNumber(std::vector<std::int32_t>& src, const std::vector<std::int32_t>& excpet,
                                std::int32_t min, std::int32_t max);
    // Makes src hold every number of join: each missing one replaces the element nearest the end that join
    // lacks.
    static void JionNumber(std::vector<std::int32_t>& src, const std::vector<std::int32_t>& join);
    // The card's cells at the (hori, vert) of each shape cell; none for a missing card or an empty list.
    static std::optional<std::vector<std::vector<BingoGirdNode*>>> numberShapeToNodeShape(
        BingoGamePlaneCtrl* panel, const std::vector<BingoShape::Line>* numberShape);
};
