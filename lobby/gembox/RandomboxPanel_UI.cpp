/*
 * Draws a prize when the panel is shown, then grants that same prize once the video callback
 * arrives. OnEnable calls InitRandomBoxItem, whose SetInfo fixes the concrete passive or ability
 * as well as displaying it. OpenBox leads through Reward to GetReward, which reads the stored
 * selection, and to CloseBox. The joystick state and the pause taken in OnEnable are given back in
 * OnDisable, however the panel gets hidden.
 */
#include "lobby/gembox/RandomboxPanel_UI.h"

#include <cmath>
#include <string>

#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/MyExtension.h"
#include "core/framework/TimeMgr.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileInventory.h"
#include "lobby/hangar/MissileSlot2.h"
#include "lobby/passives/PassiveContentsButton_UI.h"
#include "lobby/passives/PassiveEquipment.h"
#include "lobby/shop/AbilityUpgrade.h"

// SetInfo and GetReward both go through here, so the label and the payment use one formula. With
// num 7 and nextStage 2 the base is 21, and 21 x 0.3 + 7 = 13.3 pays 13.
int RandomboxPanel_UI::GoldPrize(int num, int nextStage) {
    const int base = num * (nextStage + 1);
    return static_cast<int>(std::trunc(static_cast<float>(base) * 0.3f + static_cast<float>(num)));
}

void RandomboxPanel_UI::OnEnable() {
    ShooterAudioMgr::Instance()->Play("UnlockPopUp", 1.f);
    if (UI::Image* white = Whiteimage.get()) {
        white->color = Color(1.f, 1.f, 1.f, 0.5f);
        // Unscaled time, so the pause taken below does not hold the flash on screen.
        DOColor(white, Color::clear(), 1.f)->SetUpdate(true);
    }
    InitRandomBoxItem();
    if (VirtualJoystickCtrl* joystick = joystickCtrl.get()) {
        // Read before the stop below, so a joystick that was already stopped stays stopped when
        // the panel closes.
        joystickWasRunning_ = joystick->isRunning;
        joystick->SetIsRunning(false);
    }
    if (TimeMgr* time = TimeMgr::Instance()) {
        time->Pause(PauseKey::GemBox);
        paused_ = true;
    }
}

void RandomboxPanel_UI::OnDisable() {
    if (VirtualJoystickCtrl* joystick = joystickCtrl.get()) joystick->SetIsRunning(joystickWasRunning_);
    // Releases the pause only if this showing took it. OnEnable may have found no TimeMgr, and
    // then there is nothing to give back.
    if (paused_) {
        paused_ = false;
        if (TimeMgr* time = TimeMgr::Instance()) time->Play(PauseKey::GemBox);
    }
}

// The hub's rows come first; the catalogue is used only when they yield nothing, so the two
// sources never mix. Null entries are dropped, so a caller may dereference whatever it picks. An
// item held by two rows is listed twice and is twice as likely to be picked.
std::vector<std::shared_ptr<ShooterInfo>> RandomboxPanel_UI::PassiveItems() const {
    std::vector<std::shared_ptr<ShooterInfo>> out;
    if (EquipmentMgr* hub = EquipmentMgr::Instance())
        if (PassiveEquipment* holder = hub->passiveEquipment.get())
            for (const Ref<MissileSlot2>& row : holder->passiveSlotList)
                if (row && row->missileInfo) out.push_back(row->missileInfo);
    if (out.empty() && inventory && inventory->itemDatabase)
        for (const std::shared_ptr<ShooterInfo>& item : inventory->itemDatabase->passiveList)
            if (item) out.push_back(item);
    return out;
}

// Without an inventory or its catalogue the list is empty, so callers need no null check of their
// own.
std::vector<std::shared_ptr<AbilityInfo>> RandomboxPanel_UI::Abilities() const {
    if (inventory && inventory->itemDatabase) return inventory->itemDatabase->abilityList;
    return {};
}

bool RandomboxPanel_UI::CanGive(const RandomBoxItem& item) const {
    switch (item.type) {
        case RandomBoxItemType::Gem:
        case RandomBoxItemType::Gold:
            return item.num > 0;
        case RandomBoxItemType::Passive:
            return !PassiveItems().empty();
        case RandomBoxItemType::Ability:
            return AbilityUpgrade::CanDraw(Abilities());
    }
    // Reached only by a type value outside the enum; such a row gets weight 0 in the draw.
    return false;
}

// Without a StageMgr the index is 0, so a Gold row still pays: num 10 gives 10 x 1 x 0.3 + 10 =
// 13.
int RandomboxPanel_UI::NextStage() const {
    StageMgr* stage = StageMgr::Instance();
    return stage ? stage->nextStageNum : 0;
}

void RandomboxPanel_UI::InitRandomBoxItem() {
    // Picks from the last showing are dropped, so a Passive or Ability prize that finds nothing to
    // pick cannot grant the previous one.
    selectedAbility = nullptr;
    selectedPassive = nullptr;
    std::vector<float> weights;
    weights.reserve(randomBoxItems.size());
    // A row that cannot give weighs 0 but keeps its place, so the drawn index still fits
    // randomBoxItems. Probabilities 30, 50 and 20 with the middle row unavailable become 30, 0 and
    // 20: chances of 60 %, none and 40 %.
    for (const RandomBoxItem& item : randomBoxItems)
        weights.push_back(CanGive(item) ? item.probability : 0.f);
    std::optional<int> index = Extension::MyExtension::GetRandomIndex(weights);
    if (index) {
        // A copy, so later changes to the table do not alter the prize on show.
        selectedItem = randomBoxItems[static_cast<size_t>(*index)];
    } else {
        Log::Warning("RandomboxPanel_UI: no prize row can give anything; the box holds " +
                     std::to_string(kFallbackGems) + " diamonds");
        selectedItem = RandomBoxItem{.type = RandomBoxItemType::Gem, .num = kFallbackGems};
    }
    SetInfo(selectedItem);
}

// More than display: for Passive and Ability this makes the actual pick that GetReward later
// grants. Calling it again for the same row draws anew and may change the prize.
void RandomboxPanel_UI::SetInfo(const RandomBoxItem& item) {
    if (descriptionText) descriptionText->color = item.descriptionColor;
    std::shared_ptr<Sprite> icon;
    std::string text;
    switch (item.type) {
        case RandomBoxItemType::Gem:
            icon = gemSprite;
            text = "GEM x" + std::to_string(item.num);
            break;
        case RandomBoxItemType::Gold:
            icon = goldSprite;
            text = "Gold x" + std::to_string(GoldPrize(item.num, NextStage()));
            break;
        case RandomBoxItemType::Passive: {
            std::vector<std::shared_ptr<ShooterInfo>> items = PassiveItems();
            if (items.empty()) break;
            // The upper bound is excluded, so size() covers each index; the empty list was turned
            // away above.
            selectedPassive = items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))];
            icon = Resources::LoadAsset<Sprite>(selectedPassive->imagePath);
            text = selectedPassive->name;
            break;
        }
        case RandomBoxItemType::Ability: {
            // The drawn index counts within `eligible`, not within the full ability list, so the
            // pick must be read from the same filtered list.
            AbilityUpgrade::AbilityList eligible = AbilityUpgrade::Eligible(Abilities());
            std::optional<int> k = AbilityUpgrade::Draw(eligible);
            if (!k) break;
            selectedAbility = eligible[static_cast<size_t>(*k)];
            icon = Resources::LoadAsset<Sprite>(selectedAbility->iconPath);
            text = selectedAbility->name + "\nLevel up !";
            break;
        }
    }
    // Assigned even when null, as is the text when empty, so nothing of an earlier prize stays
    // visible.
    if (itemImage) itemImage->sprite = icon;
    if (descriptionText) descriptionText->text = text;
}

void RandomboxPanel_UI::OpenBox() {
    // The panel may be gone when the callback comes, so it holds a Ref and grants only if the
    // panel still exists.
    AdMgr::ShowClearVideo(
        [self = Ref<RandomboxPanel_UI>(this)] {
            if (self) self->Reward();
        },
        "RandomboxPanel_UI");
}

// The grant comes first, while the panel still holds its pause; CloseBox then sets off OnDisable,
// which lets play go on.
void RandomboxPanel_UI::Reward() {
    GetReward();
    CloseBox();
}

// Grants what the draw stored and draws nothing itself. The selection is not cleared, so each call
// grants once more: call it once per showing.
void RandomboxPanel_UI::GetReward() {
    GoldMgr* wallet = GoldMgr::Instance();
    switch (selectedItem.type) {
        case RandomBoxItemType::Gem:
            if (wallet) wallet->IncreaseDiamond(selectedItem.num);
            break;
        case RandomBoxItemType::Gold:
            if (wallet) wallet->IncreaseGold(GoldPrize(selectedItem.num, NextStage()));
            break;
        case RandomBoxItemType::Passive: {
            if (!selectedPassive) break;
            SecurePrefs& prefs = SecurePrefs::Default();
            const std::string key = selectedPassive->fileName + "Button";
            prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
            prefs.Save();
            // These buttons re-read the stored counts, so they are refreshed only after the new
            // count has been written.
            for (const Ref<PassiveContentsButton_UI>& button : passiveContentsButtons)
                if (button) button->Init();
            break;
        }
        case RandomBoxItemType::Ability:
            if (selectedAbility) AbilityUpgrade::Upgrade(*selectedAbility);
            break;
    }
}

void RandomboxPanel_UI::CloseBox() {
    gameObject()->SetActive(false);
}
