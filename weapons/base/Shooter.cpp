/*
 * Runs the part of a weapon its variants share: the cooldown, the HUD that shows it and the pool
 * its missiles come from. The mount calls Setting; a start event then runs Init, which works out
 * the reload time, fetches the mount's widgets and finds the pool, and Reload, which leads to
 * ReloadRoutine. The `reloading` flag ties these together: the routine sets it while it counts,
 * StartReload refuses while it is set, and OnDisable turns it into `restartReload_` for the next
 * OnEnable.
 */
#include "weapons/base/Shooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/PoolMgr.h"
#include "core/hud/ReloadEffectColorChanger_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/GuidLine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "weapons/base/ShooterEquipment.h"
#include "world/planet/PlayContext.h"

namespace {
constexpr const char* kGuideLoadout = "Shooters_1";
}  // namespace

void Shooter::Awake() {
    anim = GetComponent<SpriteChangeAnim>();
    if (StageMgr* stage = StageMgr::Instance())
        Listen(stage->StageContinuEvent, [this] { ContinueStartReload(); });
}

void Shooter::OnEnable() {
    getPowerUpItem = false;
    if (ButtonClick_UI* hub = ButtonClick_UI::Instance()) {
        // Init is subscribed ahead of Reload for each event, because the reload reads the reload
        // time and the mask that Init sets up.
        for (Event<>* start : {&hub->OnStartButtonClickEvent, &hub->OnInfinityModeStartButtonClickEvent}) {
            startConnections_.emplace_back(Listen(*start, [this] { Init(); }));
            startConnections_.emplace_back(Listen(*start, [this] { Reload(); }));
        }
    }
    if (restartReload_) {
        restartReload_ = false;
        StartReload();
    }
}

void Shooter::OnDisable() {
    startConnections_.clear();
    // Deactivation stopped the reload routine: start it over on the next activation.
    if (reloading) {
        reloading = false;
        restartReload_ = true;
    }
}

void Shooter::Setting(std::shared_ptr<ShooterInfo> shooterInfo, bool enemy) {
    info = std::move(shooterInfo);
    isEnemy = enemy;
    if (info) reloadTime = info->info.coolTime;
    if (enemyIcon) enemyIcon->SetActive(isEnemy);
    // Looks up two levels, so the shooter must already hang under its mount. Only a player's
    // category 0 shooter in the named loadout hands its muzzle and power to GuidLine.
    Transform* mount = transform()->parent();
    Transform* loadout = mount ? mount->parent() : nullptr;
    if (info && info->categoryNumber == 0 && !isEnemy && loadout &&
        loadout->gameObject()->name == kGuideLoadout) {
        if (GuidLine* guide = GuidLine::Instance()) guide->InitShootPos(shootPoint.get(), power);
    }
}

void Shooter::Init() {
    // Starts from the catalogue time, not from `reloadTime`, so running Init again does not take
    // the plant bonus off twice.
    if (!isEnemy && info) reloadTime = GetApplyPlantCoolTime(info->info.coolTime);
    SetReloadImage();
    MakeMissilePool(missilePref, missilePool, poolSize_1);
}

void Shooter::Shoot(float) {}

void Shooter::Reload() {
    if (PlayContext::IsPreview()) return;
    StartReload();
}

void Shooter::ContinueStartReload() {
    // Cleared by hand because a stopped routine does not reach its own last line, and StartReload
    // refuses while the flag is set.
    reloading = false;
    StopRoutine(reloadHandle_);
    StartReload();
}

void Shooter::StartReload() {
    // A reload started while one runs would end at once; keep the running one's handle.
    if (reloading) return;
    reloadHandle_ = StartRoutine(ReloadRoutine());
}

// The factors multiply: with the endless booster at 2, FastReloadTime giving 1.5 and the rest at
// 1, the speed is 3 and a `reloadTime` of 6 takes 2 seconds of scaled time.
float Shooter::ReloadSpeed() const {
    float booster = InfinityModeMgr::IsInfinityMode() ? boosterValue : 1.f;
    return booster * PlayContext::PassiveBoosterCoolTime() * GetReloadTimeOfAbility() *
           PlayContext::SkinFastSecondShooter(info.get()) *
           PlayContext::SkinFastThirdAndForthShooter(info.get());
}

Routine Shooter::ReloadRoutine() {
    if (reloading || isEnemy) co_return;
    reloading = true;
    ShowActivationEffect(false);
    float elapsed = 0.f;
    if (!initStage && !PlayContext::IsPreview()) {
        // Set before the wait, so a reload cut short during it and started over goes straight to
        // counting.
        initStage = true;
        co_await WaitForSeconds(kFirstReloadWait);
    }
    // A reload time that is not a number fails the comparison and ends the reload too.
    while (elapsed < reloadTime) {
        co_await WaitForEndOfFrame();
        elapsed += Time::deltaTime() * ReloadSpeed();
        // The mask empties as the reload advances: 1 of 4 seconds done leaves 0.75 filled. Init or
        // Setting can change `reloadTime` while the loop waits, so it is tested again before the
        // division.
        if (maskImage) maskImage->fillAmount = reloadTime > 0.f ? 1.f - elapsed / reloadTime : 0.f;
    }
    ShowActivationEffect(true);
    ShooterAudioMgr::Instance()->Play(kLoadedSound, 1.f);
    reloading = false;
}

void Shooter::ShowActivationEffect(bool shown) {
    if (activationEffect) activationEffect->SetActive(shown);
}

void Shooter::SetPowerUpItem(bool state) {
    if (isEnemy || PlayContext::IsPreview()) return;
    getPowerUpItem = state;
    auto* changer =
        activationEffect ? activationEffect->GetComponent<ReloadEffectColorChanger_UI>() : nullptr;
    if (changer && changer->image) changer->image->color = state ? Color::red() : Color::white();
}

void Shooter::SetBoosterValue(float time, float value) {
    StartRoutine(BoosterRoutine(time, value));
}

Routine Shooter::BoosterRoutine(float time, float value) {
    boosterValue = value;
    co_await WaitForSeconds(time);
    boosterValue = 1.f;
}

float Shooter::GetReloadTimeOfAbility() const {
    std::optional<float> v = PlayContext::HeldAbilityValue(AbilityFileName::FastReloadTime);
    // A held value of 0.2 becomes a factor of 1.2; without the ability the factor of 1 leaves the
    // speed alone.
    return v ? *v + 1.f : 1.f;
}

// Takes the bonus of the plants that fit this shooter's category off as a share of the time: 10
// seconds with a sum of 0.2 become 8. Without an item the category asked for is -1.
float Shooter::GetApplyPlantCoolTime(float coolTime) const {
    int category = info ? info->categoryNumber : -1;
    float sum = PlayContext::PlantBonus(&PlantStat::missileCoolTime, [category](PlantType type) {
        return PlayContext::PlantFitsCategory(type, category);
    });
    return coolTime - sum * coolTime;
}

void Shooter::SetReloadImage() {
    if (isEnemy || PlayContext::IsPreview()) return;
    Transform* parent = transform()->parent();
    ShooterEquipment* mount = parent ? parent->GetComponent<ShooterEquipment>() : nullptr;
    if (!mount) return;
    maskImage = mount->MaskImage();
    activationEffect = mount->ActivationEffect();
    // Shows the loaded look for now; a reload that follows switches the effect off and fills the
    // mask again.
    ShowActivationEffect(true);
    if (UI::Image* item = mount->ItemImage()) {
        item->gameObject()->SetActive(true);
        if (info) item->sprite = Resources::LoadAsset<Sprite>(info->imagePath);
        item->preserveAspect = true;
    }
    if (maskImage) maskImage->fillAmount = 0.f;
}

void Shooter::MakeMissilePool(const Template& pref, Ref<ObjectPool>& objPool, int initNum) {
    PoolMgr* pools = PoolMgr::Instance();
    if (!pools) {
        Log::Warning("Shooter: no PoolMgr in the scene for the pool \"" + pref.name + "\"");
        return;
    }
    if (pref.name.empty() || !pref.build) {
        Log::Warning("Shooter: a missile template without a name or a builder has no pool");
        return;
    }
    // Pools are found by template name, so templates with the same name share one and `initNum`
    // counts only when the pool is made. An entry with an empty reference counts as absent and is
    // made again.
    auto found = pools->PoolDic().find(pref.name);
    if (found != pools->PoolDic().end() && found->second) {
        objPool = found->second;
        return;
    }
    objPool = pools->CreatePool(pref.name, pref, initNum);
}

void Shooter::ShootSound() {
    if (!shootAudioKey.empty()) ShooterAudioMgr::Instance()->Play(shootAudioKey, 1.f);
}

std::shared_ptr<AbilityInfo> Shooter::GetBonusAbilityInfo() const {
    if (!info) return nullptr;
    switch (info->categoryNumber) {
        case 0:
            return PlayContext::HeldAbility(AbilityFileName::FirstMissileBonus);
        case 1:
            return PlayContext::HeldAbility(AbilityFileName::SecondMissileBonus);
        case 2:
            return PlayContext::HeldAbility(AbilityFileName::ThirdMissileBonus);
        case 3:
            return PlayContext::HeldAbility(AbilityFileName::ForthMissileBonus);
        default:
            return nullptr;
    }
}
