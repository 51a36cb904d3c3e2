// Test: the developer test panel's operations, each bound to one of its buttons. Built only with the
// developer switch (DevSwitch.h).
// - OpenTestPanel / CloseTestPanel show and hide testPanel.
// - AddGold adds kGrant gold and then kGrant diamonds through the wallet (stored at once, counted up on
//   the HUD, ChangeMoneyEvent raised); nothing happens without a wallet in the scene.
// - DeleteAllData wipes the settings store: the game's sealed values and the in-house library's plain
//   keys live in the same store, so one wipe clears both; it is saved, the pause stack is released and the
//   boot scene (build index 0) is loaded, so the game starts as on a fresh install (intro, tutorial).
// Main thread only.
#pragma once

#include "engine/core/Component.h"

class Test : public Component {
  public:
    static constexpr int kGrant = 999999;
    static constexpr int kBootScene = 0;

    Ref<GameObject> testPanel;

    void OpenTestPanel();
    void CloseTestPanel();
    void AddGold();
    void DeleteAllData();
};
