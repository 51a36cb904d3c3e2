/*
 * Switches skin effects on and off by skin file name. A table maps each name to an apply and a
 * cancel method; most of these set a flag that is read through the getters, while others change
 * ability records, open a panel button or run a paying routine. The two incomes share one small
 * state machine, in which Paused can resume and Ended cannot. Effects are not exclusive here, so a
 * caller changing skins has to cancel the old one before applying the next.
 */
#include "lobby/skins/SkinEffect.h"

#include <algorithm>
#include <string>

#include "core/framework/PoolMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/turn/GuidLine.h"
#include "engine/core/Log.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"

void SkinEffect::Awake() {
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance())
        Listen(buttons->OnStartButtonClickEvent, [this] {
            // The group is looked at when the button is clicked, not when the listener is bound.
            if (group) group->Init();
        });
}

// Deactivation stops the routines: a running income has ended for good.
void SkinEffect::OnDisable() {
    // A paused or not yet started income keeps its state, so a later apply can still start it.
    for (Income* income : {&getGold, &getDiamond})
        if (income->state == Income::State::Running) income->state = Income::State::Ended;
}

// The effect of each skin: its apply and cancel, each logging its line first.
struct SkinEffect::Entry {
    const char* skin;
    const char* applyLog;
    const char* cancelLog;
    void (SkinEffect::*apply)();
    void (SkinEffect::*cancel)();
};

// Returns null for a skin without an effect, which makes both apply and cancel do nothing. The
// table is static, so the returned pointer stays valid.
const SkinEffect::Entry* SkinEffect::Find(const std::string& skin) {
    static const Entry kEffects[] = {
        {"Skin_2", "IncreaseAbilityLevel", "DecreaseAbilityLevel", &SkinEffect::RaiseAbilities,
         &SkinEffect::DecreaseAbilityLevel},
        {"Skin_4", "ActiveFastSecondShooter", "CancleFastSecondShooter", &SkinEffect::ActiveFastSecondShooter,
         &SkinEffect::CancleFastSecondShooter},
        {"Skin_5", "ActiveDestroy", "CancleDestroy", &SkinEffect::ActiveDestroy, &SkinEffect::CancleDestroy},
        {"Skin_6", "GetGold", "CancleGetGold", &SkinEffect::GetGold, &SkinEffect::CancleGetGold},
        {"Skin_7", "ActiveBonusAbilitySelect", "CancleBonusAbilitySelect",
         &SkinEffect::ActiveBonusAbilitySelect, &SkinEffect::CancleBonusAbilitySelect},
        {"Skin_8", "ActiveGuide", "CancleGuide", &SkinEffect::ActiveGuide, &SkinEffect::CancleGuide},
        {"Skin_9", "ActiveFastThirdShooter", "CancleFastThirdShooter",
         &SkinEffect::ActiveFastThirdAndForthShooter, &SkinEffect::CancleFastThirdAndForthShooter},
        {"Skin_10", "GetDiamond", "CancleGetDiamond", &SkinEffect::GetDiamond, &SkinEffect::CancleGetDiamond},
    };
    for (const Entry& e : kEffects)
        if (skin == e.skin) return &e;
    return nullptr;
}

void SkinEffect::ApplySkinEffect(const ShooterInfo& skinInfo) {
    const Entry* e = Find(skinInfo.fileName);
    if (!e) return;
    Log::Info(std::string("Start Skin Effect : ") + e->applyLog);
    if (e->apply) (this->*e->apply)();
}

void SkinEffect::CancleSkinEffect(const ShooterInfo& skinInfo) {
    const Entry* e = Find(skinInfo.fileName);
    if (!e) return;
    Log::Info(std::string("End Skin Effect : ") + e->cancelLog);
    if (e->cancel) (this->*e->cancel)();
}

void SkinEffect::ActiveDestroy() {
    // The pool is requested before the flag goes up. Cancelling clears just the flag, and the pool
    // is kept for the next apply.
    CreateFirePool();
    isDestroy = true;
}

// The result is a factor: 1.3 for category 1 while the effect is on, otherwise 1, which leaves the
// caller's value unchanged.
float SkinEffect::GetFastSecondShooter(const ShooterInfo& info) const {
    return info.categoryNumber == 1 && isFastSecondShooter ? kFastShooter : 1.f;
}

float SkinEffect::GetFastThirdAndForthShooter(const ShooterInfo& info) const {
    return (info.categoryNumber == 2 || info.categoryNumber == 3) && isFastThirdAndForthShooter ? kFastShooter
                                                                                                : 1.f;
}

void SkinEffect::CreateFirePool() {
    if (isCreate) return;
    PoolMgr* pools = PoolMgr::Instance();
    if (!pools) return;
    firePool = pools->CreatePool("SkinFire", fire, 10);
    // Set after the pool is made, so a call that finds no pool manager leaves the next one free to
    // try again.
    isCreate = true;
}

// An ability without a maximum (-1) takes the whole raise. Only the in-memory records change: the stored
// levels are the upgrades', and the records are parsed afresh with every load of the scene.
void SkinEffect::IncreaseAbilityLevel(int level) {
    isChangedAbilityInfoes.clear();
    if (!database) return;
    for (const std::shared_ptr<AbilityInfo>& ability : database->abilityList) {
        if (!ability || ability->level == ability->maxUpgradeNum) continue;
        // At level 4 of 5 a raise of 3 is cut to 1; with a maximum of -1, level 2 becomes 5.
        int change =
            ability->maxUpgradeNum < 0 ? level : std::min(level, ability->maxUpgradeNum - ability->level);
        // Covers a level already above its maximum, where the difference is negative.
        if (change <= 0) continue;
        ability->level += change;
        // The real change is stored, not the requested one, so that the undo is exact.
        isChangedAbilityInfoes.emplace_back(ability, change);
    }
}

void SkinEffect::DecreaseAbilityLevel() {
    // Taking off the stored change returns the ability cut to 1 above from 5 to 4; a flat 3 would
    // leave it at 2.
    for (const IsChangedAbilityInfo& changed : isChangedAbilityInfoes)
        changed.info->level -= changed.changeValue;
}

void SkinEffect::CancleGuide() {
    // Applying the effect just sets the flag, but cancelling must also hide a line that may be on
    // screen.
    if (GuidLine* guide = GuidLine::Instance()) guide->SetActive(false);
    isGuide = false;
}

void SkinEffect::ActiveBonusAbilitySelect() {
    if (AbilitySelect_UI* panel = EquipmentMgr::GetAbilitySelect()) panel->ActiveBonusButton();
}

void SkinEffect::CancleBonusAbilitySelect() {
    if (AbilitySelect_UI* panel = EquipmentMgr::GetAbilitySelect()) panel->DisableBonusButton();
}

void SkinEffect::StartIncome(Income& income, bool gold) {
    using State = Income::State;
    // A second apply while running must not start a second routine, which would double the
    // payments.
    if (income.state == State::Running || income.state == State::Ended) return;
    // Read before the state is overwritten: the first start waits 1 s, a resumed one pays without
    // that wait.
    bool leadIn = income.state == State::NotStarted;
    // Set before the routine starts, so that an Ended written by the routine cannot be overwritten
    // with Running.
    income.state = State::Running;
    income.routine = StartRoutine(IncomeRoutine(&income, gold, leadIn));
}

void SkinEffect::StopIncome(Income& income) {
    if (income.state != Income::State::Running) return;
    // The rest of the current wait is dropped: an income paused 10 s after a payment pays at once
    // when resumed, not 15 s later.
    StopRoutine(income.routine);
    income.state = Income::State::Paused;
}

// The income is passed by pointer so the routine can write its state; it points to a member of
// this object, not to a local of the caller.
Routine SkinEffect::IncomeRoutine(Income* income, bool gold, bool leadIn) {
    if (leadIn) co_await WaitForSeconds(1.f);
    for (;;) {
        // Checked before each payment, so an inactive object is not paid for the wait that has
        // just passed.
        if (!gameObject()->activeInHierarchy()) {
            income->state = Income::State::Ended;
            co_return;
        }
        if (GoldMgr* wallet = GoldMgr::Instance()) {
            if (gold)
                wallet->IncreaseGold(kIncomeGold);
            else
                wallet->IncreaseDiamond(kIncomeDiamond);
        }
        // The flight is decoration: without an enemy manager or a target planet the payment above
        // still counts.
        if (EnemyMgr* enemies = EnemyMgr::Instance()) {
            Transform* from =
                enemies->targetDestructible ? enemies->targetDestructible->transform() : nullptr;
            if (from && gold)
                enemies->CoinEffect(from);
            else if (from)
                enemies->DiamondEffect(from);
        }
        // Waiting after the payment puts a first run's payments at about 1, 26 and 51 s.
        co_await WaitForSeconds(kIncomeInterval);
    }
}
