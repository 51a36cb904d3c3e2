/*
 * Keeps the abilities picked in a run, applies their effects and runs the panel that deals them.
 * Enabling the panel pauses play and starts FlipIn, which builds one deck per card and starts a
 * Shuffle for each. A settled card sends its click to ClickedButton, which applies and records the
 * pick, and disabling the panel lifts the pause. The spawn methods draw on pools that ApplyAbility
 * creates, so they do nothing before the matching pick. Across these steps isFirst tells whether
 * this opening has had its pick, and selectedDeckInfoes what the current deal has used.
 */
#include "weapons/abilities/AbilitySelect_UI.h"

#include <algorithm>
#include <utility>

#include "core/audio/ShooterAudioMgr.h"
#include "core/catalogue/ItemDatabase.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/MyExtension.h"
#include "core/framework/PoolMgr.h"
#include "core/framework/TimeMgr.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/ads/AdsCommunicator.h"
#include "lobby/hangar/MissileInventory.h"
#include "weapons/abilities/AbilityButton_UI.h"
#include "weapons/abilities/AbilitySpawn_Infinity.h"
#include "weapons/abilities/AbilityStateWindow_UI.h"
#include "weapons/abilities/Pet.h"
#include "weapons/abilities/PetCtrl.h"
#include "weapons/abilities/SelectPanelDestroyButton_UI.h"
#include "weapons/base/Shooter.h"
#include "weapons/missiles/AbilityMissile.h"
#include "world/endless/SpawnMgr_Infinity.h"

namespace {
void Show(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

bool Named(const AbilityInfo& info, AbilityFileName ability) {
    return info.fileName == AbilityFileNameText(ability);
}

// Compares file names, not pointers, so two separate records of the same ability count as one.
bool Holds(const AbilityList& list, const AbilityInfo& info) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& e) { return e && e->fileName == info.fileName; });
}

// The card's turn about its vertical axis, on real time.
Tween* TurnCard(AbilityButton_UI* card, float degrees, float duration) {
    return Tween::To<float>(
               card, [card] { return card->yRotation(); }, [card](float d) { card->SetYRotation(d); },
               degrees, duration)
        ->SetUpdate(true);
}

constexpr AbilityFileName kPets[] = {AbilityFileName::Pet_1, AbilityFileName::Pet_2, AbilityFileName::Pet_3};
}  // namespace

// --- The registry ----------------------------------------------------------------------------------------

std::shared_ptr<AbilityInfo> AbilitySelect_UI::GetAbilityInfo(AbilityFileName ability) {
    // The endless mode holds what its pickups brought (AbilitySpawn_Infinity), none without that source.
    if (InfinityModeMgr::IsInfinityMode()) {
        SpawnMgr_Infinity* spawner = SpawnMgr_Infinity::Instance();
        AbilitySpawn_Infinity* source = spawner ? spawner->abilitySpawn.get() : nullptr;
        return source ? source->GetAbilityInfo(ability) : nullptr;
    }
    for (const auto& info : selectedInfoes)
        if (info && Named(*info, ability)) return info;
    return nullptr;
}

void AbilitySelect_UI::PlaySound(const char* key) {
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play(key, 1.f);
}

ObjectPool* AbilitySelect_UI::MakePool(const char* name, const Template* pref, int count) {
    PoolMgr* pools = PoolMgr::Instance();
    // The null returned here ends up in the caller's pool field, and the spawn methods test for
    // that, so a missing template turns the ability's shots off instead of crashing.
    if (!pools || !pref) {
        Log::Warning(std::string("AbilitySelect_UI: no pool manager or template for \"") + name + "\"");
        return nullptr;
    }
    return pools->CreatePool(name, *pref, count);
}

void AbilitySelect_UI::CreateMyPlanePool(int count) {
    myPlanePool = MakePool("MyPlanePool", myPlaneObj, count);
}

float AbilitySelect_UI::DeffenceScale(const AbilityInfo& info) {
    if (info.maxUpgradeNum <= 0) return 6.f;  // no maximum: the full scale
    // The scale grows from 3 at level 0 to 6 at the maximum: level 1 of 4 gives 0.25 * 3 + 3 =
    // 3.75.
    return static_cast<float>(info.level) / static_cast<float>(info.maxUpgradeNum) * 3.f + 3.f;
}

// Holding one pet sets the weight of the other two to 0. The lists hold shared pointers, so the
// write reaches the catalogue's own records and not just this deal's copy of the list. A pet with
// weight 0 still counts as a candidate and can still be shown while a card shuffles.
void AbilitySelect_UI::ZeroOtherPets(AbilityFileName picked) {
    // The endless mode never deals, so the catalogue itself is the list its next deal would read.
    const AbilityList* list = &abilityInfoes;
    if (list->empty() && missileInventory && missileInventory->itemDatabase)
        list = &missileInventory->itemDatabase->abilityList;
    for (AbilityFileName pet : kPets) {
        if (pet == picked) continue;
        for (const auto& info : *list)
            if (info && Named(*info, pet)) {
                info->probability = 0.f;
                break;
            }
    }
}

// Runs only the immediate effects and does not record the ability: ClickedButton does that for a
// card, and the endless pickup hands it to its own registry first. An ability without a branch
// here, such as Critical, changes nothing at this point.
void AbilitySelect_UI::ApplyAbility(const std::shared_ptr<AbilityInfo>& info) {
    if (!info) return;
    const std::string& name = info->fileName;
    auto is = [&](AbilityFileName a) { return name == AbilityFileNameText(a); };
    if (is(AbilityFileName::DeathNovaMissile)) {
        deathNovaMissilePool = MakePool("DeathNovaMissile_Ability", deathNovaMissilePref, 30);
    } else if (is(AbilityFileName::SideMissile)) {
        sideMissilePool = MakePool("SideMissile_Ability", sideMissilePref, 30);
    } else if (is(AbilityFileName::MyPlane)) {
        CreateMyPlanePool(20);
    } else if (is(AbilityFileName::DeffencePlanet)) {
        if (deffencePlanet) {
            float s = DeffenceScale(*info);
            // Only x and y follow the level; the object's own z scale is kept.
            Vector3 scale = deffencePlanet->transform()->localScale();
            deffencePlanet->transform()->SetLocalScale({s, s, scale.z});
            deffencePlanet->SetActive(true);
        }
    } else if (is(AbilityFileName::IncreaseRecovery)) {
        if (RecoveryAbilityStartEvent.Count() > 0) RecoveryAbilityStartEvent.Raise();
    } else if (is(AbilityFileName::ExtraLife)) {
        ExtraLife();
    } else if (is(AbilityFileName::Pet_1) || is(AbilityFileName::Pet_2) || is(AbilityFileName::Pet_3)) {
        isStartSpawnPet = true;
        if (is(AbilityFileName::Pet_1)) {
            pet_1Pool = MakePool("Pet1_Ability", pet_1, 10);
            ZeroOtherPets(AbilityFileName::Pet_1);
        } else if (is(AbilityFileName::Pet_2)) {
            pet_2Pool = MakePool("Pet2_Ability", pet_2, 10);
            ZeroOtherPets(AbilityFileName::Pet_2);
        } else {
            pet_3Pool = MakePool("Pet3_Ability", pet_3, 10);
            ZeroOtherPets(AbilityFileName::Pet_3);
        }
    } else if (is(AbilityFileName::Shooter_Num5)) {
        Show(shooterNum5, true);
    } else if (is(AbilityFileName::Shooter_Num6)) {
        Show(shooterNum6, true);
    }
}

void AbilitySelect_UI::ExtraLife() {
    Show(heart, true);
    // The spare life is one life: a continue restores it, and it never takes one away.
    if (StageMgr* stage = StageMgr::Instance()) stage->Life = std::max(stage->Life, 1);
}

namespace {
// Pops a missile of `kind` from `pool`, armed with `pool` and `shooter`, placed at `at` facing `dir`,
// activated and pushed with `force` along `dir`; null when the pool gives none.
template <class M>
M* Release(ObjectPool* pool, Shooter* shooter, Vector2 at, Vector2 dir, float force) {
    GameObject* go = pool ? pool->Pop() : nullptr;
    auto* missile = go ? go->GetComponent<M>() : nullptr;
    if (!missile) return nullptr;
    // The pool, shooter and side are set before SetActive, so code that runs on activation already
    // finds them.
    missile->missilePool = pool;
    missile->shooter = shooter;
    missile->isEnemy = false;
    go->SetActive(true);
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(Extension::MyExtension::GetAngle({0.f, 0.f}, dir) * -1.f);
    // Normalizing makes the push depend on `force` alone, whatever the length of `dir`.
    if (missile->rigidbody2D) missile->rigidbody2D->AddForce(dir.normalized() * force);
    return missile;
}
}  // namespace

void AbilitySelect_UI::SpawnSideMissile(Transform* at, Missile* missile) {
    // Without the pick there is no pool, so this test also serves as the check that the ability is
    // held.
    if (!at || !missile || !missile->shooter || !sideMissilePool) return;
    const Vector2 right = at->right();
    // The two missiles start half the explosion range to either side and fly apart: a range of 2
    // puts them at plus and minus `right` times 1. Both are credited to the shooter of the missile
    // that caused them.
    const Vector2 offset = right * (missile->GetExplosionRange() / 2.f);
    const Vector2 p = at->position();
    Shooter* by = missile->shooter.get();
    Release<SideMissile>(sideMissilePool.get(), by, p + offset, right, kReleaseForce);
    Release<SideMissile>(sideMissilePool.get(), by, p - offset, -right, kReleaseForce);
}

void AbilitySelect_UI::DeathNova(Transform* target, Shooter* shooter) {
    if (!target || !shooter || !deathNovaMissilePool) return;
    // The fan starts from this panel's own up direction, not the target's, so the target's
    // rotation does not turn the pattern. Each further missile is turned by one more
    // kDeathNovaStep.
    const Vector2 up = transform()->up();
    for (int i = 0; i < kDeathNovaCount; ++i)
        Release<DeathNovaMissile>(deathNovaMissilePool.get(), shooter, target->position(),
                                  Extension::MyExtension::Rotate(up, static_cast<float>(i) * kDeathNovaStep),
                                  kReleaseForce);
}

void AbilitySelect_UI::SpawnPet(Transform* at) {
    if (!at) return;
    // The order of this table is the priority when more than one pet is held. It stores pointers
    // to the pool fields, so the loop reads their current values.
    const std::pair<AbilityFileName, Ref<ObjectPool>*> pets[] = {{AbilityFileName::Pet_1, &pet_1Pool},
                                                                 {AbilityFileName::Pet_2, &pet_2Pool},
                                                                 {AbilityFileName::Pet_3, &pet_3Pool}};
    for (const auto& [ability, pool] : pets) {
        if (!GetAbilityInfo(ability)) continue;
        // The first held pet decides, even when its pool is gone.
        GameObject* go = *pool ? (*pool)->Pop() : nullptr;
        if (!go) return;
        go->transform()->SetPosition(at->position());
        go->transform()->SetRotation(0.f);
        auto* view = go->GetComponent<Pet>();
        // The controller may sit on the view's `pet` object instead of the pooled root. It is
        // given its pool before the root is activated.
        GameObject* body = view && view->pet ? view->pet.get() : go;
        if (auto* ctrl = body->GetComponent<PetCtrl>()) ctrl->petPool = pool->get();
        go->SetActive(true);
        return;
    }
}

// --- The deck ----------------------------------------------------------------------------------------------

AbilityList AbilitySelect_UI::MakeDeck(AbilityList candidates, int shuffleNum) {
    // Fisher-Yates shuffle: each slot from the end swaps with a random slot at or before it. The
    // signed cast makes an empty list start at -1, which skips the loop.
    for (int i = static_cast<int>(candidates.size()) - 1; i > 0; --i)
        std::swap(candidates[static_cast<size_t>(i)],
                  candidates[static_cast<size_t>(Random::Range(0, i + 1))]);
    // The cut comes after the shuffle, so chance alone decides which abilities stay in a long
    // list; the probabilities only weigh those that remain.
    if (candidates.size() > static_cast<size_t>(kMaxDeckSize)) candidates.resize(kMaxDeckSize);
    const int n = static_cast<int>(candidates.size());
    if (n == 0) return candidates;
    std::vector<float> weights;
    // The entries are read without a null check, so the list passed in must hold no nulls.
    // Candidates() leaves them out.
    for (const auto& c : candidates) weights.push_back(c->probability);
    // Every weight 0: no ability is favoured, so any of them may win.
    int winner = Extension::MyExtension::GetRandomIndex(weights).value_or(Random::Range(0, n));
    // The winner moves to the index where the last step wraps round the deck: 12 steps over 5
    // abilities give 11 % 5 = 1. Adding n before the second remainder keeps the index from going
    // negative.
    int last = ((shuffleNum - 1) % n + n) % n;
    std::swap(candidates[static_cast<size_t>(winner)], candidates[static_cast<size_t>(last)]);
    return candidates;
}

// Leaves out locked abilities, those already picked and those in a deck dealt earlier in this
// round, so two cards cannot offer the same ability.
AbilityList AbilitySelect_UI::Candidates() const {
    AbilityList out;
    for (const auto& info : abilityInfoes)
        if (info && !info->isLock && !Holds(selectedDeckInfoes, *info) && !Holds(selectedInfoes, *info))
            out.push_back(info);
    return out;
}

float AbilitySelect_UI::ShuffleWait(int step) const {
    // The curve is read at the step's progress from 0 to 1, and its value divides the wait: at 10
    // steps per second a pace of 0.5 gives 0.2 s. A speed or pace that is not positive returns 0
    // before any division, and Shuffle then waits a single frame.
    float t = shuffleNum > 1 ? static_cast<float>(step) / static_cast<float>(shuffleNum - 1) : 1.f;
    float pace = animCurve ? animCurve(t) : 1.f;
    if (shuffleSpeedPerSec <= 0 || !(pace > 0.f)) return 0.f;
    return 1.f / static_cast<float>(shuffleSpeedPerSec) / pace;
}

// --- Opening and dealing -----------------------------------------------------------------------------------

void AbilitySelect_UI::OnEnable() {
    if (Tutorial::IsTutorialFirst())
        if (Tutorial* tutorial = Tutorial::Instance()) {
            tutorial->SetSlideFinger(false);
            tutorial->isCriticalStart = true;
            Show(tutorial->finger, true);
            tutorial->MoveAbilitySelectButton();
            tutorial->RelayStart();
        }
    // Opens the panel for one pick; ClickedButton sets it again.
    isFirst = false;
    // Scaled time is held from here until OnDisable, which is why the panel's waits and tweens run
    // on real time.
    if (TimeMgr* time = TimeMgr::Instance()) time->Pause(PauseKey::SelectAbility);
    if (joystick) joystick->SetIsRunning(false);
    // The close button stays dead until the pick's animation ends or the deal turns out to be
    // empty, so the panel cannot be dismissed halfway.
    if (destroyButton) destroyButton->SetRaycastTarget(false);
    Show(twinkleParticle, false);
    Show(light, false);
    Show(selectText, false);
    Show(oneMoreButton, false);
    // Ends any deal left from an earlier opening, so that two sets of shuffles do not drive the
    // same cards.
    StopAllRoutines();
    StartRoutine(FlipIn());
}

Routine AbilitySelect_UI::FlipIn() {
    selectedDeckInfoes.clear();
    // Shuffles cut off by StopAllRoutines never reach their decrement, so the count has to restart
    // at 0.
    runningShuffles_ = 0;
    for (const Ref<AbilityButton_UI>& card : abilityButtons) {
        if (!card) continue;
        card->SetYRotation(90.f);
        TurnCard(card.get(), 0.f, kFlipTime);
    }
    co_await WaitForSecondsRealtime(kDealDelay);
    // The list is read afresh for each deal. Without an inventory or database it stays empty, no
    // card is dealt, and SettleIfNothingToPick frees the close button.
    abilityInfoes.clear();
    if (missileInventory && missileInventory->itemDatabase)
        abilityInfoes = missileInventory->itemDatabase->abilityList;
    for (size_t i = 0; i < abilityButtons.size(); ++i) {
        AbilityButton_UI* card = abilityButtons[i].get();
        // The card at index 3 is the bonus card and is dealt only while its object is active.
        if (!card || (i == 3 && !card->gameObject()->activeSelf())) continue;
        AbilityList deck = MakeDeck(Candidates(), shuffleNum);
        if (deck.empty()) {
            // Nothing left to deal: the slot shows no card.
            Tween::Kill(card);
            // The flip started above is stopped first, because a turn still running would go on
            // rotating the empty card towards 0.
            card->SetYRotation(90.f);
            continue;
        }
        // The whole deck is reserved, not just its winner, so the next card's Candidates() skips
        // everything this one will show.
        selectedDeckInfoes.insert(selectedDeckInfoes.end(), deck.begin(), deck.end());
        ++runningShuffles_;
        StartRoutine(Shuffle(Ref<AbilityButton_UI>(card), std::move(deck)));
    }
    SettleIfNothingToPick();
}

Routine AbilitySelect_UI::Shuffle(Ref<AbilityButton_UI> card, AbilityList deck) {
    const int steps = std::max(1, shuffleNum);
    const int n = static_cast<int>(deck.size());
    for (int i = 0; i < steps; ++i) {
        // The card is looked up again at each step, since it may be destroyed during a wait; the
        // routine then runs on without it.
        if (AbilityButton_UI* c = card.get()) c->SetInfoWindow(deck[static_cast<size_t>(ShownIndex(i, n))]);
        PlaySound("RotateSlotItem");
        float wait = ShuffleWait(i);
        if (wait > 0.f)
            co_await WaitForSecondsRealtime(wait);
        else
            co_await NextFrame();
    }
    --runningShuffles_;
    AbilityButton_UI* c = card.get();
    // If another card was picked meanwhile, this one does not settle and stays unclickable.
    if (!c || isFirst) co_return;
    Show(selectText, true);
    c->FinishEffect();
    // The reshuffle is offered only outside the tutorial, while it is unused, and when the wave
    // number is one below the total: 9 of 10, for example.
    if (useOneMoreChance || Tutorial::IsTutorialFirst()) co_return;
    StageMgr* stage = StageMgr::Instance();
    PlanetStageGroup* group = stage ? stage->CurrentPlanetStage() : nullptr;
    if (group && group->GetCurrentWaveNum() == group->GetTotalWaveNum() - 1) Show(oneMoreButton, true);
}

void AbilitySelect_UI::SettleIfNothingToPick() {
    if (runningShuffles_ > 0) return;
    // No card was dealt: let the player close the panel at once.
    if (destroyButton) destroyButton->SetRaycastTarget(true);
}

// --- The pick ----------------------------------------------------------------------------------------------

void AbilitySelect_UI::ClickedButton(AbilityButton_UI* card) {
    Show(oneMoreButton, false);
    // The first valid click wins. Later ones stop here, so an opening yields one ability at most.
    if (isFirst || !card || !card->info) return;
    if (Tutorial::IsTutorialFirst())
        if (Tutorial* tutorial = Tutorial::Instance()) Show(tutorial->finger, false);
    // An active layout group could put the card back in its row while the tween below slides it.
    // OnDisable turns the group on again.
    if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(false);
    std::shared_ptr<AbilityInfo> info = card->info;
    ApplyAbility(info);
    isFirst = true;
    if (abilityStateWindow) abilityStateWindow->SetAbility(*info);
    selectedInfoes.push_back(info);
    Show(selectText, false);
    for (const Ref<AbilityButton_UI>& other : abilityButtons) {
        if (!other || other.get() == card) continue;
        TurnCard(other.get(), 90.f, kFlipTime);
        // Clears the settled state, so a click on a card that is still turning away is ignored.
        other->isSelected = false;
    }
    // The slide and the growth both wait kFlipTime, the time the other cards need to turn edge-on.
    if (auto* rect = dynamic_cast<UI::RectTransform*>(card->transform()))
        UI::DOAnchorPosX(rect, kPickMoveX, kFlipTime)->SetDelay(kFlipTime)->SetUpdate(true);
    // The callback goes through a Ref, because the panel may be gone by the time the tween
    // completes.
    Ref<AbilitySelect_UI> self(this);
    Tween::To<Vector3>(
        card, [card] { return card->faceScale(); }, [card](Vector3 s) { card->SetFaceScale(s); },
        Vector3{kPickScale, kPickScale, 1.f}, kFlipTime)
        ->SetDelay(kFlipTime)
        ->SetUpdate(true)
        ->OnComplete([self] {
            AbilitySelect_UI* panel = self.get();
            if (!panel) return;
            if (panel->destroyButton) panel->destroyButton->SetRaycastTarget(true);
            Show(panel->light, true);
            Show(panel->twinkleParticle, true);
        });
    PlaySound("UnlockPopUp");
}

void AbilitySelect_UI::OneMoreChance() {
    AdMgr* ads = AdMgr::Instance();
    AdsCommunicator* wrapper = AdsCommunicator::Instance();
    if (!ads || !wrapper) {
        Log::Error("AbilitySelect_UI: no ads front or wrapper; the reshuffle is not offered");
        return;
    }
    Ref<AbilitySelect_UI> self(this);
    ads->ShowRewardVideo(
        [self] {
            AbilitySelect_UI* panel = self.get();
            // A video that ends after the panel closed deals nothing.
            if (!panel || !panel->gameObject()->activeInHierarchy() || panel->isFirst) return;
            // Set before the new deal starts, so its shuffles do not offer the reshuffle a second
            // time.
            panel->useOneMoreChance = true;
            for (const Ref<AbilityButton_UI>& card : panel->abilityButtons)
                if (card) card->Init();
            panel->StopAllRoutines();
            panel->StartRoutine(panel->FlipIn());
            Show(panel->oneMoreButton, false);
        },
        wrapper->rv_clear);
}

void AbilitySelect_UI::ActiveBonusButton() {
    // FlipIn checks whether this card is active when it deals, so the change counts from the next
    // deal on.
    if (abilityButtons.size() > 3 && abilityButtons[3]) abilityButtons[3]->gameObject()->SetActive(true);
}

void AbilitySelect_UI::DisableBonusButton() {
    if (abilityButtons.size() > 3 && abilityButtons[3]) abilityButtons[3]->gameObject()->SetActive(false);
}

// --- Closing -----------------------------------------------------------------------------------------------

void AbilitySelect_UI::OnDisable() {
    if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(true);
    if (!Tutorial::IsTutorialFirst()) {
        // Outside the tutorial the joystick always comes back. During it, the joystick and the
        // slide hint return only if it is the player's turn.
        if (joystick) joystick->SetIsRunning(true);
    } else if (coolTime && coolTime->isMyTurn) {
        if (joystick) joystick->SetIsRunning(true);
        if (Tutorial* tutorial = Tutorial::Instance()) tutorial->SetSlideFinger(true);
    }
    // Releases only the panel's own pause key, the one OnEnable took.
    if (TimeMgr* time = TimeMgr::Instance()) time->Play(PauseKey::SelectAbility);
}
