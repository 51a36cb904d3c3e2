// AbilityGridButton: the ability roulette's spin button. Each load of the lobby rolls once (0..99; 9 or
// less, a 1-in-10 chance) whether it offers a free spin for a rewarded video (`isAd`: the exclamation mark
// and the video face) or a spin for `price` diamonds (the price face, "x" + price).
//
// SetButtonState (on every activation and every wallet change): the video offer is always enabled; the
// diamond button is enabled exactly while the wallet holds `price`. A tap:
// - when the grid has nothing to raise (AbilityGrid::CanSpin), or on a disabled button: a 0.3 s shake and
//   "Error"; nothing is charged and no video is asked for;
// - on the video offer: AdMgr::ShowRewardVideo(AdsReward, rv_clear); a video that cannot be shown runs
//   nothing and the offer stays;
// - on the diamond button: `price` diamonds taken (GoldMgr::DecreaseDiamond), the spin started, "Click".
// AdsReward (the video watched, or at once with ads bought off): the spin ("Click"), and the button turns
// into the diamond button for the rest of the lobby's life; a zero charge then raises the wallet's event so
// the price state is looked at again. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"

class AbilityGrid;
class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI

class AbilityGridButton : public Component {
  public:
    static constexpr int kAdRollMax = 9;  // a roll of 0..99 at or under this offers the video

    Ref<GameObject> exclamationMark;
    Ref<GameObject> adContents;
    Ref<GameObject> originContents;
    bool isAd = false;
    Ref<AbilityGrid> grid;
    int price = 20;
    Ref<UI::Text> priceText;
    Ref<UI::Image> buttonImage;
    std::shared_ptr<Sprite> defaultImage;
    std::shared_ptr<Sprite> disableImage;
    bool interactible = true;

    void Awake() override;
    void OnEnable() override;

    void SetButtonState();
    void OnClick();
    void AdsReward();
    void SetAd(bool ad);

  private:
    void Refuse();
};
