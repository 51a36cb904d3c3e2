/*
 * Runs a timed loop beside the inherited flight: each turn waits, pops a child through ChildShot,
 * places it at the carrier and activates it.
 */
#include "weapons/missiles/RainMissile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/missiles/ChildShot.h"

void RainMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (missilePool && shooter) StartRoutine(Drop());
}

Routine RainMissile::Drop() {
    for (int count = 0; maxChildMissile > static_cast<float>(count);) {
        co_await WaitForSeconds(rainIntervalTime);
        // Counted before the pop, so a pop that gives nothing still uses up one drop.
        ++count;
        Missile* child = ChildShot::Pop(*this, childMissilePool.get());
        if (!child) continue;
        child->transform()->SetPosition(transform()->position());
        // Clears any velocity a reused child kept from its last flight.
        if (child->rigidbody2D) child->rigidbody2D->velocity = Vector2::zero();
        child->gameObject()->SetActive(true);
    }
}
