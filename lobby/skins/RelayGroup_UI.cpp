/*
 * Moves the player's planet through the skins chosen in the skin row. Init copies the row into the
 * strip's items and makes the first skin current; UseNextPlanet then cancels the current effect,
 * advances through GetFirstItem and dresses the planet. Progress lives in the items' isUsed flags
 * and in currentInfo, so the relay can advance while the strip is hidden, and Show redraws it from
 * the same flags.
 */
#include "lobby/skins/RelayGroup_UI.h"

#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "lobby/skins/SkinEffect.h"
#include "lobby/skins/SkinEquipment.h"

namespace {
const char* kPlaces[] = {"1st", "2nd", "3rd", "4th"};

// Place 0 gives 1.0 and place 3 gives 0.55.
float PlaceAlpha(size_t place) {
    return 1.f - 0.15f * static_cast<float>(place);
}
}  // namespace

void RelayItem_UI::SetRelayItem(std::shared_ptr<ShooterInfo> skin, const std::string& numStr,
                                float transparency) {
    info = std::move(skin);
    // From here on the item counts as a candidate, even if its skin is null and the image was left
    // alone.
    isInit = true;
    if (numText) numText->text = numStr;
    if (image && info) image->sprite = Resources::LoadAsset<Sprite>(info->imagePath);
    SetTransparency(transparency);
}

void RelayItem_UI::SetTransparency(float transparency) {
    if (cGroup) cGroup->alpha = transparency;
}

// Subscribed here rather than in Init, so a revive reaches the relay whichever way it was set up.
void RelayGroup_UI::Start() {
    if (isSubscribed) return;
    isSubscribed = true;
    if (StageMgr* stage = StageMgr::Instance())
        Listen(stage->StageContinuEvent, [this] { ContinueRecovery(); });
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance()) {
        Listen(buttons->OnStartButtonClickEvent, [this] { OnPlay(); });
        Listen(buttons->OnInfinityModeStartButtonClickEvent, [this] { OnPlay(); });
    }
}

void RelayGroup_UI::OnEnable() {
    if (!isPlay) return;
    Init();
    Show();
}

void RelayGroup_UI::OnPlay() {
    // Init may already have run through another route and then returns at once, so the row and the
    // strip are shown here regardless.
    isPlay = true;
    Init();
    if (row) row->SetActive(true);
    Show();
}

void RelayGroup_UI::Show() {
    SetItems();
    if (!horizontalLayoutGroup) return;
    UI::HorizontalLayoutGroup* layout = horizontalLayoutGroup.get();
    // A tween still running from an earlier showing would fight the new one over the spacing.
    Tween::Kill(layout);
    layout->spacing = kShowFromSpacing;
    Tween::To(
        layout, [layout] { return layout->spacing; }, [layout](float s) { layout->spacing = s; },
        kShownSpacing, 0.5f)
        ->SetUpdate(true);
}

void RelayGroup_UI::Init() {
    if (isInit) return;
    isInit = true;
    // Setting this here as well lets a strip activated after Init show itself, whichever caller
    // came first.
    isPlay = true;
    skinInfoes.clear();
    if (SkinSetting_UI* skinRow = SkinSetting_UI::Instance())
        for (const Ref<SkinSettingItem_UI>& slot : skinRow->skinSettingItems)
            if (slot && slot->isSet && slot->info) skinInfoes.push_back(slot->info);
    InitRelayItems();
    // The items must be filled before this, because candidates are picked by their isInit flag.
    std::vector<RelayItem_UI*> candidates = Candidates();
    currentInfo = candidates.empty() ? nullptr : candidates.front()->info;
    if (currentInfo)
        if (SkinEffect* effects = SkinEffect::Instance()) effects->ApplySkinEffect(*currentInfo);
}

void RelayGroup_UI::InitRelayItems() {
    // The shorter list sets the limit: skins beyond the last item are not relayed, and a null item
    // skips its skin. A fifth item would get an empty label.
    for (size_t i = 0; i < skinInfoes.size() && i < relayItems.size(); ++i) {
        RelayItem_UI* item = relayItems[i];
        if (!item) continue;
        item->SetRelayItem(skinInfoes[i], i < 4 ? kPlaces[i] : "", PlaceAlpha(i));
        item->gameObject()->SetActive(true);
    }
}

void RelayGroup_UI::SetItems() {
    size_t k = 0;
    for (const Ref<RelayItem_UI>& item : relayItems) {
        if (!item || !item->isInit) continue;
        if (item->isUsed) {
            item->gameObject()->SetActive(false);
            continue;
        }
        // The counter rises before use, so the first remaining item gets 0.85 and the second 0.7,
        // replacing the 1.0 and 0.85 set by InitRelayItems.
        item->SetTransparency(PlaceAlpha(++k));
    }
}

std::vector<RelayItem_UI*> RelayGroup_UI::Candidates() const {
    // Built afresh on each call in strip order, so the front follows the isUsed flags without a
    // stored index.
    std::vector<RelayItem_UI*> free;
    for (const Ref<RelayItem_UI>& item : relayItems)
        if (item && item->isInit && !item->isUsed) free.push_back(item.get());
    return free;
}

int RelayGroup_UI::RemainRelay() const {
    return static_cast<int>(Candidates().size());
}

// Advances by one item and needs two candidates, the current one and its successor. With A, B and
// C the first call uses up A and returns B, the second returns C, and the third returns null with
// C still current. The old effect is not cancelled here; that is the caller's part.
std::shared_ptr<ShooterInfo> RelayGroup_UI::GetFirstItem() {
    std::vector<RelayItem_UI*> candidates = Candidates();
    if (candidates.size() < 2) return nullptr;
    candidates.front()->isUsed = true;
    RelayItem_UI* next = candidates[1];
    if (next->info)
        if (SkinEffect* effects = SkinEffect::Instance()) effects->ApplySkinEffect(*next->info);
    currentInfo = next->info;
    return currentInfo;
}

bool RelayGroup_UI::UseNextPlanet() {
    if (Tutorial::IsTutorialFirst())
        if (Tutorial* tutorial = Tutorial::Instance()) tutorial->SetPassiveState(true);
    Init();
    // This has to come before GetFirstItem, which overwrites currentInfo. When no skin follows,
    // currentInfo stays, and that is what lets ContinueRecovery apply the last effect again on a
    // revive.
    CancleSkinEffect();
    std::shared_ptr<ShooterInfo> next = GetFirstItem();
    if (!next) return false;
    Equip(next);
    // A hidden strip can be skipped, because its next activation runs SetItems through Show.
    if (gameObject()->activeInHierarchy()) SetItems();
    return true;
}

void RelayGroup_UI::Equip(const std::shared_ptr<ShooterInfo>& info) {
    SkinEquipment::DressPlanet(info);
}

void RelayGroup_UI::CancleSkinEffect() {
    if (!currentInfo) return;
    if (SkinEffect* effects = SkinEffect::Instance()) effects->CancleSkinEffect(*currentInfo);
}

void RelayGroup_UI::ContinueRecovery() {
    if (!currentInfo) return;
    if (SkinEffect* effects = SkinEffect::Instance()) effects->ApplySkinEffect(*currentInfo);
}

void RelayGroup_UI::OnClick() {
    // Outside the first-run tutorial this stays null and the tap does nothing.
    Tutorial* tutorial = Tutorial::IsTutorialFirst() ? Tutorial::Instance() : nullptr;
    if (tutorial && tutorial->isRelayStart) tutorial->RelayCancle();
}
