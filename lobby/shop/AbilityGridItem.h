// AbilityGridItem: one cell of the lobby's ability roulette (AbilityGrid), showing one ability: its icon,
// its level ("Lv." + level + 1, or "MAX" at its maximum), a padlock while locked and a background by tier
// (0, 1 or 2; any other tier logs and uses the tier-0 one).
//
// SelectAnim(): one highlight step of a spin: the background punches and shows `selecteSprite` for 0.2 s.
// Select(): the win: the cell is refreshed from its record (new level, padlock gone after an unlock), its
// flash fades over 0.3 s and `selectAnim` bursts three times, 0.2 s apart ("UnlockPopUp"), then hides.
// A tap (the UI::Button on the cell's object) punches the background and asks the grid on the cell's parent
// to open or close the description bubble; taps during the punch are ignored. Scaled time; main thread only.
#pragma once

#include <memory>

#include "core/catalogue/AbilityInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Sprite;
class SpriteChangeAnim;
namespace UI {
class Image;
class Text;
}  // namespace UI

class AbilityGridItem : public Component {
  public:
    static constexpr float kPunch = 0.25f;
    static constexpr float kPunchTime = 0.3f;
    static constexpr float kHighlightTime = 0.2f;
    static constexpr float kBurstStep = 0.2f;

    int col = 0;
    Ref<UI::Image> effectImage;
    Ref<UI::Image> iconImage;
    Ref<UI::Image> bgImage;
    std::shared_ptr<AbilityInfo> info;
    Ref<UI::Text> levelText;
    std::shared_ptr<Sprite> selecteSprite;
    std::shared_ptr<Sprite> originSprite_tier0;
    std::shared_ptr<Sprite> originSprite_tier1;
    std::shared_ptr<Sprite> originSprite_tier2;
    Ref<SpriteChangeAnim> selectAnim;
    Ref<GameObject> lockObj;
    std::shared_ptr<Sprite> originSprite;
    bool isClick = false;

    void Awake() override;
    void OnDisable() override;

    void SetItem(std::shared_ptr<AbilityInfo> item);
    const std::shared_ptr<AbilityInfo>& GetInfo() const { return info; }
    void SelectAnim();
    void Select();
    void ButtonClicked();
    // "Lv.3", or "MAX" when the level is the maximum.
    static std::string LevelLabel(const AbilityInfo& item);

  private:
    void Punch();
    Routine Highlight();
    Routine Burst();
    Routine TapPunch();
};
