// A headless world with an authored persistent root (GameMgr, AudioMgr, VibrationMgr, SaveMgr) and a sound
// table of silent test clips, stepped in frames of 1/64 s so that clip lengths and waits fall on frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameMgr.h"
#include "core/ShooterAudioMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/HeadlessFixture.h"

class SoundFixture : public HeadlessFixture {
  protected:
    static constexpr float kDt = 1.f / 64.f;

    void SetUp() override {
        HeadlessFixture::SetUp();
        GameObject* go = MakeObject("Root");
        go->SetActive(false);  // authored: every component is there before any wakes
        go->AddComponent<GameMgr>();
        go->AddComponent<AudioMgr>();
        go->AddComponent<VibrationMgr>();
        go->AddComponent<SaveMgr>();
        go->SetActive(true);
        root = go->GetComponent<GameMgr>();
        sounds = MakeWith<ShooterAudioMgr>("ShooterAudioMgr", go);
    }

    // A silent clip of `seconds` (whole 1/8000 s samples).
    static std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        return AudioClip::Create(name, 8000, 1,
                                 std::vector<float>(static_cast<size_t>(seconds * 8000.f), 0.f));
    }
    void AddKey(const std::string& key, float seconds) {
        sounds->soundDic[key].audioClip = Clip(key, seconds);
    }

    // One-shots of the clip started so far.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const PlayedClip& p : AudioSystem::Current().played())
            n += (p.oneShot && p.clip == clip) ? 1 : 0;
        return n;
    }
    void Run(float seconds) { Advance(seconds, kDt); }

    GameMgr* root = nullptr;
    ShooterAudioMgr* sounds = nullptr;
};
