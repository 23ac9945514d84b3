#pragma once
// An image drawn as a filled ellipse: a fan of `segements` triangles around the rectangle's pivot, the sprite's
// texture mapped onto it.

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"

class CricleImage : public engine::Image {
public:
    int segements = 30;
    ENGINE_FIELDS_WITH_BASE(CricleImage, engine::Image, segements)

    void OnPopulateMesh(engine::Mesh& mesh) override;
};
