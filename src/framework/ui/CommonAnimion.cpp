/*
 * Puts a number into a text at once or through a tween, and attaches the target to the text's
 * object as a double so that the next roll has a numeric start whatever the text shows. Both
 * update calls read the start, store the new target, then either write the text or start the tween
 * and the clip. They share one key, so an int roll can follow a float roll on the same text.
 */
#include "framework/ui/CommonAnimion.h"

#include <charconv>
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/AttachDataExtention.h"
#include "framework/ui/SampleTweenVaule.h"

namespace {

constexpr std::string_view LastValueKey = "numberValue";

// Accepts a text only when all of it is a number: "12" gives 12, while "1,200" stops at the comma
// and "12K" at the K, and both give nothing.
template <class T>
std::optional<T> Parse(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Trims the six decimals of to_string: "1.500000" becomes "1.5" and "20.000000" becomes "20".
// Trimming ends with the dot, so the zeros of the whole part stay.
std::string Plain(float value) {
    std::string s = std::to_string(value);
    while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
        bool dot = s.back() == '.';
        s.pop_back();
        if (dot) break;
    }
    return s;
}

// The last value written here, else the number the text shows, else 0.
template <class T>
T StartValue(engine::Text& text) {
    engine::GameObject* go = &text.gameObject();
    // The cast to an integer truncates: 2.7 left by a float update starts an int roll at 2.
    if (const double* last = AttachDataExtention::FindData<double>(go, LastValueKey)) return static_cast<T>(*last);
    return Parse<T>(text.text).value_or(T{});
}

// The object may have no Animation; OrderPlay ignores the null.
void PlayRollClip(engine::Text& text) { AnimationExtent::OrderPlay(text.gameObject().GetComponent<engine::Animation>()); }

}  // namespace

void CommonAnimion::UpdateIntText(engine::Text* text, std::int32_t value, bool isAnimation, float time,
                                  std::function<std::string(std::int32_t)> format, std::int32_t startValue) {
    if (!text) return;
    auto show = [format](std::int32_t n) { return format ? format(n) : std::to_string(n); };
    // -1 means that no start was given and selects the stored or shown number.
    std::int32_t from = startValue == -1 ? StartValue<std::int32_t>(*text) : startValue;
    // Stored only after the start is read, as it overwrites that number. It is the target, so an
    // update in the middle of a roll starts from the previous target and not from the number on
    // screen.
    AttachDataExtention::AddData(&text->gameObject(), LastValueKey, static_cast<double>(value));
    if (!isAnimation) {
        text->text = show(value);
        return;
    }
    // The tween's callback runs after this call has returned, so it reaches the text through a Ref
    // and checks it at each step.
    engine::Ref<engine::Text> target(text);
    SampleTweenVaule::IntTween(text, from, value, time, [target, show](std::int32_t n) {
        if (auto* t = target.Get()) t->text = show(n);
    });
    PlayRollClip(*text);
}

void CommonAnimion::UpdateFloatText(engine::Text* text, float value, bool isAnimation, float time,
                                    std::function<std::string(float)> format) {
    if (!text) return;
    auto show = [format](float n) { return format ? format(n) : Plain(n); };
    float from = StartValue<float>(*text);
    AttachDataExtention::AddData(&text->gameObject(), LastValueKey, static_cast<double>(value));
    if (!isAnimation) {
        text->text = show(value);
        return;
    }
    engine::Ref<engine::Text> target(text);
    SampleTweenVaule::FloatTween(text, from, value, time, [target, show](float n) {
        if (auto* t = target.Get()) t->text = show(n);
    });
    PlayRollClip(*text);
}
