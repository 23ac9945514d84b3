#pragma once
// One node of a SuperGird lattice: its world position and (column, row). The round's cell class derives from it.

#include <cstdint>

#include "engine/core/Math.h"

class GirdNode {
public:
    virtual ~GirdNode() = default;

    engine::Vector3 pos;
    std::uint8_t hori = 0;  // column
    std::uint8_t vert = 0;  // row
    std::uint8_t type = 0;  // free for subclasses
    std::int32_t index = 0; // column * rows + row
};
