/*
 * Plays tones through the audio system with a chosen SDL driver, once with a device that opens and
 * once with none. Each test picks its driver before it makes a source, moves time on with Advance,
 * then reads the system's state to see that clips last equally long either way.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/HeadlessFixture.h"

namespace {
// A window run: the system opens the sound device named by SDL_AUDIODRIVER.
class AudioSystemTest : public HeadlessFixture {
  protected:
    void UseDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Application::SetHeadless(false);
    }
    // The base teardown runs while the driver and windowed mode still hold. Both settings are
    // process-wide, so they are put back for later tests.
    void TearDown() override {
        HeadlessFixture::TearDown();
        unsetenv("SDL_AUDIODRIVER");
        Application::SetHeadless(true);
    }
};

std::shared_ptr<AudioClip> Tone(const std::string& name, int frequency, float seconds) {
    std::vector<float> pcm(static_cast<size_t>(frequency * seconds));
    // The sign flips every 20 samples, giving a square wave with a 40-sample period: 200 Hz at a
    // frequency of 8000.
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = (i / 20 % 2) ? 0.3f : -0.3f;
    return AudioClip::Create(name, frequency, 1, pcm);
}
}  // namespace

TEST_F(AudioSystemTest, ARealDeviceMixesWithTheSameTiming) {
    UseDriver("dummy");
    auto* music = MakeWith<AudioSource>("Music");
    auto* fx = MakeWith<AudioSource>("Effects");
    music->clip = Tone("Loop", 22050, 0.5f);
    music->loop = true;
    music->volume = 0.7f;
    music->Play();
    ASSERT_FALSE(AudioSystem::Current().silent());
    for (int i = 0; i < 40; ++i) fx->PlayOneShot(Tone("Shot", 11025, 0.25f), 0.5f);  // more than the channels
    EXPECT_EQ(AudioSystem::Current().voiceCount(), 41);
    // The 0.25 s shots have all ended by now; of the 41 voices only the looping one is left.
    Advance(0.5f);
    EXPECT_EQ(AudioSystem::Current().voiceCount(), 1);
    music->volume = 0.2f;
    music->mute = true;
    Advance(1.f);
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(AudioSystem::Current().played().empty()) << "only the silent device records";
}

TEST_F(AudioSystemTest, NoDeviceFallsBackToSilenceWithAWarning) {
    UseDriver("no-such-driver");
    auto* s = MakeWith<AudioSource>();
    s->clip = Tone("Beep", 8000, 0.5f);
    s->Play();
    EXPECT_TRUE(AudioSystem::Current().silent());
    EXPECT_TRUE(log().Contains("no sound device", LogLevel::Warning));
    // With no device the 0.5 s clip still ends on time.
    Advance(0.5f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioSystem::Current().played().size(), 1u);
}
