#pragma once
// A triangle list in a graphic's local space: what Graphic::OnPopulateMesh fills and RenderTarget::DrawMesh
// draws. Quads added with AddQuad (two triangles, corners bottom-left, top-left, top-right, bottom-right) are
// drawn by the fast rectangle path when they stay rectangles on screen.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Position in the local space of the draw call; texture coordinates 0..1 across the whole texture, v up.
struct MeshVertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // three per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int AddVertex(const MeshVertex& v) {
        vertices.push_back(v);
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const MeshVertex& bl, const MeshVertex& tl, const MeshVertex& tr, const MeshVertex& br) {
        int i = AddVertex(bl);
        AddVertex(tl);
        AddVertex(tr);
        AddVertex(br);
        AddTriangle(i, i + 1, i + 2);
        AddTriangle(i + 2, i + 3, i);
    }
    // A rectangle with uv from the uv rectangle (normalized, v up), all in one colour.
    void AddQuad(const Rect& local, const Rect& uv, Color color) {
        AddQuad({{local.xMin(), local.yMin()}, color, {uv.xMin(), uv.yMin()}},
                {{local.xMin(), local.yMax()}, color, {uv.xMin(), uv.yMax()}},
                {{local.xMax(), local.yMax()}, color, {uv.xMax(), uv.yMax()}},
                {{local.xMax(), local.yMin()}, color, {uv.xMax(), uv.yMin()}});
    }
};

}  // namespace engine
