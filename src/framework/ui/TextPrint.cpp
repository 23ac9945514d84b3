/*
 * Reveals a string a little further each frame, measured in UTF-16 units, while the text component
 * takes UTF-8. The string is therefore widened once when it is set, and the visible front part is
 * converted back on every update. Awake takes the text already on the object; SetInfo replaces it.
 */
#include "framework/ui/TextPrint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"

namespace {

// Decodes by the lead byte: it tells how many continuation bytes follow, and each of those adds
// six bits. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9. A sequence cut off by the end of the text
// uses the bytes there are.
std::u16string ToUtf16(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        // Above 0xFFFF a character takes two units and so counts twice in the typing: 0x1F600
        // becomes D83D DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp < 0xDC00) {
            // A pair cut in half by the typing shows nothing of it yet.
            if (i + 1 >= text.size()) break;
            // Rejoins the two halves and steps over the second: D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace

TextPrint* TextPrint::TextLerp(engine::GameObject* obj, std::string text, float time, std::function<void()> callback) {
    if (!obj || !obj->GetComponent<engine::Text>()) return nullptr;
    TextPrint* print = obj->GetComponent<TextPrint>();
    if (!print || print->done) print = &obj->AddComponent<TextPrint>();
    print->SetInfo(std::move(text), time, std::move(callback));
    return print;
}

// The time already typed is left as it is, so a new text on a running print goes on from there.
void TextPrint::SetInfo(std::string text, float time, std::function<void()> callback) {
    m_UseTime = time;
    m_String = ToUtf16(text);
    m_CharCount = static_cast<int>(m_String.size());
    m_Callback = std::move(callback);
}

void TextPrint::Awake() {
    m_Text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    if (auto* text = m_Text.Get()) {
        m_String = ToUtf16(text->text);
        m_CharCount = static_cast<int>(m_String.size());
    }
}

void TextPrint::Start() { SoundManager::instance()->PlayBingoSound(SoundType::type); }

void TextPrint::Update() {
    if (done) return;
    m_StartTime += engine::Time::deltaTime;
    float share = m_UseTime > 0 ? engine::Clamp01(m_StartTime / m_UseTime) : 1.0f;
    // Rounds down to whole units: 10 units over 2 seconds show 2 of them after 0.5 seconds. A
    // duration of 0 or less shows everything in the first update.
    auto shown = static_cast<std::size_t>(std::floor(static_cast<float>(m_CharCount) * share));
    if (auto* text = m_Text.Get()) text->text = ToUtf8(std::u16string_view(m_String).substr(0, std::min(shown, m_String.size())));
    // Checked after the write, so the full text is on screen before the callback runs.
    if (m_UseTime > m_StartTime) return;
    done = true;
    auto callback = std::move(m_Callback);
    engine::Destroy(this);
    if (callback) callback();
}
