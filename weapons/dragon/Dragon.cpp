/*
 * Flies an attacker in and out on a timer and fires a burst on each visit. A start event reaches
 * DragonMgr::Act, whose activation of the object runs OnEnable and so CoolTime. CoolTime calls
 * FlyIn at once and again whenever the reload has run out; the fly-in's completion starts Volley,
 * which calls Shot repeatedly and then tweens the object away. The movement tweens are keyed on
 * the transform, so OnDisable and the next FlyIn can cancel them by that key.
 */
#include "weapons/dragon/Dragon.h"

#include <limits>

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/MyExtension.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/Focus.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "world/spawn/PlanetSpawnPoint.h"

// --- Dragon ------------------------------------------------------------------------------------------------

void Dragon::OnEnable() {
    if (StageMgr* stage = StageMgr::Instance())
        clearConnection_ = Listen(stage->StageClearEvent, [this] {
            // Going through the manager also hides the cool-time indicators; the dragon then
            // deactivates itself, which covers a scene where no manager is found.
            if (auto* mgr = GameObject::FindObjectOfType<DragonMgr>()) mgr->Stop();
            gameObject()->SetActive(false);
        });
    if (!setUp_) {
        setUp_ = true;
        if (PoolMgr* pools = PoolMgr::Instance()) {
            const std::string poolName = gameObject()->name + "_Ability";
            // A pool already registered under this name is reused, and one is created when the
            // entry is absent or null.
            auto found = pools->PoolDic().find(poolName);
            missilePool = found != pools->PoolDic().end() && found->second
                              ? found->second.get()
                              : pools->CreatePool(poolName, missilePref, kPoolSize);
        }
        Vector3 p = transform()->position();
        transform()->SetPosition({ConvertedX(endPoint.get()), p.y, p.z});
    }
    // CoolTime divides by this value: at 0 the fill would drop below zero on the first frame with
    // elapsed time, and every such frame would start another fly-in.
    if (reloadTime <= 0.f) {
        Log::Warning("Dragon: a reload time of " + std::to_string(reloadTime) +
                     " s is refused; the dragon stays parked");
        return;
    }
    StartRoutine(CoolTime());
}

void Dragon::OnDisable() {
    clearConnection_.Disconnect();
    Tween::Kill(transform());
}

// A null point yields the current x, so a tween towards it goes nowhere. The camera mode is looked
// up on every call, so a mode change takes effect with the next flight.
float Dragon::ConvertedX(Transform* point) const {
    if (!point) return transform()->position().x;
    Vector3 p = point->position();
    if (!spawnPoint) return p.x;
    auto* focus = GameObject::FindObjectOfType<Focus>();
    CameraMode mode = focus ? focus->currentCameraMode : CameraMode::Default;
    return spawnPoint->GetPoint(mode, {p.x, p.y}).x;
}

UI::Image* Dragon::Mask() const {
    return InfinityModeMgr::IsInfinityMode() ? maskImage_Infinity.get() : maskImage.get();
}

void Dragon::FlyIn() {
    // Cancels a fly-out that is still waiting or running, so two tweens never pull x in different
    // directions. A full visit takes about 1 + 20 × 0.05 + 1 + 2 = 5 s, so a shorter reload cuts
    // into the way back.
    Tween::Kill(transform());
    DOMoveX(transform(), ConvertedX(startPoint.get()), kFlyIn)->OnComplete([this] {
        StartRoutine(Volley());
    });
    ++volleys;
}

Routine Dragon::CoolTime() {
    FlyIn();
    float elapsed = 0.f;
    if (UI::Image* mask = Mask()) mask->fillAmount = 1.f;
    for (;;) {
        co_await WaitForEndOfFrame();
        elapsed += Time::deltaTime();
        // With a reload of 12 s, 3 s elapsed gives 0.75 and 12 s gives 0. The mask is clamped at
        // 0, while the test below uses the raw value.
        float fill = 1.f - elapsed / reloadTime;
        if (UI::Image* mask = Mask()) mask->fillAmount = std::max(fill, 0.f);
        if (fill <= std::numeric_limits<float>::denorm_min()) {
            FlyIn();
            if (UI::Image* mask = Mask()) mask->fillAmount = 1.f;
            elapsed = 0.f;
        }
    }
}

Routine Dragon::Volley() {
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
    ShooterAudioMgr::Instance()->Play(kBreathSound, 1.f);
    if (Camera* camera = Camera::main())
        DOShakePosition(camera->transform(), 1.f, 0.5f, 20, 90.f, false, true);
    // The gap follows the last missile too, so the fly-out is set up about 20 × 0.05 = 1 s after
    // the first shot. Its target x is computed at that moment, before the delay.
    for (int i = 0; i < kShots; ++i) {
        Shot();
        co_await WaitForSeconds(kShotGap);
    }
    DOMoveX(transform(), ConvertedX(endPoint.get()), kFlyOut)->SetDelay(kFlyOutDelay)->OnComplete([this] {
        if (anim && !anim->spriteGroups.empty()) anim->SetSprite(0, 0);
    });
}

void Dragon::Shot() {
    if (!missilePool || shootPointTr.empty()) return;
    const int n = static_cast<int>(shootPointTr.size());
    Transform* from = shootPointTr[static_cast<size_t>(Random::Range(0, n))].get();
    Transform* turn = shootPointTr[static_cast<size_t>(Random::Range(0, n))].get();
    GameObject* go = missilePool->Pop();
    auto* missile = go ? go->GetComponent<Missile>() : nullptr;
    if (!missile || !from || !turn) return;
    go->transform()->SetPosition(from->position());
    go->transform()->SetRotation(turn->rotation());
    // Pool, shooter and side are written before the activation, so code that runs on activation
    // reads this shot's values and not those of an earlier use.
    missile->missilePool = missilePool;
    missile->shooter = shooter;
    missile->isEnemy = false;
    go->SetActive(true);
    // The push follows the dragon's own right axis and not the rotation just given to the missile.
    // With shootPower at 600 its strength lies between 540 and 660.
    Vector2 dir = Extension::MyExtension::Rotate(transform()->right(), Random::Range(kSpreadMin, kSpreadMax));
    if (missile->rigidbody2D) missile->rigidbody2D->AddForce(dir * (shootPower * Random::Range(0.9f, 1.1f)));
    ShooterAudioMgr::Instance()->Play(kShotSound, 1.f);
    ++shots;
}

// --- DragonMgr ---------------------------------------------------------------------------------------------

bool DragonMgr::IsOwned() {
    return SecurePrefs::Default().GetBool(kOwnedKey, false);
}

void DragonMgr::Start() {
    if (!IsOwned() || Tutorial::IsTutorialFirst()) return;
    ButtonClick_UI* hub = ButtonClick_UI::Instance();
    if (!hub) return;
    // Both events share one handler because Act asks for the mode itself when it runs. The
    // connections are kept in a member so that they last beyond Start.
    for (Event<>* start : {&hub->OnStartButtonClickEvent, &hub->OnInfinityModeStartButtonClickEvent})
        connections_.emplace_back(Listen(*start, [this] { Act(); }));
    isBound = true;
}

void DragonMgr::Act() {
    if (dragon) dragon->SetActive(true);
    bool endless = InfinityModeMgr::IsInfinityMode();
    if (coolTime) coolTime->SetActive(!endless);
    if (coolTime_Infinity) coolTime_Infinity->SetActive(endless);
}

void DragonMgr::Stop() {
    if (dragon) dragon->SetActive(false);
    if (coolTime) coolTime->SetActive(false);
    if (coolTime_Infinity) coolTime_Infinity->SetActive(false);
}
