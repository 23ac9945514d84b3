#include "framework/ui/AssetPreload.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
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
    auto sprite = engine::Sprite::Load(path);
    if (!sprite) return;
    // A sprite knows its size from its file's header; its pixels are what a drawn frame would decode.
    if (engine::Renderer::PresentTarget()) sprite->texture()->LoadPixels();
    sprites.push_back(std::move(sprite));
}

void AssetPreload::AddClip(const std::string& path) {
    if (!SoundManager::instance()->Preload(path) || !engine::AudioMixer::IsOpen()) return;
    // The cache's own clip: SoundManager holds it for the run, and with it what the device decoded.
    if (auto clip = engine::AudioClip::LoadAsset(path)) engine::AudioMixer::Prepare(*clip);
}
