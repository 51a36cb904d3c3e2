// UnlockPopUp_UI: the lobby's announcement of newly opened hangar items (one per scene, found through
// Singleton<UnlockPopUp_UI>), and UnlockSlot_UI, one card of it.
//
// The price buttons queue every item they find open for the first time (AddUnlockInfo, while the hangar is
// built and on later re-evaluations); the same record is queued once. 0.5 s of scaled time after the scene
// starts, when anything is queued, the modal panel shows the items one card at a time, in queue order (an
// item queued during the walk is shown in it too): "UnlockPopUp", a white flash fading to clear over 1 s,
// the card with the item's icon and name; the item's "IsUnlock" is stored true once its card shows; the
// next card comes when this one's confirm button has been pressed (a card destroyed by any other way
// counts as confirmed). The panel hides after the last card. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "core/framework/Singleton.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"

class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI

class UnlockSlot_UI : public Component {
  public:
    Ref<UI::Image> iconImage;
    Ref<UI::Text> name;
    bool isConfirm = false;

    void Setting(std::shared_ptr<Sprite> iconSprite, const std::string& itemName);
    // The card's confirm button: confirmed, and the card goes.
    void ButtonClicked();
    bool IsConfirm() const { return isConfirm; }
};

class UnlockPopUp_UI : public Singleton<UnlockPopUp_UI> {
  public:
    std::vector<std::shared_ptr<ShooterInfo>> unlockShooterInfoes;
    Ref<GameObject> unlockPanel;
    Ref<Transform> slotParent;
    Template unlockSlotPref;
    Ref<UI::Image> maskImage;
    float lightRotateSpeed = 0.f;
    bool isUnlock = false;

    void Start() override;
    void AddUnlockInfo(const std::shared_ptr<ShooterInfo>& info);
    Routine StartPopUp();
    // The card on show, if any.
    UnlockSlot_UI* CurrentCard() const { return current_.get(); }

  private:
    Ref<UnlockSlot_UI> current_;
};
