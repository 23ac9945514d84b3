#pragma once
// Rolls a number shown in a text to a new value (an int or float tween on the text, 0.5 s by default), then plays
// the text's own clip forwards when it has one. The roll starts from the last value this put there, so a text
// showing a formatted number ("1,200", "12K") rolls correctly; a text never set here starts from what it shows
// when that is a plain number, else from 0.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Text;
}

struct CommonAnimion {
    static void UpdateIntText(engine::Text* text, std::int32_t value, bool isAnimation = false, float time = 0.5f,
                              std::function<std::string(std::int32_t)> format = {}, std::int32_t startValue = -1);
    static void UpdateFloatText(engine::Text* text, float value, bool isAnimation = false, float time = 0.5f,
                                std::function<std::string(float)> format = {});
};
