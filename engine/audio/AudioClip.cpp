/*
 * Builds clips from whole interleaved frames, either at once or from a future. Float input becomes
 * 16-bit samples and goes on to the integer Create, which checks the format and trims the tail
 * before the private constructor runs. Deferred stores the promised frame count instead, and
 * data() settles such a clip on its first read, padding or cutting the samples to that count.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {
constexpr int kFallbackFrequency = 44100;
}

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> data)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      frames_(static_cast<int>(data.size() / static_cast<size_t>(channels))),
      data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int frequency, int channels, int frames,
                                               std::shared_future<std::vector<int16_t>> made) {
    // An invalid future with a good format gives an empty clip without a log line; a bad frequency
    // or channel count is logged by Create.
    if (frequency < 1 || channels < 1 || frames < 0 || !made.valid())
        return Create(std::move(name), frequency, channels, std::vector<int16_t>{});
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frequency, channels, {}));
    clip->frames_ = frames;
    clip->pending_ = std::move(made);
    return clip;
}

const std::vector<int16_t>& AudioClip::data() const {
    // Concurrent first readers block here until one of them has stored the samples, so none sees
    // data_ half filled.
    std::call_once(settled_, [this] {
        if (!pending_.valid()) return;
        data_ = pending_.get();
        pending_ = {};
        // The length was promised up front: the samples are made to match it.
        data_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_));
    });
    return data_;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                             std::vector<int16_t> samples) {
    if (frequency < 1 || channels < 1) {
        Log::Error("AudioClip " + name + ": bad format (" + std::to_string(frequency) + " Hz, " +
                   std::to_string(channels) + " channels); made empty");
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), kFallbackFrequency, 1, {}));
    }
    // With 2 channels, 5 samples are cut to 4, which makes 2 frames.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), frequency, channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                             const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // NaN and infinities become silence, since lround has no usable result for them. 1.0 gives
        // 32767, -1.0 gives -32767 and 0.5 gives 16384.
        float s = std::isfinite(samples[i]) ? Mathf::Clamp(samples[i], -1.f, 1.f) : 0.f;
        pcm[i] = static_cast<int16_t>(std::lround(s * 32767.f));
    }
    return Create(std::move(name), frequency, channels, std::move(pcm));
}
