/*
 * Builds the overlay's mesh as a frame around the target's rectangle, or leaves it to Image when
 * ShowsHole says no. Both rectangles are moved into this graphic's space before the vertices are
 * laid out.
 */
#include "framework/ui/HightLinghtMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

bool HightLinghtMask::ShowsHole() const {
    engine::RectTransform* target = mask.Get();
    return target && target->gameObject().activeInHierarchy();
}

void HightLinghtMask::OnPopulateMesh(engine::Mesh& mesh) {
    if (!ShowsHole()) {
        Image::OnPopulateMesh(mesh);
        return;
    }
    engine::RectTransform* target = mask.Get();
    engine::Vector2 thisCenter = rectTransform().anchoredPosition();
    engine::Vector2 thisSize = rectTransform().size();
    engine::Vector2 center = target->anchoredPosition();
    engine::Vector2 size = target->size();
    // Both rectangles in the shared parent frame, drawn in this graphic's space (centred on its own position).
    auto local = [&](engine::Vector2 p) { return p - thisCenter; };
    // With this centre at x 10 and a target of width 20 centred at 30, the hole runs from 10 to 30
    // in local x.
    engine::Vector2 o0 = local(thisCenter - thisSize / 2), o1 = local(thisCenter + thisSize / 2);
    engine::Vector2 h0 = local(center - size / 2), h1 = local(center + size / 2);
    mesh.Clear();
    for (engine::Vector2 p : {engine::Vector2{o0.x, o0.y}, engine::Vector2{o0.x, o1.y}, engine::Vector2{o1.x, o1.y},
                              engine::Vector2{o1.x, o0.y}, engine::Vector2{h0.x, h0.y}, engine::Vector2{h0.x, h1.y},
                              engine::Vector2{h1.x, h1.y}, engine::Vector2{h1.x, h0.y}})
        mesh.AddVertex({p, color, uvCenter});
    // Vertices 0-3 are the outer corners and 4-7 the hole's in the same order, so each side takes
    // two triangles; none covers the hole.
    const int ring[8][3] = {{0, 1, 4}, {4, 1, 5}, {1, 2, 5}, {5, 2, 6}, {2, 3, 6}, {6, 3, 7}, {3, 0, 7}, {7, 0, 4}};
    for (const auto& t : ring) mesh.AddTriangle(t[0], t[1], t[2]);
}
