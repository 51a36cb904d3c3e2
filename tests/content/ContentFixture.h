// The headless fixture with the game's content registered (scenes, sounds), as the game starts.
#pragma once

#include <string>

#include "content/Content.h"
#include "core/stage/StageMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "tests/support/HeadlessFixture.h"

// "Main" as a returning player opens it: the tutorial done, the starting shooter owned (level 1, so the
// first-run grant is behind them), no chain of Next reloads running.
inline void LoadMainAsReturningPlayer() {
    StageMgr::continueNum = 0;
    StageMgr::continueStartStageNum = 0;
    SecurePrefs::Default().SetBool("IsTutorialFirst", false);
    SecurePrefs::Default().SetInt("SingleMissileShooter", 1);
    SecurePrefs::Default().Save();
    SceneManager::LoadScene("Main");
    SceneManager::FlushLoads();
}

class ContentFixture : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }
    static std::string Active() { return SceneManager::GetActiveScene().name; }
};
