// GeneratedAudio: the game's sounds, synthesised (AudioSynth.h) from the tables in GeneratedAudio.cpp and
// registered as Resources assets under "Audio/" + name: short effects named after the sound keys the game
// plays ("Audio/Click", "Audio/IncreaseCoin", "Audio/PlanetExplosion", ...) plus generic ones ("Audio/Shoot",
// "Audio/Explosion", "Audio/Hit", "Audio/Laser", "Audio/PowerUp", ...), and three seamless music loops,
// "Audio/TitleBgm", "Audio/MainBgm" and "Audio/IntroBgm". Mono, AudioSynth::kFrequency samples per second.
// Main thread. Clips are made once per process and shared; the same build always gives the same samples.
// They are synthesised on a helper thread after the first Register(): each clip's length is known at once,
// and reading its samples before they are made waits for them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClip;

class GeneratedAudio {
  public:
    // Registers every clip (making them on the first call). Cheap to call again, for example after
    // Resources::Clear().
    static void Register();
    // Every clip name, effects first, in table order.
    static std::vector<std::string> Names();
    // Synthesises the named clip afresh (not cached); null for an unknown name.
    static std::shared_ptr<AudioClip> Make(std::string_view name);
};
