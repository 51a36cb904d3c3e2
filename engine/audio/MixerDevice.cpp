// The SDL2_mixer back end of AudioDevice: every voice plays on a mixer channel, music and effects alike, so
// they mix together; clips are converted to the device's format once and kept while the device is open.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {
constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. A one-shot scale that lifts the volume above 1
// is cut to full volume here.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME));
}

class MixerDevice final : public AudioDevice {
  public:
    MixerDevice(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), outChannels_(channels) {
        mixChannels_ = Mix_AllocateChannels(kStartChannels);
        // Sized for the largest channel count from the start, so growing the channels never has to
        // resize it.
        voiceOf_.assign(kMaxChannels, -1);
    }

    ~MixerDevice() override {
        // Playback halts before the chunks are freed, because a playing channel still reads their
        // samples. The chunks go before the mixer closes, and the audio subsystem that OpenMixer
        // started is shut down last.
        Mix_HaltChannel(-1);
        for (auto& [clip, cached] : chunks_) Mix_FreeChunk(cached.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return -1;
        int channel = FreeChannel();
        if (channel < 0) {
            if (!warnedFull_) Log::Warning("Audio: every mixer channel is busy; a sound was dropped");
            warnedFull_ = true;
            return -1;
        }
        // Volume first, so that a reused channel never plays a moment at its previous volume.
        Mix_Volume(channel, MixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
        generation_ = generation_ % 1000000 + 1;  // stays far from overflow
        // The id holds both the channel and a start number: start 3 on channel 5 gives 3 * 256 + 5
        // = 773. The largest, 1000000 * 256 + 255, still fits an int.
        int voice = generation_ * kMaxChannels + channel;
        voiceOf_[channel] = voice;
        return voice;
    }

    void SetVolume(int voice, float volume) override {
        if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
    }

    void Stop(int voice) override {
        if (int ch = ChannelOf(voice); ch >= 0) {
            Mix_HaltChannel(ch);
            voiceOf_[ch] = -1;
        }
    }

  private:
    struct Cached {
        std::shared_ptr<AudioClip> clip;  // keeps the key alive while the chunk exists
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    int ChannelOf(int voice) const {
        // The remainder of a negative id would be a negative index, so -1 from a failed start is
        // turned away first.
        if (voice < 0) return -1;
        int ch = voice % kMaxChannels;
        // A channel reused by a later start holds another id, so 773 no longer matches once
        // channel 5 plays 1029, and a late Stop or SetVolume cannot reach the new sound.
        return ch < mixChannels_ && voiceOf_[ch] == voice ? ch : -1;
    }

    // Takes the first idle channel, which includes those whose sound ran out by itself. When all
    // are busy the count doubles, 32 to 64 to 128 to 256, and at 256 the answer is -1.
    int FreeChannel() {
        for (;;) {
            for (int ch = 0; ch < mixChannels_; ++ch)
                if (!Mix_Playing(ch)) return ch;
            if (mixChannels_ >= kMaxChannels) return -1;
            mixChannels_ = Mix_AllocateChannels(std::min(kMaxChannels, mixChannels_ * 2));
        }
    }

    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip) {
        if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
        // For a deferred clip this read waits until its samples are made, so its first start can
        // block the main thread.
        size_t bytes = clip->data().size() * sizeof(int16_t);
        if (bytes == 0) return nullptr;
        SDL_AudioCVT cvt;
        // Negative means the conversion is impossible, 0 that the clip already has the device's
        // format, and 1 that it must be converted.
        int needed =
            SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                              format_, static_cast<Uint8>(outChannels_), frequency_);
        if (needed < 0) {
            Log::Warning("Audio: cannot convert " + clip->name() + ": " + SDL_GetError());
            return nullptr;
        }
        Cached cached;
        cached.clip = clip;
        // SDL converts in place, so the buffer needs room for the largest intermediate size,
        // len_mult times the input. It is cut to the real result afterwards.
        cached.pcm.resize(bytes * static_cast<size_t>(needed ? cvt.len_mult : 1));
        std::memcpy(cached.pcm.data(), clip->data().data(), bytes);
        if (needed) {
            cvt.buf = cached.pcm.data();
            cvt.len = static_cast<int>(bytes);
            if (SDL_ConvertAudio(&cvt) != 0) {
                Log::Warning("Audio: cannot convert " + clip->name() + ": " + SDL_GetError());
                // A failure is not cached, so the next start of this clip tries again.
                return nullptr;
            }
            cached.pcm.resize(static_cast<size_t>(cvt.len_cvt));
        }
        // The chunk points into pcm without copying it. Moving the vector into the map keeps its
        // buffer in place, but resizing pcm after this would leave the chunk with a dangling
        // pointer.
        cached.chunk = Mix_QuickLoad_RAW(cached.pcm.data(), static_cast<Uint32>(cached.pcm.size()));
        if (!cached.chunk) return nullptr;
        Mix_Chunk* chunk = cached.chunk;
        chunks_.emplace(clip.get(), std::move(cached));
        return chunk;
    }

    int frequency_;
    Uint16 format_;
    int outChannels_;
    int mixChannels_ = 0;
    int generation_ = 0;
    bool warnedFull_ = false;
    std::vector<int> voiceOf_;  // per channel: the voice playing on it
    std::unordered_map<const AudioClip*, Cached> chunks_;
};
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenMixer(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The message is taken before the subsystem is shut down, and the shutdown undoes the
        // successful init above.
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Clips are converted to the format read back here, so it must be what the mixer really runs
    // with and not the one requested.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::make_unique<MixerDevice>(frequency, format, channels);
}
