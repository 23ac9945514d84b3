#pragma once
// The room table, the JSON text asset "GameData/GameLevelData": one object whose keys are the room numbers
// "1" to "N" without gaps, each an object with "unlocklevel", "hasJackpot", "paytype", "jackpot",
// "boundspool", "spritetype", "spritecomplishreward", "yazhulevel" and optionally "title", "background" and
// "theme" (the room's rules: "VdioBingo", "Pirate", "GoldMiner", "ThreePigs", "EgyptianDiamonds" or "Gift").
// Validated as a whole when read: a table with one bad room yields no rooms, with one warning that names it.
// Pure functions; the caches live with their users (PlayerGlobalData, PlayerDataMannager).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/HashJsonExtensions.h"

struct RoomTable {
    static constexpr int PuzzleTypeCount =
        5;  // puzzle types 0..4 index PlayerDataMannager::PuzzleTypeToCountList
    static constexpr int MinBetLevels = 2;  // the bet screen reads the second level

    // The validated table; an empty "spritetype" reads as "0". nullopt, with the reason in error, for text
    // that is not such a table.
    static std::optional<Hashtable> Parse(std::string_view text, std::string& error);
    // A "spritetype" text as its puzzle types: whole numbers 0 to 4 separated by commas, spaces around them
    // allowed; nullopt for anything else (an empty text included).
    static std::optional<std::vector<std::int32_t>> PuzzleTypes(std::string_view text);
    // The table of the asset: nullopt when the asset is missing or empty (callers may try again later); an
    // empty object, after one warning, when it is malformed.
    static std::optional<Hashtable> Load();
};
