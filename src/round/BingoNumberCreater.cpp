/*
 * Plans the numbers called in a round and ties number shapes to a card's cells. Shapes are first
 * reduced to plain numbers, as maps from a key number to its companion lists. The planner picks
 * some keys at random, adds one companion list for each where a map has one, and fills up with
 * other numbers. The list editing helpers change the caller's vector in place, and nothing here is
 * kept between calls.
 */
#include "round/BingoNumberCreater.h"

#include <algorithm>
#include <cmath>

#include "player/PlayerDataMannager.h"
#include "round/BingoGamePlaneCtrl.h"
#include "round/BingoTimeGird.h"
#include "shared/RandomHelper.h"

using ClientServerLib::RandomHelper;

namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

void AppendMissing(std::vector<std::int32_t>& list, std::int32_t n) {
    if (!Contains(list, n)) list.push_back(n);
}

}  // namespace

std::vector<std::int32_t> BingoNumberCreater::CreateSystemCallNumber(std::int32_t count) {
    std::vector<std::int32_t> balls;
    const std::int32_t perColumn = count / 5;
    for (std::int32_t c = 0; c < 5; ++c) {
        std::vector<std::int32_t> column =
            PlayerDataMannager::CreateNumbersForRange(15 * c + 1, 15 * c + 16, perColumn, true);
        balls.insert(balls.end(), column.begin(), column.end());
    }
    // The remainder comes from a random order of all 75 balls, so skipping duplicates still
    // reaches count, as long as count is at most 75.
    for (std::int32_t n : PlayerDataMannager::CreateNumbersForRange(1, 76, 75, true)) {
        if (static_cast<std::int32_t>(balls.size()) >= count) break;
        AppendMissing(balls, n);
    }
    // Until here the balls stand grouped by column, and would be called column after column.
    RandomHelper::RandomConfuse(balls);
    RandomHelper::RandomConfuse(balls);
    return balls;
}

std::optional<BingoNumberCreater::NumberKeyMap> BingoNumberCreater::KeyBallMapToNumberKeyMap(
    const CellKeyMap* src) {
    if (!src) return std::nullopt;
    NumberKeyMap numbers;
    // No key may be null, and the numbers must be set already: cells with equal numbers, such as
    // the unset 0, share one entry and the last one visited wins.
    for (const auto& [key, lists] : *src) {
        NumberLists converted;
        for (const BingoShape::Line& line : lists) converted.push_back(*NumbersBallToNumberList(&line));
        numbers[key->number] = std::move(converted);
    }
    return numbers;
}

std::optional<std::vector<std::int32_t>> BingoNumberCreater::NumbersBallToNumberList(
    const BingoShape::Line* numbers) {
    if (!numbers) return std::nullopt;
    std::vector<std::int32_t> list;
    list.reserve(numbers->size());
    // A null cell becomes 0, so positions in the list still match the line.
    for (const BingoShape::Cell& cell : *numbers) list.push_back(cell ? cell->number : 0);
    return list;
}

std::optional<std::vector<std::int32_t>> BingoNumberCreater::GetDontKeyBykey(
    const NumberKeyMap& keyToDontkeymap, std::int32_t key) {
    auto found = keyToDontkeymap.find(key);
    if (found == keyToDontkeymap.end() || found->second.empty()) return std::nullopt;
    const NumberLists& lists = found->second;
    return lists[static_cast<std::size_t>(RandomHelper::Random(0, static_cast<int>(lists.size())))];
}

void BingoNumberCreater::AddNokeyToTargetNumbers(std::vector<std::int32_t>& temp,
                                                 std::vector<NumberKeyMap>& keyToDontKeyMaps,
                                                 std::int32_t key, std::int32_t maxCount) {
    RandomHelper::RandomConfuse(keyToDontKeyMaps);
    for (const NumberKeyMap& map : keyToDontKeyMaps) {
        if (!map.contains(key)) continue;
        // Only the first map holding the key is asked; if its entry has no lists, nothing is
        // added.
        auto companions = GetDontKeyBykey(map, key);
        if (!companions) return;
        for (std::int32_t n : *companions) {
            if (static_cast<std::int32_t>(temp.size()) >= maxCount) return;
            AppendMissing(temp, n);
        }
        return;
    }
}

std::vector<std::int32_t> BingoNumberCreater::GetNumberByKeyAndNokeyNumber(
    const std::vector<std::int32_t>& key, const std::vector<std::int32_t>& nokey, std::int32_t count,
    std::int32_t bingoCount, std::vector<NumberKeyMap>& keyToDontkeymaps) {
    std::vector<std::int32_t> result;
    std::vector<std::int32_t> keys = key;
    RandomHelper::RandomConfuse(keys);
    const std::int32_t k = static_cast<std::int32_t>(keys.size());
    if (bingoCount != 0 && k > 0) {
        const double share = static_cast<double>(bingoCount) / k;
        // x + y keys are planned, at most k. For 3 bingos and 12 keys, share is 0.25, x =
        // ceil(0.75 * 3) = 3 and y = 0: 3 keys. For 3 bingos and 4 keys, x = 1 and y = 1: 2 keys.
        // For 5 bingos and 2 keys, x = 0 and y = 2: 2 keys.
        const auto x = static_cast<std::int32_t>(std::ceil((1.0 - std::min(share, 1.0)) * bingoCount));
        const auto y =
            static_cast<std::int32_t>(std::nearbyint(share));  // half to even, the default rounding mode
        for (std::int32_t i = 0; i < x + y && i < k; ++i) {
            AppendMissing(result, keys[static_cast<std::size_t>(i)]);
            AddNokeyToTargetNumbers(result, keyToDontkeymaps, keys[static_cast<std::size_t>(i)], count);
        }
    }
    std::vector<std::int32_t> others = nokey;
    auto full = [&] { return static_cast<std::int32_t>(result.size()) >= count; };
    if (static_cast<std::int32_t>(nokey.size()) < count) {
        std::vector<std::int32_t> all = PlayerDataMannager::CreateNumbersForRange(1, 76, count, true);
        // Keys are dropped from the filler, so one that was not chosen above can't enter the list
        // this way.
        std::erase_if(all, [&](std::int32_t n) { return Contains(keys, n); });
        RandomHelper::RandomConfuse(others);
        const std::int32_t first = RandomHelper::Random(14, 17);
        for (std::int32_t i = 0; i < first && i < static_cast<std::int32_t>(others.size()) && !full(); ++i)
            AppendMissing(result, others[static_cast<std::size_t>(i)]);
        for (std::int32_t n : all) {
            if (full()) break;
            AppendMissing(result, n);
        }
    } else {
        RandomHelper::RandomConfuse(others);
        for (std::int32_t n : others) {
            if (full()) break;
            AppendMissing(result, n);
        }
    }
    return result;
}

void BingoNumberCreater::RandomSetNumber(std::vector<std::int32_t>& src,
                                         const std::vector<std::int32_t>& excpet, std::int32_t min,
                                         std::int32_t max) {
    if (max <= min) return;
    // A draw needs a number of the range that src lacks; replacing a number from outside the range uses one
    // up.
    auto rangeIsFull = [&] {
        for (std::int32_t n = min; n < max; ++n)
            if (!Contains(src, n)) return false;
        return true;
    };
    for (std::int32_t old : excpet) {
        if (!Contains(src, old)) continue;
        // With no free number left in the range, the draw below would never end.
        if (rangeIsFull()) return;
        std::int32_t fresh;
        do fresh = RandomHelper::Random(min, max);
        while (Contains(src, fresh));
        // The old number leaves only after the draw, so it can't be drawn as its own replacement.
        // The new one goes to the end.
        src.erase(std::find(src.begin(), src.end(), old));
        src.push_back(fresh);
    }
}

void BingoNumberCreater::JionNumber(std::vector<std::int32_t>& src, const std::vector<std::int32_t>& join) {
    // The cursor only moves towards the front, so numbers appended below are never replaced in
    // turn. With src {1, 2, 3, 4} and join {4, 9}, the cursor passes 4, 3 is removed and 9
    // appended: {1, 2, 4, 9}.
    std::int32_t cursor = static_cast<std::int32_t>(src.size()) - 1;
    for (std::int32_t n : join) {
        if (Contains(src, n)) continue;
        while (cursor >= 0 && Contains(join, src[static_cast<std::size_t>(cursor)])) --cursor;
        // With nothing left to replace, the number is still appended and src grows.
        if (cursor >= 0) {
            src.erase(src.begin() + cursor);
            --cursor;
        }
        src.push_back(n);
    }
}

std::optional<std::vector<std::vector<BingoGirdNode*>>> BingoNumberCreater::numberShapeToNodeShape(
    BingoGamePlaneCtrl* panel, const std::vector<BingoShape::Line>* numberShape) {
    if (!panel || !numberShape || numberShape->empty() || !panel->Grid()) return std::nullopt;
    std::vector<std::vector<BingoGirdNode*>> lines;
    for (const BingoShape::Line& line : *numberShape) {
        std::vector<BingoGirdNode*> cells;
        for (const BingoShape::Cell& cell : line)
            if (BingoGirdNode* node = cell ? panel->Grid()->GetNode(cell->hori, cell->vert) : nullptr)
                cells.push_back(node);
        // Cells the grid lacks are left out, but the line is kept, even empty, so result and input
        // lines share their index. The pointers last no longer than the card.
        lines.push_back(std::move(cells));
    }
    return lines;
}
