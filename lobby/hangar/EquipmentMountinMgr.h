// EquipmentMountinMgr: keeps what is mounted: the default loadout of the numbered stages and the four
// endless loadouts, each a MountingInfoes record of file names (main, side, side-bottom, bottom; "" = none)
// mirrored in the store under "MountingInfo_Default_<Category>" and "MountingInfo_<Category><n>"
// (<Category> = Main, Side, SideBottom, Bottom; n = 0..3). Every write and delete is saved at once.
//
// - When created: reads the twenty keys (InitInfoe) and follows the lobby's mode switch: stages apply the
//   default loadout and clear the used marks, endless applies the four endless loadouts and marks them.
// - When the scene starts: applies the default loadout, then lists loadout 0's slots (main, side,
//   side-bottom, bottom) in `allShooterInfoes`.
// - Applying a record: an empty main reads "SingleMissileShooter"; each named item is equipped through the
//   hub from the slot of that catalogue file name (EqualNameSlot); a name without a slot is skipped, its key
//   stays. Only owned items are mounted: a stored name (or the fallback) of an item the player does not
//   own mounts nothing, logged once per name.
// - The loadout number of the endless operations is checked (0 to 3) before the records are touched.
// Main thread only.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "core/framework/Singleton.h"

class MissileSlot;

struct MountingInfoes {
    std::string main;
    std::string side;
    std::string sideBottom;
    std::string bottom;
};

class EquipmentMountinMgr : public Singleton<EquipmentMountinMgr> {
  public:
    static constexpr const char* kDefaultMain = "SingleMissileShooter";

    std::array<MountingInfoes, 4> mountingInfoesArr;
    MountingInfoes mountingInfoDefault;
    std::vector<Ref<MissileSlot>> allShooterInfoes;

    void Awake() override;
    void Start() override;

    void InitInfoe();
    void SetMountingInfoe_Default(const ShooterInfo& info);
    void SetMountingInfoe_Infinity(const ShooterInfo& info, int num);
    void DeleteMountingInfoe_Default(const ShooterInfo& info);
    void DeleteMountingInfoe_Infinity(const ShooterInfo& info, int num);
    void ApplyMountingInfoe_Default();
    void ApplyMountingInfoe_Infinity();
    void SetUsedPanel_Default();
    void SetUsedPanel_Infinity();
    bool IsEqualEquipment_Infinity(const ShooterInfo& info) const;

    // The stored key of a category (0 to 3) of the default loadout (loadout < 0) or of endless loadout n.
    static std::string Key(int categoryNumber, int loadout);

  private:
    // The record field of a category, or null for an unknown one.
    static std::string* Field(MountingInfoes& record, int categoryNumber);
    void Write(MountingInfoes& record, const ShooterInfo& info, int loadout);
    void Delete(MountingInfoes& record, const ShooterInfo& info, int loadout);
    void Apply(const MountingInfoes& record, int num);
    // The slots a record names, in the order main, side, side-bottom, bottom.
    std::vector<MissileSlot*> SlotsOf(const MountingInfoes& record) const;
    std::set<std::string> notOwnedLogged_;
};
