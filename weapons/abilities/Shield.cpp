/*
 * Runs the bubble's life from raising to take-down and ends what touches it. Activation and both
 * Create() forms go through Raise(), which first clears whatever an earlier raise, flash or
 * take-down left running. The timed form then waits in a routine that starts TakeDown(), the same
 * routine Destroy() uses. Flashes and the fade both drive the sprite's material colour.
 */
#include "weapons/abilities/Shield.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "weapons/base/Missile.h"
#include "world/planes/Enemy.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

void Shield::Awake() {
    if (!sr) sr = GetComponent<SpriteRenderer>();
    restScale_ = transform()->localScale();
}

void Shield::OnEnable() {
    Create();
}

void Shield::SetColor(Color c) {
    if (sr) sr->material()->SetColor(c);
}

Color Shield::GetColor() const {
    return sr ? sr->material()->color() : Color::white();
}

void Shield::Raise() {
    // Stopping the routines comes first because a pending TakeDown() would deactivate the newly
    // raised bubble.
    StopAllRoutines();
    // A take-down or flash under way would otherwise go on fading or shaking the new bubble.
    if (sr) Tween::Kill(sr.get());
    Tween::Kill(transform());
    // A shake cut short can leave the scale off its rest value, so the scale saved in Awake() is
    // put back.
    transform()->SetLocalScale(restScale_);
    // A killed flash may not reach the callback that clears this flag, and while the flag is set
    // no new flash starts.
    isExcute = false;
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play("Shield", 1.f);
    SetColor(Color::white());
}

void Shield::Create() {
    Raise();
}

void Shield::Create(float time) {
    Raise();
    StartRoutine(TimedShield(time));
}

Routine Shield::TimedShield(float time) {
    // These routines run on the planet's DestroyPlanet, so the StopAllRoutines() of a later
    // Raise() does not cut them off. A shield of 5 s asks for 5.5 s of invincibility.
    if (Planet* planet = p.get())
        if (DestroyPlanet* logic = planet->destroyPlanet.get())
            for (const Ref<Destructible>& piece : planet->destructibles)
                if (piece) logic->StartRoutine(piece->SetInvincibility(time + kInvincibilityMargin));
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play("Shield", 1.f);
    SetColor(Color::white());
    co_await WaitForSeconds(time);
    StartRoutine(TakeDown());
}

void Shield::Destroy() {
    StartRoutine(TakeDown());
}

void Shield::DestroyAnim() {
    if (SpriteRenderer* renderer = sr.get()) {
        Color clear = GetColor();
        clear.a = 0.f;
        Tween::To<Color>(
            renderer, [this] { return GetColor(); }, [this](Color c) { SetColor(c); }, clear, kFadeTime);
    }
    DOShakeScale(transform(), kShakeTime, 0.1f, 10, 0.f, true);
}

Routine Shield::TakeDown() {
    DestroyAnim();
    // Counted in real time, so the bubble also goes away while scaled time stands still.
    co_await WaitForSecondsRealtime(kTakeDownWait);
    gameObject()->SetActive(false);
}

void Shield::StartHitEffect(Color color) {
    SpriteRenderer* renderer = sr.get();
    // One flash at a time: hits during the 0.1 s in and 0.4 s out do not restart it, though the
    // caller still destroys what touched the bubble.
    if (isExcute || !renderer) return;
    isExcute = true;
    Ref<Shield> self(this);
    Tween::To<Color>(
        renderer, [this] { return GetColor(); }, [this](Color c) { SetColor(c); }, color, kFlashIn)
        ->OnComplete([self, renderer] {
            Shield* shield = self.get();
            // The shield may be gone when a tween completes, so each callback asks `self` again
            // before using it.
            if (!shield) return;
            Tween::To<Color>(
                renderer, [shield] { return shield->GetColor(); }, [shield](Color c) { shield->SetColor(c); },
                Color::white(), kFlashOut)
                ->OnComplete([self] {
                    if (Shield* s = self.get()) s->isExcute = false;
                });
        });
}

void Shield::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("Enemy")) {
        if (auto* plane = go->GetComponentInParent<Enemy>()) {
            StartHitEffect(hitColor);
            plane->Hit();
        }
    } else if (go->CompareTag("Missile")) {
        auto* missile = go->GetComponentInParent<Missile>();
        if (missile && missile->isEnemy) {
            StartHitEffect(hitColor);
            missile->InitMissile();
        }
    }
}
