#include "framework/ui/AssetPreload.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SpriteAnimaiton.h"

void AssetPreload::AddImagesUnder(const engine::GameObject& root) {
    // What images show is decoded for drawing only: a process that presents no frames never needs it.
    if (!engine::Renderer::PresentTarget()) return;
    for (const engine::Image* image : root.GetComponentsInChildren<engine::Image>(true))
        AddSprite(image->spritePath);
    for (const SpriteAnimaiton* flipBook : root.GetComponentsInChildren<SpriteAnimaiton>(true))
        for (const std::string& path : flipBook->sprites) AddSprite(path);
}

void AssetPreload::AddSprite(std::string_view path) {
    if (path.empty() || !tried.emplace(path).second) return;
    if (auto sprite = engine::Sprite::Load(path)) sprites.push_back(std::move(sprite));
}

void AssetPreload::AddClip(const std::string& path) {
    SoundManager::instance()->Preload(path);
}
