// AudioMgr: the game's two sound outputs, on the persistent root (GameMgr::audioMgr): a looped music
// channel and a one-shot effect channel, each switched by a stored flag ("Bgm", "Effect", default on).
// Both audio sources are made in Awake on child objects named "Bgm" and "Effect".
//
// - SetBgm(clip) chooses the music; PlayBgm() plays it looped at volume 0.7, only while "Bgm" is on.
// - PlayEffectSound(clip, volume) plays a one-shot (they overlap), only while "Effect" is on;
//   StopEffectSound() cuts every one-shot in progress.
// - GetSoundState/SetSoundState read and store the switches (a store is followed by a save); the caller
//   applies the change (stops or plays the music).
// - MuteAll/MuteBgm/MuteEffectSound silence the sources without stopping them.
// Switches are read from the store at every use. Volumes 0..1. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"

class AudioClip;
class AudioSource;

enum class Sound { Bgm = 0, Effect = 1 };

class AudioMgr : public Component {
  public:
    static constexpr float kBgmVolume = 0.7f;

    Ref<AudioSource> backgroundAudioSource;
    Ref<AudioSource> effectAudioSource;

    void Awake() override;

    void SetBgm(std::shared_ptr<AudioClip> clip);
    void PlayBgm();
    void StopBgm();
    void PlayEffectSound(std::shared_ptr<AudioClip> clip, float volume);
    void StopEffectSound();

    bool GetSoundState(Sound sound) const;
    void SetSoundState(bool state, Sound sound);

    void MuteAll(bool isMute);
    void MuteBgm(bool isMute);
    void MuteEffectSound(bool isMute);
};
