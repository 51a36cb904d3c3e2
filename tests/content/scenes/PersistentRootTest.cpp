/*
 * Checks the root object that has to survive scene loads and the sound table reached through it.
 * The first test makes the root directly and compares the table with a list of keys and volumes.
 * The second loads the main scene twice and expects the same root with one GameMgr and one
 * ShooterAudioMgr. A load is requested with LoadScene, carried out by FlushLoads and followed by a
 * Step before any object is looked up.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/GameMgr.h"
#include "tests/content/ContentFixture.h"

namespace {
class PersistentRootTest : public ContentFixture {};
}  // namespace

TEST_F(PersistentRootTest, SoundTableHoldsEveryGameplayKeyWithItsVolume) {
    Scenes::EnsurePersistentRoot();
    ShooterAudioMgr* sounds = ShooterAudioMgr::Instance();
    ASSERT_NE(sounds, nullptr);
    struct Key {
        const char* key;
        float volume;
    };
    const Key keys[] = {
        {"BlackHole", 1.f},
        {"Bomb_Infinity", 1.f},
        {"BonusPlanet", 1.f},
        {"Click", 1.f},
        {"CollisionMissile", .5f},
        {"CoolTimeFinish", 1.f},
        {"Ding", 1.f},
        {"DropCoin", .5f},
        {"EnemyDie", 1.f},
        {"Fire", 1.f},
        {"GameOver", 1.f},
        {"IncreaseCoin", 1.f},
        {"KnockBack", 1.f},
        {"MainCoolTimeFull", .65f},
        {"MineExplosion", 1.f},
        {"MineInstallation", 1.f},
        {"PlanetExplosion", 1.f},
        {"Recovery", 1.f},
        {"RotateSlotItem", 1.f},
        {"SelectSlotItem", 1.f},
        {"Shield", 1.f},
        {"ShootBoomerang", 1.f},
        {"ShutDown", .7f},
        {"SlideOpen", 1.f},
        {"SlideClose", 1.f},
        {"Slow", 1.f},
        {"StageClear", 1.f},
        {"UnlockPopUp", 1.f},
        {"Warning", .6f},
        {"Warp", 1.f},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key);
        // A missing key ends the test here, before its length and volume are asked for; a wrong
        // length or volume is only recorded, so the remaining keys are still checked.
        ASSERT_TRUE(sounds->soundDic.contains(k.key));
        EXPECT_GT(sounds->GetTime(k.key), 0.f);
        EXPECT_FLOAT_EQ(sounds->GetDefaultVolume(k.key), k.volume);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(PersistentRootTest, RootIsMadeOnceAndMainMakesItWhenLoadedAlone) {
    SceneManager::LoadScene(Scenes::kMain);
    SceneManager::FlushLoads();
    Step();
    GameObject* root = GameObject::Find("GameMgr");
    ASSERT_NE(root, nullptr);
    // With a root already present the call must return that very object, so a second one would
    // show up as a different pointer.
    EXPECT_EQ(Scenes::EnsurePersistentRoot(), root);
    SceneManager::LoadScene(Scenes::kMain);
    SceneManager::FlushLoads();
    Step();
    EXPECT_EQ(GameObject::FindObjectsOfType<GameMgr>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<ShooterAudioMgr>().size(), 1u);
    EXPECT_EQ(GameMgr::Instance()->gameObject(), root);
}
