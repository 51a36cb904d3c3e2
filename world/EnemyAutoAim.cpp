/*
 * Gives the aiming operations neutral results: no turret set is chosen, both angles are 0 and the
 * routines finish without waiting.
 */
#include "world/EnemyAutoAim.h"

// Placeholder definitions; filled in with their behaviour.
void EnemyAutoAim::OnEnable() {}
void EnemyAutoAim::OnDisable() {}
void EnemyAutoAim::Start() {}
void EnemyAutoAim::DontMove(float) {}
void EnemyAutoAim::StartShoot() {}
EnemyEquipment* EnemyAutoAim::SelectEquipmentInfo() {
    // A caller has to accept null here as meaning no set.
    return nullptr;
}
float EnemyAutoAim::GetInitAimAngle(Transform*) {
    return 0.f;
}
float EnemyAutoAim::GetPreciseAimAngle(Transform*) {
    return 0.f;
}
void EnemyAutoAim::Shoot(const std::vector<Ref<Shooter>>&) {}
Routine EnemyAutoAim::AutoShooter() {
    // Ends at once, so no volley is fired from here.
    co_return;
}
Routine EnemyAutoAim::AutoShoot(EnemyEquipment*) {
    co_return;
}
Routine EnemyAutoAim::AutoAim(Shooter*) {
    co_return;
}
Routine EnemyAutoAim::_DontMove(float) {
    co_return;
}
