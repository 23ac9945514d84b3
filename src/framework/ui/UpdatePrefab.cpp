/*
 * Swaps the placeholder for a copy of its template in Start; with an empty path or a failed
 * instantiation the placeholder stays in the scene.
 */
#include "framework/ui/UpdatePrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

void UpdatePrefab::Start() {
    if (prefabe.empty()) return;
    engine::GameObject* copy = engine::Instantiate(prefabe, gameObject().parent());
    if (!copy) return;
    copy->transform().localPosition = transform().localPosition;
    copy->transform().localRotation = transform().localRotation;
    copy->SetSiblingIndex(gameObject().GetSiblingIndex());
    engine::Destroy(&gameObject());
}
