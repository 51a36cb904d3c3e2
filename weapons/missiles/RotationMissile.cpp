/*
 * Spins a carrier that fires pairs of children on a timer, and ends each child after its own
 * lifetime. Fire calls FireChild with 1 and then -1, while FixedUpdate turns the axis they leave
 * along. The children scale down the base solidity and finish through OutOfScreenInit.
 */
#include "weapons/missiles/RotationMissile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/missiles/ChildShot.h"

void RotationMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (missilePool && shooter) StartRoutine(Fire());
}

void RotationMissile::FixedUpdate() {
    if (!rigidbody2D) return;
    // At the default 12 degrees a full turn takes 30 physics steps.
    const float r = rigidbody2D->rotation() + rotateSpeed;
    rigidbody2D->SetRotation(r);
    rigidbody2D->MoveRotation(r);
}

Routine RotationMissile::Fire() {
    for (;;) {
        co_await WaitForSeconds(shootIntervalTime);
        FireChild(1.f);
        FireChild(-1.f);
    }
}

void RotationMissile::FireChild(float direction) {
    Missile* child = ChildShot::Pop(*this, childMissilePool.get());
    if (!child) return;
    child->transform()->SetPosition(transform()->position());
    child->gameObject()->SetActive(true);
    if (!child->rigidbody2D) return;
    // The velocity is set before the force is added; the other way round it could overwrite the
    // push. With up at (0, 1) and power 150, direction -1 pushes by (0, -150).
    child->rigidbody2D->velocity = rigidbody2D ? rigidbody2D->velocity : Vector2::zero();
    child->rigidbody2D->AddForce(transform()->up() * (power * direction));
}

void RotationChildMissile::OnEnable() {
    Missile::OnEnable();
    if (missilePool && shooter) StartRoutine(Life());
}

Routine RotationChildMissile::Life() {
    co_await WaitForSeconds(alliveTime);
    DestroyMissile();
}

float RotationChildMissile::GetSolidity() {
    const float s = Missile::GetSolidity();
    // A solidity of 30 with the default divisor 2 deals 15; the test also keeps a divisor of 0 out
    // of the division.
    return decreaseSolidityValue > 0.f ? s / decreaseSolidityValue : s;
}

void RotationChildMissile::DestroyMissile() {
    OutOfScreenInit();
}
