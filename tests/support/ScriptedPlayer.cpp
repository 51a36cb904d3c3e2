/*
 * Plays a turn as a small state machine: successive calls of Tick() press, drag and release, with
 * a frame between them to apply each queued sample. The drag is worked out backwards: a launch
 * direction is solved from the muzzle to the target, and the finger then moves the opposite way by
 * a share of the joystick's radius. An open ability panel goes first, but only while no shot is in
 * progress, so a drag once begun is finished.
 */
#include "tests/support/ScriptedPlayer.h"

#include <cmath>
#include <limits>

#include "core/hud/CoolTime_UI.h"
#include "core/turn/CannonAim.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "tests/support/ScriptedPointer.h"
#include "weapons/abilities/AbilityButton_UI.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/abilities/SelectPanelDestroyButton_UI.h"
#include "weapons/base/Shooter.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/DestroyPlanet.h"
#include "world/spawn/EnemyMgr.h"

namespace {
// Where the finger goes down: the middle of the field, a little below the centre of the view, so a drag
// of the full radius in any direction stays on the screen and off the HUD.
constexpr Vector3 kPressViewport{0.5f, 0.42f, 0.f};
// Refinements of the muzzle's place, which turns with the planet.
constexpr int kAimPasses = 3;

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

// The screen point at the centre of a UI element.
Vector2 ScreenCentre(Transform* element) {
    // Corners 0 and 2 are taken as a diagonal, so their midpoint is the centre even of a rotated
    // rect.
    Vector3 corners[4];
    static_cast<UI::RectTransform*>(element)->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
}
}  // namespace

ScriptedPlayer::ScriptedPlayer(Engine& engine, Style style, float strength, Ballistics ballistics)
    : engine_(engine), style_(style), strength_(strength), ballistics_(ballistics) {}

std::optional<Vector2> ScriptedPlayer::NearestEnemyPlanet(Vector2 from) {
    EnemyMgr* spawner = EnemyMgr::Instance();
    if (!spawner) return std::nullopt;
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<EnemyPlanet>& planet : spawner->enemyPlanets) {
        if (!planet || !planet->gameObject()->activeInHierarchy()) continue;
        // A planet can still be active while its destroy flag is set, so the activity test above
        // is not enough.
        if (planet->destroyPlanet && planet->destroyPlanet->isDestroy) continue;
        Transform* centre = planet->centerTr ? planet->centerTr.get() : planet->transform();
        Vector2 at = Flat(centre->position());
        float d = (at - from).magnitude();
        // The strict comparison keeps the earlier planet in the list when two are equally far.
        if (d < bestDistance) {
            bestDistance = d;
            best = at;
        }
    }
    return best;
}

Vector2 ScriptedPlayer::LaunchDirection(Vector2 from, Vector2 target, float speed, float gravity) {
    Vector2 d = target - from;
    // A target exactly on the start has no direction to normalize, so straight up stands in for
    // it.
    Vector2 straight = d.magnitude() > 0.f ? d.normalized() : Vector2{0.f, 1.f};
    float x = std::fabs(d.x), y = d.y, v2 = speed * speed;
    // Either case would bring the divisor gravity × x to zero or close to it.
    if (gravity <= 0.f || x < 1e-3f) return straight;
    // tan θ = (v² − √(v⁴ − g(g x² + 2 y v²))) / (g x): the lower of the two arcs through the target.
    float disc = v2 * v2 - gravity * (gravity * x * x + 2.f * y * v2);
    // Out of reach. At speed 10 and gravity 10, a level target 8 away gives 10000 − 6400 = 3600,
    // but one 12 away gives 10000 − 14400 = −4400.
    if (disc < 0.f) return straight;
    // For the target 8 away this is atan((100 − 60) / 80), about 26.6 degrees.
    float theta = std::atan((v2 - std::sqrt(disc)) / (gravity * x));
    // The angle was solved with the absolute horizontal distance; copysign puts the shot back on
    // the target's side.
    return {std::copysign(std::cos(theta), d.x), std::sin(theta)};
}

Vector2 ScriptedPlayer::AimDirection() const {
    CannonAim* aim = CannonAim::Instance();
    Transform* planet = aim && aim->planet ? aim->planet.get() : nullptr;
    if (!planet) return {0.f, 1.f};
    Vector2 centre = Flat(planet->position());
    float reach = 0.f;
    if (!aim->shooters.empty() && aim->shooters.front() && aim->shooters.front()->shootPoint)
        reach = (Flat(aim->shooters.front()->shootPoint->position()) - centre).magnitude();
    Vector2 dir{0.f, 1.f};
    // The chooser is given the muzzle's place as if the planet pointed straight up, not where it
    // points now. If it returns nothing, the nearest planet is used.
    std::optional<Vector2> target = chooser_ ? chooser_(centre + dir * reach) : std::nullopt;
    if (!target) target = NearestEnemyPlanet(centre);
    if (!target) return dir;
    // The muzzle lies `reach` from the centre along the very direction being sought, so each pass
    // solves again from the place the previous answer gives it.
    for (int i = 0; i < kAimPasses; ++i)
        dir = LaunchDirection(centre + dir * reach, *target, strength_ * ballistics_.launchSpeed,
                              ballistics_.gravity);
    return dir;
}

void ScriptedPlayer::BeginTurn() {
    Camera* camera = Camera::main();
    press_ = camera ? Flat(camera->ViewportToWorldPoint(kPressViewport)) : Vector2{0.f, 0.f};
    ScriptedPointer(engine_).DownAt(press_);
    phase_ = Phase::Pressed;
}

bool ScriptedPlayer::TickAbilityPanel() {
    AbilitySelect_UI* panel = EquipmentMgr::GetAbilitySelect();
    if (!panel || !panel->gameObject()->activeInHierarchy()) return false;
    ScriptedPointer pointer(engine_);
    // The second half of a tap: the release goes to the stored point, even if the element has
    // moved since, and no new press starts in the same tick.
    if (panelPress_) {
        pointer.Up(*panelPress_);
        panelPress_.reset();
        return true;
    }
    // Cards are considered only while isFirst is false. If that yields no press, the close button
    // is tried, provided it accepts raycasts.
    if (!panel->isFirst) {
        for (const Ref<AbilityButton_UI>& card : panel->abilityButtons)
            if (card && card->isSelected && card->gameObject()->activeInHierarchy()) {
                panelPress_ = ScreenCentre(card->transform());
                ++abilityPicks_;
                break;
            }
    }
    if (!panelPress_ && panel->destroyButton && panel->destroyButton->IsRaycastTarget())
        panelPress_ = ScreenCentre(panel->destroyButton->transform());
    if (panelPress_) pointer.Down(*panelPress_);
    return true;
}

void ScriptedPlayer::Tick() {
    if (phase_ == Phase::Idle && TickAbilityPanel()) return;
    CoolTime_UI* gauge = CannonAim::Instance() ? CannonAim::Instance()->coolTime.get() : nullptr;
    ScriptedPointer pointer(engine_);
    switch (phase_) {
        case Phase::Idle:
            if (!gauge || !gauge->isMyTurn) return;
            if (style_ == Style::NeverShoot) {
                // Passing ends the turn on the gauge directly; no pointer sample is queued.
                gauge->FinishMyTurn();
                ++passedTurns_;
                return;
            }
            BeginTurn();
            return;
        case Phase::Pressed: {
            // The joystick sizes itself to the framing on the first press, so its radius is read now.
            CannonAim* aim = CannonAim::Instance();
            float radius = aim && aim->joystickCtrl ? aim->joystickCtrl->FullRadius() : 1.f;
            // Pulling back launches forward: aiming up at strength 0.5 with a radius of 2 releases
            // one unit below the press.
            release_ = press_ - AimDirection() * (strength_ * radius);
            pointer.MoveTo(release_);
            phase_ = Phase::Dragged;
            return;
        }
        case Phase::Dragged:
            // Reuses the stored point instead of aiming again, so a target that moved during the
            // last frame does not change the shot.
            pointer.UpAt(release_);
            ++shots_;
            phase_ = Phase::Idle;
            return;
    }
}
