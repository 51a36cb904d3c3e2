/*
 * Moves skins between the row's slots, the planet, the hangar and SecurePrefs. A chosen skin goes
 * from SkinEquipment::Equip through SelectSkin, which picks a slot, to that slot's SetItem, which
 * updates the picture, tells the hangar and saves the name. Of the slots, just the one flagged
 * isFristSlot also dresses the planet. The planet and the hangar slots are looked up through
 * EquipmentMgr on each use, so without a hub those steps do nothing.
 */
#include "lobby/skins/SkinEquipment.h"

#include "core/endless/InfinityModeMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot.h"
#include "world/planet/Destructible.h"

namespace {
SkinEquipment* Holder() {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    return hub ? hub->skinEquipment.get() : nullptr;
}

// The hangar skin slot whose levelled item is this very record.
MissileSlot* HangarSlotOf(const std::shared_ptr<ShooterInfo>& info) {
    SkinEquipment* holder = Holder();
    if (!holder || !info) return nullptr;
    // Compares the shared record itself, not its file name: a separate copy with the same name
    // finds no slot, and the callers then skip their hangar call.
    for (const Ref<MissileSlot>& slot : holder->skinSlotList)
        if (slot && slot->upgradeMissileInfo == info) return slot.get();
    return nullptr;
}

// Matches by file name and requires isSet, so an empty slot never counts as holding a skin.
bool Holds(const SkinSettingItem_UI* slot, const ShooterInfo& skin) {
    return slot->isSet && slot->info && slot->info->fileName == skin.fileName;
}
}  // namespace

void SkinEquipment::DressPlanet(const std::shared_ptr<ShooterInfo>& info) {
    SkinEquipment* holder = Holder();
    if (!holder || !info) return;
    if (holder->myPlanet) holder->myPlanet->info = info;
    if (holder->myPlanet2) holder->myPlanet2->info = info;
    // A skin without a picture keeps the planet's current one rather than leaving it invisible.
    if (holder->myPlanetSpriteRenderer) {
        if (auto sprite = Resources::LoadAsset<Sprite>("Prefabs/Skin/" + info->fileName))
            holder->myPlanetSpriteRenderer->sprite = sprite;
        else
            Log::Warning("SkinEquipment: no picture \"Prefabs/Skin/" + info->fileName + "\"");
    }
    // Runs after the info and sprite are in place, so that the clone is made from the new skin.
    if (holder->myPlanet) holder->myPlanet->SetClone();
}

void SkinEquipment::Equip(std::shared_ptr<ShooterInfo> info) {
    // When a row exists its decision is final: SelectSkin may change nothing, for instance in a
    // full row with no slot selected, and the planet is then not dressed here either.
    if (SkinSetting_UI* row = SkinSetting_UI::Instance()) {
        row->SelectSkin(info);
        return;
    }
    DressPlanet(info);
}

MissileSlot* SkinEquipment::EqualNameSlot(const std::string& name) const {
    for (const Ref<MissileSlot>& slot : skinSlotList)
        if (slot && slot->missileInfo && slot->missileInfo->fileName == name) return slot.get();
    return nullptr;
}

// --- One slot of the row -----------------------------------------------------------------------------------

void SkinSettingItem_UI::Awake() {
    if (InfinityModeMgr* mode = InfinityModeMgr::Instance()) {
        Listen(mode->InfinityModeAct, [this] { SetInfinityImage(); });
        Listen(mode->DefaultModeAct, [this] { SetDefaultImage(); });
    }
}

void SkinSettingItem_UI::Start() {
    // An isLock already set before Start marks the slot as lockable, and the stored state then
    // replaces it. A slot that begins unlocked never reads the key.
    if (isLock) {
        isLock = SecurePrefs::Default().GetBool(kLockKey, true);
        if (lockObj) lockObj->SetActive(isLock);
        if (image) image->gameObject()->SetActive(false);
    }
    SkinEquipment* holder = Holder();
    std::string stored = Load();
    if (!stored.empty() && holder) {
        // Resolving the name to the hangar's own record is what lets HangarSlotOf find it later by
        // identity.
        for (const Ref<MissileSlot>& slot : holder->skinSlotList)
            if (slot && slot->upgradeMissileInfo && slot->upgradeMissileInfo->fileName == stored) {
                SetItem(slot->upgradeMissileInfo, false);
                break;
            }
    }
    // A first run: the player owns and wears the first skin.
    if (isFristSlot && holder && !holder->skinSlotList.empty()) {
        MissileSlot* first = holder->skinSlotList.front().get();
        // Upgrade number 0 on the front hangar slot is the test for a first run. It comes after
        // the stored skin is loaded, so the first skin replaces a loaded one.
        if (first && first->upgradeButton && first->upgradeButton->GetUpgradeNum() == 0) {
            first->upgradeButton->IncreaseUpgrade(1);
            SetItem(first->upgradeMissileInfo, false);
        }
    }
}

std::string SkinSettingItem_UI::Key() const {
    // An object named "A" stores under "ASkin". Slots with equal names would share one entry, and
    // renaming an object loses its stored skin.
    return gameObject()->name + "Skin";
}

std::string SkinSettingItem_UI::Load() const {
    return SecurePrefs::Default().GetString(Key(), "");
}

void SkinSettingItem_UI::Save(const ShooterInfo& skin) {
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetString(Key(), skin.fileName);
    prefs.Save();
}

// With isSwap the skin merely changes places within the row, so the hangar hears of neither a
// removal nor an equip. Picture, info and stored name are updated either way.
void SkinSettingItem_UI::SetItem(std::shared_ptr<ShooterInfo> skin, bool isSwap) {
    if (!skin) return;
    if (image) image->gameObject()->SetActive(true);
    // Must come before info is overwritten, since it still refers to the outgoing skin here.
    if (isSet && !isSwap) Remove(info);
    if (isFristSlot) Equip(skin);
    if (!isSwap)
        if (MissileSlot* slot = HangarSlotOf(skin); slot && slot->missileSlotClick)
            slot->missileSlotClick->ConfirmEquip(0);
    info = skin;
    if (image) image->sprite = Resources::LoadAsset<Sprite>(skin->imagePath);
    isSet = true;
    // The tutorial's planet is worn for the guided run only.
    Tutorial* tutorial = Tutorial::Instance();
    if (Tutorial::IsTutorialFirst() && tutorial && skin->fileName == tutorial->selectPlanet) return;
    Save(*skin);
}

void SkinSettingItem_UI::Equip(std::shared_ptr<ShooterInfo> skin) {
    SkinEquipment::DressPlanet(skin);
}

void SkinSettingItem_UI::Remove(const std::shared_ptr<ShooterInfo>& skin) {
    if (MissileSlot* slot = HangarSlotOf(skin); slot && slot->missileSlotClick)
        slot->missileSlotClick->ConfirmRemove(skin);
}

void SkinSettingItem_UI::ShowBackground(bool infinity) {
    if (!imageBG) return;
    const std::shared_ptr<Sprite>& selected = infinity ? selectBGImage_infinity : selectBGImage_default;
    const std::shared_ptr<Sprite>& origin = infinity ? originBGImage_infinity : originBGImage_default;
    // A sprite that was not assigned leaves the present background in place.
    if (const std::shared_ptr<Sprite>& sprite = isSelect ? selected : origin) imageBG->sprite = sprite;
}

void SkinSettingItem_UI::SelectItem() {
    isSelect = true;
    ShowBackground(InfinityModeMgr::IsInfinityMode());
}

void SkinSettingItem_UI::ReleaseItem() {
    isSelect = false;
    ShowBackground(InfinityModeMgr::IsInfinityMode());
}

void SkinSettingItem_UI::SetInfinityImage() {
    ShowBackground(true);
}

void SkinSettingItem_UI::SetDefaultImage() {
    ShowBackground(false);
}

void SkinSettingItem_UI::Unlock() {
    if (image) image->gameObject()->SetActive(true);
    isLock = false;
    // The key is shared, but other lockable slots read it in their own Start, so just this one
    // opens at once.
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetBool(kLockKey, false);
    prefs.Save();
    if (lockObj) lockObj->SetActive(false);
}

void SkinSettingItem_UI::OnClick() {
    if (!isSet) return;
    if (SkinSetting_UI* row = SkinSetting_UI::Instance()) row->SelectItem(this);
}

// --- The row ---------------------------------------------------------------------------------------------

void SkinSetting_UI::Start() {
    // The front slot is selected even when it is empty; SelectSkin allows for that before it
    // trades.
    if (!skinSettingItems.empty() && skinSettingItems.front()) skinSettingItems.front()->SelectItem();
}

void SkinSetting_UI::SelectItem(SkinSettingItem_UI* item) {
    // Also drops every selection when item is null.
    for (const Ref<SkinSettingItem_UI>& slot : skinSettingItems)
        if (slot && slot.get() != item) slot->ReleaseItem();
    if (item) item->SelectItem();
}

// Locked slots are left out, so a selected but locked slot counts as no selection. With an empty
// open slot, a new skin goes there and the selection stays put.
void SkinSetting_UI::SelectSkin(const std::shared_ptr<ShooterInfo>& skinInfo) {
    if (!skinInfo) return;
    std::vector<SkinSettingItem_UI*> open;
    for (const Ref<SkinSettingItem_UI>& slot : skinSettingItems)
        if (slot && !slot->isLock) open.push_back(slot.get());
    SkinSettingItem_UI* holder = nullptr;
    SkinSettingItem_UI* empty = nullptr;
    int selected = -1;
    for (size_t i = 0; i < open.size(); ++i) {
        if (!holder && Holds(open[i], *skinInfo)) holder = open[i];
        if (!empty && !open[i]->isSet) empty = open[i];
        if (selected < 0 && open[i]->isSelect) selected = static_cast<int>(i);
    }
    SkinSettingItem_UI* sel = selected >= 0 ? open[static_cast<size_t>(selected)] : nullptr;
    auto trade = [&] {
        // Keeps the selected slot's skin before SetItem overwrites it. With A in the first slot,
        // selected, and C chosen from the third, the third slot takes A and the first takes C,
        // which also dresses the planet in C.
        std::shared_ptr<ShooterInfo> theirs = sel->info;
        holder->SetItem(theirs, true);
        sel->SetItem(skinInfo, true);
    };
    if (empty) {
        if (!holder) {
            empty->SetItem(skinInfo, false);
            return;
        }
        // A selected slot without a skin has nothing to trade.
        if (!sel || !sel->isSet || Holds(sel, *skinInfo)) return;
        trade();
        return;
    }
    if (!sel || Holds(sel, *skinInfo)) return;
    if (holder) trade();
    sel->SetItem(skinInfo, false);
    // With three open slots and the first selected, a new skin replaces the first and the
    // selection moves to index 1, so the next pick replaces the second. At index 2 there is no
    // next slot and the selection stays.
    if (static_cast<size_t>(selected) + 1 < open.size()) SelectItem(open[static_cast<size_t>(selected) + 1]);
}
