/*
 * Lets the player choose one of four endless loadouts by turning the planet in quarter turns. A
 * tap passes the item to the controller, which works out the shortest step, starts the turn,
 * renumbers the buttons and has the used marks redrawn. `isClick` blocks taps during a turn, and
 * `restAngle_` holds the angle the planet should come to rest at. Mode switches go back to the
 * first loadout, and a starting stage cuts the turn and hides the selector.
 */
#include "lobby/hangar/EquipmentSelect_Infinity.h"

#include <string>

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMountinMgr.h"

void EquipmentSelectItem_Infinity::Awake() {
    SetNum(num);
}

void EquipmentSelectItem_Infinity::SetNum(int value) {
    num = value;
    // Numbers run from 0 inside and from 1 on screen.
    if (text) text->text = std::to_string(num + 1);
}

void EquipmentSelectItem_Infinity::OnClick() {
    if (selectCtrl) selectCtrl->ItemClick(this);
}

void EquipmentSelect_Infinity::Awake() {
    if (InfinityModeMgr* mode = InfinityModeMgr::Instance()) {
        Listen(mode->InfinityModeAct, [this] { BackToFirst(); });
        Listen(mode->DefaultModeAct, [this] { BackToFirst(); });
    }
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance()) {
        auto started = [this] {
            // The turn is stopped first, or its tween would go on rotating the planet after it has
            // been set to 0.
            StopTurn();
            Disappear();
            InfinityModeMgr* mode = InfinityModeMgr::Instance();
            if (mode && mode->myPlanet) mode->myPlanet->SetRotation(0.f);
            restAngle_ = 0.f;
        };
        Listen(buttons->OnStartButtonClickEvent, started);
        Listen(buttons->OnInfinityModeStartButtonClickEvent, started);
    }
}

// C++ keeps the sign of the dividend, so -1 % 4 is -1 and needs the added 4 to become 3.
int EquipmentSelect_Infinity::RotNum(int num, int maxNum) {
    if (maxNum == 0) return 0;
    int r = num % maxNum;
    return r < 0 ? r + maxNum : r;
}

// Takes the short way round the ring: 0 to 3 is -1 and 3 to 0 is 1, one quarter turn instead of
// three. A difference of 2 keeps its sign, as both ways are equally long.
int EquipmentSelect_Infinity::Step(int from, int to) {
    int diff = to - from;
    if (diff == 3) return -1;
    if (diff == -3) return 1;
    return diff;
}

int EquipmentSelect_Infinity::GetDiff(int, int) const {
    return Step(oldSelectNum, currentSelectNum);
}

void EquipmentSelect_Infinity::StopTurn() {
    if (myPlanet) Tween::Kill(myPlanet.get());
    // Cleared by hand, since a killed turn cannot be relied on to run its completion callback.
    isClick = false;
}

void EquipmentSelect_Infinity::BackToFirst() {
    // Without this, a turn still running would make ItemClick ignore the call.
    StopTurn();
    for (const Ref<EquipmentSelectItem_Infinity>& item : items)
        if (item && item->num == 0) {
            ItemClick(item.get());
            return;
        }
}

void EquipmentSelect_Infinity::ItemClick(EquipmentSelectItem_Infinity* item) {
    if (!item || isClick) return;
    isClick = true;
    oldSelectNum = currentSelectNum;
    currentSelectNum = RotNum(item->num, 4);
    int diff = Step(oldSelectNum, currentSelectNum);
    if (myPlanet) {
        // From the rest of the last choice, so that a turn cut short still ends facing a loadout.
        restAngle_ += static_cast<float>(diff) * 90.f;
        DOLocalRotate(myPlanet.get(), restAngle_, kTurnTime)->OnComplete([this] { isClick = false; });
    } else {
        isClick = false;
    }
    // Every button shifts by the same step, so the button showing the selected number stays the
    // same one. From 0, a tap on 1 turns the labels 0, 1, 2, 3 into 1, 2, 3, 0.
    for (const Ref<EquipmentSelectItem_Infinity>& button : items)
        if (button) button->SetNum(RotNum(button->num + diff, 4));
    // Comes after `currentSelectNum` is set, because the store reads it to decide which record to
    // mark as equipped.
    if (EquipmentMountinMgr* store = EquipmentMountinMgr::Instance()) store->SetUsedPanel_Infinity();
}

void EquipmentSelect_Infinity::Appear() {
    if (InfinityModeMgr::IsInfinityMode())
        gameObject()->SetActive(true);
    else
        Disappear();
}

void EquipmentSelect_Infinity::Disappear() {
    gameObject()->SetActive(false);
    restAngle_ = 0.f;
    if (myPlanet) myPlanet->SetRotation(0.f);
}

int EquipmentSelect_Infinity::GetSelectedNum() const {
    // Outside endless mode the answer is 0, the loadout used by the numbered stages, whatever was
    // last chosen.
    return InfinityModeMgr::IsInfinityMode() ? currentSelectNum : 0;
}
