/*
 * Keeps a missile in play by mirroring its velocity at screen edges, planet surfaces and planes
 * until a shared counter runs out. FixedUpdate handles the edges and then the base step, while
 * planet and plane contacts arrive through the MissileCollision overloads. The three paths share
 * currentBounceNum and the four edge flags, which OnEnable resets for a reused missile. They all
 * end in InitMissile, after which the missile no longer counts as flying and further steps or
 * contacts return early.
 */
#include "weapons/missiles/BouncingMissile.h"

#include "core/anim/ParticleCreater.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/MyExtension.h"
#include "core/hud/DamageIndicatorMgr_UI.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/missiles/MissileSteps.h"
#include "world/planes/Enemy.h"
#include "world/planet/Destructible.h"

void BouncingMissile::OnEnable() {
    if (!missilePool) return;
    Missile::OnEnable();
    currentBounceNum = bounceNum;
    isCollisionLeft = isCollisionRight = isCollisionUp = isCollisionDown = false;
}

void BouncingMissile::FixedUpdate() {
    ScreenBounce();
    // ScreenBounce may have spent the last bounce and sent the missile home, so the flying test is
    // made after it, not before.
    if (IsFlying()) Missile::FixedUpdate();
}

void BouncingMissile::ScreenBounce() {
    Camera* camera = Camera::main();
    if (!camera || !rigidbody2D || !IsFlying()) return;
    Vector3 v = camera->WorldToViewportPoint(transform()->position());
    bool bounced = false;
    // The flag stops a second flip while the missile is still outside. At v.y = -0.02 a vertical
    // speed of -5 becomes 5; if the next step finds v.y = -0.01, flipping again would drive it
    // back out.
    if ((v.y <= 0.f && !isCollisionDown) || (v.y >= 1.f && !isCollisionUp)) {
        if (particleCreater) particleCreater->StartParticle();
        rigidbody2D->velocity.y = -rigidbody2D->velocity.y;
        bounced = true;
    } else if ((v.x <= 0.f && !isCollisionLeft) || (v.x >= 1.f && !isCollisionRight)) {
        if (particleCreater) particleCreater->StartParticle();
        rigidbody2D->velocity.x = -rigidbody2D->velocity.x;
        bounced = true;
    }
    // The count drops only on a real bounce, since the decrement sits behind the short-circuit.
    // With bounceNum 3, edges leave 2, 1 and 0, and the fourth edge gives -1 and ends the flight;
    // planet and plane contacts already end it at 0, on the third.
    if (bounced && --currentBounceNum < 0) {
        InitMissile();
        return;  // back in its pool: no edge is recorded on it
    }
    if (v.y <= 0.f)
        CollisionConstraint(CollisionPoint::ScreenDown);
    else if (v.y >= 1.f)
        CollisionConstraint(CollisionPoint::ScreenUp);
    else if (v.x <= 0.f)
        CollisionConstraint(CollisionPoint::ScreenLeft);
    else if (v.x >= 1.f)
        CollisionConstraint(CollisionPoint::ScreenRight);
}

// At most one flag is set afterwards, as each is assigned from the same comparison. Etc clears all
// four, so after a planet or plane contact the edge touched last can bounce the missile again.
void BouncingMissile::CollisionConstraint(CollisionPoint point) {
    ShooterAudioMgr::Instance()->Play(kBounceSound, 1.f);
    isCollisionLeft = point == CollisionPoint::ScreenLeft;
    isCollisionRight = point == CollisionPoint::ScreenRight;
    isCollisionUp = point == CollisionPoint::ScreenUp;
    isCollisionDown = point == CollisionPoint::ScreenDown;
}

void BouncingMissile::MissileCollision(Destructible* destructible) {
    if (!destructible || !IsFlying()) return;
    if (!MissileSteps::PlanetStep(*this, *destructible)) return;
    CollisionConstraint(CollisionPoint::Etc);
    Vector2 v = rigidbody2D ? rigidbody2D->velocity : Vector2::zero();
    // The normal is worked out from the incoming velocity, so this must be done before the
    // reflected velocity is written to the body.
    Vector2 reflected = Vector2::Reflect(v, GetNormalVector(destructible));
    MissileSteps::PopDamage(*this);
    if (rigidbody2D) rigidbody2D->velocity = reflected;
    SpendContactBounce(true);
}

void BouncingMissile::MissileCollision(Enemy* enemy) {
    if (!enemy || !enemy->CompareTag(TargetTagName()) || !isCrashable || !IsFlying()) return;
    SpawnDeathNovaMissile_Ability(enemy->transform(), shooter.get());
    bool finishes = false;
    // A missile that passes through planes skips this block: it keeps its course and its bounce
    // count, yet still hits the plane and explodes below.
    if (isMissileCollision) {
        CollisionConstraint(CollisionPoint::Etc);
        Vector3 p = transform()->position(), e = enemy->transform()->position();
        Vector2 n = Vector2{p.x - e.x, p.y - e.y}.normalized();
        // With the missile directly right of the plane n is (1, 0), and a velocity of (-4, 3)
        // becomes (4, 3). When both positions coincide there is no direction to reflect about, and
        // the velocity stays as it was.
        if (rigidbody2D && n.magnitude() > 0.f)
            rigidbody2D->velocity = Vector2::Reflect(rigidbody2D->velocity, n);
        finishes = --currentBounceNum <= 0;
        if (!finishes && particleCreater) particleCreater->StartParticle();
    }
    // The plane is hit and the blast goes off while the missile is still in play; only then may it end.
    enemy->Hit();
    if (detectMissileCollision) detectMissileCollision->Explosion();
    if (finishes) InitMissile();
}

void BouncingMissile::SpendContactBounce(bool raiseInitEvent) {
    if (--currentBounceNum > 0) {
        if (particleCreater) particleCreater->StartParticle();
        return;
    }
    if (raiseInitEvent) InitEvent.Raise();
    InitMissile();
}

// Probes a circle around the missile at one-degree steps, in a frame turned back by the piece's
// rotation. The first and last solid samples are taken as the ends of the chord the surface cuts
// through the circle, and the chord turned by 90 degrees gives the normal.
Vector2 BouncingMissile::GetNormalVector(Destructible* piece) {
    Vector2 vel = rigidbody2D ? rigidbody2D->velocity : Vector2::zero();
    if (!piece) return (-vel).normalized();
    const float theta = piece->transform()->rotation();
    Vector3 pp = piece->transform()->position();
    Vector2 piecePos{pp.x, pp.y};
    // Probing starts behind the missile, where it came from and open space is likely, so that the
    // solid arc is not split between the first and last samples.
    Vector2 d = -Extension::MyExtension::Rotate(vel.normalized(), -theta);
    Vector3 mp = transform()->position();
    Vector2 centre{mp.x, mp.y};
    float halfWidth = 0.f;
    if (c2d) {
        Bounds b = c2d->bounds();
        centre = {b.center.x, b.center.y};
        halfWidth = b.size().x / 2.f;
    }
    Vector2 c = Extension::MyExtension::Rotate(centre - piecePos, -theta) + piecePos;
    const float r = std::max(halfWidth, GetExplosionRange());
    const int h = piece->HeightPixel();
    std::vector<Color32>& pixels = piece->ColorArr();
    bool found = false;
    Vector2 first{}, last{};
    for (int i = 0; i < 360; ++i) {
        Vector2 p = c + Extension::MyExtension::Rotate(d * r, static_cast<float>(i));
        PixelPoint q = piece->World2Pixel(p);
        // The pixels are read as a square of side h, row after row: with h = 64, pixel (3, 2) has
        // index 131. The bound on x also keeps a point past the right edge from landing in the
        // next row.
        if (q.x < 0 || q.x >= h || q.y < 0 || q.y >= h) continue;
        size_t index = static_cast<size_t>(q.x) + static_cast<size_t>(h) * static_cast<size_t>(q.y);
        if (index >= pixels.size() || pixels[index].IsClear()) continue;
        Vector2 sample{static_cast<float>(q.x), static_cast<float>(q.y)};
        if (!found) first = sample;
        found = true;
        last = sample;
    }
    // Adding theta turns the result back to world space. Reflection gives the same velocity for n
    // and -n, so the direction of the chord does not matter to the caller.
    Vector2 n = Extension::MyExtension::Rotate(first - last, theta + 90.f);
    // No solid sample, or a single one, leaves a zero chord; reflecting about the flight line then
    // sends the missile straight back.
    if (n.magnitude() == 0.f) n = -vel;
    return n.normalized();
}

// The flying test makes a repeated call harmless. Side missiles and the particle come first
// because they belong to the place where the flight ended, before the missile goes back to its
// pool.
void BouncingMissile::InitMissile() {
    if (!IsFlying()) return;
    SpwanSideMissile_Ability();
    if (particleCreater) particleCreater->StartParticleOneTime(transform()->position());
    OutOfScreenInit();  // the silent end: back to the pool, no sound
}
