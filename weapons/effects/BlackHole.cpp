/*
 * Captures planes and missiles in two lists and moves them towards a centre on a timer. The
 * trigger callbacks fill and empty the lists, Pull hands each usable entry to Drag, and Animation
 * ends the life through InitMissile. Captives are settled on deactivation: InitMissile deactivates
 * the object, OnDisable releases or hits what is still listed, and the object goes to its pool
 * after that.
 */
#include "weapons/effects/BlackHole.h"

#include <algorithm>

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/MyExtension.h"
#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/base/Missile.h"
#include "weapons/installations/InstallationKit.h"
#include "world/planes/Enemy.h"

// The tag is compared when a plane enters, so a later change does not affect planes already held.
void BlackHole::SetBlackHole(float d, const std::string& tag) {
    damage = d;
    targetTagName = tag;
}

void BlackHole::OnEnable() {
    if (!objectPool) return;
    if (StageMgr* stage = StageMgr::Instance())
        clearConnection_ = Listen(stage->StageClearEvent, [this] { InitMissile(); });
    ShooterAudioMgr::Instance()->PlayLoop(kLoop, 0.f, true, 1.f);
    StartRoutine(Animation());
    StartRoutine(Pull());
}

Routine BlackHole::Animation() {
    // Groups 0, 1 and 2 are all played, so fewer than three means no animation and an end straight
    // after the wait. The lifetime runs from activation and therefore includes the opening.
    bool animated = anim && anim->spriteGroups.size() >= 3;
    if (animated) {
        SpriteChangeAnim* a = anim.get();
        a->Play(0, [a] { a->Play(1); });
    }
    co_await WaitForSeconds(alliveTime);
    if (animated)
        anim->Play(2, [this] { InitMissile(); });
    else
        InitMissile();
}

Routine BlackHole::Pull() {
    co_await NextFrame();
    for (;;) {
        for (const Ref<Enemy>& enemy : std::vector<Ref<Enemy>>(enemies)) {
            if (!enemy || !enemy->gameObject()->activeInHierarchy()) continue;
            Drag(enemy->transform(), enemy->r2d.get());
        }
        for (const Ref<Missile>& missile : std::vector<Ref<Missile>>(missiles)) {
            if (!missile || !missile->IsFlying()) continue;
            // A missile is handled in two steps: the orbit needs just its transform, while the
            // pull needs a body, which may be null, and comes after its own speed is set to 0.
            Drag(missile->transform(), nullptr);
            missile->SetSpeed(0.f);
            if (Rigidbody2D* body = missile->rigidbody2D.get()) {
                body->gravityScale = 1.f;
                Drag(nullptr, body);
            }
        }
        co_await WaitForSeconds(kPullInterval);
    }
}

void BlackHole::Drag(Transform* t, Rigidbody2D* body) {
    Vector3 c3 = transform()->position();
    Vector2 centre{c3.x, c3.y};
    if (t) {
        Vector3 p3 = t->position();
        Vector2 d = Vector2{p3.x, p3.y} - centre;
        float distance = d.magnitude();
        // Inside the radius the orbit is skipped, which also bounds the division: the turn is 0.5
        // degrees at distance 4 and stays below 20 degrees near 0.1. The spin applies at any
        // distance.
        if (distance > kCentreRadius) {
            Vector2 orbit = centre + Extension::MyExtension::Rotate(d, kOrbitDegrees / distance);
            t->SetPosition({orbit.x, orbit.y, p3.z});
        }
        t->SetRotation(t->rotation() + kSpinDegrees);
    }
    if (body) {
        Vector3 p3 = body->transform()->position();
        // The pull grows with distance: 2 units away at power 30 it is 60. For a kinematic body of
        // mass 1 that is a step of 60 × 0.01 × 0.01 = 0.006 units. The velocity is cleared first
        // so that successive pulls do not add up.
        Vector2 pull = (centre - Vector2{p3.x, p3.y}) * gravityPower;
        body->velocity = Vector2::zero();
        if (!body->isKinematic()) {
            body->AddForce(pull);
        } else {
            // Planes fly kinematic and take no force: they are drawn in by what the force would move a
            // body of their mass over one pull interval.
            Vector2 step = pull * (kPullInterval * kPullInterval / std::max(body->mass, 1e-3f));
            body->transform()->SetPosition(p3 + Vector3{step.x, step.y, 0.f});
        }
    }
}

void BlackHole::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !objectPool) return;
    GameObject* go = other->gameObject();
    if (auto* enemy = go->GetComponent<Enemy>()) {
        if (!go->CompareTag(targetTagName) ||
            std::find(enemies.begin(), enemies.end(), Ref<Enemy>(enemy)) != enemies.end())
            return;
        enemy->SetSpeedToZero();
        Ref<BlackHole> self = this;
        Ref<Enemy> held = enemy;
        // The earlier handler is moved out and called first, so wrapping the event loses nothing
        // that was hooked on before. Both references are tested again when the event fires, since
        // either object may be gone by then.
        std::function<void()> before = std::move(enemy->DieEvent);
        enemy->DieEvent = [before, self, held] {
            if (before) before();
            if (self && held) self->RemoveEnemy(held.get());
        };
        enemies.emplace_back(enemy);
    } else if (auto* missile = go->GetComponent<Missile>();
               missile && missile->isEnemy != isEnemy &&
               std::find(missiles.begin(), missiles.end(), Ref<Missile>(missile)) == missiles.end()) {
        missiles.emplace_back(missile);
    }
}

void BlackHole::OnTriggerExit2D(Collider2D* other) {
    // While closing_ is set the lists must stay intact: an exit raised by the deactivation would
    // otherwise free a plane before OnDisable could hit it.
    if (!other || !objectPool || closing_ || !gameObject()->activeInHierarchy()) return;
    GameObject* go = other->gameObject();
    if (auto* enemy = go->GetComponent<Enemy>()) {
        auto it = std::find(enemies.begin(), enemies.end(), Ref<Enemy>(enemy));
        if (it == enemies.end()) return;
        enemies.erase(it);
        enemy->RecoverSpeed();
    } else if (auto* missile = go->GetComponent<Missile>()) {
        auto it = std::find(missiles.begin(), missiles.end(), Ref<Missile>(missile));
        if (it == missiles.end()) return;
        missiles.erase(it);
        missile->InitSpeed();
    }
}

void BlackHole::RemoveEnemy(Enemy* enemy) {
    if (!gameObject()->activeInHierarchy()) return;
    std::erase(enemies, Ref<Enemy>(enemy));
}

void BlackHole::OnDisable() {
    if (!objectPool) return;
    clearConnection_.Disconnect();
    ShooterAudioMgr::Instance()->StopLoop(kLoop);
    // Play has ended: the stage's end stops the planes; nothing dies after it.
    bool kills = !InstallationKit::PlayEnded();
    // The list is moved to a local because Hit may raise DieEvent, which leads back into
    // RemoveEnemy; that must not erase from the vector being walked.
    std::vector<Ref<Enemy>> held = std::move(enemies);
    enemies.clear();
    for (const Ref<Enemy>& enemy : held) {
        if (!enemy || !enemy->gameObject()->activeInHierarchy()) continue;
        enemy->RecoverSpeed();
        if (kills) enemy->Hit();
    }
    std::vector<Ref<Missile>> released = std::move(missiles);
    missiles.clear();
    for (const Ref<Missile>& missile : released)
        if (missile) missile->InitSpeed();
}

void BlackHole::InitMissile() {
    // The end of play and the closing animation can both call this; the test turns the second call
    // into a no-op, so the object is not pushed twice.
    if (!gameObject()->activeSelf()) return;
    closing_ = true;
    gameObject()->SetActive(false);
    closing_ = false;
    if (objectPool) objectPool->Push(gameObject());
}
