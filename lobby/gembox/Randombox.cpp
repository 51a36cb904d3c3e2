/*
 * Moves a gem box across the play field and hands it to the HUD counter when it is hit. Update and
 * OnTriggerEnter2D act only until Collect sets isDestroy. From then on the tween owns the motion,
 * and its completion both counts the box and destroys it.
 */
#include "lobby/gembox/Randombox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "lobby/gembox/RandomboxButton_UI.h"
#include "weapons/base/Missile.h"

void Randombox::Update() {
    if (isDestroy) return;
    const float dt = Time::deltaTime();
    time += dt;
    transform()->Translate({-kDriftSpeed * dt, std::sin(time) * dt, 0.f});
    if (time >= lifetime) Destroy(gameObject());
}

void Randombox::OnTriggerEnter2D(Collider2D* other) {
    if (isDestroy || !other) return;
    GameObject* go = other->gameObject();
    if (!go->CompareTag("Missile")) return;
    auto* missile = go->GetComponent<Missile>();
    if (!missile || missile->isEnemy) return;
    Collect();
}

void Randombox::Collect() {
    if (isDestroy) return;
    // Set before anything else, so two missiles touching the box together collect it once and
    // Update neither drifts it nor ends its life during the flight.
    isDestroy = true;
    RandomboxButton_UI* counter = RandomboxButton_UI::Instance.get();
    Camera* camera = Camera::main();
    if (!counter || !camera) {
        Log::Error("Randombox: no box counter on the HUD; the box is lost");
        Destroy(gameObject());
        return;
    }
    Vector3 target = camera->ScreenToWorldPoint(counter->transform()->position());
    // The box keeps its own depth, so the flight and the distance measured below stay in its
    // plane.
    target.z = transform()->position().z;
    const float distance = (target - transform()->position()).magnitude();
    Ref<RandomboxButton_UI> to = counter;
    Ref<GameObject> box = gameObject();
    // The duration follows from the distance: 14 units at 70 a second take 0.2 s. The 0.01 s floor
    // avoids a zero-length tween for a box already at the counter.
    DOMove(transform(), target, std::max(distance / kFlySpeed, 0.01f))
        ->SetEase(Ease::OutCubic)
        ->OnComplete([to, box] {
            if (to) to->IncreaseBox();
            if (box) Destroy(box.get());
        });
}
