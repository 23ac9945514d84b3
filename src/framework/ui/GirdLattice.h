#pragma once
// The pure core of SuperGird's tap mapping: a world point near a lattice point gives its (column, row).
// Lattice point (i, j) lies at (startX + width * i, startY + height * j); a tap counts within miss of a
// point on both axes. Plain value, any thread.

#include <optional>
#include <utility>

struct GirdLattice {
    float startX = 0;
    float startY = 0;
    float width = 0;   // world units between columns
    float height = 0;  // world units between rows
    int columns = 0;
    int rows = 0;
    float missX = 0;   // world units a tap may lie from a point, per axis
    float missY = 0;

    // (column, row) of the lattice point the world point hits, or nothing.
    std::optional<std::pair<int, int>> Hit(float x, float y) const;
};
