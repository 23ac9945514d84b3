#pragma once
// The rectangle of a UI object: anchors in its parent's rectangle, a pivot, a size and the pivot's position
// relative to the anchors. It drives the Transform's local x and y; whoever else moves the Transform (a tween, a
// clip) is adopted on the next read, so the two never disagree for long. The layout pass (UiSystem) re-applies
// it every frame, so anchors follow a resized parent. Templates give it as the object's "rect":
//     "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "position": [20, -20], "size": [200, 60]}
// ("sizeDelta" and "anchoredPosition" are accepted for "size" and "position") with "scale" and "rotation" going
// to the Transform. Owned by its GameObject.

#include <limits>

#include "engine/core/Component.h"
#include "engine/ui/UiPart.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform final : public Component, public detail::UiPart {
public:
    detail::UiPartKind UiKind() const override { return detail::UiPartKind::RectTransform; }
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};      // fraction of this rectangle
    Vector2 sizeDelta{100, 100};    // size minus the span between the anchors

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 offsetMin() const;  // lower-left corner relative to the lower-left anchor
    Vector2 offsetMax() const;  // upper-right corner relative to the upper-right anchor
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Anchors and pivot at once (Vector2(0, 1) is top-left); the rectangle keeps its size and place where it can.
    void SetAnchors(Vector2 min, Vector2 max);

    Rect rect() const;  // in local space, relative to the pivot
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent: `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void Stretch();

    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    RectTransform* parentRect() const;  // the parent's RectTransform, if any

    // Writes the local position from the anchors and the parent's current rectangle.
    void Apply();

    void Awake() override;

    static constexpr auto Fields() {
        return std::make_tuple(Field{"anchorMin", &RectTransform::anchorMin}, Field{"anchorMax", &RectTransform::anchorMax},
                               Field{"pivot", &RectTransform::pivot}, Field{"size", &RectTransform::sizeDelta},
                               Field{"sizeDelta", &RectTransform::sizeDelta},
                               Field{"position", &RectTransform::settingPosition},
                               Field{"anchoredPosition", &RectTransform::settingPosition},
                               Field{"scale", &RectTransform::settingScale},
                               Field{"rotation", &RectTransform::settingRotation});
    }

private:
    Vector2 Reference() const;  // the anchors' reference point in the parent's space
    void Sync() const;          // adopts a local position someone else wrote
    void ConsumeSettings();

    mutable Vector2 anchored;
    mutable Vector2 lastWritten;
    mutable Vector2 lastReference;
    mutable bool written = false;
    // Template settings, moved into the state on the next Apply (NaN: not given).
    Vector2 settingPosition{Nan(), Nan()};
    Vector3 settingScale{Nan(), Nan(), Nan()};
    float settingRotation = Nan();
    static constexpr float Nan() { return std::numeric_limits<float>::quiet_NaN(); }
};

}  // namespace engine
