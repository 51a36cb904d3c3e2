/*
 * Checks a source's requests and forwards them to the shared AudioSystem, which holds the playback
 * state. Starting needs an active, enabled source and a clip, otherwise a warning is logged and
 * nothing changes. Disabling the source ends its sounds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource.") + what + ": the source on " + name() + " is not active");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip) {
        Log::Warning("AudioSource.Play: no clip on " + name());
        return;
    }
    AudioSystem::Current().Play(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!oneShot) {
        Log::Warning("AudioSource.PlayOneShot: no clip given on " + name());
        return;
    }
    AudioSystem::Current().PlayOneShot(*this, std::move(oneShot), volumeScale);
}

void AudioSource::Stop() {
    // Looks the system up instead of calling Current(), which would create it; without a system
    // there is nothing to stop, and the queries below likewise answer false or 0.
    if (auto* sys = Engine::Current().FindSystem<AudioSystem>()) sys->Stop(*this);
}

bool AudioSource::isPlaying() const {
    auto* sys = Engine::Current().FindSystem<AudioSystem>();
    return sys && sys->IsPlaying(*this);
}

float AudioSource::time() const {
    auto* sys = Engine::Current().FindSystem<AudioSystem>();
    return sys ? sys->Time(*this) : 0.f;
}

void AudioSource::OnDisable() {
    Stop();
}
