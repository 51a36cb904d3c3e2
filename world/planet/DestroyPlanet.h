// DestroyPlanet: a planet's death rules, on its main object (an enemy planet's root; a piece of the
// player's planet, tagged "AllyDestructible", so that the planet reappears when its pieces are activated
// again). Destructible::MakeAHole calls PlanetDestroy with the holed core piece; endless obstacles and the
// endless boss call it themselves.
//
// PlanetDestroy(piece): nothing while `isDestroy` or during the hangar try-out. Then by the piece's tag:
// - "AllyDestructible", the player's planet: with an extra life left (StageMgr::Life > 0) every piece is
//   invincible for 1.5 s and the destroy sequence runs, which spends the life at its end and restores the
//   pieces; else, when the skin relay takes over (RelayGroup_UI::UseNextPlanet), every piece is invincible
//   for 1 s and restored at once with the come-back flash; else the planet dies for good: `isDestroy`,
//   "DieNum" + 1, AllyPlanetDieEvent, StageMgr::StageFailed, the destroy sequence, and the object is
//   deactivated.
// - "EnemyDestructible": `isDestroy`, EnemyPlanetDieEvent (raised once), the destroy sequence, and the
//   object is destroyed.
// - any other tag: the destroy sequence alone.
// The destroy sequence (all scaled time, on this object): one frame, the die fade and a scale punch, 0.7 s,
// "PlanetExplosion", one vibration, the DestroyParticle template at the planet, 0.1 s, then the end above.
//
// Stored: "DieNum" (int, SecurePrefs), written without an explicit save. `isDestroy` clears on every
// deactivation. A player planet listens to StageMgr::StageContinuEvent for the come-back flash. Main thread.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class Destructible;
class HitEffect;
class Planet;
class RelayGroup_UI;

class DestroyPlanet : public Component {
  public:
    static constexpr float kLifeInvincibility = 1.5f;
    static constexpr float kRelayInvincibility = 1.f;
    static constexpr float kDieFadeWait = 0.7f;
    static constexpr float kRemovalWait = 0.1f;
    static constexpr const char* kDieNumKey = "DieNum";

    Event<> EnemyPlanetDieEvent;
    Event<> AllyPlanetDieEvent;
    Template DestroyParticle;
    Ref<Planet> planet;
    Ref<RelayGroup_UI> relay;
    bool isDestroy = false;
    Ref<HitEffect> hitEffect;

    void Awake() override;
    void OnDisable() override;

    void PlanetDestroy(Destructible* piece);
    void _AllyPlanetDie();
    void _ContinueAnimation();
    static void IncreaseDieNum();
    static int GetDieNum();

    Routine _Destroy();
    Routine _DestroyAnimation();
    Routine _Removal();

  private:
    // The pieces the windows and restores act on: those of the hit-effect's planet that are still alive.
    std::vector<Destructible*> Pieces() const;
    bool UseRelayPlanet();
    void HideExtraLifeHeart();
};
