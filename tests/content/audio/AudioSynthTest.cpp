/*
 * Renders short tones with known pitch, length and seed and measures the samples instead of
 * comparing them with stored audio. Pitch is read from the number of sign changes and loudness
 * from the largest absolute sample.
 */
#include "content/audio/AudioSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
// Counts sign changes between neighbouring samples in the range; zero counts as positive, so
// touching zero from above adds nothing.
int Crossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0.f) != (s[i] < 0.f)) ++n;
    return n;
}
float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}
}  // namespace

TEST(AudioSynthTest, ASineHasItsPitchLengthAndVolume) {
    auto s = AudioSynth::Render({{.wave = Wave::Sine, .length = 1.f, .fromHz = 441.f, .volume = 0.5f}}, 1.f,
                                false, 1);
    ASSERT_EQ(s.size(), static_cast<size_t>(AudioSynth::kFrequency));
    // A sine changes sign twice per cycle, so 441 Hz over one second gives about 882 crossings.
    EXPECT_NEAR(Crossings(s, 0, s.size()), 2 * 441, 2);
    EXPECT_NEAR(Peak(s), 0.5f, 0.01f);
}

TEST(AudioSynthTest, AGlideEndsOnItsTargetPitch) {
    auto s = AudioSynth::Render({{.wave = Wave::Square, .length = 1.f, .fromHz = 200.f, .toHz = 800.f}}, 1.f,
                                false, 1);
    const size_t tenth = s.size() / 10;
    // The glide multiplies the pitch by 4 over the second, so the first tenth averages about 200 *
    // 4^0.05 = 214 Hz, or 43 crossings. The last tenth mirrors this at about 746 Hz, or 149
    // crossings.
    EXPECT_NEAR(Crossings(s, 0, tenth), 2 * 0.1 * 200 * std::pow(4.0, 0.05), 3);
    EXPECT_NEAR(Crossings(s, s.size() - tenth, s.size()), 2 * 0.1 * 800 / std::pow(4.0, 0.05), 3);
}

TEST(AudioSynthTest, WhatRingsPastTheEndWrapsOnlyWhenAsked) {
    std::vector<Tone> late = {{.wave = Wave::Triangle, .at = 0.9f, .length = 0.3f, .fromHz = 300.f}};
    auto cut = AudioSynth::Render(late, 1.f, false, 1);
    auto wrapped = AudioSynth::Render(late, 1.f, true, 1);
    // The tone runs from 0.9 s to 1.2 s, so its last 0.2 s lie past the end and, when wrapped,
    // cover this 0.15 s head.
    const size_t head = static_cast<size_t>(0.15f * AudioSynth::kFrequency);
    EXPECT_EQ(Peak({cut.begin(), cut.begin() + head}), 0.f);
    EXPECT_GT(Peak({wrapped.begin(), wrapped.begin() + head}), 0.3f);
    // Six heads reach to about 0.9 s, where the tone starts; from there on wrapping must change
    // nothing.
    EXPECT_TRUE(std::equal(cut.begin() + head * 6, cut.end(), wrapped.begin() + head * 6));
}

TEST(AudioSynthTest, NoiseDependsOnTheSeedAlone) {
    std::vector<Tone> hiss = {{.wave = Wave::Noise, .length = 0.2f, .fromHz = 5000.f}};
    auto a = AudioSynth::Render(hiss, 0.2f, false, 7);
    EXPECT_EQ(a, AudioSynth::Render(hiss, 0.2f, false, 7));
    EXPECT_NE(a, AudioSynth::Render(hiss, 0.2f, false, 8));
}

TEST(AudioSynthTest, NormalizeReachesThePeakAndLeavesSilenceAlone) {
    std::vector<float> s = {0.1f, -0.4f, 0.2f};
    AudioSynth::Normalize(s, 0.8f);
    // The peak is 0.4, so every sample is doubled to reach 0.8 and keeps its sign.
    EXPECT_EQ(s, (std::vector<float>{0.2f, -0.8f, 0.4f}));
    std::vector<float> quiet(10, 0.f);
    AudioSynth::Normalize(quiet, 0.8f);
    EXPECT_EQ(Peak(quiet), 0.f);
    EXPECT_FLOAT_EQ(AudioSynth::NoteHz(69), 440.f);
    // Twelve notes up is one octave, which doubles the frequency.
    EXPECT_FLOAT_EQ(AudioSynth::NoteHz(81), 880.f);
}
