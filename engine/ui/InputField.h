#pragma once
// A one-line (or multi-line) text entry. A press focuses it; while focused it takes the frame's typed text
// (Input::inputString, filtered by contentType and characterLimit), Backspace deletes the last character, and
// Return ends editing on a single line. It shows its text in textComponent (masked for passwords, with a
// blinking caret while focused) and the placeholder while empty. onValueChanged runs on each change,
// onEndEdit when focus leaves. Owned by its GameObject; steps in Update.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineNewline };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // characters (not bytes); 0 for none
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    static constexpr auto Fields() {
        return std::tuple_cat(
            FieldsOf<Selectable>(),
            std::make_tuple(Field{"text", &InputField::value}, Field{"textComponent", &InputField::textComponent},
                            Field{"placeholder", &InputField::placeholder},
                            Field{"characterLimit", &InputField::characterLimit},
                            Field{"contentType", &InputField::contentType}, Field{"lineType", &InputField::lineType},
                            Field{"readOnly", &InputField::readOnly}));
    }

    const std::string& text() const { return value; }
    void SetText(std::string text);  // filtered and limited; runs onValueChanged on a change
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Whether a character may be appended to `current` under the content type.
    static bool Accepts(ContentType type, const std::string& current, char32_t c);

    void OnPointerDown(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void Refresh();
    void Type(const std::string& utf8);
    void Backspace();

    std::string value;
    bool focused = false;
    double focusTime = 0;
};
ENGINE_ENUM(InputField::ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
            Password, Pin)
ENGINE_ENUM(InputField::LineType, SingleLine, MultiLineNewline)

}  // namespace engine
