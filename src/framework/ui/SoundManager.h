#pragma once
// Plays the game's sounds by name: one-shot effects, looping sounds (music and alarms, one source per path) and
// the voice (countdowns, bingo calls, called numbers) in the player's male or female voice. Two stored switches
// gate it, read at every call. Clips load on first use (or Preload) and stay cached; a missing clip plays
// nothing (Resources warns once) and is tried again next time. A scene singleton on "[GameManager]"; main
// thread only.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/SingleObject.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class SoundManager : public SingleObject<SoundManager> {
public:
    // Stored integers of the player's settings (1 on; on when absent) and the voice (1 male, else female). The
    // player globals keep the same keys.
    static constexpr std::string_view PlayerSetSoundEffectKey = "PlayerSetSoundEffect";
    static constexpr std::string_view PlayerSetBackgroundMusicKey = "PlayerSetBackgroundMusic";
    static constexpr std::string_view playerVoiceTypeKey = "playerVoiceTypeKey";
    // The names spoken in the player's voice.
    static constexpr std::array<std::string_view, 7> needGender{"321go", "ready_go", "round_over", "bingo1",
                                                                "bingo2", "bingo3", "bingo4"};

    // The voice folder for the voiced names, else the effects folder.
    void PlayBingoSound(std::string_view name, bool isLoop = false, bool isStop = false);
    // A full clip path. Loops follow the music switch (a loop request while music is off stops that loop);
    // one-shots follow the effects switch.
    void RealPlaySound(const std::string& path, bool isLoop = false, bool isStop = false);
    void PlayNumber(int number);
    void DealyPlaySound(std::string name, float dealy);
    // A looping effect from the effects folder: starting needs the effects switch; stopping always works.
    void PlayLoopEffectSound(std::string_view name, bool isStop = false);
    void PlaySlotsSound(std::string_view name, bool isLoop = false, bool isStop = false);

    static std::string EffectPath(std::string_view name);
    static std::string VoicePath(std::string_view name);  // with the stored voice's folder
    static std::string BingoSoundPath(std::string_view name);  // the clip PlayBingoSound plays
    static std::string NumberPath(int number);                 // the clip PlayNumber plays
    // Loads a clip into the cache now, so that its first play decodes nothing; false when it is missing.
    bool Preload(const std::string& path);
    static std::string GetGenderFileName();

    // What plays, for tests and the settings screens.
    bool IsLoopPlaying(const std::string& path) const;
    int LoopSourceCount() const { return static_cast<int>(m_AudioCantaner.size()); }
    const std::string& LastOneShot() const { return lastOneShot; }

private:
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& path);
    void Add(const std::string& key, std::shared_ptr<const engine::AudioClip> value);
    std::shared_ptr<const engine::AudioClip> Get(const std::string& key) const;
    static bool CanPlayBackSound();
    static bool CanPlaySoundEffect();
    engine::AudioSource* GetCanUseAudioSorce();
    void PlayBacksound(const std::string& path, bool canPlay);
    void PlayOneShot(const std::string& path);

    std::map<std::string, std::shared_ptr<const engine::AudioClip>> sounds;
    std::vector<engine::Ref<engine::AudioSource>> m_AudioCantaner;
    std::map<std::string, engine::Ref<engine::AudioSource>> m_WrokingAudioSource;
    engine::Ref<engine::AudioSource> oneShotSource;
    std::string lastOneShot;
};
