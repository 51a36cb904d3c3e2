/*
 * Sorts what touches a satellite by its tag and ends it through the other object's own method; the
 * hit animation is optional, and its absence stops nothing.
 */
#include "weapons/abilities/Satellite.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "weapons/base/Missile.h"
#include "world/planes/Enemy.h"

void Satellite::PlayHit() {
    if (anim && !anim->spriteGroups.empty() && anim->gameObject()->activeInHierarchy()) anim->Play(0);
}

void Satellite::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    if (other->CompareTag("Enemy")) {
        if (auto* plane = other->GetComponent<Enemy>()) {
            PlayHit();
            plane->Hit();
        }
    } else if (other->CompareTag("Missile")) {
        auto* missile = other->GetComponent<Missile>();
        // A missile that is already ending fails IsFlying(), so it does not set off the animation
        // again.
        if (!missile || !missile->isEnemy || !missile->IsFlying()) return;
        PlayHit();
        missile->InitMissile();
    }
}

void RotationSatellite::Update() {
    if (!isRotate) return;
    transform()->SetLocalRotation(transform()->localRotation() + rotateSpeed * Time::deltaTime());
}
