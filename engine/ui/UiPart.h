#pragma once
// What a component is to the UI passes (layout, drawing, raycasts): one cast per component finds it, where a
// cast per kind would cost five. Implemented by the UI's own component types. Internal to engine/ui.

namespace engine::detail {

enum class UiPartKind { RectTransform, Graphic, CanvasGroup, Canvas, Mask, RectMask, ContentSizeFitter, LayoutGroup };

class UiPart {
public:
    virtual ~UiPart() = default;
    virtual UiPartKind UiKind() const = 0;
};

}  // namespace engine::detail
