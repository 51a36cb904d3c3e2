// AbilitySelect_UI: the in-run ability panel shown between waves, and the registry of the abilities picked
// in this run, reached as EquipmentMgr.abilityEquipment.abilitySelect.
//
// The stage flow activates the panel's object 1.5 s of real time after each cleared wave but the last. On
// activation the panel pauses play (PauseKey::SelectAbility), flips its cards in and deals: each shown card
// gets a deck of up to four abilities that are unlocked, not picked yet and not in another deck of this
// deal; the card shuffles through it (real time) and settles on a winner drawn by weight. A tap on a
// settled card picks it: ApplyAbility, a slot in the HUD row, the other cards turned away; once the picked
// card has moved to the middle, a tap on the panel closes it and play resumes when no other pause is held.
// A deck with no candidate leaves its card face down and out of play; when no card can be picked at all the
// close tap is offered at once, so the panel can always be closed.
//
// The registry (`selectedInfoes`) starts empty with the scene and is never cleared: every run reloads
// "Main", and the catalogue records the panel changes (the pets' weights) are parsed afresh with it.
// GetAbilityInfo answers the picked ability's catalogue record, or null when it is not held; in the endless
// mode the panel never deals and the answer is the endless source's (AbilitySpawn_Infinity).
//
// SpawnSideMissile, DeathNova and SpawnPet release what the SideMissile, DeathNovaMissile and pet abilities
// give, from the pools their picks made: two side missiles left and right of a finishing missile, half its
// blast range out; eight death-nova missiles at a kill, 45° apart from the panel's up axis; the first held
// pet at a destroyed plane. Each does nothing without its pool or the launching shooter. They are virtual
// so that tests can stand in for the panel. Every panel wait and tween runs on real time. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/catalogue/AbilityInfo.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "weapons/abilities/AbilityFileName.h"

class AbilityButton_UI;
class AbilityStateWindow_UI;
class CoolTime_UI;
class MissileInventory;
class Missile;
class SelectPanelDestroyButton_UI;
class Shooter;
class VirtualJoystickCtrl;
namespace UI {
class HorizontalLayoutGroup;
}

using AbilityList = std::vector<std::shared_ptr<AbilityInfo>>;

class AbilitySelect_UI : public Component {
  public:
    static constexpr float kFlipTime = 0.9f;    // real time
    static constexpr float kDealDelay = 1.f;    // real time, after the flip-in starts
    static constexpr float kPickMoveX = 960.f;  // anchored x of the picked card
    static constexpr float kPickScale = 1.5f;
    static constexpr int kMaxDeckSize = 4;
    static constexpr float kReleaseForce = 500.f;  // side missiles and death novas
    static constexpr int kDeathNovaCount = 8;
    static constexpr float kDeathNovaStep = 45.f;  // degrees between the death-nova rays

    // Raised when IncreaseRecovery is picked.
    Event<> RecoveryAbilityStartEvent;
    Ref<GameObject> heart;
    Ref<MissileInventory> missileInventory;
    Ref<GameObject> shooterNum5;
    Ref<GameObject> shooterNum6;
    const Template* pet_1 = nullptr;
    const Template* pet_2 = nullptr;
    const Template* pet_3 = nullptr;
    int shuffleSpeedPerSec = 10;
    int shuffleNum = 10;
    const Template* sideMissilePref = nullptr;
    const Template* deathNovaMissilePref = nullptr;
    Ref<GameObject> deffencePlanet;
    Ref<AbilityStateWindow_UI> abilityStateWindow;
    Ref<SelectPanelDestroyButton_UI> destroyButton;
    // Shuffle pace over the steps, t in [0, 1]; a missing curve counts as 1.
    std::function<float(float)> animCurve;
    Ref<GameObject> selectText;
    Ref<GameObject> light;
    Ref<GameObject> twinkleParticle;
    std::vector<Ref<AbilityButton_UI>> abilityButtons;  // index 3: the bonus card
    Ref<VirtualJoystickCtrl> joystick;
    Ref<UI::HorizontalLayoutGroup> horizontalLayoutGroup;
    Ref<CoolTime_UI> coolTime;
    AbilityList abilityInfoes;
    AbilityList selectedDeckInfoes;
    AbilityList selectedInfoes;
    Ref<ObjectPool> sideMissilePool;
    Ref<ObjectPool> deathNovaMissilePool;
    Ref<ObjectPool> pet_1Pool;
    Ref<ObjectPool> pet_2Pool;
    Ref<ObjectPool> pet_3Pool;
    // The ally planes a hit enemy plane leaves while the MyPlane ability is held.
    Ref<ObjectPool> myPlanePool;
    const Template* myPlaneObj = nullptr;
    // A pet joins each hit enemy plane once the pet ability is picked.
    bool isStartSpawnPet = false;
    bool useOneMoreChance = false;
    Ref<GameObject> oneMoreButton;
    bool isFirst = false;

    // --- The registry
    // ---------------------------------------------------------------------------------------
    virtual std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName ability);
    void ApplyAbility(const std::shared_ptr<AbilityInfo>& info);
    virtual void ExtraLife();
    virtual void SpawnSideMissile(Transform* at, Missile* missile);
    virtual void DeathNova(Transform* target, Shooter* shooter);
    virtual void SpawnPet(Transform* at);
    void CreateMyPlanePool(int count);

    // --- The card panel
    // -------------------------------------------------------------------------------------
    void ClickedButton(AbilityButton_UI* card);
    void OneMoreChance();
    virtual void ActiveBonusButton();
    virtual void DisableBonusButton();
    // Plays a panel sound at volume 1 (nothing without the scene's sound table).
    static void PlaySound(const char* key);

    // One card's deck from `candidates` (already filtered): up to four of them in random order, the
    // weighted winner (uniform when every weight is 0) moved to where the shuffle's last step shows it.
    // Empty when there is no candidate.
    static AbilityList MakeDeck(AbilityList candidates, int shuffleNum);
    // The deck entry the shuffle shows at `step`.
    static int ShownIndex(int step, int deckSize) { return deckSize > 0 ? step % deckSize : 0; }
    // The wait after shuffle step `step`, in real seconds; 0 means one frame (a zero rate or curve value).
    float ShuffleWait(int step) const;
    // The DeffencePlanet scale for `info`: level / maxUpgradeNum × 3 + 3; an unlimited maximum (0 or
    // below) counts as the full scale.
    static float DeffenceScale(const AbilityInfo& info);

    // Shuffles still running in this opening.
    int runningShuffles() const { return runningShuffles_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    AbilityList Candidates() const;
    Routine FlipIn();
    Routine Shuffle(Ref<AbilityButton_UI> card, AbilityList deck);
    void SettleIfNothingToPick();
    ObjectPool* MakePool(const char* name, const Template* pref, int count);
    void ZeroOtherPets(AbilityFileName picked);

    int runningShuffles_ = 0;
};
