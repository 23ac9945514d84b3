/*
 * Decodes a WAV or Ogg Vorbis file into a clip named after the file's stem; a failed decode
 * returns null and sets the error text.
 */
#include "framework/ResourceManager.h"

std::shared_ptr<const engine::AudioClip> ResourceManager::LoadClip(std::string_view path) {
    return engine::Resources::Load<engine::AudioClip>(
        path, {".wav", ".ogg"},
        [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const engine::AudioClip> {
            auto clip = engine::AudioClip::Load(file.string(), file.stem().string());
            if (!clip) error = "not a WAV or Ogg Vorbis sound";
            return clip;
        });
}
