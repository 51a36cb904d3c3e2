/*
 * Runs the hangar try-out: it swaps the lobby's loadout for one tried shooter, fires it at a
 * training planet and puts everything back. StartPreview and EndPreview share one teardown order:
 * routines stop, copies in flight are recalled, the planet goes, then the try-out's pools.
 * PoolsHere redirects new pools to the try-out's holder in between, which is how
 * DestroyPreviewPool knows which pools to remove. The buttons at the end only call into the
 * manager.
 */
#include "lobby/hangar/PreviewMgr.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/anim/Animation_UI.h"
#include "core/audio/AudioMgr.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/PoolMgr.h"
#include "core/hud/Reloading_UI.h"
#include "core/turn/CannonAim.h"
#include "core/turn/Focus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/enemies/EnemyEquipment.h"
#include "world/spawn/EnemyMgr.h"

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// --- Pools
// ---------------------------------------------------------------------------------------------------

void PreviewMgr::PoolsHere(bool here) {
    PoolMgr* pools = PoolMgr::Instance();
    // A repeated call must change nothing: a second PoolsHere(true) would store the try-out's
    // holder as the lobby's parent, and the lobby's own would be lost.
    if (!pools || here == poolsHere_) return;
    if (here) {
        if (!poolParent) {
            poolParent = GameObject::Create("PreviewPools", pools->transform());
            Log::Info("PreviewMgr: no pool holder was set; the try-out made its own");
        }
        lobbyPoolsParent_ = pools->poolsParent;
        pools->poolsParent = poolParent->transform();
    } else {
        pools->poolsParent = lobbyPoolsParent_ ? lobbyPoolsParent_.get() : pools->transform();
    }
    poolsHere_ = here;
}

void PreviewMgr::RecallInFlight() {
    PoolMgr* pools = PoolMgr::Instance();
    if (!pools) return;
    // A copy that ends while it is recalled may send out another (a child missile, a blast): go again.
    for (int pass = 0; pass < 4; ++pass) {
        bool recalled = false;
        // The pools are listed before any recall, because a copy sent out meanwhile may add a pool
        // to the dictionary being walked.
        std::vector<Ref<ObjectPool>> live;
        for (const auto& [name, pool] : pools->PoolDic())
            if (pool) live.push_back(pool);
        for (const Ref<ObjectPool>& pool : live)
            if (pool) recalled = pool->Recall() > 0 || recalled;
        if (!recalled) return;
    }
}

void PreviewMgr::DestroyPreviewPool() {
    PoolMgr* pools = PoolMgr::Instance();
    if (!pools || !poolParent) return;
    // The names are copied first, so the child list is not walked while DestroyPool takes pools
    // out of it.
    std::vector<std::string> names;
    for (Transform* child : poolParent->transform()->children()) names.push_back(child->gameObject()->name);
    // DestroyPool looks under the pools' parent of the moment: the try-out's holder.
    bool wasHere = poolsHere_;
    PoolsHere(true);
    for (const std::string& name : names) pools->DestroyPool(name);
    // Puts the parent back as it was found. On a first start that is the lobby's, and StartPreview
    // switches to the holder afterwards.
    PoolsHere(wasHere);
}

// --- Starting and ending -----------------------------------------------------------------------------------

void PreviewMgr::StartPreview(std::shared_ptr<ShooterInfo> info) {
    // On a switch between shooters the planet carries the tried one, so reading the loadout again
    // would make EndPreview restore the wrong items.
    if (!isPreview) {
        previousShooterInfoes =
            equipmentMgr ? equipmentMgr->GetSettingEquipments() : std::vector<std::shared_ptr<ShooterInfo>>{};
        Show(satelliteGroup, false);
        Show(baseGroup, false);
    }
    // Ends the last try-out's Firing and plane spawning, both routines of this object, so two
    // firing loops never overlap.
    StopAllRoutines();
    isPreview = true;
    RecallInFlight();
    if (currentPreviewPlanet) Destroy(currentPreviewPlanet.get());
    currentPreviewPlanet = nullptr;
    DestroyPreviewPool();
    PoolsHere(true);

    if (EnemyMgr* enemies = EnemyMgr::Instance()) StartRoutine(enemies->PreviewPlaneSpawn());
    MakeTrainingPlanet();

    if (auto* audio = GameObject::FindObjectOfType<AudioMgr>()) audio->StopEffectSound();
    if (uiAnimation) {
        uiAnimation->HideProgress();
        uiAnimation->HideInfinityModeButton();
    }
    if (equipmentMgr) {
        // Mounting comes before Firing starts, since that routine takes its list of shooters from
        // the aim once, at its beginning.
        equipmentMgr->RemoveAll(true);
        if (info) equipmentMgr->Equip(info, false, 0);
    }
    AppearBackPreviewButton();
    StartRoutine(Firing());
}

void PreviewMgr::MakeTrainingPlanet() {
    if (!previewPref.build) {
        Log::Warning("PreviewMgr: no training planet template; the try-out has no target");
        return;
    }
    GameObject* planet = Instantiate(previewPref);
    planet->transform()->SetRotation(180.f);
    if (EnemyEquipment* turrets = planet->GetComponentInChildren<EnemyEquipment>(true))
        turrets->Equip(turrets->equipmentInfoes.GetShooterInfoes());
    if (previewTr) planet->transform()->SetPosition(previewTr->position());
    currentPreviewPlanet = planet;
}

Routine PreviewMgr::Firing() {
    // A copy of the list, so leaving out the main shooter below does not take it from the aim.
    std::vector<Ref<Shooter>> firing = aim ? aim->shooters : std::vector<Ref<Shooter>>{};
    auto isMain = [](const Ref<Shooter>& s) { return s && s->info && s->info->categoryNumber == 0; };
    // With a main and two side shooters mounted this is true, the main is dropped and the two
    // sides fire; with the main alone it is false and the main fires.
    bool pairShooter = std::any_of(firing.begin(), firing.end(),
                                   [&](const Ref<Shooter>& s) { return s && s->info && !isMain(s); });
    if (pairShooter)
        if (auto main = std::find_if(firing.begin(), firing.end(), isMain); main != firing.end())
            firing.erase(main);
    for (const Ref<Shooter>& shooter : firing)
        if (shooter) shooter->Init();
    co_await WaitForSeconds(kFirstVolleyWait);
    while (true) {
        float cool = 0.f;
        for (const Ref<Shooter>& shooter : firing) {
            // Checked on every volley, as a shooter may be destroyed while the routine waits.
            if (!shooter) continue;
            shooter->Shoot(kDragStrength);
            cool = std::max(cool, shooter->previewCoolTime);
        }
        // The slowest shooter sets the pace: cool times of 1 and 2 s give a wait of 2.5 s. With
        // nothing to fire, the pause alone still yields 0.5 s per round.
        co_await WaitForSeconds(cool + kVolleyPause);
    }
}

void PreviewMgr::EndPreview() {
    // Without this guard a call outside a try-out would clear the planet and mount an empty
    // remembered list, leaving the player's loadout stripped.
    if (!isPreview) return;
    ShooterAudioMgr::Instance()->Play("SlideClose", 1.f);
    if (reloading) reloading->ResetReloadingImage();
    // Firing has to stop before the recall, or a new volley could leave the pools that are about
    // to be destroyed.
    StopAllRoutines();
    RecallInFlight();
    if (currentPreviewPlanet) Destroy(currentPreviewPlanet.get());
    currentPreviewPlanet = nullptr;
    DestroyPreviewPool();
    // From here new pools go under the lobby's parent again, so what the remounted loadout creates
    // is not taken for the try-out's.
    PoolsHere(false);
    Show(satelliteGroup, true);
    Show(baseGroup, true);
    isPreview = false;

    if (equipmentMgr) equipmentMgr->RemoveAll(true);
    EquipmentMgr* hub = EquipmentMgr::Instance();
    for (const std::shared_ptr<ShooterInfo>& item : previousShooterInfoes)
        if (hub) hub->Equip(item, 0);
    // The list is emptied once mounted; the next first start fills it afresh.
    previousShooterInfoes.clear();

    if (uiAnimation) {
        uiAnimation->OpenProgress();
        uiAnimation->OpenPlayButton();
        uiAnimation->AppearInfinityModeButton();
    }
    if (Focus* focus = Focus::Instance()) focus->GoToPreviousFocus();
    DisappearBackPreviewButton();
}

void PreviewMgr::AppearBackPreviewButton() {
    if (uiAnimation) uiAnimation->HidePlayButton();
    if (Focus* focus = Focus::Instance()) focus->PreviewFocus();
    Show(previewButtonGroup, true);
}

void PreviewMgr::DisappearBackPreviewButton() {
    Show(previewButtonGroup, false);
}

void PreviewMgr::BackPreviewButtonIdleAnim() {
    if (uiAnimation) uiAnimation->BackPreviewButtonIdle();
}

// --- The buttons
// ---------------------------------------------------------------------------------------------

void PreviewButton::Awake() {
    if (!image) image = GetComponent<UI::Image>();
    // Taken before any press can tint the image, so OnPointerUp has the true colour to return to.
    if (image) originColor = image->color;
}

// Waits for Start because the inventory binds items to slots during Awake; a card still without an
// item stays visible.
void PreviewButton::Start() {
    if (mSlot && mSlot->missileInfo && !IsShooterSlot()) gameObject()->SetActive(false);
}

bool PreviewButton::IsShooterSlot() const {
    return mSlot && mSlot->missileInfo && mSlot->missileInfo->category == "Shooter";
}

void PreviewButton::OnPointerDown(UI::PointerEventData&) {
    if (IsShooterSlot() && image) image->color = pressColor;
}

void PreviewButton::OnPointerUp(UI::PointerEventData&) {
    if (IsShooterSlot() && image) image->color = originColor;
}

void PreviewButton::OnPointerClick(UI::PointerEventData&) {
    // Hands over the slot's levelled copy, so the shooter is tried at the level the player would
    // mount.
    if (!IsShooterSlot() || InfinityModeMgr::IsInfinityMode()) return;
    if (PreviewMgr* preview = PreviewMgr::Instance()) preview->StartPreview(mSlot->upgradeMissileInfo);
}

void BackPreviewButton::Awake() {
    if (PreviewMgr* preview = PreviewMgr::Instance()) preview->BackPreviewButtonIdleAnim();
}

void BackPreviewButton::OnPointerClick(UI::PointerEventData&) {
    // Harmless when tapped twice: EndPreview returns at once when no try-out is running.
    if (PreviewMgr* preview = PreviewMgr::Instance()) preview->EndPreview();
}
