/*
 * Follows sounds from an AudioSource into the shared AudioSystem, which counts the voices still
 * sounding and keeps a record of every clip started. The tests build a source with a generated
 * clip, start it, advance the clock in fixed frames and then compare the source's state, the voice
 * count and the record. Together they cover clip length, looping, overlapping one-shots, muting,
 * the time scale and the ways a source is silenced.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/HeadlessFixture.h"

namespace {
// An eighth of a second is exact in binary, so four frames add up to exactly 0.5 s and a clip ends
// on the expected frame.
constexpr float kDt = 0.125f;

// One value per millisecond in a single channel, so 0.5 s makes 500 samples. The name is what the
// record shows later.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    return AudioClip::Create(name, 1000, 1, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.25f));
}

class AudioSourceTest : public HeadlessFixture {
  protected:
    AudioSource* Source(std::shared_ptr<AudioClip> clip = nullptr) {
        auto* s = MakeWith<AudioSource>("Speaker");
        s->clip = std::move(clip);
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(kDt);
    }
    AudioSystem& audio() { return AudioSystem::Current(); }
};
}  // namespace

TEST_F(AudioSourceTest, APlayedClipSoundsForItsLengthAndIsRecorded) {
    auto* s = Source(Clip("Beep", 0.5f));
    s->volume = 0.7f;
    s->Play();
    EXPECT_TRUE(audio().silent());
    EXPECT_TRUE(s->isPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    // Three frames make 0.375 s, still inside the clip; the fourth reaches 0.5 s, ends it and puts
    // the time back to 0.
    Frames(1);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying()) << "ended after 0.5 s";
    EXPECT_EQ(s->time(), 0.f);
    ASSERT_EQ(audio().played().size(), 1u);
    const PlayedClip& p = audio().played()[0];
    EXPECT_EQ(p.clip, "Beep");
    EXPECT_FLOAT_EQ(p.volume, 0.7f);
    EXPECT_FALSE(p.loop);
    EXPECT_FALSE(p.oneShot);
}

TEST_F(AudioSourceTest, ALoopGoesOnUntilStoppedAndItsTimeWraps) {
    auto* s = Source(Clip("Music", 1.f));
    s->loop = true;
    s->Play();
    // The time wraps at the clip's length: 1.25 s into a 1 s loop reads 0.25.
    Frames(10);  // 1.25 s
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    Advance(60.f, kDt);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().voiceCount(), 0);
    EXPECT_TRUE(audio().played()[0].loop);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainClip) {
    auto* s = Source(Clip("Music", 2.f));
    auto shot = Clip("Shot", 0.25f);
    auto boom = Clip("Boom", 0.5f);
    s->volume = 0.5f;
    s->Play();
    s->PlayOneShot(shot);
    s->PlayOneShot(shot, 0.6f);
    s->PlayOneShot(boom, 2.f);
    // The main clip and the three one-shots each hold a voice. The shots end after 0.25 s and the
    // boom after 0.5 s, while the music runs for 2 s.
    EXPECT_EQ(audio().voiceCount(), 4);
    Frames(2);
    EXPECT_EQ(audio().voiceCount(), 2) << "both shots ended, the boom and the music go on";
    Frames(2);
    EXPECT_EQ(audio().voiceCount(), 1);
    EXPECT_TRUE(s->isPlaying());
    // Playing the main clip again restarts it and leaves one-shots alone.
    s->PlayOneShot(boom);
    Frames(1);
    s->Play();
    EXPECT_EQ(s->time(), 0.f);
    EXPECT_EQ(audio().voiceCount(), 2);

    // The record keeps the order of starting, and the restarted music appears a second time. A
    // one-shot's volume is the source's times its own scale: 0.5 × 0.6 = 0.3 and 0.5 × 2 = 1.
    std::vector<std::pair<std::string, float>> seen;
    for (auto& p : audio().played()) seen.emplace_back(p.clip, p.volume);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, float>>{{"Music", 0.5f},
                                                                {"Shot", 0.5f},
                                                                {"Shot", 0.3f},
                                                                {"Boom", 1.f},
                                                                {"Boom", 0.5f},
                                                                {"Music", 0.5f}}));
    s->Stop();
    EXPECT_EQ(audio().voiceCount(), 0) << "Stop ends the one-shots too";
}

TEST_F(AudioSourceTest, MuteSilencesButKeepsTime) {
    auto* s = Source(Clip("Beep", 0.5f));
    s->mute = true;
    s->Play();
    Frames(2);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    s->mute = false;
    Frames(2);
    EXPECT_FALSE(s->isPlaying());
    // Still marked as muted although the sound was turned back on halfway, because the record
    // describes the moment Play was called.
    EXPECT_TRUE(audio().played()[0].muted);
}

TEST_F(AudioSourceTest, SoundIgnoresTheTimeScale) {
    auto* s = Source(Clip("Beep", 0.5f));
    // With game time stopped, the clip still ends after four frames, so voices must advance by
    // unscaled time.
    Time::SetTimeScale(0.f);
    s->Play();
    Frames(4);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingTheSourceStopsIt) {
    // The clips last 5 s and only two frames pass, so a voice that is gone was stopped and did not
    // simply run out.
    auto* a = Source(Clip("A", 5.f));
    auto* b = Source(Clip("B", 5.f));
    auto* c = Source(Clip("C", 5.f));
    a->Play();
    b->Play();
    c->Play();
    c->PlayOneShot(Clip("Shot", 5.f));
    Step(kDt);
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    Destroy(c->gameObject());
    Step(kDt);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    // The destroyed source can no longer be asked, so its main clip and its one-shot are checked
    // through the voice count.
    EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayingNothingOrFromAnInactiveSourceWarnsAndPlaysNothing) {
    auto* empty = Source();
    empty->Play();
    EXPECT_TRUE(Logged("no clip on Speaker"));
    empty->PlayOneShot(nullptr);
    EXPECT_TRUE(Logged("no clip given"));
    auto* off = Source(Clip("Beep", 1.f));
    off->gameObject()->SetActive(false);
    off->Play();
    off->PlayOneShot(off->clip);
    EXPECT_TRUE(Logged("is not active"));
    EXPECT_FALSE(off->isPlaying());
    // Refused calls leave no entry, so the record holds only sounds that really started.
    EXPECT_TRUE(audio().played().empty());
}
