// BonusPlanet: a small drifting planet that pays diamonds when a player's missile touches it (in the
// endless mode: when the player's planet touches it). Destroy() is the reward routine: notice, burst,
// payment through StageMgr, removal 2 s later; it pays once per planet however many hits arrive. The laser
// starts it on its own object. Units: world units, seconds of scaled time. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class Animator;
class CircleCollider2D;
class SpriteRenderer;
namespace UI {
class WorldText;
}

class BonusPlanet : public Component {
  public:
    static constexpr float kDriftSpeed = 0.5f;
    static constexpr float kRemovalWait = 2.f;

    bool isMove = true;
    Template explosionParticle;
    Ref<GameObject> twinkleParticle;
    Ref<Animator> notiAnim;
    Ref<UI::WorldText> notiText;
    float time = 0.f;
    bool entered = false;  // has been on the play field (RewardPlanet::RemoveOffField)
    bool isDestroy = false;

    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    Routine Destroy();
};
