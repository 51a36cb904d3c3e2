// GuidLine: the dotted trajectory preview of the main shooter (one per "Main" scene, found through
// Singleton<GuidLine>). InitShootPos(origin, power) takes the muzzle and the launch power of the first
// loadout's main shooter when it is mounted (and hides the line); SetGuidLine places the dots along the
// path a missile launched from there would take, SetActive shows or hides the whole line (`dotRoot`).
//
// Dot i sits at the trajectory parameter t = dotSeparation × i + dotShift physics steps: with launch power
// P the missile's first step gives it v = direction × P·h/m × drag strength, and the point is
// origin + v·h·t + ½·g·(h·t)² (h the physics step, m and g the mass and the fall, physics gravity × gravity
// scale, of the missile the main shooter launches, y only), so the dots lie on its real flight; the
// defaults (m 2, scale 1) give v = direction × P/100 × drag. A shooter without power draws a straight
// line, v = direction × 18. Only
// the first defaultGuideDotsNum dots show without the guide skin effect; the visible ones fade from alpha
// 1 by 1/n each. Units: world units. Main thread only.
#pragma once

#include <vector>

#include "core/framework/Singleton.h"

class CoolTime_UI;

class GuidLine : public Singleton<GuidLine> {
  public:
    static constexpr float kStraightSpeed = 18.f;

    Ref<CoolTime_UI> coolTime;
    float dotSeparation = 2.f;
    float dotShift = 2.f;
    Ref<Transform> shootTr;
    Ref<Transform> dotRoot;
    std::vector<Ref<GameObject>> dots;
    float power = 0.f;
    bool isInit = false;
    int defaultGuideDotsNum = 6;
    // The body of the main shooter's missile (content sets them from the missile it authors).
    float missileMass = 2.f;
    float missileGravityScale = 1.f;

    void Awake() override;
    void InitShootPos(Transform* origin, float launchPower);
    void SetActive(bool acitveState);
    // diff: the unit aim direction; dragPower: the joystick strength 0..1.
    void SetGuidLine(Vector2 diff, float dragPower, bool acitveSkinEffect);
    void GuideLineColor(const std::vector<GameObject*>& visibleDots);
    // Where dot `index` goes for the given aim (the launch point's z kept out: 2D).
    Vector2 DotPosition(int index, Vector2 diff, float dragPower) const;
};
