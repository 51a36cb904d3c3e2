/*
 * Builds one cell per ability and runs a timed highlight that ends in an upgrade of the drawn
 * cell. A click passes CanSpin, then Select asks DrawPlan for a plan: DrawPlan gathers the draw
 * and the stored flags, and PlanSpin does the arithmetic without touching storage. Cells,
 * CellInfos and plans share one numbering, the position in gridItemList. spinning_ blocks a second
 * spin and is cleared by EndSpin, either at the end of Select or from OnDisable.
 * currentSelectInfo, shared with the description bubble, marks the ability on show.
 */
#include "lobby/shop/AbilityGrid.h"

#include <algorithm>
#include <cmath>

#include "core/audio/ShooterAudioMgr.h"
#include "core/stage/StageMgr.h"
#include "core/stage/WorldMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/RectTransform.h"
#include "lobby/hangar/MissileInventory.h"
#include "lobby/shop/AbilityDescription.h"
#include "lobby/shop/AbilityGridItem.h"
#include "lobby/shop/AbilityUpgrade.h"

namespace {
// Keeps a designer's curve from stalling the spin or dividing by zero.
constexpr float kMinCurve = 0.05f;
}  // namespace

void AbilityGrid::Start() {
    if (inventory && inventory->itemDatabase) abilityInfoList = inventory->itemDatabase->abilityList;
    if (abilityInfoList.empty()) Log::Warning("AbilityGrid: no abilities; the roulette has nothing to raise");
    Init();
}

void AbilityGrid::Init() {
    for (size_t i = 0; i < abilityInfoList.size(); ++i) {
        GameObject* copy = Instantiate(gridItemPref, transform());
        AbilityGridItem* cell = copy ? copy->GetComponent<AbilityGridItem>() : nullptr;
        if (!cell) {
            Log::Error("AbilityGrid: the cell template has no AbilityGridItem");
            return;
        }
        cell->SetItem(abilityInfoList[i]);
        // Index 7 lies in column 2 and index 24 in column 4; SetDescription uses the column to
        // shift the bubble at the edges.
        cell->col = static_cast<int>(i) % kColumns;
        gridItemList.push_back(cell);
    }
}

void AbilityGrid::OnDisable() {
    // Ends the spin here so that the flag and the touch blocker do not depend on Select reaching
    // its last line.
    if (spinning_) EndSpin();
}

std::vector<std::shared_ptr<AbilityInfo>> AbilityGrid::CellInfos() const {
    std::vector<std::shared_ptr<AbilityInfo>> out;
    out.reserve(gridItemList.size());
    // A missing cell becomes a null entry instead of being skipped, so that each index still names
    // the same cell in gridItemList.
    for (const Ref<AbilityGridItem>& cell : gridItemList) out.push_back(cell ? cell->GetInfo() : nullptr);
    return out;
}

bool AbilityGrid::CanSpin() const {
    return !spinning_ && !gridItemList.empty() && AbilityUpgrade::CanDraw(CellInfos());
}

std::optional<AbilityGrid::SpinPlan> AbilityGrid::PlanSpin(
    const std::vector<std::shared_ptr<AbilityInfo>>& cells, int k, bool first, bool extraLife) {
    SpinPlan plan;
    int atMaximum = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        if (AbilityUpgrade::IsEligible(*cells[i])) plan.eligible.push_back(static_cast<int>(i));
        // Counted apart from eligibility; only the step counts of the forced wins use it.
        if (cells[i]->maxUpgradeNum == cells[i]->level) ++atMaximum;
    }
    const int count = static_cast<int>(plan.eligible.size());
    // Also guarantees a non-empty eligible list, which Select needs because it takes the step
    // number modulo that list's size.
    if (count == 0 || k < 0 || k >= count) return std::nullopt;
    plan.result = plan.eligible[static_cast<size_t>(k)];
    // With eligible cells 0, 2, 5, 7 and k = 2, cell 5 wins in 2 + 8 = 10 steps. The last step, i
    // = 9, highlights entry 9 mod 4 = 1, cell 2, and the win animation follows on cell 5.
    plan.steps = k + 2 * count;
    const int cellCount = static_cast<int>(cells.size());
    if (first && kFirstSpinCell < cellCount && cells[kFirstSpinCell]) {
        plan.result = kFirstSpinCell;
        // Take 25 cells, three before cell 20 at maximum and the other 22 eligible: 44 - 3 + 21 =
        // 62 steps. The last, i = 61, highlights entry 61 mod 22 = 17, which is cell 20.
        plan.steps = 2 * count - atMaximum + kFirstSpinCell + 1;
    }
    if (extraLife && kExtraLifeCell < cellCount && cells[kExtraLifeCell]) {
        plan.result = kExtraLifeCell;
        plan.steps = 2 * count - atMaximum + kExtraLifeCell + 1;
    }
    // Many maxed cells can push a forced count below zero: one eligible and 30 at maximum give 2 -
    // 30 + 21 = -7. Zero steps means no highlight, only the win.
    plan.steps = std::max(plan.steps, 0);
    return plan;
}

std::optional<AbilityGrid::SpinPlan> AbilityGrid::DrawPlan() {
    std::vector<std::shared_ptr<AbilityInfo>> cells = CellInfos();
    // k is a position in the list Eligible returns, while PlanSpin rebuilds its own with
    // IsEligible. Both must hold the same cells in the same order, or k names a different cell.
    std::optional<int> k = AbilityUpgrade::Draw(AbilityUpgrade::Eligible(cells));
    if (!k) return std::nullopt;
    SecurePrefs& prefs = SecurePrefs::Default();
    const bool first = prefs.GetBool(kFirstKey, true);
    bool extraLife = false;
    if (StageMgr* stage = StageMgr::Instance()) {
        WorldMgr* worlds = WorldMgr::Instance();
        // Without a WorldMgr the world counts as 0, so the extra-life rule stays off.
        const int world = worlds ? worlds->GetCurrentWorldNum(stage->currentStageNum) : 0;
        const bool locked = kExtraLifeCell < static_cast<int>(cells.size()) && cells[kExtraLifeCell] &&
                            cells[kExtraLifeCell]->isLock;
        extraLife = world >= 1 && !prefs.GetBool(kExtraLifeKey, false) && locked;
    }
    std::optional<SpinPlan> plan = PlanSpin(cells, *k, first, extraLife);
    if (!plan) return std::nullopt;
    // The first-spin flag is spent by the first plan made, even when the extra-life rule decided
    // the result.
    if (first) prefs.SetBool(kFirstKey, false);
    if (extraLife && plan->result == kExtraLifeCell) prefs.SetBool(kExtraLifeKey, true);
    if (first || extraLife) prefs.Save();
    return plan;
}

bool AbilityGrid::SlotButtonClicked() {
    if (!CanSpin()) {
        Log::Warning("AbilityGrid: no ability can be raised; the spin is refused");
        return false;
    }
    ShooterAudioMgr::Instance()->Play("Click", 1.f);
    StartRoutine("Select", [this] { return Select(); });
    // Relies on StartRoutine running Select up to its first wait, by which point spinning_ is set.
    // It stays false when the draw fails, and the caller uses that to give the price back.
    return spinning_;
}

// A higher curve value means a shorter wait: at an interval of 0.05 s, 0.5 gives 0.1 s, and 0 is
// raised to 0.05 and gives 1 s. i stays below steps, so the curve is never asked for its value at
// 1.
float AbilityGrid::StepTime(int i, int steps) const {
    float curve = animCurve ? animCurve(static_cast<float>(i) / static_cast<float>(steps)) : 1.f;
    if (!(curve >= kMinCurve)) curve = kMinCurve;  // NaN too
    return selectIntervalTime / curve;
}

void AbilityGrid::EndSpin() {
    spinning_ = false;
    if (touchLockPanel) touchLockPanel->SetActive(false);
}

Routine AbilityGrid::Select() {
    if (currentSelectInfo && description) description->CloseAnim();
    std::optional<SpinPlan> plan = DrawPlan();
    if (!plan) {
        Log::Warning("AbilityGrid: the draw found no ability; nothing spins");
        co_return;
    }
    spinning_ = true;
    if (touchLockPanel) touchLockPanel->SetActive(true);
    Ref<AbilityGridItem> result = gridItemList[static_cast<size_t>(plan->result)];
    if (result && result->GetInfo()) AbilityUpgrade::Upgrade(*result->GetInfo());

    const int steps = plan->steps;
    const size_t count = plan->eligible.size();
    float last = 0.f;
    for (int i = 0; i < steps; ++i) {
        ShooterAudioMgr::Instance()->Play("RotateSlotItem", 1.f);
        const Ref<AbilityGridItem>& cell =
            gridItemList[static_cast<size_t>(plan->eligible[static_cast<size_t>(i) % count])];
        if (cell) cell->SelectAnim();
        last = StepTime(i, steps);
        co_await WaitForSeconds(last);
    }
    co_await WaitForSeconds(last);
    if (result) result->Select();
    co_await WaitForSeconds(1.f);
    EndSpin();
}

void AbilityGrid::SpawnDescription(UI::RectTransform* cell, const std::shared_ptr<AbilityInfo>& info,
                                   int col) {
    if (!description || !info) return;
    // Compares pointers, so a second tap on the same ability closes the bubble, while a tap on
    // another moves it there without closing first.
    if (currentSelectInfo == info) {
        description->CloseAnim();
        return;
    }
    currentSelectInfo = info;
    if (cell) {
        Vector3 at = cell->position();
        // Lowers the point by half the cell's scaled height: 100 high at scale 0.5 gives 25.
        at.y -= cell->rect().height * cell->lossyScale().y * 0.5f;
        description->transform()->SetPosition(at);
    }
    description->SetDescription(*info, col);
}
