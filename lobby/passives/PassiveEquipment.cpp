/*
 * Runs the effects of the consumable items, chosen by file name in StartPassive(). The shield and
 * the meteor run as routines over time, the power-up and booster count down on the cooldown's
 * finish event, and double reward and recovery are applied at once. Durations come from the
 * catalogue row through RowTime(), while progress is reported to the item's button, which decides
 * from it whether it can be tapped. Other code reads the power-up and booster strength from their
 * turn counters, which are above zero while the effect lasts.
 */
#include "lobby/passives/PassiveEquipment.h"

#include <cmath>

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot2.h"
#include "lobby/passives/PassiveContentsButton_UI.h"
#include "weapons/abilities/Shield.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"

namespace {
void Play(const char* key) {
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play(key, 1.f);
}
}  // namespace

// Member pointers let StartTurnItem() and TurnPassed() serve both items with the same code. The
// last two strings are the catalogue name and the sound key, which differ for the booster.
const PassiveEquipment::TurnItem PassiveEquipment::kPowerUpItem{
    &PassiveEquipment::powerUpPassiveTurnNum, &PassiveEquipment::powerUpButton,
    &PassiveEquipment::powerUpAnim, "PowerUp", "PowerUp"};
const PassiveEquipment::TurnItem PassiveEquipment::kBoosterItem{
    &PassiveEquipment::boosterPassiveTurnNum, &PassiveEquipment::boosterButton,
    &PassiveEquipment::decreaseCoolTimeAnim, "Booster", "DecreaseCoolTime"};

void PassiveEquipment::StartPassive(const std::string& passive) {
    if (passive == "Shield")
        Shield();
    else if (passive == "DoubleReward")
        DoubleCoin();
    else if (passive == "PowerUp")
        PowerUp();
    else if (passive == "Booster")
        Booster();
    else if (passive == "Meteor")
        DestroyFirstLayer();
    else if (passive == "Recovery")
        Recover();
}

std::shared_ptr<ShooterInfo> PassiveEquipment::PassiveInfo(const std::string& fileName) const {
    for (const Ref<MissileSlot2>& row : passiveSlotList)
        if (row && row->missileInfo && row->missileInfo->fileName == fileName) return row->missileInfo;
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (hub && hub->database)
        for (const std::shared_ptr<ShooterInfo>& info : hub->database->passiveList)
            if (info && info->fileName == fileName) return info;
    return nullptr;
}

// Drops the fraction and never goes below zero: 2.9 gives 2 and -1 gives 0. A missing row also
// gives 0, so a timed item then ends at once instead of locking its button.
int PassiveEquipment::RowTime(const std::string& fileName) const {
    std::shared_ptr<ShooterInfo> info = PassiveInfo(fileName);
    if (!info) {
        Log::Error("PassiveEquipment: no catalogue row for \"" + fileName + "\"");
        return 0;
    }
    return std::max(0, static_cast<int>(std::trunc(info->info.coolTime)));
}

// --- Shield ----------------------------------------------------------------------------------------------

void PassiveEquipment::Shield() {
    shieldPassiveTime = RowTime("Shield");
    if (shield) {
        shield->SetActive(true);
        // The leading :: is needed because inside this class the plain name Shield means the
        // method.
        if (::Shield* s = shield->GetComponent<::Shield>()) s->Create();
    }
    // Taken at once, so a second tap in the same frame finds the button busy.
    if (shieldButton) shieldButton->SetMask(static_cast<float>(shieldPassiveTime), 0.f);
    StartRoutine(ShieldRoutine());
}

// The length is copied at the start, so a later change of shieldPassiveTime does not alter a
// running shield. The loop ends with t past the length, so the last SetMask() call reports a whole
// cooldown and frees the button. With a length of 10 the fade starts at the first frame where t is
// at least 9.5.
Routine PassiveEquipment::ShieldRoutine() {
    const float length = static_cast<float>(shieldPassiveTime);
    float t = 0.f;
    bool fading = false;
    while (t <= length) {
        co_await WaitForEndOfFrame();
        t += Time::deltaTime();
        if (shieldButton) shieldButton->SetMask(length, t);
        // The flag makes this happen once, although the condition stays true for the remaining
        // frames. A length under half a second fades on the first frame.
        if (!fading && length - t <= kShieldFade) {
            fading = true;
            ::Shield* s = shield ? shield->GetComponent<::Shield>() : nullptr;
            // A shield that is inactive, or has no Shield component, is switched off directly
            // instead of being asked to go.
            if (s && shield->activeInHierarchy())
                s->Destroy();
            else if (shield)
                shield->SetActive(false);
        }
    }
}

// --- Double reward ---------------------------------------------------------------------------------------

void PassiveEquipment::DoubleCoin() {
    if (doubleCoinButton) doubleCoinButton->SetDisalbe();
    StageMgr* stage = StageMgr::Instance();
    // The flag also guards against paying twice: a second use in the same stage changes nothing
    // here.
    if (!stage || stage->doubleCoin) return;
    // The gold the run has paid so far is paid once more; later kills pay double (StageMgr).
    if (GoldMgr* wallet = GoldMgr::Instance(); wallet && stage->totalPlanetDestroyGold > 0)
        wallet->IncreaseGold(stage->totalPlanetDestroyGold);
    // Keeps the total equal to what was paid: after 120 gold the wallet receives 120 more and the
    // total becomes 240.
    stage->totalPlanetDestroyGold *= 2;
    stage->doubleCoin = true;
}

// --- Power-up and booster ----------------------------------------------------------------------------------

void PassiveEquipment::PowerUp() {
    StartTurnItem(kPowerUpItem);
}

void PassiveEquipment::Booster() {
    StartTurnItem(kBoosterItem);
}

// The counter is set before anything else, so the effect counts from the moment of use. The button
// then stays fully masked until the first turn event.
void PassiveEquipment::StartTurnItem(const TurnItem& item) {
    int turns = RowTime(item.row);
    this->*item.turns = turns;
    PassiveContentsButton_UI* button = (this->*item.button).get();
    Play(item.sound);
    ShowAnim(this->*item.anim);
    // Zero turns: spent without effect, and the button stays usable.
    if (turns <= 0) {
        // A length of 0 counts as complete, so this empties the mask and frees the button.
        if (button) button->SetMask(0.f, 0.f);
        return;
    }
    if (button) button->SetDisalbe();
    // The item is told apart by address, which works because both items are static objects. For
    // the same reason the listener below can hold a reference to the item after this call returns.
    Connection& turnsLeft = &item == &kPowerUpItem ? powerUpTurns : boosterTurns;
    // Drops the listener of an earlier use; two listeners would count each turn twice.
    turnsLeft.Disconnect();
    if (coolTime) turnsLeft = Listen(coolTime->CoolTimeFinishEvent, [this, &item] { TurnPassed(item); });
}

// For a 3-turn item the events leave 2, 1 and 0 turns, and the button sees 1, 2 and 3 of 3
// elapsed. The mask is thus two thirds full after the first event, and the third ends the effect
// and frees the button.
void PassiveEquipment::TurnPassed(const TurnItem& item) {
    int& left = this->*item.turns;
    // Tested before the count drops, so sound and animation repeat only while the effect goes on,
    // not at the event that ends it.
    if (left > 1) {
        Play(item.sound);
        ShowAnim(this->*item.anim);
    }
    if (left > 0) {
        --left;
        int c = RowTime(item.row);
        if (PassiveContentsButton_UI* button = (this->*item.button).get())
            button->SetMask(static_cast<float>(c), static_cast<float>(c - left));
        // With turns left the listener stays; at zero control falls through and it is
        // disconnected, so the counter cannot go negative.
        if (left > 0) return;
    }
    (&item == &kPowerUpItem ? powerUpTurns : boosterTurns).Disconnect();
}

void PassiveEquipment::ShowAnim(const Ref<GameObject>& anim) {
    if (anim) StartRoutine(AnimFor(anim));
}

// Takes the Ref by value because the routine outlives the call that started it. The wait is in
// real time, so the animation also ends while the game is paused, and the object is tested again
// since it may be gone by then.
Routine PassiveEquipment::AnimFor(Ref<GameObject> anim) {
    if (anim) anim->SetActive(true);
    co_await WaitForSecondsRealtime(kAnimSeconds);
    if (anim) anim->SetActive(false);
}

void PassiveEquipment::StartDecreaseCoolTimeAnim() {
    ShowAnim(decreaseCoolTimeAnim);
}

// --- Meteor ----------------------------------------------------------------------------------------------

void PassiveEquipment::DestroyFirstLayer() {
    if (destroyFirstLayerButton) destroyFirstLayerButton->SetDisalbe();
    StartRoutine(MeteorRoutine());
}

Routine PassiveEquipment::MeteorRoutine() {
    co_await NextFrame();
    EnemyMgr* enemies = EnemyMgr::Instance();
    if (!enemies) co_return;
    // Both passes below use this copy, so they cover the same planets even if the manager's list
    // changes meanwhile.
    std::vector<Ref<EnemyPlanet>> planets = enemies->enemyPlanets;
    for (const Ref<EnemyPlanet>& planet : planets) {
        Destructible* first =
            planet && !planet->destructibles.empty() ? planet->destructibles.front().get() : nullptr;
        // Colliders go off for all the chosen pieces before any burst is prepared, so a piece that
        // is already shaking takes no more hits.
        if (CircleCollider2D* c = first ? first->GetComponent<CircleCollider2D>() : nullptr)
            c->SetEnabled(false);
    }
    for (const Ref<EnemyPlanet>& planet : planets)
        if (planet) Meteor(planet.get());
}

// The piece shakes and whitens in real time, then bursts. Both tweens are the piece's, so a piece destroyed
// meanwhile takes them with it and nothing bursts.
void PassiveEquipment::Meteor(EnemyPlanet* planet) {
    Destructible* first = planet->destructibles.empty() ? nullptr : planet->destructibles.front().get();
    if (!first || !first->sr) return;
    DOShakePosition(first->transform(), kMeteorSeconds, 0.1f, 50, 90.f, false, true)->SetUpdate(true);
    SpriteRenderer* sr = first->sr.get();
    Material* m = sr->material();
    // Held as Refs rather than raw pointers, because the completion callback runs 0.7 s later and
    // must be able to see that the piece is gone.
    Ref<Destructible> piece = first;
    Ref<DestroyPlanet> death = planet->destroyPlanet;
    Tween::ToBlendable(
        sr, [m] { return m->GetColor("_Color"); }, [m](Color c) { m->SetColor("_Color", c); }, Color::white(),
        kMeteorSeconds)
        ->SetUpdate(true)
        ->OnComplete([piece, death] {
            if (!piece) return;
            Play("PlanetExplosion");
            piece->gameObject()->SetActive(false);
            // The piece is already hidden here, so a planet without a burst prefab still loses it.
            if (!death || !death->DestroyParticle.build) return;
            GameObject* burst = Instantiate(death->DestroyParticle, piece->transform()->position(), 0.f);
            // Lets the burst play in real time like the tweens before it, even when the time scale
            // is 0.
            if (SpriteChangeAnim* anim = burst ? burst->GetComponent<SpriteChangeAnim>() : nullptr)
                anim->isNotAffectedByTimescale = true;
        });
}

// --- Recovery ----------------------------------------------------------------------------------------------

void PassiveEquipment::Recover() {
    Play("Recovery");
    if (recoveryAnim) {
        recoveryAnim->gameObject()->SetActive(true);
        Ref<SpriteChangeAnim> anim = recoveryAnim;
        // The callback holds its own Ref, so it does not depend on recoveryAnim still pointing to
        // the same object when the animation ends.
        recoveryAnim->Play(0, [anim] {
            if (anim) anim->gameObject()->SetActive(false);
        });
    }
    // The steps run in one go and do not wait for the animation, which is only visual.
    if (skin)
        for (int i = 0; i < kRecoverySteps; ++i) skin->Recover();
}
