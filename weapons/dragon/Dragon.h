// Dragon and DragonMgr: the bought super power. Once owned (the stored flag "BuySuperPowerDragon", read
// when the scene is built, so a purchase acts from the next lobby load) and outside the first-run
// tutorial, DragonMgr binds Act to both start events: Act shows the dragon and the cool-time indicator of
// the mode. The dragon, at its first activation, takes or makes its missile pool ("<object name>_Ability",
// 30 copies) and parks at `endPoint`; then, every activation, it flies in to `startPoint` (x only, 1 s),
// breathes a volley and flies out, and does so again every `reloadTime` seconds of scaled time counted
// from the start of the previous fly-in, the HUD mask showing what is left (1 just fired, 0 ready).
// A volley: animation group 0, "SuperPowerDragon", a 1 s camera shake, twenty missiles 0.05 s apart, each
// from a random mouth turned as another random mouth, pushed along the dragon's right axis turned by -40
// to 30 degrees × shootPower × 0.9 to 1.1 ("SuperPowerDragonAttack" each); then, after 1 s, 2 s back to
// `endPoint`. The end of play (StageMgr::StageClearEvent) stops it and hides it. A reload time of 0 or
// below is refused with a log line: the dragon then stays parked. Positions are laid out for the default
// framing and converted to the current one through `spawnPoint`. Main thread only.
#pragma once

#include <vector>

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class PlanetSpawnPoint;
class Shooter;
class SpriteChangeAnim;
namespace UI {
class Image;
}

class Dragon : public Component {
  public:
    static constexpr int kPoolSize = 30;
    static constexpr int kShots = 20;
    static constexpr float kShotGap = 0.05f;
    static constexpr float kFlyIn = 1.f;
    static constexpr float kFlyOutDelay = 1.f;
    static constexpr float kFlyOut = 2.f;
    static constexpr float kSpreadMin = -40.f;
    static constexpr float kSpreadMax = 30.f;
    static constexpr const char* kBreathSound = "SuperPowerDragon";
    static constexpr const char* kShotSound = "SuperPowerDragonAttack";

    Ref<PlanetSpawnPoint> spawnPoint;
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    Ref<Shooter> shooter;
    Template missilePref;
    Ref<ObjectPool> missilePool;
    float reloadTime = 12.f;
    Ref<SpriteChangeAnim> anim;
    std::vector<Ref<Transform>> shootPointTr;
    float shootPower = 600.f;
    Ref<UI::Image> maskImage;
    Ref<UI::Image> maskImage_Infinity;
    int volleys = 0;  // volleys started since the scene was built
    int shots = 0;    // missiles launched since the scene was built

    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine CoolTime();
    Routine Volley();
    void FlyIn();
    void Shot();
    float ConvertedX(Transform* point) const;
    UI::Image* Mask() const;

    bool setUp_ = false;
    ScopedConnection clearConnection_;
};

class DragonMgr : public Component {
  public:
    static constexpr const char* kOwnedKey = "BuySuperPowerDragon";

    Ref<GameObject> dragon;
    Ref<GameObject> coolTime;
    Ref<GameObject> coolTime_Infinity;
    bool isBound = false;

    void Start() override;
    void Act();
    // Hides the dragon and both indicators (the end of play).
    void Stop();
    // Whether the stored flag says the dragon is owned.
    static bool IsOwned();

  private:
    std::vector<ScopedConnection> connections_;
};
