/*
 * Two routines started at activation share `width_`: one animates it, the other casts with it and
 * sets the drawn length. Each cast runs through DetectOnce, which chooses a single stop, and
 * React, which applies the effect for that kind of object; a planet piece leads on to
 * FindNearestPixel and, on some hits, to Burn. Update keeps the object on its muzzle, while the
 * casts read the muzzle directly and so do not depend on it. SetLaser must come before the first
 * Update, which finishes a beam without a muzzle.
 */
#include "weapons/missiles/LaserMissile.h"

#include <algorithm>
#include <cmath>

#include "core/anim/ParticleCreater.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/hud/DamageIndicatorMgr_UI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "weapons/abilities/AbilityFileName.h"
#include "weapons/base/SolidityRatio.h"
#include "weapons/installations/MineMissile.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"
#include "world/planet/Destructible.h"
#include "world/planet/PlayContext.h"
#include "world/rewards/BonusPlanet.h"
#include "world/rewards/PowerUpPlanet.h"
#include "world/rewards/RecoveryPlanet.h"

namespace {

float CircleRadius(Collider2D* c) {
    auto* circle = c ? c->GetComponent<CircleCollider2D>() : nullptr;
    return circle ? circle->radius : 0.f;
}

float Distance2D(Vector2 a, Vector3 b) {
    return (Vector2{b.x, b.y} - a).magnitude();
}

}  // namespace

// --- Set-up, activation, endings ---------------------------------------------------------------------------

void LaserMissile::SetLaser(Transform* muzzle, float length, float size) {
    shootPoint = muzzle;
    maxLength = length;
    maxSize = originMaxSize = size;
}

void LaserMissile::Awake() {
    Missile::Awake();
    lineRenderer = GetComponent<LineRenderer>();
    if (!laserEndPoint) laserEndPoint = GetComponent<LaserEndPoint>();
}

void LaserMissile::OnEnable() {
    Missile::OnEnable();
    if (!missilePool || !shooter) return;
    // A pooled beam still holds the line drawn in its last use; width and length are cleared
    // before the routines start, and detection idles until the width rises above 0.
    SetWidth(0.f);
    SetLength(0.f);
    StartRoutine(Detection());
    StartRoutine(WidthAnimation());
}

void LaserMissile::SetIncreaseMissileSizeAbility_Size() {
    std::shared_ptr<AbilityInfo> a = PlayContext::HeldAbility(AbilityFileName::IncreaseMissileSize);
    // An ability of level 2 gives 0.2 + 1.5 = 1.7, so a width of 0.3 becomes 0.51. Starting from
    // `originMaxSize` keeps repeated calls from compounding.
    maxSize = a ? originMaxSize * (static_cast<float>(a->level) / 10.f + 1.5f) : originMaxSize;
}

void LaserMissile::Update() {
    if (!IsFlying()) return;
    if (!shootPoint) {
        InitMissile();
        return;
    }
    transform()->SetPosition(shootPoint->position());
    transform()->SetRotation(shootPoint->rotation());
}

// The empty override keeps the base class's physics step from acting on the beam, whose place and
// rotation come from Update.
void LaserMissile::FixedUpdate() {}

void LaserMissile::OnDisable() {
    Missile::OnDisable();
    width_ = 0.f;
}

void LaserMissile::InitMissile() {
    if (!IsFlying()) return;
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    StopAllRoutines();
    OutOfScreenInit();
}

Routine LaserMissile::WidthAnimation() {
    for (float t = 0.f; t < kGrowTime;) {
        co_await NextFrame();
        t += Time::deltaTime();
        // The cap at 1 makes the last step land exactly on `maxSize`, however long the frame was.
        SetWidth(maxSize * Easing::Evaluate(Ease::InBounce, std::min(t / kGrowTime, 1.f)));
    }
    co_await WaitForSeconds(kBurnTime);
    const float from = width_;
    for (float t = 0.f; t < kShrinkTime;) {
        co_await NextFrame();
        t += Time::deltaTime();
        SetWidth(from * (1.f - Easing::Evaluate(Ease::InOutBounce, std::min(t / kShrinkTime, 1.f))));
    }
    InitMissile();
}

// --- Drawing
// -------------------------------------------------------------------------------------------------

float LaserMissile::Width() const {
    return width_;
}

void LaserMissile::SetWidth(float width) {
    width_ = std::max(width, 0.f);
    if (lineRenderer) lineRenderer->startWidth = width_;
}

void LaserMissile::SetLength(float length) {
    currentLength = std::clamp(length, 0.f, maxLength);
    if (lineRenderer) {
        // The points are in the beam's own space, so the line follows the position and rotation
        // set in Update without being rewritten.
        lineRenderer->useWorldSpace = false;
        lineRenderer->SetPositions({Vector3{0.f, 0.f, 0.f}, Vector3{0.f, currentLength, 0.f}});
    }
    if (laserEndPoint) laserEndPoint->SetEndPoint(lineRenderer.get());
}

Vector2 LaserMissile::MuzzlePosition() const {
    Vector3 p = shootPoint ? shootPoint->position() : transform()->position();
    return {p.x, p.y};
}

Vector2 LaserMissile::Up() const {
    return shootPoint ? shootPoint->up() : transform()->up();
}

// --- Detection ---------------------------------------------------------------------------------------------

Routine LaserMissile::Detection() {
    for (;;) {
        // This wait comes before the width test so that a beam of width 0 still yields on each
        // turn; otherwise the `continue` would loop without end.
        co_await NextFrame();
        if (width_ <= 0.f) continue;
        DetectOnce();
        co_await WaitForSeconds(kCastInterval);
    }
}

bool LaserMissile::Accepts(const RaycastHit2D& hit) const {
    Collider2D* c = hit.collider;
    if (!c || c->gameObject() == gameObject()) return false;
    const std::string& tag = c->gameObject()->tag;
    if (tag == TargetTagName() || tag == DestructibleTargetTagName()) return true;
    if (tag == "AirPlaneModeItem" || tag == "BoseAirplane") return true;
    // The player's own shield surrounds the muzzle: only an enemy beam stops at a shield.
    if (tag == "Shield") return isEnemy;
    if (!isEnemy && (tag == "BonusPlanet" || tag == "RecoveryPlanet")) return true;
    if (tag == "Missile") {
        auto* other = c->GetComponent<Missile>();
        if (!other || !other->IsFlying()) return false;
        // A mine is judged by whether it is installed, whichever side laid it, so this test has to
        // come before the comparison of sides.
        if (dynamic_cast<MineMissile*>(other)) return other->isInstallation;
        return other->isEnemy != isEnemy;
    }
    return false;
}

void LaserMissile::DetectOnce() {
    const Vector2 origin = MuzzlePosition();
    std::vector<RaycastHit2D> hits = Physics2D::CircleCastAll(origin, width_ / 2.f, Up());
    Collider2D* stop = nullptr;
    float best = 0.f;
    for (const RaycastHit2D& hit : hits) {
        if (!Accepts(hit)) continue;
        // Nearness is measured to the near edge: a piece 6 away with radius 3 counts as 3 and
        // beats a plane 4 away with radius 0.5, which counts as 3.5. The cast itself is given no
        // length, so the range limit is applied to this value.
        float d = Distance2D(origin, hit.collider->transform()->position()) - CircleRadius(hit.collider);
        if (d >= maxLength) continue;
        if (!stop || d < best) {
            stop = hit.collider;
            best = d;
        }
    }
    if (!stop) {
        SetLength(maxLength);
        return;
    }
    React(*stop, hits);
}

void LaserMissile::React(Collider2D& stop, const std::vector<RaycastHit2D>& hits) {
    const float distance = Distance2D(MuzzlePosition(), stop.transform()->position());
    auto flash = [this] {
        if (particleCreater) particleCreater->StartParticle();
    };
    if (stop.GetComponent<Destructible>()) {
        FindNearestPixel(hits);
        return;
    }
    if (stop.gameObject()->tag == "Shield") {
        flash();
        // The beam ends at the shield's rim. With the muzzle inside the shield the result is
        // negative, and SetLength clamps it to 0: a distance of 1 and a shield 3 wide give -0.5.
        SetLength(distance - stop.bounds().size().x / 2.f);
        return;
    }
    if (auto* missile = stop.GetComponent<Missile>()) {
        flash();
        SetLength(distance);
        missile->InitMissile();
        return;
    }
    if (auto* plane = stop.GetComponent<Enemy>()) {
        flash();
        SpawnDeathNovaMissile_Ability(plane->transform(), shooter.get());
        plane->Hit();
        SetLength(distance);
        return;
    }
    if (!isEnemy) {
        Routine destroy;
        bool found = true;
        if (auto* bonus = stop.GetComponent<BonusPlanet>())
            destroy = bonus->Destroy();
        else if (auto* recovery = stop.GetComponent<RecoveryPlanet>())
            destroy = recovery->Destroy();
        else if (auto* powerUp = stop.GetComponent<PowerUpPlanet>())
            destroy = powerUp->Destroy();
        else
            found = false;
        if (found) {
            flash();
            StartRoutine(std::move(destroy));
            SetLength(distance);
            return;
        }
    }
    if (isEnemy) {
        if (auto* ally = stop.GetComponent<MyPlane>()) ally->Hit();
    }
    flash();
    SetLength(distance);
}

void LaserMissile::FindNearestPixel(const std::vector<RaycastHit2D>& hits) {
    std::vector<Destructible*> targets;
    for (const RaycastHit2D& hit : hits) {
        if (!hit.collider || hit.collider->gameObject()->tag != DestructibleTargetTagName()) continue;
        if (auto* piece = hit.collider->GetComponent<Destructible>()) targets.push_back(piece);
    }
    if (targets.empty()) return;
    const Vector2 origin = MuzzlePosition();
    const Vector2 up = Up();
    const float L = maxLength > 0.f ? maxLength : 1.f;
    Destructible* first = targets.front();
    const float d = Distance2D(origin, first->transform()->position());
    float h = 0.f;
    // `h` is half the sprite's diagonal as a fraction of the beam length. A piece 6 away with a
    // diagonal of 4, at scale 1 and L 10, gives 0.2, so the march runs from 0.4 to 0.8. Without a
    // sprite only the piece's own distance is sampled.
    if (first->sr) h = first->sr->bounds().size().magnitude() / 2.f * transform()->lossyScale().x / L;
    // A step of 0 would never advance the march, hence the fallback.
    const float step = detectOffset > 0.f ? detectOffset : 0.01f;
    Destructible* hitPiece = nullptr;
    Vector2 p{};
    for (float f = std::clamp(d / L - h, 0.f, 1.f), e = std::clamp(d / L + h, 0.f, 1.f); f <= e && !hitPiece;
         f += step) {
        p = origin + up * (L * f);
        // Every piece is tried at one point before the march moves farther out, so the nearest
        // sampled solid point wins, whichever piece it belongs to and whatever order the hits came
        // in.
        for (Destructible* piece : targets) {
            ArmDeathNova(*piece);
            if (piece->IsNotDestroyArea(Vector3{p.x, p.y, 0.f}, width_ * 0.5f)) {
                hitPiece = piece;
                break;
            }
        }
    }
    if (!hitPiece) {
        SetLength(maxLength);
        return;
    }
    SetLength((p - origin).magnitude());
    if (particleCreater) particleCreater->StartParticle();
    if (!InfinityModeMgr::IsInfinityMode()) {
        ++currentCnt;
        // With `cnt` 5, hits 5, 10 and 15 burn. A `cnt` of 0 or below burns on every hit and skips
        // the modulo, which would divide by zero at 0.
        if (cnt > 0 && currentCnt % cnt != 0) return;
    }
    Burn(*hitPiece, p);
}

void LaserMissile::Burn(Destructible& piece, Vector2 p) {
    if (width_ * 0.5f <= kMinBurnHalfWidth) return;
    if (isEnemy && PlayContext::IsPreview()) return;
    SetCriticalOfAbility();
    const float s = GetSolidity();
    const float k =
        s == -1.f ? 1.f : std::clamp(SolidityRatio(piece.Solidity(), s, kMaxSetBack), 0.f, kMaxSetBack);
    // The setback moves the disc towards the muzzle, so a larger `k` cuts less deep. At width 0.3,
    // `k` 0 centres the disc on `p`, while `k` 0.5 puts the centre 0.15 before it, where the
    // radius of 0.15 just reaches `p`.
    const Vector2 c = p - Up() * (width_ * k);
    // Each target piece under the disc gets the same hole, so a burn across a seam cuts both
    // neighbours.
    for (Collider2D* other : Physics2D::OverlapCircleAll(c, width_ / 2.f)) {
        if (!other || other->gameObject()->tag != DestructibleTargetTagName()) continue;
        auto* target = other->GetComponent<Destructible>();
        if (!target) continue;
        if (DamageIndicatorMgr_UI* numbers = DamageIndicatorMgr_UI::Instance())
            numbers->PopDamageIndicator(p.x, p.y, GetSolidity(), isCritical || getPowerUpItem);
        target->MakeAHole(c, width_ / 2.f);
    }
}

// --- End sprites
// ---------------------------------------------------------------------------------------------

void LaserEndPoint::SetEndPoint(LineRenderer* line) {
    if (!line) return;
    // Point 1 of the line is in the beam's own space, so `top` takes it as a local position, while
    // `bottom` is given the beam's world position.
    if (top && line->positionCount() > 1) top->SetLocalPosition(line->GetPosition(1));
    if (bottom) bottom->SetPosition(line->transform()->position());
}

void LaserEndPoint::Update() {
    if (!lineRenderer) return;
    const float s = lineRenderer->startWidth * scaleFactor;
    for (Transform* t : {top.get(), bottom.get()})
        if (t) t->SetLocalScale({s, s, 1.f});
}
