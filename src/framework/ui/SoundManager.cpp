/*
 * Turns sound names into clip paths and plays them on audio sources added to its own object. Most
 * play calls meet in RealPlaySound, which sends one-shots to PlayOneShot and loops to
 * PlayBacksound; both load through the clip cache. Loops share two records: m_AudioCantaner holds
 * the loop sources made so far, and m_WrokingAudioSource tells which path each busy one serves. A
 * source that changes hands must leave its old path's entry, or stopping that path would silence
 * the new loop.
 */
#include "framework/ui/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "framework/ui/SoundType.h"

std::string SoundManager::EffectPath(std::string_view name) { return std::string(SoundType::EffectFolder) + std::string(name); }

std::string SoundManager::GetGenderFileName() {
    // With nothing stored the value is 0, which gives the female folder.
    return std::string(engine::Prefs::GetInt(playerVoiceTypeKey, 0) == 1 ? SoundType::MaleFolder : SoundType::FemaleFolder);
}

std::string SoundManager::VoicePath(std::string_view name) {
    return std::string(SoundType::VoiceFolder) + GetGenderFileName() + std::string(name);
}

bool SoundManager::CanPlayBackSound() { return engine::Prefs::GetInt(PlayerSetBackgroundMusicKey, 1) == 1; }
bool SoundManager::CanPlaySoundEffect() { return engine::Prefs::GetInt(PlayerSetSoundEffectKey, 1) == 1; }

std::string SoundManager::BingoSoundPath(std::string_view name) {
    // The whole name must match: "bingo1" becomes "Sound/Bingo2/female/bingo1" for the female
    // voice, while plain "bingo" goes to the effects folder.
    bool voiced = std::find(needGender.begin(), needGender.end(), name) != needGender.end();
    return voiced ? VoicePath(name) : EffectPath(name);
}

std::string SoundManager::NumberPath(int number) {
    return VoicePath(std::to_string(number));
}

bool SoundManager::Preload(const std::string& path) {
    return LoadAudioClip(path) != nullptr;
}

void SoundManager::PlayBingoSound(std::string_view name, bool isLoop, bool isStop) {
    RealPlaySound(BingoSoundPath(name), isLoop, isStop);
}

void SoundManager::RealPlaySound(const std::string& path, bool isLoop, bool isStop) {
    if (isLoop) {
        // isStop counts for loops alone. A false second argument, from isStop or from the music
        // switch, ends the loop.
        PlayBacksound(path, !isStop && CanPlayBackSound());
        return;
    }
    if (CanPlaySoundEffect()) PlayOneShot(path);
}

void SoundManager::PlayNumber(int number) {
    RealPlaySound(NumberPath(number));
}

void SoundManager::DealyPlaySound(std::string name, float dealy) {
    engine::Ref<SoundManager> self(this);
    // The name is resolved when the delay ends, so the voice and the effects switch are those of
    // that moment. The delayed action reaches the manager through a Ref and does nothing if it is
    // gone.
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(
                                           [self, name] {
                                               if (auto* manager = self.Get()) manager->PlayBingoSound(name);
                                           },
                                           this),
                                       dealy);
}

void SoundManager::PlayLoopEffectSound(std::string_view name, bool isStop) {
    std::string path = EffectPath(name);
    // Stopping comes before the switch is read, so a loop started earlier can still be ended after
    // effects were turned off.
    if (isStop) {
        PlayBacksound(path, false);
        return;
    }
    if (CanPlaySoundEffect()) PlayBacksound(path, true);
}

void SoundManager::PlaySlotsSound(std::string_view name, bool isLoop, bool isStop) {
    RealPlaySound(std::string(SoundType::SlotFolder) + std::string(name), isLoop, isStop);
}

void SoundManager::PlayOneShot(const std::string& path) {
    auto clip = LoadAudioClip(path);
    if (!clip) return;
    // One-shots share this source, made at the first one. It stays out of m_AudioCantaner, so no
    // loop can take it over.
    auto* source = oneShotSource.Get();
    if (!source) {
        source = &gameObject().AddComponent<engine::AudioSource>();
        oneShotSource = engine::Ref<engine::AudioSource>(source);
    }
    lastOneShot = path;
    source->PlayOneShot(clip);
}

void SoundManager::PlayBacksound(const std::string& path, bool canPlay) {
    auto working = m_WrokingAudioSource.find(path);
    if (canPlay) {
        // A path already recorded with a living source keeps playing and does not start over. An
        // entry whose source is gone falls through and is overwritten below.
        if (working != m_WrokingAudioSource.end() && working->second) return;
        engine::AudioSource* source = GetCanUseAudioSorce();
        auto clip = LoadAudioClip(path);
        if (!clip) return;  // the source stays free
        source->clip = clip;
        source->Play();
        m_WrokingAudioSource[path] = engine::Ref<engine::AudioSource>(source);
        return;
    }
    if (working == m_WrokingAudioSource.end()) return;
    if (auto* source = working->second.Get()) {
        source->Stop();
        // Without a clip the source counts as free in GetCanUseAudioSorce and serves the next
        // loop.
        source->clip = nullptr;
    }
    m_WrokingAudioSource.erase(working);
    Util::ClearMemory();
}

engine::AudioSource* SoundManager::GetCanUseAudioSorce() {
    engine::AudioSource* free = nullptr;
    // Free means having no clip or not playing. The search runs to the end, so the last free
    // source wins; dead entries are passed over.
    for (const auto& ref : m_AudioCantaner)
        if (auto* source = ref.Get(); source && (!source->clip || !source->isPlaying())) free = source;
    if (free) {
        // A source that ran out while still recorded for a path is taken over; forget that path.
        std::erase_if(m_WrokingAudioSource, [free](const auto& entry) { return entry.second.Get() == free; });
        return free;
    }
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    // Set once at creation; reused sources keep it.
    source.loop = true;
    m_AudioCantaner.emplace_back(&source);
    return &source;
}

std::shared_ptr<const engine::AudioClip> SoundManager::LoadAudioClip(const std::string& path) {
    if (auto cached = Get(path)) return cached;
    auto clip = engine::AudioClip::LoadAsset(path);
    // Add ignores null, so a failed load leaves no entry and the next request loads again.
    Add(path, clip);
    return clip;
}

void SoundManager::Add(const std::string& key, std::shared_ptr<const engine::AudioClip> value) {
    if (value) sounds.emplace(key, std::move(value));  // the first clip for a key stays
}

std::shared_ptr<const engine::AudioClip> SoundManager::Get(const std::string& key) const {
    auto found = sounds.find(key);
    return found == sounds.end() ? nullptr : found->second;
}

bool SoundManager::IsLoopPlaying(const std::string& path) const {
    auto working = m_WrokingAudioSource.find(path);
    if (working == m_WrokingAudioSource.end()) return false;
    // A path can be recorded while its source has stopped or is gone; both read as not playing.
    auto* source = working->second.Get();
    return source && source->isPlaying();
}
