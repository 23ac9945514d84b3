/*
 * Derives world values by walking the parent chain on each call and turns world values back into
 * local fields. X and y go through 2D matrices, while z is kept apart: depths add up along the
 * chain, untouched by rotation or scale. Hierarchy calls go to the owning GameObject, which holds
 * the actual tree.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Includes the transform's own z. A child at z 1 under a parent at z 2 is at 3, whatever the
// parent's scale.
float ChainZ(const Transform& t) {
    float z = 0;
    for (const Transform* p = &t; p; p = p->parent()) z += p->localPosition.z;
    return z;
}
}  // namespace

Matrix2D Transform::LocalMatrix() const {
    return Matrix2D::TRS(localPosition.ToVector2(), localRotation, localScale.ToVector2());
}

Matrix2D Transform::localToWorldMatrix() const {
    Matrix2D m = LocalMatrix();
    // Each parent is multiplied on the left, so a point passes through the innermost transform
    // first.
    for (const Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

Matrix2D Transform::worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

Vector3 Transform::position() const {
    Matrix2D m = localToWorldMatrix();
    // The translation column is where the local origin lands in the world.
    return {m.m02, m.m12, ChainZ(*this)};
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Transform* p = parent();
    if (!p) {
        localPosition = worldPosition;
        return;
    }
    Vector2 local = p->worldToLocalMatrix().MultiplyPoint(worldPosition.ToVector2());
    // Inverts position(): world z 5 under a parent chain that sums to 3 stores 2.
    localPosition = {local.x, local.y, worldPosition.z - ChainZ(*p)};
}

// The sum is not wrapped, so 270 under 180 reads as 450.
float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent()) r += t->localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    // World 90 under a parent at 30 stores 60.
    localRotation = worldDegrees - (p ? p->rotation() : 0);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector2 p = localToWorldMatrix().MultiplyPoint(localPoint.ToVector2());
    // A point's z is only offset, unlike TransformVector, which multiplies z by the world scale.
    return {p.x, p.y, ChainZ(*this) + localPoint.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    Vector2 p = worldToLocalMatrix().MultiplyPoint(worldPoint.ToVector2());
    return {p.x, p.y, worldPoint.z - ChainZ(*this)};
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    Vector2 v = localToWorldMatrix().MultiplyVector(localVector.ToVector2());
    return {v.x, v.y, localVector.z * lossyScale().z};
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    Vector2 v = worldToLocalMatrix().MultiplyVector(worldVector.ToVector2());
    float sz = lossyScale().z;
    // A zero z scale cannot be undone, so z passes through instead of being divided by zero.
    return {v.x, v.y, sz == 0 ? worldVector.z : worldVector.z / sz};
}

Transform* Transform::parent() const {
    GameObject* p = owner.parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return owner.childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* child = owner.GetChild(index);
    return child ? &child->transform() : nullptr;
}

// Takes the first child that matches each step and does not backtrack: with two children named A,
// "A/B" fails if only the second has a B.
Transform* Transform::Find(std::string_view path) const {
    GameObject* current = &owner;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps are skipped, so "/A//B/" finds the same object as "A/B".
        if (step.empty()) continue;
        GameObject* next = nullptr;
        for (int i = 0, n = current->childCount(); i < n && !next; ++i)
            if (current->GetChild(i)->name == step) next = current->GetChild(i);
        current = next;
    }
    return current ? &current->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    owner.SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::GetSiblingIndex() const { return owner.GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner.SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { owner.SetAsLastSibling(); }
void Transform::SetAsFirstSibling() { owner.SetAsFirstSibling(); }

}  // namespace engine
