/*
 * Defines RecoveryPlanet's callbacks and helpers with empty bodies, so none of them changes state;
 * Destroy() is a routine that ends without waiting and removes nothing itself.
 */
#include "world/RecoveryPlanet.h"

// Placeholder definitions; filled in with their behaviour.
void RecoveryPlanet::Start() {}
void RecoveryPlanet::OnDestroy() {}
void RecoveryPlanet::Update() {}
void RecoveryPlanet::OnTriggerEnter2D(Collider2D*) {}
Routine RecoveryPlanet::Destroy() {
    co_return;
}
void RecoveryPlanet::Recover() {}
void RecoveryPlanet::SkinEffect_Destroy(const std::vector<Ref<EnemyPlanet>>&) {}
void RecoveryPlanet::Cutting(EnemyPlanet*, int) {}
void RecoveryPlanet::CreateCuttingEffect(EnemyPlanet*) {}
void RecoveryPlanet::ChangeSprite() {}
