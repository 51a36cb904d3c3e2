// ShooterAudioMgr: the keyed sound table through which gameplay plays its effects (reached through
// SerializedSingleton<ShooterAudioMgr>; content authors one, its table filled from the data file
// "Sound/SoundTable", on the persistent root so that it lives for the whole process).
//
// - Play(key, volume): plays the key's clip once through GameMgr's AudioMgr, unless the same key started
//   less than 0.1 s of real time ago (then the request is dropped), so a burst of hits in one frame sounds
//   once. The guard runs in real time, so it also works while the game is paused.
// - PlayLoop(key, interval, isAffectedTime, volume): repeats the clip every clip length + interval, in
//   scaled time when isAffectedTime, else in real time, until StopLoop(key). One loop per key for the whole
//   game: a start while the key loops does nothing. StopLoop lets the clip in progress finish; a PlayLoop
//   after StopLoop starts a fresh loop at once and the stopped one never plays again.
// - GetTime(key): the clip's length in seconds.
// A key missing from the table logs the error "Not Found Audio Key : <key>" (Play, StopLoop, GetTime, which
// gives 0); PlayLoop of a missing key does nothing, silently. Effects switched off ("Effect") keep the guard
// and loops running, silently.
//
// Routines run on the manager's object; if it is deactivated they stop and the guards and loops are
// released. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/framework/Singleton.h"

class AudioClip;

struct ShooterAudio {
    std::shared_ptr<AudioClip> audioClip;
    float defaultVolume = 1.f;  // the volume the table lists for the key (callers pass their own)
    bool isPlay = false;        // a play started less than 0.1 s of real time ago
    bool isLoop = false;        // a loop is running
    int loopId = 0;             // the running loop; a loop whose id is not this one has been replaced

    // Plays the clip at once through GameMgr's AudioMgr, without the guard.
    void ForcePlay(float volume) const;
};

class ShooterAudioMgr : public SerializedSingleton<ShooterAudioMgr> {
  public:
    static constexpr float kGuardSeconds = 0.1f;

    std::map<std::string, ShooterAudio, std::less<>> soundDic;

    void Play(std::string_view key, float volume);
    void PlayLoop(const std::string& key, float intervalTime, bool isAffectedTime, float volume);
    void StopLoop(const std::string& key);
    float GetTime(const std::string& key) const;
    // The table's volume for the key; 1 for a missing key.
    float GetDefaultVolume(std::string_view key) const;

    // Adds the entries of a sound table data file (Resources::LoadText(resource)): a JSON object whose
    // members are keys, each {"Clip": name of the clip asset "Audio/<name>", "Volume": 0..1}. A bad file or
    // entry is logged (naming the resource, the key and the member) and skipped. Returns the entries added.
    int LoadSoundTable(const std::string& resource);

    void OnDisable() override;

  private:
    ShooterAudio* Find(std::string_view key);
    ShooterAudio* FindOrReport(std::string_view key);
    Routine PlayRoutine(std::string key, float volume);
    Routine _PlayLoop(std::string key, float intervalTime, bool isAffectedTime, float volume);
};
