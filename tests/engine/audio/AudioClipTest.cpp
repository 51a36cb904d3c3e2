/*
 * Checks how clips are built from float samples, from 16-bit samples, or from a shared future that
 * another thread fills later. Each test creates a clip and reads back its frame count, its length
 * in seconds or its PCM data. A bad format gives an empty clip, never a null one.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "tests/support/HeadlessFixture.h"

class AudioClipTest : public HeadlessFixture {};

TEST_F(AudioClipTest, LengthIsFramesOverFrequency) {
    struct Case {
        int frequency, channels;
        // Counts values over all channels: 8001 values in 2 channels make 4000 whole frames, which
        // last 0.5 s at 8000 Hz.
        size_t values;
        int frames;
        float length;
    };
    const Case cases[] = {
        {22050, 1, 11025, 11025, 0.5f},
        {44100, 2, 44100, 22050, 0.5f},
        {8000, 2, 8001, 4000, 0.5f},  // the trailing half frame is dropped
        {1000, 1, 0, 0, 0.f},
    };
    for (const auto& c : cases) {
        auto clip = AudioClip::Create("Clip", c.frequency, c.channels, std::vector<float>(c.values, 0.f));
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->data().size(), static_cast<size_t>(c.frames * c.channels));
    }
}

TEST_F(AudioClipTest, FloatSamplesBecomeClampedPcm) {
    auto clip = AudioClip::Create("Clip", 100, 1, std::vector<float>{0.f, 1.f, -1.f, 0.5f, 3.f, -7.f, NAN});
    // Samples are clamped to -1..1, scaled by 32767 and rounded, so 0.5 gives 16383.5 and then
    // 16384. NaN becomes silence.
    EXPECT_EQ(clip->data(), (std::vector<int16_t>{0, 32767, -32767, 16384, 32767, -32767, 0}));
    EXPECT_EQ(clip->name(), "Clip");
    EXPECT_EQ(clip->frequency(), 100);
    EXPECT_EQ(clip->channels(), 1);
}

TEST_F(AudioClipTest, ABadFormatGivesAnEmptyClipAndAnError) {
    auto clip = AudioClip::Create("Broken", 0, 1, std::vector<int16_t>(100, 5));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 0);
    EXPECT_EQ(clip->length(), 0.f);
    EXPECT_TRUE(log().Contains("AudioClip Broken: bad format", LogLevel::Error));
    EXPECT_EQ(AudioClip::Create("NoChannels", 44100, 0, std::vector<float>(10))->samples(), 0);
}

TEST_F(AudioClipTest, ADeferredClipKnowsItsLengthAtOnceAndWaitsForItsSamples) {
    std::promise<std::vector<int16_t>> made;
    auto clip = AudioClip::Deferred("Later", 100, 2, 50, made.get_future().share());
    EXPECT_EQ(clip->samples(), 50);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // The maker must be started before data() is called, since that call blocks until the promise
    // is fulfilled.
    std::thread maker([&made] { made.set_value(std::vector<int16_t>(100, 7)); });
    EXPECT_EQ(clip->data(), std::vector<int16_t>(100, 7)) << "waits for the maker";
    maker.join();
    EXPECT_EQ(clip->data().size(), 100u) << "read again, the same samples";
}
