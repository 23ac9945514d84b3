#pragma once
// The rectangle of a UI object: anchors in its parent's rectangle, a pivot, a size and the pivot's position
// relative to the anchors. It drives the Transform's local x and y; whoever else moves the Transform (a tween, a
// clip) is adopted on the next read, so the two never disagree for long. The layout pass (UiSystem) re-applies
// it whenever something that can change a rectangle changed (UiSystem.h), so anchors follow a resized parent.
// Anchors, pivot and size are set through setters so that the layout knows. Templates give it as the object's "rect":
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

    Vector2 anchorMin() const { return minAnchor; }  // fractions of the parent's rectangle
    Vector2 anchorMax() const { return maxAnchor; }
    Vector2 pivot() const { return pivotPoint; }      // fraction of this rectangle
    Vector2 sizeDelta() const { return extraSize; }   // size minus the span between the anchors
    // Each takes effect at the next layout pass (or the next Apply); the anchored position is kept.
    void SetAnchorMin(Vector2 value) { Change(minAnchor, value); }
    void SetAnchorMax(Vector2 value) { Change(maxAnchor, value); }
    void SetPivot(Vector2 value) { Change(pivotPoint, value); }
    void SetSizeDelta(Vector2 value) { Change(extraSize, value); }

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
        return std::make_tuple(Field{"anchorMin", &RectTransform::minAnchor}, Field{"anchorMax", &RectTransform::maxAnchor},
                               Field{"pivot", &RectTransform::pivotPoint}, Field{"size", &RectTransform::extraSize},
                               Field{"sizeDelta", &RectTransform::extraSize},
                               Field{"position", &RectTransform::settingPosition},
                               Field{"anchoredPosition", &RectTransform::settingPosition},
                               Field{"scale", &RectTransform::settingScale},
                               Field{"rotation", &RectTransform::settingRotation});
    }

private:
    // Template settings write the fields directly: they belong to an object just made, which the layout sees.
    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 extraSize{100, 100};

    void Change(Vector2& field, Vector2 value);  // notes a real change for the layout
    struct Shape {
        Vector2 minAnchor, maxAnchor, pivotPoint, extraSize;
        bool operator==(const Shape&) const = default;
    };
    Shape CurrentShape() const { return {minAnchor, maxAnchor, pivotPoint, extraSize}; }
    void NoteShapeChange(const Shape& before);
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
