// The skin relay: the skins set in the skin row (SkinSetting_UI, in row order) become the player's planet
// one after another. RelayGroup_UI is the strip; RelayItem_UI one planet of it. An item is a candidate
// while it is set up and not yet used; the current planet is the first candidate.
//
// - Init(): once per scene: one item per set slot, labelled "1st" ... "4th", alpha 1 - 0.15 x its place;
//   the first one's skin becomes current and its effect is applied. It is reached by the numbered-stage
//   start (SkinEffect binds it), by the strip's activation once play has started (either start event), or
//   by the first UseNextPlanet; so the row is read when play starts, never in the lobby.
// - UseNextPlanet(): in the first-run tutorial the tutorial's passive step starts; the current skin's
//   effect is cancelled, whatever follows. With fewer than two candidates: false, nothing marked.
//   Otherwise the front candidate is used, the next one becomes current, its effect is applied, the planet
//   is dressed in it and the result is true.
// - RemainRelay(): the candidates, the current planet included.
// - ContinueRecovery(): on a revive (StageMgr.StageContinuEvent, subscribed when the strip starts, however
//   it was activated), the current skin's effect again.
// - Each time the strip is shown in play: used items hidden, the k-th remaining item at alpha 1 - 0.15 k,
//   and the spacing tweened from -140 to -200 over 0.5 s of real time.
// - OnClick(): the strip is the tutorial's relay hint: a tap ends the relay step.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

namespace UI {
class CanvasGroup;
class HorizontalLayoutGroup;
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
    static constexpr float kShownSpacing = -200.f;
    static constexpr float kShowFromSpacing = -140.f;

    std::vector<Ref<RelayItem_UI>> relayItems;
    Ref<UI::HorizontalLayoutGroup> horizontalLayoutGroup;
    bool isInit = false;
    std::vector<std::shared_ptr<ShooterInfo>> skinInfoes;
    std::shared_ptr<ShooterInfo> currentInfo;
    // The strip's visible row, shown once play starts.
    Ref<GameObject> row;

    void Start() override;
    void OnEnable() override;
    void Init();
    bool UseNextPlanet();
    int RemainRelay() const;
    std::shared_ptr<ShooterInfo> GetFirstItem();
    void Equip(const std::shared_ptr<ShooterInfo>& info);
    void CancleSkinEffect();
    void ContinueRecovery();
    void InitRelayItems();
    void SetItems();
    void OnClick();
    bool IsPlaying() const { return isPlay; }

  private:
    std::vector<RelayItem_UI*> Candidates() const;
    void OnPlay();
    void Show();
    bool isPlay = false;
    bool isSubscribed = false;
};
