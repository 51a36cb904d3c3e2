// PassiveEquipment: the consumable passive items of a stage (the hub's passiveEquipment). The panel's
// item buttons spend one item and call StartPassive(file name):
//   "Shield"       the shield for the row's coolTime seconds of scaled time; it starts to go 0.5 s before
//                  the end and the button frees at the end (its mask empties meanwhile);
//   "DoubleReward" StageMgr.doubleCoin, for the rest of the scene: the run's planet gold is doubled (what
//                  it has paid so far is paid once more, later kills pay double); its button is disabled;
//   "PowerUp"      GetPowerUp() is 3 from the use until the coolTime-th player turn start after it;
//   "Booster"      GetBoosterCoolTime() is 1.5 the same way;
//   "Meteor"       every live enemy planet loses its first piece 0.7 s of real time (plus one frame) after
//                  the use; its button is disabled for the scene;
//   "Recovery"     ten regrowth steps of the player's planet (`skin`) with the repair animation.
// Any other name does nothing. An item's row is the first of `passiveSlotList` with its file name, else
// (the hangar not built) the catalogue's passive list. A power-up or booster of 0 turns is spent without
// effect and leaves its button usable.
// `recoveryAnim` (group 0: the repair) and `skin` are also read by the recovery planets. Main thread only;
// the routines are this component's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

class CoolTime_UI;
class Destructible;
class EnemyPlanet;
class MissileSlot2;
class PassiveContentsButton_UI;
class SpriteChangeAnim;

class PassiveEquipment : public Component {
  public:
    static constexpr float kPowerUp = 3.f;
    static constexpr float kBooster = 1.5f;
    static constexpr float kAnimSeconds = 1.f;
    static constexpr float kShieldFade = 0.5f;
    static constexpr int kRecoverySteps = 10;
    static constexpr float kMeteorSeconds = 0.7f;

    Ref<PassiveContentsButton_UI> shieldButton;
    Ref<PassiveContentsButton_UI> destroyFirstLayerButton;
    Ref<PassiveContentsButton_UI> boosterButton;
    Ref<PassiveContentsButton_UI> powerUpButton;
    Ref<PassiveContentsButton_UI> doubleCoinButton;
    Ref<CoolTime_UI> coolTime;
    Ref<GameObject> shield;
    Ref<GameObject> powerUpAnim;
    Ref<GameObject> decreaseCoolTimeAnim;
    std::vector<Ref<MissileSlot2>> passiveSlotList;
    Ref<Destructible> skin;
    Ref<SpriteChangeAnim> recoveryAnim;
    int powerUpPassiveTurnNum = 0;
    int boosterPassiveTurnNum = 0;
    int shieldPassiveTime = 0;

    void StartPassive(const std::string& passive);
    void Shield();
    void DoubleCoin();
    void PowerUp();
    void Booster();
    void DestroyFirstLayer();
    void Recover();
    void Recovery() { Recover(); }
    float GetPowerUp() const { return powerUpPassiveTurnNum > 0 ? kPowerUp : 1.f; }
    float GetBoosterCoolTime() const { return boosterPassiveTurnNum > 0 ? kBooster : 1.f; }
    void StartDecreaseCoolTimeAnim();
    void Equip(const ShooterInfo&) {}
    void Remove(const ShooterInfo&) {}
    void RemoveAll() {}
    // The item's catalogue record, or null.
    std::shared_ptr<ShooterInfo> PassiveInfo(const std::string& fileName) const;

  private:
    // One turn-counted item (power-up or booster).
    struct TurnItem {
        int PassiveEquipment::*turns;
        Ref<PassiveContentsButton_UI> PassiveEquipment::*button;
        Ref<GameObject> PassiveEquipment::*anim;
        const char* row;
        const char* sound;
    };
    static const TurnItem kPowerUpItem;
    static const TurnItem kBoosterItem;
    void StartTurnItem(const TurnItem& item);
    void TurnPassed(const TurnItem& item);
    int RowTime(const std::string& fileName) const;
    void ShowAnim(const Ref<GameObject>& anim);
    Routine AnimFor(Ref<GameObject> anim);
    Routine ShieldRoutine();
    Routine MeteorRoutine();
    void Meteor(EnemyPlanet* planet);
    Connection powerUpTurns;
    Connection boosterTurns;
};
