// RotateCenterEnemy: the behaviour of a RotationCenter planet, on its root object: its one core moves
// between the candidate pieces still in play.
//
// - ChangeCenter (from the start, then every 4 to 7 whole seconds of scaled time): "Ding", a new core
//   drawn uniformly among `centers` other than `selectedCenter`; every candidate loses isCenter and is
//   lit cyan at once ("_OriginColor" of its own material), the new core tweens to white in 0.5 s and
//   becomes the planet's only core (isCenter, enemyPlanet->centerPlanet). While the planet is frozen
//   (EnemyAutoAim::IsPlanetFrozen) it looks again every frame. It ends, leaving the core lit, once no
//   other candidate is left, or when the object is deactivated.
// - HitCenter, subscribed to every candidate's Hit when the planet wakes: a candidate still in `centers`
//   plays "ShutDown" (0.7) and leaves the list for good; any hit piece tweens to dark grey in 0.5 s. Hit is
//   raised before the core test, so a hole in the lit core still kills the planet.
// Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Destructible;
class EnemyPlanet;

class RotateCenterEnemy : public Component {
  public:
    static constexpr Color kLitColor{0.f, 1.f, 1.f, 1.f};
    static constexpr Color kCoreColor{1.f, 1.f, 1.f, 1.f};
    static constexpr Color kShutColor{0.1f, 0.1f, 0.1f, 1.f};
    static constexpr float kTintTime = 0.5f;
    static constexpr int kMinWait = 4;  // whole seconds, inclusive
    static constexpr int kMaxWait = 7;

    std::vector<Ref<Destructible>> centers;
    Ref<EnemyPlanet> enemyPlanet;
    Ref<Destructible> selectedCenter;

    void Awake() override;
    void Start() override;

    void HitCenter(Destructible* piece);
    Routine ChangeCenter();
};
