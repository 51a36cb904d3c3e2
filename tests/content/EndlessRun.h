// An endless run on the real "Main" that lasts as long as its caller wants, played by a scripted player:
// the run started as the lobby starts it, the player's planet given lives without end (it comes back whole
// each time it dies instead of ending the run), the loadout firing by itself as it does in the endless
// mode, and the planet flown through the floating joystick to the nearest item pickup, as a player
// collecting them does. Shared by the long-run scenario and the endless bench.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Core.h"
#include "tests/support/ScriptedPointer.h"
#include "world/endless/Pickups_Infinity.h"

class EndlessRun {
  public:
    static constexpr int kLives = 1000;
    static constexpr float kInputDelay = 1.5f;  // the joystick takes input from 1 s after the start
    static constexpr int kRetarget = 10;        // frames between two looks for the nearest pickup

    explicit EndlessRun(Engine& engine) : engine_(engine), pointer_(engine) {}

    // Starts the endless run of the loaded "Main".
    void Start() {
        InfinityModeMgr::Instance()->SetInfinityMode(true);
        ButtonClick_UI::Instance()->InfinityModeStartButtonClicked();
        KeepThePlanet();
        started_ = Time::time();
    }

    // One frame of play: the pointer for this frame, then the frame.
    void Frame(float dt) {
        Steer();
        engine_.Step(dt);
        if (++frames_ % kTopUp == 0) KeepThePlanet();
    }
    void Play(float seconds, float dt) {
        for (float t = 0.f; t < seconds; t += dt) Frame(dt);
    }

    // Every object in the world now, pooled copies and inactive ones included.
    size_t Objects() const { return engine_.world().objects().size(); }

  private:
    static constexpr int kTopUp = 600;
    static constexpr float kReach = 2.5f;  // world units of drag: past the joystick's full radius
    // Where the thumb rests: the middle of the lower field, so that every drag stays on the screen.
    static constexpr Vector2 kAnchor{0.f, -2.f};

    static void KeepThePlanet() {
        if (StageMgr* stage = StageMgr::Instance()) stage->Life = kLives;
    }

    static Transform* Planet() {
        InfinityModeMgr* mode = InfinityModeMgr::Instance();
        return mode ? mode->myPlanet.get() : nullptr;
    }

    static std::optional<Vector2> NearestPickup(Vector2 from) {
        std::optional<Vector2> best;
        float bestDistance = std::numeric_limits<float>::max();
        for (Pickup_Infinity* p : GameObject::FindObjectsOfType<Pickup_Infinity>()) {
            const Vector2 at(p->transform()->position());
            const float d = Vector2::Distance(from, at);
            if (p->IsUsed() || d >= bestDistance) continue;
            bestDistance = d;
            best = at;
        }
        return best;
    }

    void Steer() {
        Transform* planet = Planet();
        if (!planet || Time::time() - started_ < kInputDelay) return;
        if (frames_ % kRetarget == 0) target_ = NearestPickup(Vector2(planet->position()));
        if (!target_) {
            if (down_) pointer_.UpAt(kAnchor);
            down_ = false;
            return;
        }
        if (!down_) {
            pointer_.DownAt(kAnchor);
            down_ = true;
            return;
        }
        const Vector2 to = *target_ - Vector2(planet->position());
        pointer_.MoveTo(to.magnitude() > 0.01f ? kAnchor + to.normalized() * kReach : kAnchor);
    }

    Engine& engine_;
    ScriptedPointer pointer_;
    std::optional<Vector2> target_;
    float started_ = 0.f;
    long frames_ = 0;
    bool down_ = false;
};
