/*
 * Checks the sound manager by what it records, not by what is heard: the path of the last
 * one-shot, the loops that are playing and the number of sources made for them. The voice and the
 * two on-off switches live in Prefs and are consulted when a sound is requested, so the tests
 * change a setting and see the next call obey it. One test also checks that the listed clips exist
 * as files.
 */
#include "framework/ui/SoundManager.h"

#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/testing/Fixture.h"
#include "framework/ui/SoundType.h"

namespace {

class SoundManagerTest : public engine::Fixture {
protected:
    SoundManager& Sound() { return *SoundManager::instance(); }
};

}  // namespace

TEST_F(SoundManagerTest, EveryClipOfTheGameResolvesToAFile) {
    const std::string_view effects[] = {
        SoundType::add_time, SoundType::bad_daub, SoundType::background, SoundType::bonus_get, SoundType::collect_now,
        SoundType::click, SoundType::close_menu, SoundType::daub, SoundType::daub_coin, SoundType::daub_events,
        SoundType::daub_xp, SoundType::daub_chest, SoundType::daub_wrong, SoundType::gem_move, SoundType::last15,
        SoundType::last10_1, SoundType::last10_2, SoundType::next_ball, SoundType::open_chest,
        SoundType::powerup_charge, SoundType::powerup_use, SoundType::rocket, SoundType::cooldown,
        SoundType::level_up, SoundType::bingo, SoundType::type, SoundType::theme_change};
    std::vector<std::string> paths;
    for (auto name : effects) paths.push_back(SoundManager::EffectPath(name));
    for (auto folder : {SoundType::MaleFolder, SoundType::FemaleFolder}) {
        // A spoken clip's path is the voice folder, then the folder of the chosen voice, then the
        // clip name. Both voices need the full set of needGender clips and the numbers 1 to 75, or
        // switching voice would leave some calls silent.
        std::string voice = std::string(SoundType::VoiceFolder) + std::string(folder);
        for (auto name : SoundManager::needGender) paths.push_back(voice + std::string(name));
        for (int n = 1; n <= 75; ++n) paths.push_back(voice + std::to_string(n));
    }
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        // Locate gives an empty result when neither extension yields a file, and the trace names
        // the path that failed.
        EXPECT_FALSE(engine::Resources::Locate(path, {".wav", ".ogg"}).empty());
    }
}

TEST_F(SoundManagerTest, TheVoiceFolderFollowsTheStoredVoice) {
    // No voice has been stored yet, so this also fixes the default, which is the female one.
    Sound().PlayBingoSound(SoundType::go321);
    EXPECT_EQ(Sound().LastOneShot(), "Sound/Bingo2/female/321go");
    Sound().PlayNumber(7);
    EXPECT_EQ(Sound().LastOneShot(), "Sound/Bingo2/female/7");
    // The value 1 selects the male voice. The change works from the next call on, without telling
    // the manager.
    engine::Prefs::SetInt(SoundManager::playerVoiceTypeKey, 1);
    Sound().PlayBingoSound(SoundType::go321);
    EXPECT_EQ(Sound().LastOneShot(), "Sound/Bingo2/male/321go");
    // An ordinary effect has no spoken version, so its path stays outside the voice folders.
    Sound().PlayBingoSound(SoundType::click);
    EXPECT_EQ(Sound().LastOneShot(), "Sound/BingoTime/bingoSound/click");
}

TEST_F(SoundManagerTest, TheSwitchesGateEffectsAndMusic) {
    std::string music = SoundManager::EffectPath(SoundType::background);
    // The second argument asks for a loop. The background clip follows the music switch, while the
    // other clips in this test follow the effects switch.
    Sound().PlayBingoSound(SoundType::background, true);
    Sound().PlayBingoSound(SoundType::background, true);  // the second changes nothing
    EXPECT_TRUE(Sound().IsLoopPlaying(music));
    // A repeated request for a loop that is already playing must not take a second source, or the
    // music would sound twice.
    EXPECT_EQ(Sound().LoopSourceCount(), 1);

    engine::Prefs::SetInt(SoundManager::PlayerSetBackgroundMusicKey, 0);
    Sound().PlayBingoSound(SoundType::background, true);  // music off: stops it and starts nothing
    EXPECT_FALSE(Sound().IsLoopPlaying(music));

    engine::Prefs::SetInt(SoundManager::PlayerSetSoundEffectKey, 0);
    Sound().PlayBingoSound(SoundType::click);
    EXPECT_EQ(Sound().LastOneShot(), "");
    Sound().PlayLoopEffectSound(SoundType::last10_1);  // effects off: no alarm
    EXPECT_FALSE(Sound().IsLoopPlaying(SoundManager::EffectPath(SoundType::last10_1)));

    engine::Prefs::SetInt(SoundManager::PlayerSetSoundEffectKey, 1);
    Sound().PlayLoopEffectSound(SoundType::last10_1);
    EXPECT_TRUE(Sound().IsLoopPlaying(SoundManager::EffectPath(SoundType::last10_1)));
    // The alarm is already playing when effects are turned off. If stopping were gated like
    // starting, it could no longer be ended.
    engine::Prefs::SetInt(SoundManager::PlayerSetSoundEffectKey, 0);
    Sound().PlayLoopEffectSound(SoundType::last10_1, true);  // a stop works whatever the switches
    EXPECT_FALSE(Sound().IsLoopPlaying(SoundManager::EffectPath(SoundType::last10_1)));
}

TEST_F(SoundManagerTest, TwoLoopsUseTwoSourcesAndAFreedOneIsReused) {
    Sound().PlayLoopEffectSound(SoundType::last15);
    Sound().PlayLoopEffectSound(SoundType::last10_2);
    // Two loops at the same time need a source each, since stopping one must leave the other
    // playing.
    EXPECT_EQ(Sound().LoopSourceCount(), 2);
    Sound().PlayLoopEffectSound(SoundType::last15, true);
    // Stopping last15 freed its source and add_time takes it over, so the count stays at 2 and
    // does not grow with each new loop.
    Sound().PlayLoopEffectSound(SoundType::add_time);
    EXPECT_EQ(Sound().LoopSourceCount(), 2);
    EXPECT_TRUE(Sound().IsLoopPlaying(SoundManager::EffectPath(SoundType::add_time)));
}

TEST_F(SoundManagerTest, AMissingClipPlaysNothingAndWarnsOnce) {
    // The same missing path is requested twice, because the warning is given once for the path and
    // not once for each call.
    Sound().RealPlaySound("Sound/Nowhere/none");
    Sound().RealPlaySound("Sound/Nowhere/none");
    EXPECT_EQ(Sound().LastOneShot(), "");
    EXPECT_EQ(console.Count(engine::LogType::Warning, "Sound/Nowhere/none"), 1);
}
