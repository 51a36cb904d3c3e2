// The skin relay: the skins set in the skin row (SkinSetting_UI, in row order) become the player's planet
// one after another. RelayGroup_UI is the strip; RelayItem_UI one planet of it. An item is free while it is
// set up and not yet used; the current planet is the first free one.
//
// - Init(): once per scene (at the start of a numbered stage, or the first UseNextPlanet): one item per
//   set slot, labelled "1st" ... "4th", alpha 1 - 0.15 x its place; the first one's skin becomes current
//   and its effect is applied.
// - UseNextPlanet(): the current skin's effect is cancelled first, whatever follows. With fewer than two
//   free items: false, nothing else changes. Otherwise the front free item is used, the next free one
//   becomes current, its effect is applied, the planet is dressed in it (Equip) and the result is true.
// - RemainRelay(): the free items, the current planet included.
// - ContinueRecovery(): on a revive (StageMgr.StageContinuEvent), the current skin's effect again.
// - Equip(info): dresses the player's planet (SkinEquipment::DressPlanet).
// The tutorial's passive step and the strip's spacing animation join this class later. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

namespace UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace UI

class RelayItem_UI : public Component {
  public:
    Ref<UI::Text> numText;
    Ref<UI::Image> image;
    std::shared_ptr<ShooterInfo> info;
    Ref<UI::CanvasGroup> cGroup;
    bool isUsed = false;
    bool isInit = false;

    void SetRelayItem(std::shared_ptr<ShooterInfo> skin, const std::string& numStr, float transparency);
    void SetTransparency(float transparency);
    const std::shared_ptr<ShooterInfo>& GetInfo() const { return info; }
};

class RelayGroup_UI : public Component {
  public:
    std::vector<Ref<RelayItem_UI>> relayItems;
    bool isInit = false;
    std::vector<std::shared_ptr<ShooterInfo>> skinInfoes;
    std::shared_ptr<ShooterInfo> currentInfo;

    void Awake() override;
    void Init();
    bool UseNextPlanet();
    int RemainRelay() const;
    void Equip(const std::shared_ptr<ShooterInfo>& info);
    void CancleSkinEffect();
    void ContinueRecovery();

  private:
    std::vector<RelayItem_UI*> FreeItems() const;
};
