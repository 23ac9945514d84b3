/*
 * Expands a pack into a new list of its tools, so callers can loop over packs and single types
 * alike.
 */
#include "framework/BingoNodeType.h"

std::vector<BingoNodeType> BingoNodeTypeExtent::GetGatherPowers(BingoNodeType type) {
    switch (type) {
        case BingoNodeType::BasicPower: return {basicPower.begin(), basicPower.end()};
        case BingoNodeType::RarePower: return {rarePower.begin(), rarePower.end()};
        case BingoNodeType::EpicPower: return {epicPower.begin(), epicPower.end()};
        default: return {type};
    }
}
