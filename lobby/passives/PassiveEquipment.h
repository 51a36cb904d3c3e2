// PassiveEquipment: the consumable passive items of a stage (the hub's passiveEquipment).
// - DoubleCoin(): the double-reward item: its button is switched off for the rest of the stage and
//   StageMgr.doubleCoin is set.
// - GetPowerUp(): 3 while power-up turns remain, else 1; GetBoosterCoolTime(): 1.5 while booster turns
//   remain, else 1.
// - StartDecreaseCoolTimeAnim(): shows `decreaseCoolTimeAnim` for 1 s of real time.
// `recoveryAnim` (group 0: the repair) and `skin` (the piece repairs go to) are read by the recovery
// planets. Using the other items joins this class later. Main thread only.
#pragma once

#include "engine/core/Component.h"

class Destructible;
class PassiveContentsButton_UI;
class SpriteChangeAnim;

class PassiveEquipment : public Component {
  public:
    Ref<PassiveContentsButton_UI> shieldButton;
    Ref<PassiveContentsButton_UI> destroyFirstLayerButton;
    Ref<PassiveContentsButton_UI> boosterButton;
    Ref<PassiveContentsButton_UI> powerUpButton;
    Ref<PassiveContentsButton_UI> doubleCoinButton;
    Ref<GameObject> powerUpAnim;
    Ref<GameObject> decreaseCoolTimeAnim;
    Ref<Destructible> skin;
    Ref<SpriteChangeAnim> recoveryAnim;
    int powerUpPassiveTurnNum = 0;
    int boosterPassiveTurnNum = 0;
    int shieldPassiveTime = 0;

    void DoubleCoin();
    float GetPowerUp() const { return powerUpPassiveTurnNum > 0 ? 3.f : 1.f; }
    float GetBoosterCoolTime() const { return boosterPassiveTurnNum > 0 ? 1.5f : 1.f; }
    void StartDecreaseCoolTimeAnim();

  private:
    Routine DecreaseCoolTimeAnim();
};
