// EndlessPilot: flies the player's planet of an endless run on the real "Main" through the pointer alone,
// as a player chasing pickups would: while an item or a diamond is on the field it holds the joystick down
// at the middle of the screen and drags it towards the nearest one, at full strength; with none it flies
// back to where the run opened and lets go there. Call Tick() once before every frame. It draws no random
// numbers and reads only the scene, so the same seed gives the same flight. Units: world units.
#pragma once

#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "tests/support/ScriptedPointer.h"
#include "world/endless/Pickups_Infinity.h"
#include "world/rewards/BonusPlanet.h"

class EndlessPilot {
  public:
    static constexpr float kDrag = 3.f;         // world units: past the joystick's full radius
    static constexpr float kHomeRadius = 0.3f;  // close enough to the opening point

    explicit EndlessPilot(Engine& engine) : pointer_(engine) {}

    void Tick() {
        GameObject* planet = GameObject::Find("MyPlanet");
        if (planet && !home_) home_ = Vector2(planet->transform()->position());
        std::optional<Vector2> target = planet ? Nearest(planet->transform()->position()) : std::nullopt;
        if (!target && planet &&
            (*home_ - Vector2(planet->transform()->position())).magnitude() > kHomeRadius)
            target = home_;
        if (!target) {
            if (held_) pointer_.UpAt(kAnchor);
            held_ = false;
            return;
        }
        if (!held_) {
            pointer_.DownAt(kAnchor);
            held_ = true;
            return;
        }
        Vector2 dir = (*target - Vector2(planet->transform()->position())).normalized();
        pointer_.MoveTo(kAnchor + dir * kDrag);
    }

    // The nearest item pickup or uncaught diamond to `from`.
    static std::optional<Vector2> Nearest(Vector2 from) {
        std::optional<Vector2> best;
        float bestDistance = std::numeric_limits<float>::max();
        auto consider = [&](Vector2 at) {
            float d = (at - from).magnitude();
            if (d < bestDistance) {
                bestDistance = d;
                best = at;
            }
        };
        for (Pickup_Infinity* p : GameObject::FindObjectsOfType<Pickup_Infinity>())
            if (!p->IsUsed()) consider(p->transform()->position());
        for (BonusPlanet* dia : GameObject::FindObjectsOfType<BonusPlanet>())
            if (!dia->isDestroy) consider(dia->transform()->position());
        return best;
    }

  private:
    static constexpr Vector2 kAnchor{0.f, 0.f};
    ScriptedPointer pointer_;
    bool held_ = false;
    std::optional<Vector2> home_;
};
