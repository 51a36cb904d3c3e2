/*
 * Keeps the names of mounted shooters in five records and mirrors each change in the preferences.
 * Awake fills the records, and Start or a mode event turns them back into equipped items by way of
 * loadout 0's slots and the hub. The hub in turn calls back to write the same records, so applying
 * one also stores it. Marks on the slots are a separate step that reads the records after they
 * have been applied.
 */
#include "lobby/hangar/EquipmentMountinMgr.h"

#include "core/endless/InfinityModeMgr.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/EquipmentSelect_Infinity.h"
#include "lobby/hangar/MissileSlot.h"
#include "weapons/base/ShooterEquipmentMgr.h"

namespace {
// Indexed by categoryNumber in the same order as Field. The names are part of the stored keys, so
// changing one would lose what players have saved under it.
constexpr const char* kCategoryNames[] = {"Main", "Side", "SideBottom", "Bottom"};

// Loadout 0's slots serve as the catalogue for every record, so names of loadouts 1 to 3 are
// looked up here as well.
ShooterEquipmentMgr* FirstLoadout() {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    return hub ? hub->Loadout(0) : nullptr;
}
}  // namespace

// Key(1, -1) gives "MountingInfo_Default_Side" and Key(2, 3) gives "MountingInfo_SideBottom3". The
// category is not checked here: callers must pass 0 to 3.
std::string EquipmentMountinMgr::Key(int categoryNumber, int loadout) {
    std::string category = kCategoryNames[categoryNumber];
    if (loadout < 0) return "MountingInfo_Default_" + category;
    return "MountingInfo_" + category + std::to_string(loadout);
}

std::string* EquipmentMountinMgr::Field(MountingInfoes& record, int categoryNumber) {
    switch (categoryNumber) {
        case 0:
            return &record.main;
        case 1:
            return &record.side;
        case 2:
            return &record.sideBottom;
        case 3:
            return &record.bottom;
        default:
            return nullptr;
    }
}

void EquipmentMountinMgr::Awake() {
    // The records must be filled before a mode event or Start applies them; an empty record would
    // mount the fallback main.
    InitInfoe();
    if (InfinityModeMgr* mode = InfinityModeMgr::Instance()) {
        // Applying is registered ahead of marking for both events, since equipping can change the
        // records and slot marks that the second step works on.
        Listen(mode->DefaultModeAct, [this] { ApplyMountingInfoe_Default(); });
        Listen(mode->DefaultModeAct, [this] { SetUsedPanel_Default(); });
        Listen(mode->InfinityModeAct, [this] { ApplyMountingInfoe_Infinity(); });
        Listen(mode->InfinityModeAct, [this] { SetUsedPanel_Infinity(); });
    }
}

void EquipmentMountinMgr::Start() {
    ApplyMountingInfoe_Default();
    // Cleared first, so a repeated run does not list a slot twice. Until this is filled, the
    // used-panel methods have no slots to reset.
    allShooterInfoes.clear();
    if (ShooterEquipmentMgr* loadout = FirstLoadout())
        for (const auto* list :
             {&loadout->mainMslots, &loadout->sideMslots, &loadout->sideBottomMslots, &loadout->bottomMslots})
            allShooterInfoes.insert(allShooterInfoes.end(), list->begin(), list->end());
}

void EquipmentMountinMgr::InitInfoe() {
    SecurePrefs& prefs = SecurePrefs::Default();
    // An absent key reads as "", the value for nothing mounted. Four categories in five records
    // make the twenty reads, with -1 choosing the default record's keys.
    auto read = [&](MountingInfoes& record, int loadout) {
        for (int c = 0; c < 4; ++c) *Field(record, c) = prefs.GetString(Key(c, loadout), "");
    };
    for (int n = 0; n < 4; ++n) read(mountingInfoesArr[n], n);
    read(mountingInfoDefault, -1);
}

void EquipmentMountinMgr::Write(MountingInfoes& record, const ShooterInfo& info, int loadout) {
    std::string* field = Field(record, info.categoryNumber);
    // An unknown category stops here, before Key would index past the four names.
    if (!field) return;
    *field = info.fileName;
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetString(Key(info.categoryNumber, loadout), info.fileName);
    prefs.Save();
}

// Clears whatever the record holds for the item's category; the stored name is not compared with
// `info`.
void EquipmentMountinMgr::Delete(MountingInfoes& record, const ShooterInfo& info, int loadout) {
    std::string* field = Field(record, info.categoryNumber);
    if (!field) return;
    field->clear();
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.DeleteKey(Key(info.categoryNumber, loadout));
    prefs.Save();
}

void EquipmentMountinMgr::SetMountingInfoe_Default(const ShooterInfo& info) {
    Write(mountingInfoDefault, info, -1);
}

void EquipmentMountinMgr::SetMountingInfoe_Infinity(const ShooterInfo& info, int num) {
    // The hub passes its number on unchecked, so this test is what keeps the array index within
    // the four records.
    if (num < 0 || num > 3) return;
    Write(mountingInfoesArr[num], info, num);
}

void EquipmentMountinMgr::DeleteMountingInfoe_Default(const ShooterInfo& info) {
    Delete(mountingInfoDefault, info, -1);
}

void EquipmentMountinMgr::DeleteMountingInfoe_Infinity(const ShooterInfo& info, int num) {
    if (num < 0 || num > 3) return;
    Delete(mountingInfoesArr[num], info, num);
}

// Gives at most four slots, which stay owned by the scene. Empty names and names without a slot
// are left out, so a position in the result does not tell the category.
std::vector<MissileSlot*> EquipmentMountinMgr::SlotsOf(const MountingInfoes& record) const {
    std::vector<MissileSlot*> out;
    ShooterEquipmentMgr* loadout = FirstLoadout();
    if (!loadout) return out;
    for (const std::string* name : {&record.main, &record.side, &record.sideBottom, &record.bottom})
        if (!name->empty())
            if (MissileSlot* slot = loadout->EqualNameSlot(*name)) out.push_back(slot);
    return out;
}

void EquipmentMountinMgr::Apply(const MountingInfoes& stored, int num) {
    MountingInfoes record = stored;  // equipping rewrites the stored record
    // The fallback goes into the copy only. It reaches the store when the player owns the item,
    // because equipping then writes it like any other.
    if (record.main.empty()) record.main = kDefaultMain;
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (!hub) return;
    for (MissileSlot* slot : SlotsOf(record)) {
        // Only what the player owns is mounted; a stored name of anything else mounts nothing.
        if (slot->missileSlotClick && slot->missileSlotClick->interactible) {
            // The hub chooses the record to write by the current mode, so the mode must already be
            // switched when its event is raised; otherwise the name would land in the other mode's
            // record.
            hub->Equip(slot->upgradeMissileInfo, num);
            continue;
        }
        std::string name = slot->missileInfo ? slot->missileInfo->fileName : std::string();
        // `insert` reports true only for a new name, so later mode switches do not log the same
        // item again.
        if (notOwnedLogged_.insert(name).second)
            Log::Info("EquipmentMountinMgr: " + name + " is stored on a loadout but not owned; not mounted");
    }
}

void EquipmentMountinMgr::ApplyMountingInfoe_Default() {
    // The default record and endless record 0 both mount on loadout 0, which is why each mode
    // switch has to apply its own again.
    Apply(mountingInfoDefault, 0);
}

void EquipmentMountinMgr::ApplyMountingInfoe_Infinity() {
    for (int n = 0; n < 4; ++n) Apply(mountingInfoesArr[n], n);
}

void EquipmentMountinMgr::SetUsedPanel_Default() {
    for (const Ref<MissileSlot>& slot : allShooterInfoes)
        if (slot && slot->missileSlotClick) slot->missileSlotClick->SetAvailable_Infinity();
}

void EquipmentMountinMgr::SetUsedPanel_Infinity() {
    // Each slot is reset before any is marked, so marks from the previously selected loadout do
    // not stay behind.
    for (const Ref<MissileSlot>& slot : allShooterInfoes) {
        if (!slot || !slot->missileSlotClick) continue;
        slot->missileSlotClick->SetAvailable_Infinity();
        slot->missileSlotClick->ConfirmRemove(nullptr);
    }
    InfinityModeMgr* mode = InfinityModeMgr::Instance();
    int selected = mode && mode->select_Infinity ? mode->select_Infinity->currentSelectNum : 0;
    for (int n = 0; n < 4; ++n)
        for (MissileSlot* slot : SlotsOf(mountingInfoesArr[n])) {
            if (!slot->missileSlotClick) continue;
            // With loadout 1 selected, the slots of record 1 are confirmed as equipped, and those
            // of records 0, 2 and 3 are disabled as used elsewhere.
            if (n == selected)
                slot->missileSlotClick->ConfirmEquip(0);
            else
                slot->missileSlotClick->SetDisable_Infinity();
        }
}

bool EquipmentMountinMgr::IsEqualEquipment_Infinity(const ShooterInfo& info) const {
    InfinityModeMgr* mode = InfinityModeMgr::Instance();
    int selected = mode && mode->select_Infinity ? mode->select_Infinity->currentSelectNum : 0;
    if (selected < 0 || selected > 3) return false;
    // Copied because Field takes a record it may change, while this method is const. A selection
    // outside 0 to 3 or an unknown category answers false.
    MountingInfoes record = mountingInfoesArr[selected];
    const std::string* field = Field(record, info.categoryNumber);
    return field && *field == info.fileName;
}
