/*
 * Edits a UTF-8 string under a content filter and shows it through a separate text component.
 * SetText, Type, Backspace and Awake all change the string through Set, which filters, stores,
 * redraws and then notifies. Focus begins in ActivateInputField, reached by a press or by
 * selection, and ends in DeactivateInputField, reached by deselection, disabling or loss of
 * interactability. Update handles keys only while focused. Limits, masking and deletion count code
 * points, not bytes.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr double CaretBlinkSeconds = 0.53;

// Splits UTF-8 into code points with their byte spans; a bad byte stands for itself.
struct CodePoint {
    char32_t value;
    std::size_t start, length;
};

std::vector<CodePoint> Decode(const std::string& s) {
    std::vector<CodePoint> out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The leading bits give the length; a stray continuation byte matches none of the patterns
        // and counts as 1.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the string is taken byte by byte, so the loop below
        // never reads past the end.
        if (i + len > s.size()) len = 1;
        // Masks off the length bits of the lead byte. For C3 A9 that leaves 3, and 3 shifted by 6
        // plus 0x29 gives E9.
        char32_t cp = len == 1 ? b : (b & (0xFF >> (len + 1)));
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({cp, i, len});
        i += len;
    }
    return out;
}

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

bool InputField::Accepts(ContentType type, const std::string& current, char32_t c) {
    // Newline is let through here because Accepts knows nothing of the line type; Set drops it for
    // single lines.
    if (c < 0x20 && c != '\n') return false;
    switch (type) {
        // A minus sign passes only as the first character, which is why callers hand in the text
        // accepted so far.
        case ContentType::IntegerNumber: return IsDigit(c) || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && current.empty()) ||
                   ((c == '.' || c == ',') && current.find_first_of(".,") == std::string::npos);
        case ContentType::Pin: return IsDigit(c);
        case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name: return IsAsciiLetter(c) || c == ' ' || c == '\'' || c == '-' || c >= 0x80;
        case ContentType::EmailAddress:
            return IsDigit(c) || IsAsciiLetter(c) || std::string_view("@._+-").find(static_cast<char>(c)) != std::string_view::npos;
        default: return true;
    }
}

void InputField::Set(std::string text, bool notify) {
    // Keep what the content type and limit allow, character by character.
    std::string kept;
    int count = 0;
    for (const CodePoint& cp : Decode(text)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        if (cp.value == '\n' && lineType == LineType::SingleLine) continue;
        // Tested against what has been kept, not the raw input: "1-2" as an integer becomes "12",
        // and "1.2.3" as a decimal becomes "1.23".
        if (!Accepts(contentType, kept, cp.value)) continue;
        kept.append(text, cp.start, cp.length);
        ++count;
    }
    bool changed = kept != value;
    value = std::move(kept);
    // Runs even when the value is unchanged, so Awake gets its first display. Listeners are called
    // after it and find the new text in place.
    Refresh();
    if (changed && notify) onValueChanged.Invoke(value);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) {
        std::string shown = value;
        // Masks a copy with one star per code point, so accented letters do not show as two.
        if (contentType == ContentType::Password || contentType == ContentType::Pin)
            shown = std::string(Decode(value).size(), '*');
        // Visible for the first half of each cycle: 0.7 seconds after focusing it is hidden, at
        // 1.2 it is back. Counting from focusTime makes it appear at once on focus.
        bool caret = focused && std::fmod(Time::unscaledTime - focusTime, 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
        if (caret) shown += "|";
        t->text = shown;
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(value.empty() && !focused);
}

// Collects all accepted characters first, so one frame's typing leads to a single Set and at most
// one onValueChanged.
void InputField::Type(const std::string& utf8) {
    std::string next = value;
    for (const CodePoint& cp : Decode(utf8)) {
        if (characterLimit > 0 && static_cast<int>(Decode(next).size()) >= characterLimit) break;
        if (!Accepts(contentType, next, cp.value)) continue;
        next.append(utf8, cp.start, cp.length);
    }
    if (next != value) Set(next, true);
}

void InputField::Backspace() {
    if (value.empty()) return;
    auto points = Decode(value);
    // Cuts at the first byte of the last code point, removing a multi-byte character whole. The
    // empty check above keeps back() valid.
    std::string next = value.substr(0, points.back().start);
    Set(next, true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || readOnly) return;
    // OnSelect also calls this method, so selection is requested only if this object does not hold
    // it yet.
    if (EventSystem::currentSelectedGameObject() != &gameObject()) EventSystem::SetSelectedGameObject(&gameObject());
    focused = true;
    focusTime = Time::unscaledTime;
    Refresh();
}

void InputField::DeactivateInputField() {
    // Several events can end the same edit; this guard makes onEndEdit run once for it. The flag
    // is cleared before the event, so listeners see the field as unfocused.
    if (!focused) return;
    focused = false;
    Refresh();
    onEndEdit.Invoke(value);
}

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (event.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Awake() {
    Selectable::Awake();
    // The value may have been filled in through Fields, past the filter, so it is cleaned here
    // without notifying.
    Set(value, false);
}

void InputField::Update() {
    if (!focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Backspace comes before typed text, so when both arrive in one frame the old last character
    // goes, not the new one.
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (!Input::inputString().empty()) Type(Input::inputString());
    bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    if (enter && lineType == LineType::MultiLineNewline) Type("\n");
    if (enter && lineType == LineType::SingleLine) {
        EventSystem::SetSelectedGameObject(nullptr);  // ends editing through OnDeselect
        return;
    }
    Refresh();  // the caret blinks
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace engine
