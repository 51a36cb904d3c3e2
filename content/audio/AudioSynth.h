// AudioSynth: the small synthesiser behind the game's sounds. A sound is a list of tones (plain aggregates,
// written as tables in GeneratedAudio.cpp), each a simple wave with a pitch glide and an envelope, summed
// into mono float samples at kFrequency. Pure: the same tones and seed always give the same samples (the
// noise comes from the seed alone, never from the game's Random). Units: seconds, hertz, amplitude 0..1.
#pragma once

#include <cstdint>
#include <vector>

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    float at = 0.f;        // start, seconds into the sound
    float length = 0.1f;   // seconds, envelope included
    float fromHz = 440.f;  // pitch at the start, gliding evenly in octaves to toHz at the end
    float toHz = 0.f;      // 0: same as fromHz
    float volume = 0.5f;
    float attack = 0.005f;  // linear fade-in, seconds
    float release = 0.03f;  // linear fade-out before the end, seconds
    float decay = 0.f;      // exponential fall per second (0: held)
    float vibratoHz = 0.f;  // pitch wobble rate
    float vibrato = 0.f;    // pitch wobble depth, a fraction of the pitch
    float duty = 0.5f;      // square waves: the high part of each cycle
};

class AudioSynth {
  public:
    static constexpr int kFrequency = 22050;

    // Sums `tones` into `seconds` of samples. With `wrap`, what rings past the end continues at the start,
    // so that a music loop joins without a seam; otherwise it is cut.
    static std::vector<float> Render(const std::vector<Tone>& tones, float seconds, bool wrap, uint32_t seed);
    // Scales the samples so that the loudest one reaches `peak` (silence stays silent).
    static void Normalize(std::vector<float>& samples, float peak);
    // Equal-tempered pitch of a MIDI note (69 is A at 440 Hz).
    static float NoteHz(int midiNote);
};
