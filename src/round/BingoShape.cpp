/*
 * Plans card numbers on a column-major grid of shared cells: the constructors build the cells and
 * can fill in their numbers, CreateBingoShape lists the lines to complete, and
 * CreateKeyAndNoKeyNumber splits the grid into key cells and the rest. Grid, lines and key lists
 * point at the same cells, so a mark set through SetShapeState is seen at once by GetShapeBingo.
 * The grid has to be built before either Create method, as both return early on an empty one, and
 * GetShapeBingo finds nothing until the line list is filled.
 */
#include "round/BingoShape.h"

#include <algorithm>
#include <string>

#include "framework/Util.h"
#include "shared/RandomHelper.h"

using ClientServerLib::RandomHelper;

BingoShape::BingoShape(std::int32_t hori, std::int32_t vert) {
    InitShape(hori, vert);
}

BingoShape::BingoShape(std::int32_t hori, std::int32_t vert, const std::vector<std::int32_t>& numbers) {
    InitShape(hori, vert);
    InitShapeNumber(numbers);
}

// Tests the indexes against the vectors themselves, so a default-constructed shape answers null as
// well. The pointer is borrowed: the cell belongs to its shared_ptr holders, so keep a Cell if it
// must outlast a new InitShape.
BingoNumber* BingoShape::operator()(std::int32_t h, std::int32_t v) const {
    if (h < 0 || v < 0 || h >= static_cast<std::int32_t>(shape.size())) return nullptr;
    const auto& column = shape[static_cast<std::size_t>(h)];
    if (v >= static_cast<std::int32_t>(column.size())) return nullptr;
    return column[static_cast<std::size_t>(v)].get();
}

void BingoShape::InitShape(std::int32_t hori, std::int32_t vert) {
    // Negative sides count as 0 and leave an empty grid, which keeps the conversions to size_t
    // below in range.
    m_hori = std::max(hori, 0);
    m_vert = std::max(vert, 0);
    shape.assign(static_cast<std::size_t>(m_hori), {});
    for (std::int32_t h = 0; h < m_hori; ++h) {
        auto& column = shape[static_cast<std::size_t>(h)];
        column.reserve(static_cast<std::size_t>(m_vert));
        for (std::int32_t v = 0; v < m_vert; ++v) column.push_back(std::make_shared<BingoNumber>(h, v));
    }
}

void BingoShape::InitShapeNumber(const std::vector<std::int32_t>& numbers) {
    // The size test comes first because the loop indexes without checking. On a 5 x 5 grid cell
    // (2, 3) takes numbers[3 + 5 * 2], that is numbers[13]; surplus numbers are ignored.
    if (static_cast<std::int32_t>(numbers.size()) < m_hori * m_vert) return;
    for (std::int32_t h = 0; h < m_hori; ++h)
        for (std::int32_t v = 0; v < m_vert; ++v)
            (*this)(h, v)->number = numbers[static_cast<std::size_t>(v + m_vert * h)];
}

std::vector<BingoShape::Cell> BingoShape::GetAllNodes() const {
    std::vector<Cell> all;
    all.reserve(static_cast<std::size_t>(m_hori * m_vert));
    for (const auto& column : shape)
        for (const auto& cell : column) all.push_back(cell);
    return all;
}

void BingoShape::CreateBingoShape() {
    // On an oblong grid the lines cover just the n x n square that starts at (0, 0), n being the
    // shorter side.
    const std::int32_t n = std::min(m_hori, m_vert);
    if (n <= 0) return;
    auto at = [&](std::int32_t h, std::int32_t v) {
        return shape[static_cast<std::size_t>(h)][static_cast<std::size_t>(v)];
    };
    // With n = 5 this is (0,0), (0,4), (4,0), (4,4) and the centre (2,2). The whole method appends
    // 1 + 2 + 5 + 5 = 13 lines and does not empty the list first.
    bingoShape.push_back(
        {at(0, 0), at(0, n - 1), at(n - 1, 0), at(n - 1, n - 1), at((n - 1) / 2, (n - 1) / 2)});
    Line diagonal, antiDiagonal;
    for (std::int32_t i = 0; i < n; ++i) {
        diagonal.push_back(at(i, i));
        antiDiagonal.push_back(at(n - 1 - i, i));
    }
    bingoShape.push_back(std::move(diagonal));
    bingoShape.push_back(std::move(antiDiagonal));
    for (std::int32_t h = 0; h < n; ++h) {
        Line column;
        for (std::int32_t v = 0; v < n; ++v) column.push_back(at(h, v));
        bingoShape.push_back(std::move(column));
    }
    for (std::int32_t v = 0; v < n; ++v) {
        Line row;
        for (std::int32_t h = 0; h < n; ++h) row.push_back(at(h, v));
        bingoShape.push_back(std::move(row));
    }
}

// Both lists leave out (h, v) itself, so a 5 x 5 card gives four cells in each. The lookup through
// operator() is there for its bounds check: a position outside the grid yields no out-of-range
// access.
std::vector<BingoShape::Line> BingoShape::GetDontKey(std::int32_t h, std::int32_t v) const {
    Line row, column;
    for (std::int32_t i = 0; i < m_hori; ++i)
        if (i != h && (*this)(i, v))
            row.push_back(shape[static_cast<std::size_t>(i)][static_cast<std::size_t>(v)]);
    for (std::int32_t j = 0; j < m_vert; ++j)
        if (j != v && (*this)(h, j))
            column.push_back(shape[static_cast<std::size_t>(h)][static_cast<std::size_t>(j)]);
    return {std::move(row), std::move(column)};
}

void BingoShape::CreateKeyAndNoKeyNumber() {
    keyNumber.clear();
    dontkeyNumber.clear();
    if (m_hori <= 0 || m_vert <= 0) return;
    const std::vector<std::int32_t> keys = GetKeytNumberIndex(m_hori, m_vert);
    // Records the cell as a key together with its companions. The map is keyed by the cell's
    // address, so look it up with the pointer of a cell from this grid, not with an equal copy.
    auto addKey = [&](std::int32_t h, std::int32_t v) {
        const Cell& cell = shape[static_cast<std::size_t>(h)][static_cast<std::size_t>(v)];
        keyNumber.push_back(cell);
        keyToDontKeyMap[cell.get()] = GetDontKey(h, v);
    };
    // The cell at column 0 and the highest row is a key whatever the draw says, and comes first in
    // keyNumber.
    addKey(0, m_vert - 1);
    for (std::int32_t h = 0; h < m_hori; ++h) {
        for (std::int32_t v = 0; v < m_vert; ++v) {
            // Already added above; without this skip it would be listed twice, or land in both
            // lists.
            if (h == 0 && v == m_vert - 1) continue;
            if (std::find(keys.begin(), keys.end(), v + m_vert * h) != keys.end())
                addKey(h, v);
            else
                dontkeyNumber.push_back(shape[static_cast<std::size_t>(h)][static_cast<std::size_t>(v)]);
        }
    }
}

void BingoShape::SetShapeState(std::int32_t h, std::int32_t v, bool state) {
    if (BingoNumber* cell = (*this)(h, v)) cell->isSelect = state;
}

// Adds marks and never removes one, so successive calls accumulate. Numbers that are not on the
// grid have no effect.
void BingoShape::SetShapeState(const std::vector<std::int32_t>& numbers) {
    for (const auto& column : shape)
        for (const auto& cell : column)
            if (std::find(numbers.begin(), numbers.end(), cell->number) != numbers.end())
                cell->isSelect = true;
}

void BingoShape::ClearnState(bool state) {
    for (const auto& column : shape)
        for (const auto& cell : column) cell->isSelect = state;
}

std::vector<BingoShape::Line> BingoShape::GetShapeBingo() const {
    std::vector<Line> complete;
    // The copies share their cells with the grid, so the result shows later marks too. A line
    // without cells would count as complete; CreateBingoShape adds none, because it returns when n
    // is 0.
    for (const Line& line : bingoShape)
        if (std::all_of(line.begin(), line.end(), [](const Cell& cell) { return cell->isSelect; }))
            complete.push_back(line);
    return complete;
}

void BingoShape::PrintShape() const {
    // Counts down so that row 0 is logged last and the output has the card's orientation, with row
    // 0 at the bottom.
    for (std::int32_t v = m_vert - 1; v >= 0; --v) {
        std::string line = "line " + std::to_string(v) + " :[ ";
        for (std::int32_t h = 0; h < m_hori; ++h) line += std::to_string((*this)(h, v)->number) + ", ";
        Util::Log(line + "]");
    }
}

void BingoShape::PrintKeyNumber() const {
    std::string line = "keyNumber:[";
    for (const Cell& cell : keyNumber) line += std::to_string(cell->number) + ",";
    Util::Log(line + "]");
}

std::vector<std::int32_t> BingoShape::GetKeytNumberIndex(std::int32_t hori, std::int32_t vert) {
    // Side 3 or 1 has a single inner value, so the shuffles below could never tell A from B.
    if (hori != vert || hori % 2 == 0 || hori < 5) return GetKeyNumberIndexByNoShape(hori, vert);
    const std::int32_t n = hori;
    const std::int32_t r = RandomHelper::Random(0, n);
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    // Either layout puts one key on each diagonal and covers the outer columns and rows: two
    // corners of one outer column, plus a cell at row r of the opposite one. For n = 5 the first
    // gives (0,0), (0,4) and (4,r).
    if (RandomHelper::randomValue() < 0.5f)
        cells = {{0, 0}, {0, n - 1}, {n - 1, r}};
    else
        cells = {{n - 1, n - 1}, {n - 1, 0}, {0, r}};
    std::vector<std::int32_t> a, b;
    // The inner columns and rows, 1 to n - 2, are paired by position after the shuffles, so each
    // gets exactly one key.
    for (std::int32_t i = 1; i <= n - 2; ++i) a.push_back(i);
    b = a;
    const std::int32_t centre = (n - 1) / 2;
    auto positionOf = [centre](const std::vector<std::int32_t>& list) {
        return std::find(list.begin(), list.end(), centre) - list.begin();
    };
    // Draws again while the centre value sits at the same position in both lists, since that pair
    // would be the centre cell. For n = 5, a = {2,1,3} and b = {1,3,2} pass and give (2,1), (1,3),
    // (3,2), that is indexes 11, 8 and 17.
    do {
        RandomHelper::RandomConfuse(a);
        RandomHelper::RandomConfuse(b);
    } while (positionOf(a) == positionOf(b));
    for (std::int32_t i = 0; i <= n - 3; ++i)
        cells.emplace_back(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i)]);
    std::vector<std::int32_t> indexes;
    indexes.reserve(cells.size());
    for (auto [h, v] : cells) indexes.push_back(v + n * h);
    return indexes;
}

// Returns as many indexes as the longer side has cells, none of them twice. With hori 3 and vert
// 5, three pairs use up the columns, then the two remaining rows each get a random column.
std::vector<std::int32_t> BingoShape::GetKeyNumberIndexByNoShape(std::int32_t hori, std::int32_t vert) {
    std::vector<std::int32_t> columns, rows, indexes;
    for (std::int32_t h = 0; h < hori; ++h) columns.push_back(h);
    for (std::int32_t v = 0; v < vert; ++v) rows.push_back(v);
    RandomHelper::RandomConfuse(columns);
    RandomHelper::RandomConfuse(rows);
    const std::int32_t common = std::min(hori, vert);
    for (std::int32_t i = 0; i < common; ++i)
        indexes.push_back(rows[static_cast<std::size_t>(i)] + vert * columns[static_cast<std::size_t>(i)]);
    // With an empty side there is nothing to pair, and the random draws below would have an empty
    // range to index.
    if (common <= 0) return indexes;
    if (vert < hori) {
        for (std::int32_t i = common; i < hori; ++i)
            indexes.push_back(rows[static_cast<std::size_t>(RandomHelper::Random(0, vert))] +
                              vert * columns[static_cast<std::size_t>(i)]);
    } else {
        for (std::int32_t i = common; i < vert; ++i)
            indexes.push_back(rows[static_cast<std::size_t>(i)] +
                              vert * columns[static_cast<std::size_t>(RandomHelper::Random(0, hori))]);
    }
    return indexes;
}
