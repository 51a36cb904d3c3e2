// RandomboxPanel_UI: the gem-box prize panel, with its prize table (RandomBoxItem rows of a
// RandomBoxItemType).
//
// Each time it is shown: "UnlockPopUp", a white flash fading over 1 s (unscaled), a prize drawn
// (InitRandomBoxItem), aiming stopped and the game paused under PauseKey::GemBox. Each time it is hidden:
// the joystick goes back to the state it had when the panel was shown, and the GemBox pause is released
// (other pauses stay as they were).
//
// The draw: a row by `probability` among the rows that can give something now; a Passive row needs a
// passive item (the hub's passive rows, else the catalogue's), an Ability row an eligible ability with a
// positive weight (AbilityUpgrade). When no row can (an empty table, no positive weight), the prize is
// kFallbackGems diamonds. The prize shown:
// - Gem: "GEM x" + num; Gold: "Gold x" + G, G = truncate(num x (n + 1) x 0.3 + num), n the furthest
//   unlocked stage (StageMgr.nextStageNum; num x (n + 1) whole, the rest in single precision);
// - Passive: one passive item picked uniformly, its name; Ability: one ability drawn by the roulette's
//   rule, its name + "\nLevel up !".
// OpenBox() asks for the rewarded video (AdMgr; at once with ads bought off); a video that cannot be shown
// grants nothing and the panel stays. Reward() grants (GetReward) and closes. GetReward: diamonds, gold,
// one more of the passive item (its "Button" count; the HUD's passive buttons re-read theirs), or one
// ability pick (AbilityUpgrade::Upgrade: from the stored level, never from what a skin lends for the
// stage). CloseBox() hides the panel; the box was spent when the counter opened it. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/catalogue/AbilityInfo.h"
#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

class MissileInventory;
class PassiveContentsButton_UI;
class Sprite;
class VirtualJoystickCtrl;
namespace UI {
class Image;
class Text;
}  // namespace UI

enum class RandomBoxItemType { Gem = 0, Gold = 1, Passive = 2, Ability = 3 };

struct RandomBoxItem {
    Color descriptionColor = Color::white();
    RandomBoxItemType type = RandomBoxItemType::Gem;
    int num = 0;
    float probability = 0.f;
};

class RandomboxPanel_UI : public Component {
  public:
    static constexpr int kFallbackGems = 5;

    std::vector<Ref<PassiveContentsButton_UI>> passiveContentsButtons;
    std::shared_ptr<Sprite> goldSprite;
    std::shared_ptr<Sprite> gemSprite;
    Ref<MissileInventory> inventory;
    Ref<UI::Image> Whiteimage;
    std::vector<RandomBoxItem> randomBoxItems;
    Ref<UI::Text> descriptionText;
    Ref<UI::Image> itemImage;
    Ref<VirtualJoystickCtrl> joystickCtrl;
    RandomBoxItem selectedItem;
    std::shared_ptr<AbilityInfo> selectedAbility;
    std::shared_ptr<ShooterInfo> selectedPassive;

    // G for a Gold row of `num` with the furthest unlocked stage index `nextStage`.
    static int GoldPrize(int num, int nextStage);

    void OnEnable() override;
    void OnDisable() override;

    void InitRandomBoxItem();
    void SetInfo(const RandomBoxItem& item);
    void OpenBox();
    void Reward();
    void GetReward();
    void CloseBox();

  private:
    std::vector<std::shared_ptr<ShooterInfo>> PassiveItems() const;
    std::vector<std::shared_ptr<AbilityInfo>> Abilities() const;
    bool CanGive(const RandomBoxItem& item) const;
    int NextStage() const;

    bool paused_ = false;
    bool joystickWasRunning_ = false;
};
