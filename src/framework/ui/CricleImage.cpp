/*
 * Rebuilds the ellipse mesh on each call as one centre vertex, a ring of rim vertices and a
 * triangle per segment, placing the rim's texture coordinates on an ellipse inside the sprite's
 * region of its texture.
 */
#include "framework/ui/CricleImage.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

void CricleImage::OnPopulateMesh(engine::Mesh& mesh) {
    mesh.Clear();
    // Two points enclose no area; since the mesh is cleared first, a low count leaves it empty.
    if (segements < 3) return;
    engine::Rect r = rectTransform().rect();
    float w = r.width, h = r.height;
    float uMin = 0, vMin = 0, uMax = 0, vMax = 0;
    if (const engine::Sprite* sprite = CurrentSprite(); sprite && sprite->texture()) {
        auto tw = static_cast<float>(sprite->texture()->Width());
        auto th = static_cast<float>(sprite->texture()->Height());
        engine::Rect texels = sprite->rect();  // y down from the top row
        uMin = texels.x / tw;
        uMax = (texels.x + texels.width) / tw;
        // The sprite counts rows downwards while v grows upwards: y 20 and height 30 in a 100-row
        // texture give vMin 0.5 and vMax 0.8.
        vMin = 1 - (texels.y + texels.height) / th;
        vMax = 1 - texels.y / th;
    }
    // Centred on the pivot: the rectangle's own centre in its local space.
    engine::Vector2 centre{r.x + w / 2, r.y + h / 2};
    mesh.AddVertex({centre, color, {0.5f, 0.5f}});
    for (int i = 0; i < segements; ++i) {
        float a = 2 * engine::Pi / static_cast<float>(segements) * static_cast<float>(i);
        engine::Vector2 p{centre.x + w / 2 * std::cos(a), centre.y + h / 2 * std::sin(a)};
        engine::Vector2 uv{(uMin + uMax) / 2 + (uMax - uMin) * std::cos(a) / 2, (vMin + vMax) / 2 + (vMax - vMin) * std::sin(a) / 2};
        mesh.AddVertex({p, color, uv});
        // Rim vertex i has mesh index i + 1, as the centre took 0. The last triangle closes on 1:
        // four segments end with (4, 0, 1).
        mesh.AddTriangle(i + 1, 0, i + 1 == segements ? 1 : i + 2);
    }
}
