// Shooter: the base of every weapon mounted on a planet (the player's seven mounts, enemy turrets, endless
// obstacles, the hangar try-out). It lives on a template under "Prefabs/Shooters/", is made by its mount
// (ShooterEquipment) and owns: its missile pool (shared per missile template, named after it, made by the
// first shooter that needs it and owned by PoolMgr), its reload cycle with its mount's HUD widgets, the
// power-up item flag and the endless booster factor. The base fires nothing: variants override Shoot and
// follow the shot protocol (refuse while reloading outside the try-out; pop, fill in, activate, place and
// push each missile; the bonus shot 0.1 s later; clear the power-up; the launcher animation; Reload).
//
// Reload: Reload() starts one reload (none during the try-out; none for an enemy shooter, whose rate of
// fire its caller sets). A reload advances once per rendered frame, at the end of the frame, by the scaled
// delta time × the endless booster (endless mode only) × the booster passive × FastReloadTime × the skin
// factors of side and bottom shooters, and ends when it reaches `reloadTime` ("CoolTimeFinish" plays, the
// loaded effect shows). The first reload of a shooter object waits 1.5 s more (not in the try-out). A
// reload started while one runs ends at once. A shooter deactivated during a reload starts that reload over
// when it is activated again, so it never stays "reloading" for good.
//
// Events: on activation Init then Reload are subscribed to both start events of ButtonClick_UI (removed on
// deactivation); ContinueStartReload listens to StageMgr::StageContinuEvent for the shooter's life.
// Routines run on the shooter's own object. Units: seconds, world units. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/AbilityInfo.h"
#include "core/catalogue/ShooterInfo.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "weapons/base/Location.h"

class BaseEquipmentMgr;
class SpriteChangeAnim;
namespace UI {
class Image;
}

class Shooter : public Component {
  public:
    static constexpr float kFirstReloadWait = 1.5f;
    static constexpr const char* kLoadedSound = "CoolTimeFinish";

    int cnt_Z = 0;
    int infinityModePower = 0;
    Ref<GameObject> enemyIcon;
    float previewCoolTime = 0.f;
    Ref<BaseEquipmentMgr> baseMgr;
    Ref<Transform> centerTr;
    Location location = Location::Center;
    bool isEnemy = false;
    int poolSize_1 = 10;
    std::shared_ptr<ShooterInfo> info;
    std::string shootAudioKey;
    Ref<Transform> shootPoint;
    Ref<SpriteChangeAnim> anim;
    Ref<UI::Image> maskImage;
    Ref<GameObject> activationEffect;
    float reloadTime = 0.f;
    bool reloading = false;
    float power = 0.f;
    Template missilePref;
    Ref<ObjectPool> missilePool;
    bool getPowerUpItem = false;
    float boosterValue = 1.f;
    bool initStage = false;

    // --- Virtual operations, in slot order -----------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    virtual void Init();
    virtual void Shoot(float dragPower);
    void OnDisable() override;

    // --- The rest ----------------------------------------------------------------------------------------
    // Called by the mount right after the shooter is made.
    void Setting(std::shared_ptr<ShooterInfo> shooterInfo, bool enemy);
    void Reload();
    void ContinueStartReload();
    bool IsReload() const { return reloading; }
    void SetPowerUpItem(bool state);
    void SetBoosterValue(float time, float value);
    float GetReloadTimeOfAbility() const;
    float GetApplyPlantCoolTime(float coolTime) const;
    void SetReloadImage();
    // The pool named after `pref` from PoolMgr, made with `initNum` copies when there is none.
    static void MakeMissilePool(const Template& pref, Ref<ObjectPool>& objPool, int initNum);
    void ShootSound();
    // The picked bonus-shot ability of this shooter's mount category, or null.
    std::shared_ptr<AbilityInfo> GetBonusAbilityInfo() const;
    // How much a second of scaled time advances the reload now (the product of every speed factor).
    float ReloadSpeed() const;
    // Whether its shots fly straight along the muzzle (a beam), so an aim needs no elevation for the fall.
    virtual bool FiresStraight() const { return false; }

  protected:
    Routine ReloadRoutine();

  private:
    // Starts a reload unless one runs; a continue stops the running one first, so it starts from zero.
    void StartReload();
    Routine BoosterRoutine(float time, float value);
    void ShowActivationEffect(bool shown);

    std::vector<ScopedConnection> startConnections_;
    RoutineHandle reloadHandle_;
    bool restartReload_ = false;
};
