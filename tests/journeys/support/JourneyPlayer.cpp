#include "tests/journeys/support/JourneyPlayer.h"

#include "content/prefabs/Prefabs.h"
#include "core/hud/CoolTime_UI.h"
#include "core/turn/CannonAim.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/journeys/support/JourneyGame.h"
#include "tests/support/ScriptedPlayer.h"
#include "weapons/base/Shooter.h"

namespace {
// Where the finger goes down: the middle of the field, a little below the centre, so a full pull in any
// direction stays on the screen and off the HUD.
constexpr Vector2 kPress{540.f, 806.f};
constexpr float kDragSeconds = 0.35f;
constexpr int kAimPasses = 3;

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}
}  // namespace

bool JourneyPlayer::MyTurn() {
    CannonAim* aim = GameObject::FindObjectOfType<CannonAim>();
    if (!aim || !aim->coolTime || !aim->joystickCtrl) return false;
    return aim->coolTime->isMyTurn && aim->joystickCtrl->isRunning;
}

JourneyPlayer::Gesture JourneyPlayer::AimAtNearestPlanet() const {
    CannonAim* aim = GameObject::FindObjectOfType<CannonAim>();
    Vector2 dir{0.f, 1.f};
    float radius = 1.f;
    if (aim && aim->planet) {
        Vector2 centre = Flat(aim->planet->position());
        float reach = 0.f;
        if (!aim->shooters.empty() && aim->shooters.front() && aim->shooters.front()->shootPoint)
            reach = (Flat(aim->shooters.front()->shootPoint->position()) - centre).magnitude();
        if (std::optional<Vector2> target = ScriptedPlayer::NearestEnemyPlanet(centre))
            for (int i = 0; i < kAimPasses; ++i)
                dir = ScriptedPlayer::LaunchDirection(centre + dir * reach, *target,
                                                      strength_ * Prefabs::SingleMissileLaunchSpeed(),
                                                      Prefabs::SingleMissileGravity());
    }
    if (aim && aim->joystickCtrl) radius = aim->joystickCtrl->FullRadius();
    // The pull goes the other way from the shot, `strength` of the way to the joystick's full radius.
    Vector2 pressWorld = game_.ReferenceToWorld(kPress);
    Vector2 releaseWorld = pressWorld - dir * (strength_ * radius);
    return {kPress, game_.WorldToReference(releaseWorld)};
}

bool JourneyPlayer::Shoot() {
    if (!MyTurn()) return false;
    Gesture g = AimAtNearestPlanet();
    game_.Drag(g.from, g.to, kDragSeconds);
    ++shots_;
    return true;
}

bool JourneyPlayer::ShootAway() {
    if (!MyTurn()) return false;
    Gesture g = AimAtNearestPlanet();
    game_.Drag(g.from, g.from - (g.to - g.from), kDragSeconds);
    ++shots_;
    return true;
}
