/*
 * Builds sprites from a texture, an image file or an asset path. Load gives Resources a loader
 * that calls LoadFile, LoadFile joins the texture with its sidecar's settings, and both LoadFile
 * and the short Create end in the six-argument Create, which clamps the region and fills the
 * fields. A missing texture gives a null sprite at each of these steps, and Load turns that null
 * into an error text for Resources.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Reads "<stem>.sprite.json" beside the image into the settings; leaves them alone when there is none.
void ReadSidecar(const std::string& file, Vector2& pivot, float& ppu, SpriteBorder& border) {
    std::filesystem::path sidecar(file);
    // Only the last extension is replaced: "Button.png" looks for "Button.sprite.json".
    sidecar.replace_extension(".sprite.json");
    std::ifstream in(sidecar);
    if (!in) return;
    // With exceptions turned off, damaged text gives a discarded value; that is no object, so it
    // ends in the warning below.
    auto json = nlohmann::json::parse(in, nullptr, false);
    // An entry that is not a number counts as 0, so a border of [4, "x", 4, 4] gets bottom 0.
    auto number = [](const nlohmann::json& j) { return j.is_number() ? j.get<float>() : 0.0f; };
    if (!json.is_object()) {
        Console::Warning("Sprite sidecar '" + sidecar.string() + "' is not a JSON object; ignored");
        return;
    }
    if (auto b = json.find("border"); b != json.end() && b->is_array() && b->size() == 4)
        border = {number((*b)[0]), number((*b)[1]), number((*b)[2]), number((*b)[3])};
    if (auto p = json.find("pivot"); p != json.end() && p->is_array() && p->size() == 2)
        pivot = {number((*p)[0]), number((*p)[1])};
    if (auto u = json.find("pixelsPerUnit"); u != json.end() && u->is_number() && u->get<float>() > 0)
        ppu = u->get<float>();
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture) return nullptr;
    Rect all(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), all, {0.5f, 0.5f}, DefaultPixelsPerUnit, {}, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& texels, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border, std::string name) {
    if (!texture) return nullptr;
    // The constructor is private, which std::make_shared could not reach.
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    Rect bounds(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // Clamps each edge to the texture: on one 64 pixels wide, x from -8 to 80 becomes 0 to 64, and
    // a region wholly outside shrinks to no area.
    sprite->texels = Rect::MinMax(std::clamp(texels.xMin(), 0.0f, bounds.width),
                                  std::clamp(texels.yMin(), 0.0f, bounds.height),
                                  std::clamp(texels.xMax(), 0.0f, bounds.width),
                                  std::clamp(texels.yMax(), 0.0f, bounds.height));
    sprite->tex = std::move(texture);
    sprite->spritePivot = pivot;
    sprite->ppu = pixelsPerUnit > 0 ? pixelsPerUnit : DefaultPixelsPerUnit;
    sprite->spriteBorder = border;
    sprite->spriteName = std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& file, std::string name) {
    auto texture = Texture::Load(file);
    if (!texture) return nullptr;
    Vector2 pivot{0.5f, 0.5f};
    float ppu = DefaultPixelsPerUnit;
    SpriteBorder border;
    ReadSidecar(file, pivot, ppu, border);
    if (name.empty()) name = std::filesystem::path(file).stem().string();
    // The size must be read before the texture is moved into Create.
    Rect all(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), all, pivot, ppu, border, std::move(name));
}

std::shared_ptr<const Sprite> Sprite::Load(std::string_view assetPath) {
    return Resources::Load<Sprite>(assetPath, {".png", ".jpg", ".jpeg"},
                                   [assetPath](const std::filesystem::path& file, std::string& error) {
                                       // The sprite is named by its whole asset path, not by the
                                       // file stem LoadFile falls back to.
                                       auto sprite = LoadFile(file.string(), std::string(assetPath));
                                       if (!sprite) error = "not an image SDL_image can read";
                                       return std::shared_ptr<const Sprite>(sprite);
                                   });
}

}  // namespace engine
