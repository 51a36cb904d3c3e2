/*
 * Routes music and one-shot effects through two separate sources, each with its own stored on/off
 * switch. The switches are consulted only when a sound is started, so changing one does not touch
 * what is already playing. Muting acts on the sources directly and is independent of the stored
 * switches. Every use of a source checks that it exists, so calls made before Awake do nothing to
 * the sound.
 */
#include "core/audio/AudioMgr.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"

namespace {
// The stored key of a switch, or null for a value outside the enumeration.
const char* StateKey(Sound sound) {
    switch (sound) {
        case Sound::Bgm:
            return "Bgm";
        case Sound::Effect:
            return "Effect";
    }
    return nullptr;
}

AudioSource* MakeChannel(Transform* parent, const char* name) {
    return GameObject::Create(name, parent)->AddComponent<AudioSource>();
}
}  // namespace

void AudioMgr::Awake() {
    backgroundAudioSource = MakeChannel(transform(), "Bgm");
    effectAudioSource = MakeChannel(transform(), "Effect");
}

void AudioMgr::SetBgm(std::shared_ptr<AudioClip> clip) {
    if (backgroundAudioSource) backgroundAudioSource->clip = std::move(clip);
}

void AudioMgr::PlayBgm() {
    // With the music switched off this returns without stopping a track in progress; StopBgm does
    // that.
    if (!GetSoundState(Sound::Bgm) || !backgroundAudioSource) return;
    backgroundAudioSource->loop = true;
    backgroundAudioSource->Play();
    backgroundAudioSource->volume = kBgmVolume;
}

void AudioMgr::StopBgm() {
    if (backgroundAudioSource) backgroundAudioSource->Stop();
}

void AudioMgr::PlayEffectSound(std::shared_ptr<AudioClip> clip, float volume) {
    if (!GetSoundState(Sound::Effect) || !effectAudioSource) return;
    if (!clip) {
        // A missing clip is reported only while effects are on, since the switch is tested first.
        Log::Warning("AudioMgr: no clip to play");
        return;
    }
    effectAudioSource->PlayOneShot(std::move(clip), volume);
}

void AudioMgr::StopEffectSound() {
    if (effectAudioSource) effectAudioSource->Stop();
}

bool AudioMgr::GetSoundState(Sound sound) const {
    const char* key = StateKey(sound);
    if (!key) {
        Log::Info("Not Found Kind Of Sound !!!");
        // A value outside the enumeration counts as switched on, whereas SetSoundState ignores it.
        return true;
    }
    return SecurePrefs::Default().GetBool(key, true);
}

void AudioMgr::SetSoundState(bool state, Sound sound) {
    const char* key = StateKey(sound);
    if (!key) return;
    SecurePrefs::Default().SetBool(key, state);
    // Saved at once, so each call that changes a switch also writes the store.
    SecurePrefs::Default().Save();
}

void AudioMgr::MuteAll(bool isMute) {
    MuteBgm(isMute);
    MuteEffectSound(isMute);
}

// Sets only the source's mute flag: the track keeps its position, and the stored switch stays as
// it was.
void AudioMgr::MuteBgm(bool isMute) {
    if (backgroundAudioSource) backgroundAudioSource->mute = isMute;
}

void AudioMgr::MuteEffectSound(bool isMute) {
    if (effectAudioSource) effectAudioSource->mute = isMute;
}
