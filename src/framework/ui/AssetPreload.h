#pragma once
// What a screen will show and play, loaded when it opens and held for its life, so that its frames decode
// nothing. Every window close unloads the assets nothing refers to (Util::ClearMemory), so a sprite shown
// only on copies made later (balls, flights, labels, hidden overlays) would otherwise be decoded again in
// each screen's frames when it first shows. Sprites are held by the set and go with it (the next close
// unloads them); clips go into SoundManager's cache, which keeps them for the run. Pixels and samples are
// decoded only where they will be used: sprites when frames are presented, clips when a sound device is open;
// otherwise a sprite or clip is only its file's header. Main thread only.

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class AssetPreload {
public:
    // The sprites of every image and flip-book under root, inactive ones (templates, hidden overlays)
    // included, their pixels decoded; nothing while no frames are presented (headless), as only drawing
    // needs them.
    void AddImagesUnder(const engine::GameObject& root);
    void AddSprite(std::string_view path);
    // A clip path as SoundManager plays it (SoundManager::BingoSoundPath, NumberPath); decoded for the device
    // when one is open.
    void AddClip(const std::string& path);

    std::size_t SpriteCount() const { return sprites.size(); }

private:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    std::set<std::string, std::less<>> tried;  // sprite paths asked for, found or not
};
