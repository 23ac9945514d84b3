#pragma once
// Scrolls `content` inside `viewport` (the ScrollRect's own rectangle when not given) by dragging or the mouse
// wheel. Released, it keeps moving with its velocity, slowed by decelerationRate each second (inertia); past
// the content's edges it pulls back elastically (Elastic), stops at them (Clamped) or goes on (Unrestricted).
// Drags on buttons inside reach it (they lose their click once the drag begins). Steps in LateUpdate on
// unscaled time; onValueChanged runs with the normalized position when it moves. Owned by its GameObject.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds to settle back inside
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 20;     // canvas units per wheel step
    UiEvent<Vector2> onValueChanged;
    ENGINE_FIELDS(ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
                  decelerationRate, scrollSensitivity)

    Vector2 velocity() const { return speed; }
    void SetVelocity(Vector2 v) { speed = v; }
    void StopMovement() { speed = {}; }
    bool isDragging() const { return dragging; }

    // 0 is the left or bottom end, 1 the right or top end.
    Vector2 normalizedPosition();
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    RectTransform* ViewRect() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    float NormalizedOn(int axis);
    void SetNormalizedOn(float value, int axis);

    struct KnownRects {
        bool valid = false;
        std::uint64_t scene = 0, layout = 0;
        const RectTransform* view = nullptr;
        const RectTransform* content = nullptr;
        Rect viewRect, contentRect;
    };
    KnownRects rects;
    Bounds viewBounds, contentBounds, prevViewBounds, prevContentBounds;
    Vector2 speed;
    Vector2 pointerStart;
    Vector2 contentStart;
    Vector2 prevPosition;
    bool dragging = false;
    bool havePrev = false;
};
ENGINE_ENUM(ScrollRect::MovementType, Unrestricted, Elastic, Clamped)

}  // namespace engine
