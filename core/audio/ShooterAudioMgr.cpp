/*
 * Plays sounds by key from a table and limits how often each one can start. Each table entry
 * carries its own guard and loop state, which the routines share: a play sets the guard and
 * releases it after a real-time wait, and a loop runs while its entry is flagged and still bears
 * its id. Stopping a loop only clears the flag, which the routine notices when it next wakes. The
 * sound itself goes out through the root's audio manager, so the table must be loaded before keys
 * can be played.
 */
#include "core/audio/ShooterAudioMgr.h"

#include <nlohmann/json.hpp>

#include "core/audio/AudioMgr.h"
#include "core/framework/GameMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

void ShooterAudio::ForcePlay(float volume) const {
    GameMgr* root = GameMgr::Instance();
    if (root && root->audioMgr) root->audioMgr->PlayEffectSound(audioClip, volume);
}

ShooterAudio* ShooterAudioMgr::Find(std::string_view key) {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = soundDic.find(key);
    return it == soundDic.end() ? nullptr : &it->second;
}

ShooterAudio* ShooterAudioMgr::FindOrReport(std::string_view key) {
    ShooterAudio* entry = Find(key);
    if (!entry) Log::Error("Not Found Audio Key : " + std::string(key));
    return entry;
}

void ShooterAudioMgr::Play(std::string_view key, float volume) {
    ShooterAudio* entry = FindOrReport(key);
    if (!entry) return;
    // Inside the guard the routine would return at once: a burst of hits costs a lookup.
    if (entry->isPlay && gameObject()->activeInHierarchy() && !destroyRequested()) return;
    // The key is copied into a string because the routine outlives this call, and the caller's
    // view may not.
    StartRoutine(PlayRoutine(std::string(key), volume));
}

// Entries are looked up again after every wait: the table may have changed meanwhile.
Routine ShooterAudioMgr::PlayRoutine(std::string key, float volume) {
    ShooterAudio* entry = Find(key);
    // A missing key is silent here, as Play has already reported it.
    if (!entry || entry->isPlay) co_return;
    entry->isPlay = true;
    entry->ForcePlay(volume);
    co_await WaitForSecondsRealtime(kGuardSeconds);
    // The entry may have been removed from the table during the wait, in which case there is no
    // guard to release.
    if ((entry = Find(key))) entry->isPlay = false;
}

void ShooterAudioMgr::PlayLoop(const std::string& key, float intervalTime, bool isAffectedTime,
                               float volume) {
    StartRoutine(_PlayLoop(key, intervalTime, isAffectedTime, volume));
}

Routine ShooterAudioMgr::_PlayLoop(std::string key, float intervalTime, bool isAffectedTime, float volume) {
    ShooterAudio* entry = Find(key);
    if (!entry || entry->isLoop) co_return;
    // A clip of 0.8 s with an interval of 0.2 gives a period of 1 s, fixed for the life of this
    // loop.
    float period = GetTime(key) + intervalTime;
    entry->isLoop = true;
    // If loop 1 is stopped and a new start raises loopId to 2, the first routine wakes, finds 2
    // instead of its own 1 and ends without playing.
    int id = ++entry->loopId;
    // A loop stopped and started again within one period has a new id: this one then ends at its wake-up.
    while ((entry = Find(key)) && entry->isLoop && entry->loopId == id) {
        entry->ForcePlay(volume);
        if (isAffectedTime)
            co_await WaitForSeconds(period);
        else
            co_await WaitForSecondsRealtime(period);
    }
}

void ShooterAudioMgr::StopLoop(const std::string& key) {
    if (ShooterAudio* entry = FindOrReport(key)) entry->isLoop = false;
}

float ShooterAudioMgr::GetTime(const std::string& key) const {
    auto it = soundDic.find(key);
    if (it == soundDic.end()) {
        Log::Error("Not Found Audio Key : " + key);
        return 0.f;
    }
    // An entry without a clip has length 0, so a loop over it would be paced by the interval
    // alone.
    return it->second.audioClip ? it->second.audioClip->length() : 0.f;
}

float ShooterAudioMgr::GetDefaultVolume(std::string_view key) const {
    auto it = soundDic.find(key);
    return it == soundDic.end() ? 1.f : it->second.defaultVolume;
}

void ShooterAudioMgr::OnDisable() {
    // Deactivation stopped the routines that would have released these.
    for (auto& [key, entry] : soundDic) entry.isPlay = entry.isLoop = false;
}

int ShooterAudioMgr::LoadSoundTable(const std::string& resource) {
    auto text = Resources::LoadText(resource);
    if (!text) {
        Log::Error("Sound table " + resource + ": not found");
        return 0;
    }
    // With exceptions switched off, malformed text yields a discarded value, which the object test
    // below rejects along with valid JSON of another type.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Error("Sound table " + resource + ": not a JSON object");
        return 0;
    }
    int added = 0;
    for (auto& [key, value] : json.items()) {
        auto fail = [&](const char* member, const std::string& why) {
            Log::Error("Sound table " + resource + ": " + key + "." + member + ": " + why);
        };
        // The type tests run before the member is read, so a malformed entry is skipped and the
        // rest of the table still loads.
        if (!value.is_object() || !value.contains("Clip") || !value["Clip"].is_string()) {
            fail("Clip", "missing or not a string");
            continue;
        }
        std::string clipName = value["Clip"].get<std::string>();
        auto clip = Resources::LoadAsset<AudioClip>("Audio/" + clipName);
        if (!clip) {
            fail("Clip", "no clip \"Audio/" + clipName + "\"");
            continue;
        }
        float volume = 1.f;
        if (auto v = value.find("Volume"); v != value.end()) {
            // A bad volume rejects the whole entry, even though its clip was found; a missing
            // volume is accepted and stays 1.
            if (!v->is_number() || v->get<double>() < 0.0 || v->get<double>() > 1.0) {
                fail("Volume", "not a number from 0 to 1");
                continue;
            }
            volume = v->get<float>();
        }
        // An existing key is replaced outright and still counted; its guard and loop flags start
        // cleared, so a loop running on it ends at its next wake-up unless restarted.
        soundDic[key] = ShooterAudio{.audioClip = std::move(clip), .defaultVolume = volume};
        ++added;
    }
    return added;
}
