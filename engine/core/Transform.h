#pragma once
// Position, rotation about z (degrees) and scale of a GameObject, local to its parent; world values are computed
// from the parent chain on each call (nothing cached, so writes are plain field stores).
// Owned by its GameObject and destroyed with it; keep a Ref<Transform> past the current call.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
namespace detail {
struct SceneAccess;
}

class Transform final : public Object {
public:
    Vector3 localPosition;          // in the parent's space
    float localRotation = 0;        // degrees about z, counter-clockwise
    Vector3 localScale{1, 1, 1};

    GameObject& gameObject() const { return owner; }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float rotation() const;  // sum of the chain's rotations
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;  // product of the chain's scales (exact without rotated non-uniform parents)

    // Points and directions between this object's local space and the world.
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformVector(Vector3 localVector) const;         // scale and rotation, no translation
    Vector3 InverseTransformVector(Vector3 worldVector) const;
    Matrix2D localToWorldMatrix() const;
    Matrix2D worldToLocalMatrix() const;
    Matrix2D LocalMatrix() const;

    // Hierarchy, as seen from the transform (the GameObject owns it; these forward).
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;  // nullptr outside 0..childCount()-1
    // "A/B/C" below this object (each step a child name; the first match in sibling order); nullptr if absent.
    // Inactive objects are found too. "" names this object.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

private:
    friend class GameObject;
    friend struct detail::SceneAccess;
    explicit Transform(GameObject& owner) : owner(owner) {}
    void Kill() { MarkDestroyed(); }

    GameObject& owner;
};

}  // namespace engine
