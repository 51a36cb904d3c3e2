#include "world/BonusPlanet.h"

// Placeholder definitions; filled in with their behaviour.
void BonusPlanet::Update() {}
void BonusPlanet::OnTriggerEnter2D(Collider2D*) {}
Routine BonusPlanet::Destroy() {
    co_return;
}
