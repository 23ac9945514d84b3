/*
 * Turns anchors, pivot, size and anchored position into a rectangle and into the Transform's local
 * x and y. Setters change the stored shape, report a real change to the layout, and mostly end in
 * Apply, which writes the position. Apply also remembers what it wrote and the reference point it
 * used, so that Sync can recognise a position written by someone else and convert it back into an
 * anchored one. Reading the anchored position goes through Sync first, which is why the cached
 * fields are mutable.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiPartCache.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? detail::RectTransformOf(*p) : nullptr;
}

namespace {

Rect ParentRectOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    if (!parent) return Rect();
    const detail::KnownParentRect& known = detail::KnownParent();
    // Saves the walk up: otherwise the parent's rect() asks for its own parent's rectangle, and so
    // on to the root.
    if (known.parent == parent) return known.rect;
    RectTransform* p = detail::RectTransformOf(*parent);
    return p ? p->rect() : Rect();
}

}  // namespace

void RectTransform::Change(Vector2& field, Vector2 value) {
    // Setting an equal value reports nothing, so repeating a setter each frame does not trigger
    // layout.
    if (field == value) return;
    field = value;
    detail::RectChanged(*this);
}

void RectTransform::NoteShapeChange(const Shape& before) {
    if (!(before == CurrentShape())) detail::RectChanged(*this);
}

Vector2 RectTransform::Reference() const {
    Rect pr = ParentRectOf(gameObject());
    // With a 400 by 300 parent pivoted at its centre and both anchors at (0, 1), lo and hi are
    // both (-200, 150), the top-left corner. When the anchors differ, the pivot picks the point
    // between them.
    Vector2 lo = pr.position() + Vector2::Scale(pr.size(), minAnchor);
    Vector2 hi = pr.position() + Vector2::Scale(pr.size(), maxAnchor);
    return lo + Vector2::Scale(hi - lo, pivotPoint);
}

void RectTransform::Sync() const {
    // Before the first Apply there is nothing to compare with, and the Transform's position must
    // not be taken for an outside move.
    if (!written) return;
    Vector2 local = transform().localPosition.ToVector2();
    if (local == lastWritten) return;
    // Uses the reference of the last write, not the current one, so that a parent resized since
    // then is not mistaken for movement. With a last reference of -200, an outside x of -150
    // becomes an anchored x of 50.
    anchored = local - lastReference;
    lastWritten = local;
}

void RectTransform::ConsumeSettings() {
    // NaN in x marks the whole setting as not given. Each setting is reset to NaN once used, so a
    // later Apply does not bring it back.
    if (!std::isnan(settingPosition.x)) {
        anchored = {settingPosition.x, std::isnan(settingPosition.y) ? 0.0f : settingPosition.y};
        settingPosition = {Nan(), Nan()};
        written = false;  // the given position wins over the transform's
    }
    if (!std::isnan(settingScale.x)) {
        // A two-number scale leaves z at 0; z multiplies nothing drawn, but keep it invertible.
        float z = std::isnan(settingScale.z) || settingScale.z == 0 ? 1.0f : settingScale.z;
        transform().localScale = {settingScale.x, std::isnan(settingScale.y) ? settingScale.x : settingScale.y, z};
        settingScale = {Nan(), Nan(), Nan()};
    }
    if (!std::isnan(settingRotation)) {
        transform().localRotation = settingRotation;
        settingRotation = Nan();
    }
}

void RectTransform::Awake() { Apply(); }

void RectTransform::Apply() {
    // Settings go first because they can clear the written flag, which makes Sync skip the
    // Transform's old position. Sync must come before the write below, or an outside move would be
    // lost.
    ConsumeSettings();
    Sync();
    Vector2 ref = Reference();
    Vector2 local = ref + anchored;
    Vector3& lp = transform().localPosition;
    // Only x and y are driven; the local z stays as others set it.
    lp.x = local.x;
    lp.y = local.y;
    lastWritten = local;
    lastReference = ref;
    written = true;
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Takes in any outside move before the assignment. Otherwise the Sync inside Apply would find
    // that move and overwrite the new position with it.
    Sync();
    anchored = position;
    Apply();
}

Rect RectTransform::rect() const {
    Vector2 parentSize = ParentRectOf(gameObject()).size();
    // With a parent 400 wide, anchors 0 to 1 and an extra size of -20, the width is 380; a pivot
    // of 0.5 then puts the left edge at -190.
    Vector2 s = Vector2::Scale(parentSize, maxAnchor - minAnchor) + extraSize;
    return {-pivotPoint.x * s.x, -pivotPoint.y * s.y, s.x, s.y};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(extraSize, pivotPoint); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(extraSize, Vector2::One() - pivotPoint);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Shape before = CurrentShape();
    Vector2 change = offset - offsetMin();
    // Moving the lower-left corner by change shrinks the size by as much, and the pivot moves by
    // its share, (1 - pivot), so the upper-right corner stays where it is.
    extraSize -= change;
    NoteShapeChange(before);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(change, Vector2::One() - pivotPoint));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Shape before = CurrentShape();
    Vector2 change = offset - offsetMax();
    extraSize += change;
    NoteShapeChange(before);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(change, pivotPoint));
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Shape before = CurrentShape();
    // Keep the corners where they are: move the offsets by what the anchors moved.
    RectTransform* p = parentRect();
    // Without a parent rectangle the size is zero, so moving the anchors changes neither offsets
    // nor size.
    Vector2 parentSize = p ? p->rect().size() : Vector2();
    Vector2 oMin = offsetMin(), oMax = offsetMax();
    Vector2 oldMin = Vector2::Scale(parentSize, minAnchor), oldMax = Vector2::Scale(parentSize, maxAnchor);
    minAnchor = min;
    maxAnchor = max;
    Vector2 newMin = Vector2::Scale(parentSize, min), newMax = Vector2::Scale(parentSize, max);
    Vector2 cornerMin = oldMin + oMin - newMin;
    Vector2 cornerMax = oldMax + oMax - newMax;
    // With a parent 400 wide and a centred width of 100, going from anchors 0.5 to 0..1 gives
    // corners 150 and -150, so extraSize is -300 and the width stays 400 - 300 = 100.
    extraSize = cornerMax - cornerMin;
    NoteShapeChange(before);
    SetAnchoredPosition(cornerMin + Vector2::Scale(extraSize, pivotPoint));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Shape before = CurrentShape();
    RectTransform* p = parentRect();
    Vector2 parentSize = p ? p->rect().size() : Vector2();
    // The span between the anchors is taken off: for a width of 300 in a parent 400 wide with
    // anchors 0 to 1, extraSize.x becomes -100.
    if (axis == Axis::Horizontal)
        extraSize.x = size - parentSize.x * (maxAnchor.x - minAnchor.x);
    else
        extraSize.y = size - parentSize.y * (maxAnchor.y - minAnchor.y);
    NoteShapeChange(before);
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Shape before = CurrentShape();
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool end = edge == Edge::Right || edge == Edge::Top;
    float anchor = end ? 1.0f : 0.0f;
    Vector2 position = anchoredPosition();
    if (horizontal) {
        minAnchor.x = maxAnchor.x = anchor;
        extraSize.x = size;
        // The position is that of the pivot, measured from the edge. On the right, inset 10, size
        // 100 and pivot 0.5 give -10 - 50 = -60.
        position.x = end ? -inset - size * (1 - pivotPoint.x) : inset + size * pivotPoint.x;
    } else {
        minAnchor.y = maxAnchor.y = anchor;
        extraSize.y = size;
        position.y = end ? -inset - size * (1 - pivotPoint.y) : inset + size * pivotPoint.y;
    }
    NoteShapeChange(before);
    SetAnchoredPosition(position);
}

void RectTransform::Stretch() {
    const Shape before = CurrentShape();
    minAnchor = {0, 0};
    maxAnchor = {1, 1};
    extraSize = {0, 0};
    NoteShapeChange(before);
    SetAnchoredPosition({0, 0});
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    // The array is used twice: first for the local corners, then overwritten in place with the
    // world ones.
    GetLocalCorners(corners);
    Matrix2D m = transform().localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint(corners[i].ToVector2());
}

}  // namespace engine
