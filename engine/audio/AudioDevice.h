// AudioDevice: the sound output behind AudioSystem, one voice per playing clip. Engine-internal: only
// AudioSystem talks to it, on the main thread. The SDL2_mixer implementation lives in MixerDevice.cpp;
// without a device (headless, or when none opens) AudioSystem keeps the same timing silently. Units: volume
// 0..1.
#pragma once

#include <memory>
#include <string>

class AudioClip;

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts the clip (forever when `loop`); returns a voice id, or -1 when it cannot be played.
    virtual int Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
    // Ids of voices that have ended are ignored.
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;

    // Opens the default output through SDL2_mixer; null (with the reason in `error`) when it cannot.
    static std::unique_ptr<AudioDevice> OpenMixer(std::string& error);
};
