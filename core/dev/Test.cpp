/*
 * Backs the buttons of a developer panel: showing and hiding it, granting currency and resetting
 * progress. The reset wipes the store, tries to save it, releases the pause and loads the boot
 * scene, in that order.
 */
#include "core/dev/Test.h"

#include "core/framework/TimeMgr.h"
#include "core/stage/GoldMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/SettingsStore.h"

// An unassigned panel makes this and CloseTestPanel do nothing.
void Test::OpenTestPanel() {
    if (testPanel) testPanel->SetActive(true);
}

void Test::CloseTestPanel() {
    if (testPanel) testPanel->SetActive(false);
}

void Test::AddGold() {
    GoldMgr* gold = GoldMgr::Instance();
    if (!gold) {
        Log::Warning("Test: no wallet in this scene");
        return;
    }
    gold->IncreaseGold(kGrant);
    gold->IncreaseDiamond(kGrant);
}

void Test::DeleteAllData() {
    SettingsStore& store = SettingsStore::Default();
    // The wipe comes before the scene load so that the boot scene's code reads an emptied store; a
    // failed save only logs a warning, and the restart still happens.
    store.DeleteAll();
    // The sealing key stays: it is the install's, not progress, and values sealed from now on use it.
    const bool saved = SecurePrefs::Default().Save() && store.Save();
    if (!saved)
        Log::Warning("Test: the wiped settings could not be saved; they are gone for this session only");
    if (TimeMgr* time = TimeMgr::Instance()) time->ForcePlay();
    SceneManager::LoadScene(kBootScene);
}
