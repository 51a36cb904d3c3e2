/*
 * Drives the audio manager of the fixture's root object and reads back what reached the audio
 * system, through its list of played clips and its count of live voices. Music goes through one
 * looping source and effects through another that lets clips overlap, each with its own stored
 * switch. The switch is checked when a sound is asked for, so the tests flip it, ask again and
 * expect no new entry.
 */
#include "core/audio/AudioMgr.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/SettingsStore.h"
#include "tests/core/fixtures/SoundFixture.h"

namespace {
class AudioMgrTest : public SoundFixture {
  protected:
    AudioMgr& audio() { return *root->audioMgr; }
    // Null when nothing has been played, so check it before the first dereference. The pointer
    // leads into the audio system's own list; fetch it again after ClearPlayed or another play
    // instead of keeping it.
    const PlayedClip* LastPlayed() const {
        auto& played = AudioSystem::Current().played();
        return played.empty() ? nullptr : &played.back();
    }
};
}  // namespace

TEST_F(AudioMgrTest, RootKeepsItsAuthoredServicesAndTwoChannels) {
    EXPECT_EQ(root->gameObject()->name, "GameMgr");
    EXPECT_EQ(root->audioMgr.get(), root->gameObject()->GetComponent<AudioMgr>());
    EXPECT_EQ(root->gameObject()->GetComponents<AudioMgr>().size(), 1u);
    ASSERT_TRUE(root->vibrationMgr);
    ASSERT_TRUE(audio().backgroundAudioSource && audio().effectAudioSource);
    EXPECT_EQ(audio().backgroundAudioSource->gameObject()->name, "Bgm");
    EXPECT_EQ(audio().effectAudioSource->gameObject()->name, "Effect");
    EXPECT_EQ(audio().backgroundAudioSource->transform()->parent(), root->transform());
}

TEST_F(AudioMgrTest, MusicLoopsAtItsVolumeOnlyWhileSwitchedOn) {
    audio().SetBgm(Clip("Music", 2.f));
    audio().PlayBgm();
    ASSERT_NE(LastPlayed(), nullptr);
    EXPECT_EQ(LastPlayed()->clip, "Music");
    EXPECT_TRUE(LastPlayed()->loop);
    EXPECT_TRUE(audio().backgroundAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(audio().backgroundAudioSource->volume, AudioMgr::kBgmVolume);

    // The settings switch: store off and stop; the next scene's PlayBgm then does nothing.
    audio().SetSoundState(false, Sound::Bgm);
    audio().StopBgm();
    // The record is cleared after the stop, so an entry found below could only come from the
    // second PlayBgm.
    AudioSystem::Current().ClearPlayed();
    audio().PlayBgm();
    EXPECT_FALSE(audio().backgroundAudioSource->isPlaying());
    EXPECT_TRUE(AudioSystem::Current().played().empty());
}

TEST_F(AudioMgrTest, EffectsOverlapAndStopTogether) {
    audio().PlayEffectSound(Clip("A", 1.f), 0.5f);
    audio().PlayEffectSound(Clip("B", 1.f), 1.f);
    EXPECT_EQ(Plays("A") + Plays("B"), 2);
    EXPECT_FLOAT_EQ(LastPlayed()->volume, 1.f);
    // Both clips last 1 s, so after 0.1 s two voices are live only if the second effect did not
    // cut off the first.
    Run(0.1f);
    EXPECT_EQ(AudioSystem::Current().voiceCount(), 2);
    audio().StopEffectSound();
    Step();
    EXPECT_EQ(AudioSystem::Current().voiceCount(), 0);

    audio().SetSoundState(false, Sound::Effect);
    audio().PlayEffectSound(Clip("C", 1.f), 1.f);
    EXPECT_EQ(Plays("C"), 0);
}

TEST_F(AudioMgrTest, SwitchesAreStoredAndSaved) {
    EXPECT_TRUE(audio().GetSoundState(Sound::Bgm));
    EXPECT_TRUE(audio().GetSoundState(Sound::Effect));
    audio().SetSoundState(false, Sound::Effect);
    audio().SetSoundState(true, Sound::Bgm);
    SettingsStore::Reset();  // what a crash would keep
    // The default passed in is true, so false can only come from a value that survived the reset.
    // SetSoundState has therefore saved by itself, unlike the vibration switch.
    EXPECT_FALSE(SecurePrefs::Default().GetBool("Effect", true));
    EXPECT_FALSE(audio().GetSoundState(Sound::Effect));
    EXPECT_TRUE(audio().GetSoundState(Sound::Bgm));
}

TEST_F(AudioMgrTest, UnknownChannelIsLoggedAndCountsAsOn) {
    Sound bogus = static_cast<Sound>(7);
    EXPECT_TRUE(audio().GetSoundState(bogus));
    EXPECT_TRUE(Logged("Not Found Kind Of Sound !!!"));
    // Storing to an unknown channel must leave both real switches on.
    audio().SetSoundState(false, bogus);
    EXPECT_TRUE(audio().GetSoundState(Sound::Bgm));
    EXPECT_TRUE(audio().GetSoundState(Sound::Effect));
}

TEST_F(AudioMgrTest, MuteSilencesWithoutStopping) {
    audio().SetBgm(Clip("Music", 2.f));
    audio().PlayBgm();
    audio().MuteAll(true);
    EXPECT_TRUE(audio().backgroundAudioSource->mute && audio().effectAudioSource->mute);
    EXPECT_TRUE(audio().backgroundAudioSource->isPlaying());
    audio().MuteBgm(false);
    EXPECT_FALSE(audio().backgroundAudioSource->mute);
    EXPECT_TRUE(audio().effectAudioSource->mute);
}
