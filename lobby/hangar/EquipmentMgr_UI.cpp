/*
 * Drives the equipment collection screen's taps: a card pops and opens the info panel, a tap on
 * the panel's backdrop closes it, and the get button either plays an advert or spends diamonds.
 * The card reaches the panel through the screen's singleton. The get button keeps its state in
 * `isAd` and `interactible`: the first is drawn once, the second is worked out again on enabling
 * and on each money change, and a tap only reads them.
 */
#include "lobby/hangar/EquipmentMgr_UI.h"

#include "core/audio/ShooterAudioMgr.h"
#include "core/stage/GoldMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/ads/AdsCommunicator.h"

namespace {
// Arguments for the shake of a refused tap on the get button, kept together so they are passed in
// one order.
struct Shake {
    float duration = 0.3f;
    float strength = 10.f;
    int vibrato = 50;
    float randomness = 90.f;
};
constexpr Shake kShake{};
constexpr float kPunch = 0.25f;
}  // namespace

EquipmentInfo::EquipmentInfo(std::string fileName_, std::string name_, int tier_, EquipmentType type_,
                             int requiredNumberToLevelUp_)
    : fileName(std::move(fileName_)),
      name(std::move(name_)),
      requiredNumberToLevelUp(requiredNumberToLevelUp_),
      tier(tier_),
      type(type_) {
    // Built from the member, since the parameter `fileName_` has been moved from by now. A file
    // name "Ring" gives "Sprites/Icon/Equipment/Ring".
    icon = Resources::LoadAsset<Sprite>(kIconPath + fileName);
}

void EquipmentInfoPanel_UI::Close() {
    gameObject()->SetActive(false);
}

void EquipmentInfoPanel_UI::OnPointerClick(UI::PointerEventData& data) {
    GameObject* pressed = data.pointerPressRaycast;
    // The match is by name, not by object, so a child sharing the panel's name would close it too.
    // A press that hit nothing is ignored.
    if (pressed && pressed->name == gameObject()->name) Close();
}

void EquipmentItem_UI::ClickAnim() {
    // A second punch during the first would start from a scaled card; the flag drops only when the
    // pop completes.
    if (isStartAnim) return;
    isStartAnim = true;
    DOPunchScale(transform(), {kPunch, kPunch, kPunch}, kPopTime, 1, 1.f)->OnComplete([this] {
        isStartAnim = false;
    });
    // The panel opens at once, without waiting for the pop to end.
    EquipmentMgr_UI* screen = EquipmentMgr_UI::Instance();
    if (screen && screen->infoPanel) screen->infoPanel->gameObject()->SetActive(true);
}

void EquipmentItem_UI::OnPointerClick(UI::PointerEventData&) {
    ClickAnim();
}

void EquipmentGetButton_UI::Awake() {
    // Ends with the button.
    if (GoldMgr* wallet = GoldMgr::Instance()) Listen(wallet->ChangeMoneyEvent, [this] { SetButtonState(); });
    // SetButtonState reads `isAd`, so the draw has to come before the first refresh. A draw below
    // 50 makes this an advert button for its whole life.
    isAd = Random::Range(0, 100) < 50;
    if (exclamationMark) exclamationMark->SetActive(isAd);
    if (adContents) adContents->SetActive(isAd);
    if (originContents) originContents->SetActive(!isAd);
}

void EquipmentGetButton_UI::OnEnable() {
    SetButtonState();
}

void EquipmentGetButton_UI::SetButtonState() {
    GoldMgr* wallet = GoldMgr::Instance();
    // An advert button needs no diamonds. Otherwise a price of 30 is refused at 29 and accepted at
    // 30, and a missing wallet counts as too poor.
    bool affordable = isAd || (wallet && wallet->Diamond() >= price);
    if (!isAd && priceText) priceText->text = "x" + std::to_string(price);
    interactible = affordable;
    if (buttonImage) buttonImage->sprite = affordable ? defaultImage : disableImage;
}

void EquipmentGetButton_UI::OnPointerClick(UI::PointerEventData&) {
    if (!interactible) {
        DOShakePosition(transform(), kShake.duration, kShake.strength, kShake.vibrato, kShake.randomness,
                        false, true);
        ShooterAudioMgr::Instance()->Play("Error", 1.f);
        return;
    }
    if (isAd) {
        AdMgr* ads = AdMgr::Instance();
        AdsCommunicator* unit = AdsCommunicator::Instance();
        if (ads && unit) ads->ShowRewardVideo([this] { AdsReward(); }, unit->rv_clear);
        return;
    }
    // The balance is not read again here; `interactible` carries the answer of the last
    // SetButtonState.
    if (GoldMgr* wallet = GoldMgr::Instance()) wallet->DecreaseDiamond(price);
    ShooterAudioMgr::Instance()->Play("Click", 1.f);
}
