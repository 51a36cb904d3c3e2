// LaserMissile: the beam. It does not fly: it stays on its muzzle (`shootPoint`, set by SetLaser before
// activation) and is drawn by its line renderer from the muzzle along the muzzle's up axis, in the beam's
// own space (point 0 at the muzzle, point 1 at up × length). It grows to `maxSize` wide in 0.5 s, burns
// 2 s and shrinks in 1 s (scaled time), then finishes (InitMissile: its sound, no particle, no side
// missiles); it also finishes when its muzzle is gone and at the end of play.
//
// Detection, every 0.02 s of scaled time plus a frame while the beam is wider than 0: a circle cast of half
// the width along the beam picks the nearest object it may stop at (ordered by distance from the muzzle to
// the object less the object's circle radius, 0 without a circle collider; within `maxLength`):
// - a planet piece of its target side: the march along the first target piece's extent, in steps of
//   `detectOffset` × `maxLength`, to the first solid point; the beam ends there and, every `cnt`-th such
//   hit in the numbered stages (`currentCnt` runs on across uses of the pooled beam; every hit in the
//   endless mode), burns a disc of half its width, set back towards the muzzle by up to 0.9 widths on a
//   piece as hard as the beam, into the target side's pieces there (never during the hangar try-out for an
//   enemy beam), with a damage number; no burn while it is 0.1 wide or thinner;
// - a shield (enemy beams), an opposing missile or an installed mine (finished), a plane of its target side
//   (hit), the boss plane and the plane-mode item (stopped at), the bonus, recovery and power-up planets
//   (player beams: their destroy routine runs on the beam's object).
// Without a stop the beam reaches `maxLength`. Units: world units, seconds. Main thread only.
#pragma once

#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "weapons/base/Missile.h"

class LaserEndPoint;
class LineRenderer;

class LaserMissile : public Missile {
  public:
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kBurnTime = 2.f;
    static constexpr float kShrinkTime = 1.f;
    static constexpr float kCastInterval = 0.02f;
    static constexpr float kMinBurnHalfWidth = 0.05f;
    static constexpr float kMaxSetBack = 0.9f;

    Ref<LaserEndPoint> laserEndPoint;
    float maxLength = 10.f;
    float detectOffset = 0.02f;
    Ref<LineRenderer> lineRenderer;
    float currentLength = 0.f;
    float maxSize = 0.3f;
    float originMaxSize = 0.3f;
    int cnt = 5;
    int currentCnt = 0;

    void SetLaser(Transform* muzzle, float length, float size);
    // The beam's width now.
    float Width() const;

    void Awake() override;
    void OnEnable() override;
    void SetIncreaseMissileSizeAbility_Size() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void InitMissile() override;

  private:
    Routine WidthAnimation();
    Routine Detection();
    void DetectOnce();
    bool Accepts(const RaycastHit2D& hit) const;
    void React(Collider2D& stop, const std::vector<RaycastHit2D>& hits);
    void FindNearestPixel(const std::vector<RaycastHit2D>& hits);
    void Burn(Destructible& piece, Vector2 p);
    void SetLength(float length);
    void SetWidth(float width);
    Vector2 MuzzlePosition() const;
    Vector2 Up() const;

    float width_ = 0.f;
};

// LaserEndPoint: the two end sprites of a beam: `bottom` at the muzzle, `top` at the far end, both scaled
// to the beam's width × `scaleFactor` every frame.
class LaserEndPoint : public Component {
  public:
    Ref<Transform> top;
    Ref<Transform> bottom;
    Ref<LineRenderer> lineRenderer;
    float scaleFactor = 11.1f;

    void SetEndPoint(LineRenderer* line);
    void Update() override;
};
