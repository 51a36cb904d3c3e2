/*
 * Keeps a list of voices, one for each started clip, and decides from the engine's real-time clock
 * when each has ended. Start adds a voice and either hands it to the device or records it;
 * OnFrameEnd drops finished voices and sends changed volumes. Release marks a voice by clearing
 * its source, and the callers that go on using the list then erase the marked ones.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {
constexpr double kTimeSlack = 1e-6;  // absorbs the rounding of summed frame deltas
constexpr size_t kPlayedKept = 4096;

double Now() {
    return Engine::Current().clock().realtime;
}
}  // namespace

AudioSystem::AudioSystem() {
    if (Application::isHeadless()) return;
    std::string error;
    device_ = AudioDevice::OpenMixer(error);
    // Static, so a system created again in the same process does not repeat the warning.
    static bool warned = false;
    if (!device_ && !warned) {
        warned = true;
        Log::Warning("Audio: no sound device (" + error + "); playing silently");
    }
}

AudioSystem::~AudioSystem() {
    for (auto& v : voices_) Release(v);
}

AudioSystem& AudioSystem::Current() {
    return Engine::Current().System<AudioSystem>();
}

void AudioSystem::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float scale, bool loop,
                        bool oneShot) {
    Voice v;
    v.source = &source;
    // The raw source pointer can outlive its component; this weak token tells whether it may still
    // be used.
    v.owner = source.token();
    v.clip = std::move(clip);
    v.scale = std::max(0.f, scale);
    v.loop = loop;
    v.oneShot = oneShot;
    v.start = Now();
    if (device_) {
        v.sentVolume = VolumeOf(v);
        // When the device returns -1 the voice is still kept, so isPlaying() and time() run on as
        // if it sounded.
        v.deviceVoice = device_->Start(v.clip, v.sentVolume, loop);
    } else {
        // At 4096 records the older 2048 go in one step, so the vector is not shifted on each
        // later start.
        if (played_.size() >= kPlayedKept) played_.erase(played_.begin(), played_.begin() + kPlayedKept / 2);
        played_.push_back(
            {v.clip->name(), std::clamp(source.volume, 0.f, 1.f) * v.scale, loop, oneShot, source.mute});
    }
    voices_.push_back(std::move(v));
}

void AudioSystem::Play(AudioSource& source) {
    // Restarting ends the source's main voice but leaves its one-shots, which are separate voices.
    for (auto& v : voices_)
        if (v.source == &source && !v.oneShot) Release(v);
    std::erase_if(voices_, [](const Voice& v) { return !v.source; });
    Start(source, source.clip, 1.f, source.loop, false);
}

void AudioSystem::PlayOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale) {
    Start(source, std::move(clip), volumeScale, false, true);
}

void AudioSystem::Stop(const AudioSource& source) {
    for (auto& v : voices_)
        if (v.source == &source) Release(v);
    std::erase_if(voices_, [](const Voice& v) { return !v.source; });
}

const AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) const {
    for (auto& v : voices_)
        if (v.source == &source && !v.oneShot) return &v;
    return nullptr;
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    const Voice* v = MainVoice(source);
    return v && Sounding(*v);
}

float AudioSystem::Time(const AudioSource& source) const {
    const Voice* v = MainVoice(source);
    if (!v || !Sounding(*v)) return 0.f;
    double elapsed = Now() - v->start;
    double length = v->clip->length();
    // For a looping 2.5 s clip, 6 s after the start gives 1 s.
    return static_cast<float>(v->loop && length > 0 ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

int AudioSystem::voiceCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return Sounding(v); }));
}

bool AudioSystem::Sounding(const Voice& v) const {
    auto owner = v.owner.lock();
    if (!owner || !owner->alive) return false;
    double length = v.clip->length();
    if (v.loop) return length > 0;
    // A 0.5 s clip whose frame times sum to 0.4999999 counts as ended on that frame instead of one
    // later. An empty clip never sounds.
    return Now() - v.start + kTimeSlack < length;
}

float AudioSystem::VolumeOf(const Voice& v) const {
    if (v.source->mute) return 0.f;
    return std::clamp(v.source->volume, 0.f, 1.f) * v.scale;
}

void AudioSystem::Release(Voice& v) {
    if (device_ && v.deviceVoice >= 0) device_->Stop(v.deviceVoice);
    // A null source marks the voice for erasing; the vector is not changed here, so callers can
    // release while looping over it.
    v.source = nullptr;
}

void AudioSystem::OnFrameEnd() {
    for (auto& v : voices_) {
        // This test must come before VolumeOf, which reads through the source pointer: a voice
        // whose owner has died is released here without touching it.
        if (!Sounding(v)) {
            Release(v);
            continue;
        }
        if (device_ && v.deviceVoice >= 0) {
            float volume = VolumeOf(v);
            // The device is called just when the volume differs from the one last sent.
            if (volume != v.sentVolume) device_->SetVolume(v.deviceVoice, volume);
            v.sentVolume = volume;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.source; });
}
