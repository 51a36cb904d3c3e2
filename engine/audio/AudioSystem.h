// AudioSystem: the mixer of every AudioSource, an EngineSystem created on first use (AudioSystem::Current())
// and destroyed with the engine. In a window it plays through SDL2_mixer; headless, or when no device opens
// (logged once), it is a silent device that keeps the same timing and records what was started.
//
// Timing: a voice plays for its clip's length of real time from the moment it was started, whatever the
// time scale (sound goes on while the game is paused); a looping voice goes on until stopped; Stop ends it at
// once. Volume and mute are read every frame, so changes apply while a clip plays.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

class AudioClip;
class AudioDevice;
class AudioSource;
struct LifeToken;

// One start of a clip, as recorded by the silent device.
struct PlayedClip {
    std::string clip;
    float volume = 1;  // the source's volume times the one-shot scale, at the start
    bool loop = false;
    bool oneShot = false;
    bool muted = false;
};

class AudioSystem final : public EngineSystem {
  public:
    AudioSystem();
    ~AudioSystem() override;

    static AudioSystem& Current();

    void OnFrameEnd() override;

    // The AudioSource side (game code calls the source).
    void Play(AudioSource& source);
    void PlayOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    float Time(const AudioSource& source) const;

    // True without a real device.
    bool silent() const { return !device_; }
    // Voices still sounding, one-shots included.
    int voiceCount() const;
    // Starts recorded by the silent device, oldest first (the most recent few thousand).
    const std::vector<PlayedClip>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

  private:
    struct Voice {
        const AudioSource* source = nullptr;
        std::weak_ptr<LifeToken> owner;
        std::shared_ptr<AudioClip> clip;
        float scale = 1;
        bool loop = false;
        bool oneShot = false;
        double start = 0;  // real time
        int deviceVoice = -1;
        float sentVolume = -1;
    };
    void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float scale, bool loop, bool oneShot);
    const Voice* MainVoice(const AudioSource& source) const;
    bool Sounding(const Voice& v) const;
    float VolumeOf(const Voice& v) const;
    void Release(Voice& v);

    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    std::vector<PlayedClip> played_;
};
