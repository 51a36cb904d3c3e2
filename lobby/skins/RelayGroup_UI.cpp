#include "lobby/skins/RelayGroup_UI.h"

#include "core/stage/StageMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "lobby/skins/SkinEffect.h"
#include "lobby/skins/SkinEquipment.h"

namespace {
const char* kPlaces[] = {"1st", "2nd", "3rd", "4th"};
}

void RelayItem_UI::SetRelayItem(std::shared_ptr<ShooterInfo> skin, const std::string& numStr,
                                float transparency) {
    info = std::move(skin);
    isInit = true;
    if (numText) numText->text = numStr;
    SetTransparency(transparency);
}

void RelayItem_UI::SetTransparency(float transparency) {
    if (cGroup) cGroup->alpha = transparency;
}

void RelayGroup_UI::Awake() {
    if (StageMgr* stage = StageMgr::Instance())
        Listen(stage->StageContinuEvent, [this] { ContinueRecovery(); });
}

void RelayGroup_UI::Init() {
    if (isInit) return;
    isInit = true;
    skinInfoes.clear();
    if (SkinSetting_UI* row = SkinSetting_UI::Instance())
        for (const Ref<SkinSettingItem_UI>& slot : row->skinSettingItems)
            if (slot && slot->isSet && slot->info) skinInfoes.push_back(slot->info);
    for (size_t i = 0; i < skinInfoes.size() && i < relayItems.size(); ++i) {
        RelayItem_UI* item = relayItems[i];
        if (!item) continue;
        item->SetRelayItem(skinInfoes[i], i < 4 ? kPlaces[i] : "", 1.f - 0.15f * static_cast<float>(i));
        item->gameObject()->SetActive(true);
    }
    std::vector<RelayItem_UI*> free = FreeItems();
    currentInfo = free.empty() ? nullptr : free.front()->info;
    if (currentInfo)
        if (SkinEffect* effects = SkinEffect::Instance()) effects->ApplySkinEffect(*currentInfo);
}

std::vector<RelayItem_UI*> RelayGroup_UI::FreeItems() const {
    std::vector<RelayItem_UI*> free;
    for (const Ref<RelayItem_UI>& item : relayItems)
        if (item && item->isInit && !item->isUsed) free.push_back(item.get());
    return free;
}

int RelayGroup_UI::RemainRelay() const {
    return static_cast<int>(FreeItems().size());
}

bool RelayGroup_UI::UseNextPlanet() {
    Init();
    CancleSkinEffect();
    std::vector<RelayItem_UI*> free = FreeItems();
    if (free.size() < 2) return false;
    free.front()->isUsed = true;
    currentInfo = free[1]->info;
    if (SkinEffect* effects = SkinEffect::Instance()) effects->ApplySkinEffect(*currentInfo);
    Equip(currentInfo);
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
