/*
 * Carries a ring of children and releases it when InitEvent is raised. OnEnable subscribes Bomb to
 * that event and starts the drill loop, and OnDisable undoes both, so a reused bomb does not burst
 * twice or leave its sound running. An activation without a shooter arms neither.
 */
#include "weapons/missiles/DrillBombMissile.h"

#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/MyExtension.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/installations/InstallationKit.h"
#include "weapons/missiles/DrillMissile.h"
#include "weapons/shooters/DrillMissileShooter.h"

void DrillBombMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (!shooter) return;
    isMissileCollision = false;
    bombConnection_ = Listen(InitEvent, [this] { Bomb(); });
    ShooterAudioMgr::Instance()->PlayLoop(DrillMissile::kLoop, DrillMissile::kLoopGap, true, 1.f);
    looping_ = true;
}

void DrillBombMissile::OnDisable() {
    MultiPoolMissile::OnDisable();
    // The flag limits the stop to a bomb that started the loop, as the sound key is shared with
    // DrillMissile.
    if (looping_) ShooterAudioMgr::Instance()->StopLoop(DrillMissile::kLoop);
    looping_ = false;
    bombConnection_.Disconnect();
}

void DrillBombMissile::Bomb() {
    if (!dynamic_cast<DrillMultiPoolMissileShooter*>(shooter.get()) || childMissileNum <= 0) return;
    Vector3 at = transform()->position();
    Vector2 heading = transform()->up();
    for (int i = 0; i < childMissileNum; ++i) {
        Missile* child = InstallationKit::PopChild(*this, childMissilePool.get());
        if (!child) continue;
        child->transform()->SetPosition(at);
        child->gameObject()->SetActive(true);
        // Written again so that the child starts here even if its activation moved it.
        child->transform()->SetPosition(at);
        // Six children give 0, 60, 120, 180, 240 and 300 degrees from the heading.
        float angle = static_cast<float>(i) * 360.f / static_cast<float>(childMissileNum);
        if (child->rigidbody2D)
            child->rigidbody2D->AddForce(Extension::MyExtension::Rotate(heading, angle) * power);
    }
}
