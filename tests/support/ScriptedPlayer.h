// ScriptedPlayer: plays the player's turns of a numbered stage on the real "Main" scene, through the same
// pointer input as a player (ScriptedPointer on the floating joystick). Call Tick() once before every
// frame; it acts only while the turn gauge says it is the player's turn.
//
// - AimAtNearestPlanet: each turn it picks a target (by default the live enemy planet nearest to the
//   player's planet; straight up when none is left), turns the planet with a drag of `strength` (0..1 of
//   the joystick's full radius) so that the main shooter's missile, launched at strength × launchSpeed
//   and falling at `gravity`, passes through the target on its low arc, and releases: a press, a drag and
//   a release over three frames.
// - NeverShoot: it never touches the joystick. No input passes a turn (a release in the dead zone keeps
//   it), so it ends each turn the way the gauge does when nothing is loaded, and the world goes on.
//
// Between waves, while the ability panel is open, it taps the first settled card and then, once the pick
// has settled, the panel's close tap, each a press and a release at the element's centre.
//
// Deterministic: it draws no random numbers and reads only the scene. Units: world units, seconds.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"

class Engine;

class ScriptedPlayer {
  public:
    enum class Style { AimAtNearestPlanet, NeverShoot };
    struct Ballistics {
        float launchSpeed = 10.f;  // world units per second at full strength
        float gravity = 9.81f;     // world units per second squared, downward
    };
    // From the muzzle's position, the point to hit this turn; none: the default pick.
    using TargetChooser = std::function<std::optional<Vector2>(Vector2 muzzle)>;

    ScriptedPlayer(Engine& engine, Style style, float strength, Ballistics ballistics);

    void SetTargetChooser(TargetChooser chooser) { chooser_ = std::move(chooser); }
    void Tick();

    int shots() const { return shots_; }
    int passedTurns() const { return passedTurns_; }
    int abilityPicks() const { return abilityPicks_; }

    // The live (active, not dying) enemy planet of the spawner nearest to `from`; none when there is none.
    static std::optional<Vector2> NearestEnemyPlanet(Vector2 from);
    // The unit launch direction of the low arc from `from` through `target`; straight at the target when
    // it is out of reach.
    static Vector2 LaunchDirection(Vector2 from, Vector2 target, float speed, float gravity);

  private:
    enum class Phase { Idle, Pressed, Dragged };
    void BeginTurn();
    // True while the ability panel is open; taps its card or its close tap.
    bool TickAbilityPanel();
    Vector2 AimDirection() const;

    Engine& engine_;
    Style style_;
    float strength_;
    Ballistics ballistics_;
    TargetChooser chooser_;
    Phase phase_ = Phase::Idle;
    Vector2 press_{};
    Vector2 release_{};
    int shots_ = 0;
    int passedTurns_ = 0;
    int abilityPicks_ = 0;
    std::optional<Vector2> panelPress_;  // screen point of a tap on the panel awaiting its release
};
