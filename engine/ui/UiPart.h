#pragma once
// What a component is to the UI passes (layout, drawing, raycasts): one cast per component finds it, where a
// cast per kind would cost five. Implemented by the UI's own component types. Internal to engine/ui.
// A part that the layout reads (groups, fitters, layout elements, measured graphics) also gives a signature of
// the settings it reads: the layout pass watches those and runs again when one moves (LayoutWatch.h).

#include <cstdint>

namespace engine::detail {

enum class UiPartKind {
    RectTransform, Graphic, CanvasGroup, Canvas, Mask, RectMask, ContentSizeFitter, LayoutGroup, LayoutElement
};

class UiPart {
public:
    virtual ~UiPart() = default;
    virtual UiPartKind UiKind() const = 0;
    virtual std::uint64_t LayoutSignature() const { return 0; }
};

}  // namespace engine::detail
