// AbilityGrid: the lobby's ability roulette: a five-column grid with one cell (AbilityGridItem) per ability
// of the catalogue, in catalogue order, and the spin that raises one of them for good (AbilityUpgrade).
//
// Start() takes the ability list from the hangar's item database (`inventory`, built when the scene's
// objects are created; without one the list set here stays) and builds the cells from `gridItemPref` under
// this object (Init).
//
// A spin (SlotButtonClicked, the spin button's only way in) is refused, logged and returns false when
// CanSpin() does not hold: no cells, a spin already running, or no eligible ability with a positive weight.
// The button asks CanSpin() before it charges, so a refused spin costs nothing. Otherwise "Click" plays and
// the Select routine runs:
// 1. an open description bubble closes; the full-screen `touchLockPanel` shows;
// 2. the eligible cells E (grid order) are drawn from by weight (index k); the result is E[k] and the
//    highlight makes k + 2 x |E| steps;
// 3. the very first spin (stored "AbilityIsFirst", default true, then false) wins cell 20 instead, in
//    2 x |E| - M + 21 steps (M: cells at their maximum); a spin with the lobby's stage in world 1 or later
//    while "GetExtraLife" is false and cell 24 is locked wins cell 24 in 2 x |E| - M + 25 steps and sets
//    "GetExtraLife" (this one wins over the first-spin rule; both cells are taken as they are);
// 4. the win is stored at once (before any animation, so leaving the lobby keeps it);
// 5. step i highlights E[i mod |E|] ("RotateSlotItem") and waits selectIntervalTime / animCurve(i / S);
//    the last wait is made once more; the winning cell plays its win, and 1 s later the blocker hides.
// The blocker never outlives the spin: deactivating the grid hides it. Scaled time; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/catalogue/AbilityInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"

class AbilityDescription;
class AbilityGridItem;
class MissileInventory;
namespace UI {
class RectTransform;
}

class AbilityGrid : public Component {
  public:
    static constexpr int kColumns = 5;
    static constexpr int kFirstSpinCell = 20;
    static constexpr int kExtraLifeCell = 24;
    static constexpr const char* kFirstKey = "AbilityIsFirst";
    static constexpr const char* kExtraLifeKey = "GetExtraLife";

    Ref<GameObject> touchLockPanel;
    Ref<AbilityDescription> description;
    Ref<MissileInventory> inventory;
    Template gridItemPref;
    float selectIntervalTime = 0.05f;
    std::function<float(float)> animCurve;  // over 0..1; must stay positive
    std::vector<std::shared_ptr<AbilityInfo>> abilityInfoList;
    std::vector<Ref<AbilityGridItem>> gridItemList;
    std::shared_ptr<AbilityInfo> currentSelectInfo;

    // Which cell a spin wins and how it gets there (grid indices).
    struct SpinPlan {
        int result = -1;
        int steps = 0;
        std::vector<int> eligible;
    };
    // The plan for a draw of `k` over the eligible cells of `cells`; `first` / `extraLife`: the forced wins
    // apply. None without eligible cells or with k outside them.
    static std::optional<SpinPlan> PlanSpin(const std::vector<std::shared_ptr<AbilityInfo>>& cells, int k,
                                            bool first, bool extraLife);

    void Start() override;
    void OnDisable() override;

    void Init();
    bool CanSpin() const;
    bool IsSpinning() const { return spinning_; }
    bool SlotButtonClicked();
    void SpawnDescription(UI::RectTransform* cell, const std::shared_ptr<AbilityInfo>& info, int col);

  private:
    std::vector<std::shared_ptr<AbilityInfo>> CellInfos() const;
    std::optional<SpinPlan> DrawPlan();
    float StepTime(int i, int steps) const;
    void EndSpin();
    Routine Select();

    bool spinning_ = false;
};
