// AudioSource: a component that plays clips through the AudioSystem. One main clip (`clip`, started by Play,
// looping when `loop` is set at that moment) and any number of overlapping one-shots (PlayOneShot). Owned by
// its object; playback stops when the component is disabled or its object is deactivated or destroyed.
// Units: volume 0..1 (also scales the one-shots), time in seconds. Sound follows real time, not the time
// scale. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"

class AudioClip;

class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.f;
    bool mute = false;  // silent, but the clip plays on in time

    // Starts `clip` from its beginning (restarting it when it plays); one-shots go on.
    void Play();
    // Plays `oneShot` once over whatever this source is playing, at volume × `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.f);
    // Ends the main clip and every one-shot of this source.
    void Stop();
    // The main clip is sounding (muted or not).
    bool isPlaying() const;
    // Seconds into the main clip (within the current loop), 0 when it is not playing.
    float time() const;

    void OnDisable() override;

  private:
    bool CanPlay(const char* what) const;
};
