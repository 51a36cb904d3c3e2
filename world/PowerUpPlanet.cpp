#include "world/PowerUpPlanet.h"

// Placeholder definitions; filled in with their behaviour.
void PowerUpPlanet::Update() {}
void PowerUpPlanet::OnTriggerEnter2D(Collider2D*) {}
Routine PowerUpPlanet::Destroy() {
    co_return;
}
void PowerUpPlanet::PowerUp() {}
