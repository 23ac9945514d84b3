/*
 * Holds the strings from which SoundManager builds clip paths by plain joining: a folder, for
 * voiced names a second folder, then the name. Which folder applies is not stated here;
 * SoundManager::needGender lists the voiced names by their text. Changing a voiced name therefore
 * means changing that list too, or the sound moves to the effects folder.
 */
#pragma once
// The game's sound names and the folders their clips live in. A name is the last part of a clip path; the
// clips are generated at build time (tools/sounds). Constants only.

#include <string_view>

struct SoundType {
    // The identifier differs from its text because a C++ name cannot begin with a digit.
    static constexpr std::string_view go321 = "321go";
    static constexpr std::string_view add_time = "add_time";
    static constexpr std::string_view bad_daub = "bad_daub";
    static constexpr std::string_view background = "background";
    static constexpr std::string_view bonus_get = "bonus_get";
    static constexpr std::string_view collect_now = "collect_now";
    // Played by PopupView::Click.
    static constexpr std::string_view click = "click";
    static constexpr std::string_view close_menu = "close_menu";
    static constexpr std::string_view daub = "daub";
    static constexpr std::string_view daub_coin = "daub_coin";
    static constexpr std::string_view daub_events = "daub_events";
    static constexpr std::string_view daub_xp = "daub_xp";
    static constexpr std::string_view daub_chest = "daub_chest";
    static constexpr std::string_view daub_wrong = "daub_wrong";
    static constexpr std::string_view gem_move = "gem_move";
    static constexpr std::string_view last15 = "last15";
    static constexpr std::string_view last10_1 = "last10_1";
    static constexpr std::string_view last10_2 = "last10_2";
    static constexpr std::string_view next_ball = "next_ball";
    static constexpr std::string_view open_chest = "open_chest";
    static constexpr std::string_view powerup_charge = "powerup_charge";
    static constexpr std::string_view powerup_use = "powerup_use";
    static constexpr std::string_view ready_go = "ready_go";
    static constexpr std::string_view rocket = "rocket";
    static constexpr std::string_view round_over = "round_over";
    static constexpr std::string_view cooldown = "cooldown";
    static constexpr std::string_view level_up = "level_up";
    // Used without a number it is not a voiced name and resolves to the effects folder.
    static constexpr std::string_view bingo = "bingo";  // + 1..4 for the voiced bingo calls
    static constexpr std::string_view bingo1 = "bingo1";
    static constexpr std::string_view type = "type";
    static constexpr std::string_view theme_change = "theme_change";

    // Resource folders (bundle key "GameSound"); each ends with "/".
    static constexpr std::string_view BundleKey = "GameSound";
    // Names are appended with no separator, so the closing slash matters: "click" gives
    // "Sound/BingoTime/bingoSound/click".
    static constexpr std::string_view EffectFolder = "Sound/BingoTime/bingoSound/";
    // The male or female folder follows directly: "Sound/Bingo2/" + "male/" + "bingo1".
    static constexpr std::string_view VoiceFolder = "Sound/Bingo2/";
    // PlaySlotsSound puts this before any name, with no check for voiced ones.
    static constexpr std::string_view SlotFolder = "Sound/PriteSlots/";
    // Chosen when the stored voice is 1; any other value takes the female folder.
    static constexpr std::string_view MaleFolder = "male/";
    static constexpr std::string_view FemaleFolder = "female/";
};
