/*
 * Moves a content rectangle behind a view in answer to drags, the wheel and normalized positions,
 * and lets it glide or spring back afterwards. UpdateBounds expresses both rectangles in the
 * view's space, and CalculateOffset derives from them how far the content must move to leave no
 * gap. Input handlers set the position directly, while LateUpdate runs the spring and inertia,
 * estimates the drag speed and reports changes. The bounds are shared state, so code that uses
 * them calls UpdateBounds first and again after moving the content.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPartCache.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Critically damped spring towards target (the usual game-engine smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below away from zero when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has passed the target: it then stops exactly there instead of swinging
    // around it.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

// How far content dragged past an edge actually moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows ever more slowly and stays below viewSize: 100 units past the edge of a 200 unit view
    // give about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// From the content's space to the view's: the steps between them alone when the view is above the content (as
// it is in a list), rather than both up to the root and one of them inverted.
Matrix2D ContentToView(const Transform& content, const Transform& view) {
    Matrix2D m = Matrix2D::Identity();
    for (const Transform* t = &content; t; t = t->parent()) {
        if (t == &view) return m;
        // The parent's matrix goes on the left, since a point passes through the child's matrix
        // first.
        m = t->LocalMatrix() * m;
    }
    // Reached when the view is not among the content's ancestors: m now leads to world space, and
    // the view's inverse leads back down.
    return view.worldToLocalMatrix() * m;
}

float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    // Without a viewport, the object's own rectangle serves as the view.
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    // A rectangle changes only with the hierarchy or some rectangle's shape, each of which moves a version on;
    // working it out walks up every parent, so it is kept between frames.
    const std::uint64_t scene = detail::SceneAccess::ChangeVersion(), layout = detail::LayoutVersion();
    // The pointers are compared as well as the versions, because assigning another viewport or
    // content need not move either version on.
    if (!rects.valid || rects.scene != scene || rects.layout != layout || rects.view != view || rects.content != c) {
        rects = {true, scene, layout, view, c, view->rect(), c ? c->rect() : Rect()};
    }
    Rect vr = rects.viewRect;
    viewBounds = {vr.position(), vr.position() + vr.size()};
    if (!c) {
        contentBounds = {};
        return;
    }
    // The content's corners in the viewport's space.
    const Rect& cr = rects.contentRect;
    // Worked out on each call, unlike the cached rectangles, because scrolling moves the content
    // without changing its shape.
    Matrix2D toView = ContentToView(c->transform(), view->transform());
    const Vector2 corners[4] = {{cr.xMin(), cr.yMin()}, {cr.xMin(), cr.yMax()}, {cr.xMax(), cr.yMax()}, {cr.xMax(), cr.yMin()}};
    // Starts inside out, so the first corner sets both ends. All four corners are needed because a
    // rotated content's extremes can be at any of them.
    Vector2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 hi = -lo;
    for (const Vector2& corner : corners) {
        Vector2 p = toView.MultiplyPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view lines up by its pivot (a short list rests at the top).
    Vector2 size = hi - lo, centre = (lo + hi) / 2;
    Vector2 excess = viewBounds.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (On(excess, axis) > 0) {
            // A view 300 high with content 100 high leaves 200 over; a pivot y of 1 lowers the
            // centre by 100, and with the height raised to 300 the top edge stays in place. A
            // pivot of 0.5 leaves the centre alone.
            On(centre, axis) -= On(excess, axis) * (On(c->pivot(), axis) - 0.5f);
            On(size, axis) = On(viewBounds.size(), axis);
        }
    }
    contentBounds = {centre - size / 2, centre + size / 2};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    // Tests the bounds as they would be after moving by delta, so a position can be corrected
    // before it is set.
    Vector2 lo = contentBounds.min + delta, hi = contentBounds.max + delta;
    if (horizontal) {
        float minOffset = viewBounds.min.x - lo.x, maxOffset = viewBounds.max.x - hi.x;
        // A view starting at 0 and content starting at 20 leave a gap on the left, and the offset
        // is -20. The small tolerance keeps rounding errors from counting as a gap.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = viewBounds.min.y - lo.y, maxOffset = viewBounds.max.y - hi.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // An axis that does not scroll keeps its present position whatever the caller computed.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    // Pressing on gliding content stops it, even if no drag follows.
    if (event.button == PointerButton::Left) speed = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* view = ViewRect();
    if (event.button != PointerButton::Left || !view || !content) return;
    UpdateBounds();
    pointerStart = UiSystem::ScreenToLocal(*view, event.position);
    contentStart = content->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* view = ViewRect();
    if (!dragging || event.button != PointerButton::Left || !view || !content) return;
    UpdateBounds();
    Vector2 cursor = UiSystem::ScreenToLocal(*view, event.position);
    // Measured from where the drag began rather than added up from event to event, so errors do
    // not build up and the content stays under the cursor.
    Vector2 position = contentStart + (cursor - pointerStart);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // The offset brings the content back to the edge; the elastic branch then gives part of the
    // pull back. Pulled 100 too far in a 200 unit view, it ends about 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (event.button == PointerButton::Left) dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content) return;
    UpdateBounds();
    Vector2 delta = event.scrollDelta;
    delta.y *= -1;  // the wheel turned up shows what is above: the content moves down
    if (vertical && !horizontal) {
        // With a single scrolling axis, the stronger of the two wheel directions drives it, so a
        // sideways wheel can scroll a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected here; Elastic content may overshoot and is pulled back by
    // LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    if (!dragging && (offset != Vector2::Zero() || speed != Vector2::Zero()) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && On(offset, axis) != 0) {
                float v = On(speed, axis);
                // The target is the present position plus the offset, which is the edge. Speed is
                // passed through a local copy so that the spring carries on from the glide's
                // velocity.
                On(position, axis) = SmoothDamp(On(position, axis), On(position, axis) + On(offset, axis), v,
                                                 elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
                On(speed, axis) = v;
            } else if (inertia) {
                // decelerationRate is the fraction of speed left after one second; raising it to
                // dt makes the slowdown independent of the frame rate. Speeds below 1 unit per
                // second are cut to zero so that the glide ends.
                On(speed, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(On(speed, axis)) < 1) On(speed, axis) = 0;
                On(position, axis) += On(speed, axis) * dt;
            } else {
                On(speed, axis) = 0;
            }
        }
        // A glide can run past the edge within one frame, so the new position is corrected before
        // it is set.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0 && havePrev) {
        Vector2 newSpeed = (c->anchoredPosition() - prevPosition) / dt;
        // Blends towards the measured speed, by a fifth at a dt of 0.02, so that one jerky frame
        // does not decide the glide after release. This must run before prevPosition is updated
        // below.
        speed = Vector2::Lerp(speed, newSpeed, dt * 10);
    }
    Vector2 now = c->anchoredPosition();
    if (!havePrev || viewBounds != prevViewBounds || contentBounds != prevContentBounds || now != prevPosition) {
        // The first frame only records the state, since there is nothing earlier to compare it
        // with.
        if (havePrev) onValueChanged.Invoke(normalizedPosition());
        prevViewBounds = viewBounds;
        prevContentBounds = contentBounds;
        prevPosition = now;
        havePrev = true;
    }
}

void ScrollRect::OnDisable() {
    dragging = false;
    speed = {};
    // After being enabled again, the first frame neither reports a change nor measures speed from
    // an outdated position.
    havePrev = false;
}

float ScrollRect::NormalizedOn(int axis) {
    UpdateBounds();
    float hidden = On(contentBounds.size(), axis) - On(viewBounds.size(), axis);
    // Nothing is hidden, so there is no range to divide by and the answer is one of the two ends.
    if (hidden <= 0) return On(viewBounds.min, axis) > On(contentBounds.min, axis) ? 1.0f : 0.0f;
    // With 300 units of content in a view of 100, 200 are hidden; content starting 50 below the
    // view's lower edge gives 0.25.
    return (On(viewBounds.min, axis) - On(contentBounds.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = On(contentBounds.size(), axis) - On(viewBounds.size(), axis);
    // The inverse of NormalizedOn: 0.25 with 200 hidden puts the content's lower edge 50 below the
    // view's. The value is not clamped, so one outside 0..1 leaves a gap.
    float targetMin = On(viewBounds.min, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    float moved = targetMin - On(contentBounds.min, axis);
    if (std::fabs(moved) > 0.01f) {
        On(position, axis) += moved;
        c->SetAnchoredPosition(position);
        // Stops a glide on this axis, which would otherwise carry the content away from the
        // requested place.
        On(speed, axis) = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() { return {NormalizedOn(0), NormalizedOn(1)}; }
float ScrollRect::horizontalNormalizedPosition() { return NormalizedOn(0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedOn(1); }
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOn(p.x, 0);
    SetNormalizedOn(p.y, 1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOn(value, 1); }

}  // namespace engine
