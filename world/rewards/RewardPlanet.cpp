/*
 * Stateless helpers for a drifting reward object. The clock and the `entered` flag live with the
 * caller and come in by reference, so they must persist between frames.
 */
#include "world/rewards/RewardPlanet.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/base/Missile.h"

namespace RewardPlanet {

void Drift(Transform* planet, float& time, float speed) {
    const float dt = Time::deltaTime();
    // The clock advances before it is used: a first frame of 0.1 s at speed 1 moves x by -0.1 and
    // y by sin(0.1) × 0.1, about 0.01.
    time += dt;
    planet->Translate({-speed * dt, std::sin(time) * dt, 0.f});
}

bool RemoveOffField(Component& planet, bool& entered) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Bounds view = camera->viewBounds();
    const Vector3 p = planet.transform()->position();
    // With a half-width of 5 the planet counts as inside up to 6.5 units from the view centre,
    // edge included.
    const bool inside = std::fabs(p.x - view.center.x) <= view.extents.x + kFieldMargin &&
                        std::fabs(p.y - view.center.y) <= view.extents.y + kFieldMargin;
    if (inside) {
        entered = true;
        return false;
    }
    if (!entered) return false;
    Destroy(planet.gameObject());
    return true;
}

void Spin(SpriteRenderer* body, float degreesPerSecond) {
    if (body) body->transform()->Rotate(degreesPerSecond * Time::deltaTime());
}

bool IsPlayerMissile(const Collider2D* other) {
    if (!other || !other->CompareTag("Missile")) return false;
    // The tag does not tell the side, the component does; a tagged object without a Missile is
    // refused.
    const Missile* missile = other->GetComponent<Missile>();
    return missile && !missile->isEnemy;
}

void Hide(Component& planet, SpriteRenderer* body, GameObject* twinkle) {
    if (body) body->color = Color::clear();
    if (auto* trigger = planet.GetComponent<Collider2D>()) trigger->SetEnabled(false);
    if (twinkle) twinkle->SetActive(false);
}

void Burst(Component& planet, const Template& explosion, float removalWait) {
    if (explosion.build) Instantiate(explosion, planet.transform()->position(), 0.f);
    Destroy(planet.gameObject(), removalWait);
}

}  // namespace RewardPlanet
