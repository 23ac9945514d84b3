/*
 * Builds the same scene on each call for a given count, so that the benchmarks using it can be
 * compared. BuildWidgetCanvas creates the objects in the current scene and returns a reference to
 * the canvas; its callers construct an engine::Harness first and step it once before timing.
 * BenchSprite supplies the two sprites that the cells share.
 */
#pragma once
// A canvas of many widgets for the draw and raycast benchmarks: rows of sliced buttons with labels, plain
// images and sprite icons, laid out in a grid that fills the 1280x720 screen.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bench {

inline std::shared_ptr<const engine::Sprite> BenchSprite(int size, std::uint32_t argb, float border) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size), argb);
    // Paints a white frame two pixels wide over the fill: a 48-pixel sprite keeps 44 x 44 pixels
    // of its own colour.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (x < 2 || y < 2 || x >= size - 2 || y >= size - 2) pixels[static_cast<std::size_t>(y * size + x)] = 0xFFFFFFFFu;
    auto texture = engine::Texture::FromPixels(size, size, pixels.data());
    auto s = static_cast<float>(size);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, s, s), {0.5f, 0.5f}, 100, {border, border, border, border});
}

// `widgets` graphics in cells of a grid; a third are buttons (sliced image + label), a third icons, a third panels.
inline engine::Canvas& BuildWidgetCanvas(int widgets) {
    auto& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
    // A border of 16 on each side of 48 pixels leaves a 16 x 16 centre for the sliced image to
    // stretch.
    auto button = BenchSprite(48, 0xFF3366CCu, 16);
    auto icon = BenchSprite(32, 0xFFCC8833u, 0);
    int columns = 25;
    // Rounds up, so a part-filled row still gets its height: 500 widgets give 20 rows and cells of
    // 51.2 x 36, while 501 give 21 rows.
    int rows = (widgets + columns - 1) / columns;
    float cellW = 1280.0f / static_cast<float>(columns), cellH = 720.0f / static_cast<float>(rows);
    int made = 0;
    // Runs until enough graphics are made, not cells. A button cell makes two, so three cells make
    // four graphics, and 500 widgets take 375 cells, which are the top 15 rows.
    for (int i = 0; made < widgets; ++i) {
        auto& cell = engine::GameObject::Create("Cell" + std::to_string(i), &canvas.gameObject());
        auto& rect = cell.AddComponent<engine::RectTransform>();
        // Anchors and pivot sit at the canvas's top left corner, so y goes negative downwards.
        // With 500 widgets, cell 26 (column 1, row 1) lands at (53.2, -38) with a size of 47.2 x
        // 32, leaving a gap of 4 between neighbours.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({cellW - 4, cellH - 4});
        rect.SetAnchoredPosition({static_cast<float>(i % columns) * cellW + 2, -static_cast<float>(i / columns) * cellH - 2});
        auto& image = cell.AddComponent<engine::Image>();
        ++made;
        switch (i % 3) {
            case 0: {
                image.sprite = button;
                image.type = engine::ImageType::Sliced;
                cell.AddComponent<engine::Button>();
                // Keeps the count exact when the button itself was the last graphic asked for: one
                // widget gives a button without a label.
                if (made < widgets) {
                    // BM_LayoutAfterALabelSwitchedOffAndOn finds this label as the first child of
                    // the first cell, so cell 0 has to stay a button and the label its first
                    // child.
                    auto& label = engine::GameObject::Create("Label", &cell);
                    label.AddComponent<engine::RectTransform>().Stretch();
                    auto& text = label.AddComponent<engine::Text>();
                    text.text = "Item " + std::to_string(i);
                    text.fontSize = 12;
                    text.alignment = engine::TextAnchor::MiddleCenter;
                    ++made;
                }
                break;
            }
            case 1: image.sprite = icon; break;
            default: image.color = engine::Color(0.2f, 0.25f, 0.3f, 0.8f); break;
        }
    }
    return canvas;
}

}  // namespace bench
