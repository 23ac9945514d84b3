/*
 * Loads the room table and hands it on only if every room passes its checks. Load reads the text,
 * Parse decodes it and walks the rooms in number order, and CheckRoom tests one room's fields and
 * returns a reason for the first that fails. One bad room rejects the whole table, so readers can
 * fetch the required fields without testing them again.
 */
#include "player/RoomTable.h"

#include <charconv>
#include <limits>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Resources.h"
#include "player/PlayerGlobalData.h"

namespace {

bool IsWholeNumber(const Hashtable& value) {
    // Judges the JSON type, not the value: 3 passes, while 3.0 is stored as a floating-point
    // number and fails.
    return value.is_number_integer();
}

// Returns the reason for a failure, or an empty text when the field is present, whole and at least
// min.
std::string RequireInteger(const Hashtable& room, const char* key, long long min) {
    auto it = room.find(key);
    if (it == room.end()) return std::string("\"") + key + "\" is missing";
    if (!IsWholeNumber(*it)) return std::string("\"") + key + "\" is not a whole number";
    if (it->get<long long>() < min) return std::string("\"") + key + "\" is below " + std::to_string(min);
    return {};
}

// An empty reason when the room is sound; normalises an empty "spritetype" to "0".
std::string CheckRoom(Hashtable& room) {
    if (!room.is_object()) return "is not an object";
    for (const char* key : {"unlocklevel", "paytype", "spritecomplishreward"})
        if (auto reason = RequireInteger(room, key, std::numeric_limits<int>::min()); !reason.empty())
            return reason;
    for (const char* key : {"jackpot", "boundspool"})
        if (auto reason = RequireInteger(room, key, 0); !reason.empty()) return reason;
    // operator[] would insert a missing key, but the loop above has already established that this
    // one exists.
    if (!room["unlocklevel"].is_number_integer() || room["unlocklevel"].get<long long>() > 1000000)
        return "\"unlocklevel\" is out of range";
    auto jackpot = room.find("hasJackpot");
    if (jackpot == room.end() || !jackpot->is_boolean()) return "\"hasJackpot\" is not true or false";

    auto sprite = room.find("spritetype");
    if (sprite == room.end() || !sprite->is_string()) return "\"spritetype\" is not a text";
    // Must come before the PuzzleTypes check, which rejects an empty text. The change is made in
    // the table itself, so readers see "0" too.
    if (sprite->get_ref<const std::string&>().empty()) *sprite = "0";
    if (!RoomTable::PuzzleTypes(sprite->get_ref<const std::string&>()))
        return "\"spritetype\" holds \"" + sprite->get<std::string>() +
               "\", not a list of puzzle types 0 to " + std::to_string(RoomTable::PuzzleTypeCount - 1);

    auto bets = room.find("yazhulevel");
    if (bets == room.end() || !bets->is_array()) return "\"yazhulevel\" is not a list";
    if (static_cast<int>(bets->size()) < RoomTable::MinBetLevels)
        return "\"yazhulevel\" has fewer than " + std::to_string(RoomTable::MinBetLevels) + " bet levels";
    // The value is compared as a 64-bit number, so one too large for 32 bits is rejected rather
    // than wrapped into the range.
    for (const auto& bet : *bets)
        if (!bet.is_number_integer() || bet.get<long long>() < 1 || bet.get<long long>() > 1000000)
            return "\"yazhulevel\" holds " + bet.dump() + ", not a bet of 1 or more gems";

    // These three are optional: a missing one is accepted, one of another type is not.
    for (const char* key : {"title", "background", "theme"}) {
        auto it = room.find(key);
        if (it != room.end() && !it->is_string()) return std::string("\"") + key + "\" is not a text";
    }
    return {};
}

}  // namespace

std::optional<std::vector<std::int32_t>> RoomTable::PuzzleTypes(std::string_view text) {
    std::vector<std::int32_t> types;
    std::size_t start = 0;
    // The <= lets an empty last part be seen: for "1," start reaches 2, the text's size, and the
    // empty part rejects the list. An empty text fails the same way.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        std::int32_t type = -1;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), type);
        // The ptr test refuses trailing characters, as in "2x", where from_chars alone would
        // succeed with 2. One bad part rejects the whole list; repeated types are kept, in order.
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size() || type < 0 ||
            type >= PuzzleTypeCount)
            return std::nullopt;
        types.push_back(type);
        start = end + 1;
    }
    return types;
}

std::optional<Hashtable> RoomTable::Parse(std::string_view text, std::string& error) {
    std::optional<Hashtable> decoded = HashJsonExtensions::DecodeJson(text);
    if (!decoded) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    Hashtable& table = *decoded;
    const auto count = table.size();
    // Finding each number from 1 to the entry count proves there are no other keys: with "1", "2"
    // and "4" the count is 3, and room 3 is reported missing. An empty object passes with no
    // rooms.
    for (std::size_t room = 1; room <= count; ++room) {
        auto it = table.find(std::to_string(room));
        if (it == table.end()) {
            error = "room " + std::to_string(room) + " is missing (rooms are numbered 1 to " +
                    std::to_string(count) + " without gaps)";
            return std::nullopt;
        }
        if (auto reason = CheckRoom(*it); !reason.empty()) {
            error = "room " + std::to_string(room) + ": " + reason;
            return std::nullopt;
        }
    }
    return decoded;
}

std::optional<Hashtable> RoomTable::Load() {
    const auto text = engine::Resources::LoadText(PlayerGlobalData::levelCongfigPath);
    // A missing or empty text gives nullopt without a warning, whereas a malformed one is reported
    // and gives an empty table, so a caller can tell the two apart.
    if (!text || text->empty()) return std::nullopt;
    std::string error;
    if (auto table = Parse(*text, error)) return table;
    engine::Console::Warning("Room table \"" + std::string(PlayerGlobalData::levelCongfigPath) +
                             "\" is malformed (" + error + "); no rooms are offered");
    return Hashtable::object();
}
