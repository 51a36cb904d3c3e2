// RewardPlanet: what the bonus, recovery and power-up planets share: the drift, the contact test and the
// burst that ends them. Free functions over the planet component; main thread; scaled time, world units.
#pragma once

#include "engine/core/Resources.h"

class Collider2D;
class Component;
class GameObject;
class SpriteRenderer;
class Transform;

namespace RewardPlanet {

// One frame of drift: `time` grows by the frame time and the planet moves by (-speed, sin(time)) × frame
// time along its own axes.
void Drift(Transform* planet, float& time, float speed);
// Removes a planet that has drifted off the play field: once it has been inside the main camera's view
// grown by kFieldMargin on every side (`entered` remembers it), it goes as soon as it is outside that again.
// One that starts further out is kept until it comes in. Nothing happens without a camera. True when the
// removal was asked.
constexpr float kFieldMargin = 1.5f;  // world units: more than a reward planet's size
bool RemoveOffField(Component& planet, bool& entered);
// Turns the spinning body by `degreesPerSecond` × frame time (nothing without one).
void Spin(SpriteRenderer* body, float degreesPerSecond);
// Whether `other` is a missile of the player's side.
bool IsPlayerMissile(const Collider2D* other);
// The hit look: body colour clear, the planet's own trigger off, the glitter hidden (each when present).
void Hide(Component& planet, SpriteRenderer* body, GameObject* twinkle);
// The explosion at the planet, and the planet's removal `removalWait` seconds later. The removal is asked
// of the engine rather than waited for, so it happens whichever object runs the destroy routine.
void Burst(Component& planet, const Template& explosion, float removalWait);

}  // namespace RewardPlanet
