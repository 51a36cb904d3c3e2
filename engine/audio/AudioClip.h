// AudioClip: a sound as 16-bit PCM in memory, interleaved by channel. Immutable once made; shared by the
// sources that play it (held through std::shared_ptr, registered as a Resources asset by content/).
// A deferred clip knows its format and length at once and gets its samples from another thread: the
// first read of data() waits for them (from any thread; afterwards it is a plain read).
// Units: frequency in samples per second, length in seconds; `samples` counts frames (one sample per
// channel).
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AudioClip {
  public:
    // From interleaved samples in [-1, 1] (clamped). A frequency or channel count below 1 is logged and
    // gives an empty clip; a trailing partial frame is dropped.
    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels,
                                             const std::vector<float>& samples);
    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels,
                                             std::vector<int16_t> samples);
    // `made` gives frames × channels samples; until it does, data() waits.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int frequency, int channels, int frames,
                                               std::shared_future<std::vector<int16_t>> made);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return frames_; }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    const std::vector<int16_t>& data() const;

  private:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> data);
    std::string name_;
    int frequency_;
    int channels_;
    int frames_;
    mutable std::shared_future<std::vector<int16_t>> pending_;
    mutable std::once_flag settled_;
    mutable std::vector<int16_t> data_;
};
