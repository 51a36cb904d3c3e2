/*
 * Checks the generated sounds in two ways: made directly by name, and loaded through Resources
 * after registration. Direct making shows that the samples repeat, are loud enough and have the
 * right length. Loading shows that the names the game asks for resolve, and that registration has
 * to be repeated after Resources is cleared.
 */
#include "content/audio/GeneratedAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/audio/AudioSynth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

namespace {
// Samples are widened to int before abs, because the magnitude of -32768 does not fit in 16 bits.
int Peak(const AudioClip& c) {
    int p = 0;
    for (int16_t s : c.data()) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}
}  // namespace

TEST(GeneratedAudioTest, EveryClipIsTheSameEachTimeAudibleAndOfItsLength) {
    // These names are exempt from the limit on the length of effects; a new music loop longer than
    // 2 seconds has to be added here.
    const std::vector<std::string> loops = {"TitleBgm", "MainBgm", "IntroBgm"};
    for (const std::string& name : GeneratedAudio::Names()) {
        SCOPED_TRACE(name);
        auto a = GeneratedAudio::Make(name);
        auto b = GeneratedAudio::Make(name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->name(), name);
        // The two clips come from separate calls, so any randomness in the making must start from
        // a fixed seed.
        EXPECT_EQ(a->data(), b->data());
        EXPECT_EQ(a->frequency(), AudioSynth::kFrequency);
        EXPECT_EQ(a->channels(), 1);
        // The loudest sample must pass half of the 16-bit range, so a silent or very faint clip
        // fails.
        EXPECT_GT(Peak(*a), 32767 / 2);
        bool loop = std::find(loops.begin(), loops.end(), name) != loops.end();
        if (!loop) {
            EXPECT_GT(a->length(), 0.03f);
            EXPECT_LE(a->length(), 2.f) << "effects are short";
        }
    }
    // Music loops last a whole number of bars: 8 bars of 4 beats.
    EXPECT_EQ(GeneratedAudio::Make("TitleBgm")->samples(), 423360);  // 100 bpm: 19.2 s
    // 32 beats at 128 bpm take 32 * 60 / 128 = 15 s, which at 22050 samples per second is 330750.
    // A fraction of a beat more or less would be heard at the loop's seam.
    EXPECT_EQ(GeneratedAudio::Make("MainBgm")->samples(), 330750);   // 128 bpm: 15 s
    EXPECT_EQ(GeneratedAudio::Make("IntroBgm")->samples(), 470400);  // 90 bpm: 21.33 s
    EXPECT_EQ(GeneratedAudio::Make("NoSuchSound"), nullptr);
}

TEST(GeneratedAudioTest, RegisterMakesEverySoundTheGamePlaysLoadable) {
    // Starting from an empty registry makes sure that the clips found below come from this
    // Register call.
    Resources::Clear();
    GeneratedAudio::Register();
    // The list is written out instead of taken from Names(), so a clip that is renamed or dropped
    // there fails here.
    const char* keys[] = {"Click",
                          "IncreaseCoin",
                          "StageClear",
                          "GameOver",
                          "SpinRoulette",
                          "SlideOpen",
                          "SlideClose",
                          "BlackHole",
                          "Bomb_Infinity",
                          "BonusPlanet",
                          "CollisionMissile",
                          "CoolTimeFinish",
                          "Ding",
                          "DropCoin",
                          "EnemyDie",
                          "Fire",
                          "KnockBack",
                          "MainCoolTimeFull",
                          "MineExplosion",
                          "MineInstallation",
                          "PlanetExplosion",
                          "Recovery",
                          "RotateSlotItem",
                          "SelectSlotItem",
                          "Shield",
                          "ShootBoomerang",
                          "ShutDown",
                          "Slow",
                          "UnlockPopUp",
                          "Warning",
                          "Warp",
                          "Shoot",
                          "Explosion",
                          "Hit",
                          "Laser",
                          "PowerUp",
                          "Laugh",
                          "Exclamation",
                          "EyeOpen",
                          "TitleBgm",
                          "MainBgm",
                          "IntroBgm"};
    for (const char* key : keys) {
        auto clip = Resources::LoadAsset<AudioClip>(std::string("Audio/") + key);
        ASSERT_NE(clip, nullptr) << key;
        EXPECT_EQ(clip->name(), key);
    }
    // This clip is kept across the Clear so that the one loaded after the second Register can be
    // compared with it.
    auto click = Resources::LoadAsset<AudioClip>("Audio/Click");
    Resources::Clear();
    // Clear forgets registered assets too, so the path finds nothing until Register runs again.
    EXPECT_EQ(Resources::LoadAsset<AudioClip>("Audio/Click"), nullptr);
    GeneratedAudio::Register();
    EXPECT_EQ(Resources::LoadAsset<AudioClip>("Audio/Click"), click) << "made once, registered again";
}
