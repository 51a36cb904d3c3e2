/*
 * Turns a list of tones into samples by running an oscillator for each tone and adding its output,
 * shaped by an envelope, to a shared buffer. Render doesn't limit the sum, so overlapping tones
 * may pass 1 until Normalize scales them. All tones draw from one random stream, so their order
 * affects the noise.
 */
#include "content/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtRandom.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;

// The lower of the two ramps wins, so a tone too short for both peaks early instead of jumping. A
// ramp of zero is skipped, which also avoids dividing by it.
float Envelope(const Tone& t, float s) {
    float env = 1.f;
    if (t.attack > 0.f) env = std::min(env, s / t.attack);
    if (t.release > 0.f) env = std::min(env, (t.length - s) / t.release);
    if (t.decay > 0.f) env *= std::exp(-t.decay * s);
    return std::max(0.f, env);
}
}  // namespace

float AudioSynth::NoteHz(int midiNote) {
    return 440.f * std::pow(2.f, (midiNote - 69) / 12.f);
}

std::vector<float> AudioSynth::Render(const std::vector<Tone>& tones, float seconds, bool wrap,
                                      uint32_t seed) {
    const size_t total = static_cast<size_t>(std::max(1l, std::lround(seconds * kFrequency)));
    std::vector<float> out(total, 0.f);
    ArtRandom random(seed);
    for (const Tone& t : tones) {
        if (t.length <= 0.f || t.fromHz <= 0.f) continue;
        const size_t begin = static_cast<size_t>(std::max(0l, std::lround(t.at * kFrequency)));
        const size_t count = static_cast<size_t>(std::lround(t.length * kFrequency));
        const double toHz = t.toHz > 0.f ? t.toHz : t.fromHz;
        // The glide is even in octaves: the pitch is multiplied by the same step every sample.
        const double glide =
            count > 1 ? std::pow(toHz / t.fromHz, 1.0 / static_cast<double>(count - 1)) : 1.0;
        double hz = t.fromHz, phase = 0.0;
        // Drawn for tones of any wave, so adding or removing one changes the noise of those after
        // it.
        float held = random.Range(-1.f, 1.f);
        for (size_t i = 0; i < count; ++i, hz *= glide) {
            size_t index = begin + i;
            if (index >= total) {
                if (!wrap) break;
                index %= total;
            }
            float s = static_cast<float>(i) / kFrequency;
            // The wobble goes on a copy, because applied to hz it would build up in the glide.
            double pitch = hz;
            if (t.vibrato > 0.f) pitch *= 1.0 + t.vibrato * std::sin(kTwoPi * t.vibratoHz * s);
            // Phase counts cycles, not radians: a pitch of 2205 Hz adds 0.1 per sample.
            phase += pitch / kFrequency;
            if (phase >= 1.0) {
                phase -= std::floor(phase);
                held = random.Range(-1.f, 1.f);  // noise holds one random level per cycle
            }
            float p = static_cast<float>(phase), value = 0.f;
            switch (t.wave) {
                case Wave::Sine:
                    value = static_cast<float>(std::sin(kTwoPi * phase));
                    break;
                case Wave::Square:
                    value = p < t.duty ? 1.f : -1.f;
                    break;
                case Wave::Triangle:
                    value = 1.f - 4.f * std::fabs(p - 0.5f);
                    break;
                case Wave::Saw:
                    value = 2.f * p - 1.f;
                    break;
                case Wave::Noise:
                    value = held;
                    break;
            }
            out[index] += value * Envelope(t, s) * t.volume;
        }
    }
    return out;
}

void AudioSynth::Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0.f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silence would otherwise divide by zero.
    if (loudest <= 0.f) return;
    float k = peak / loudest;
    for (float& s : samples) s *= k;
}
