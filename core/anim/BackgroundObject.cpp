/*
 * Runs the drift as one endless routine: an outer loop per pass, an inner loop per frame.
 */
#include "core/anim/BackgroundObject.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

float BackgroundObject::GetRandomSpeedInRange(float min, float max) {
    return Random::Range(min, max);
}

// The window reaches 4 units to either side of `endX`, so a single step must stay under 8 units or
// it could jump across.
bool BackgroundObject::Arrived(float x, float endX) {
    return std::abs(x - endX) <= kArriveDistance;
}

void BackgroundObject::Start() {
    if (!startTr || !endTr) {
        Log::Warning("BackgroundObject " + gameObject()->name + " has no start or end: it stays put");
        return;
    }
    StartRoutine(Drift());
}

Routine BackgroundObject::Drift() {
    while (true) {
        // Every pass waits here at least once, so a start already within reach of the end cannot
        // spin the loop inside one frame.
        co_await NextFrame();
        if (!gameObject()->activeInHierarchy() || !startTr || !endTr) co_return;
        const float speed = GetRandomSpeedInRange(minSpeed, maxSpeed);
        // Compares local x values, which only makes sense while both objects share a parent.
        while (endTr && !Arrived(transform()->localPosition().x, endTr->localPosition().x)) {
            Transform* t = transform();
            const Vector2 step = t->right() * (-speed * Time::deltaTime());
            t->SetPosition(t->position() + Vector3(step.x, step.y, 0.f));
            co_await WaitForEndOfFrame();
        }
        if (!startTr) co_return;
        Transform* t = transform();
        t->SetLocalPosition({startTr->localPosition().x, t->localPosition().y, 0.f});
    }
}
