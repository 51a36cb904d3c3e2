// The shop tiles of the two once-only products: Package_UI (the VIP "moon" package) and SuperPowerDragon_UI
// (the dragon). Each remembers its purchase under its stored flag `key` and then shows the tile bought:
// the button image set to `disableButton` and its button off, `soldOutObj` shown (and the moon, for the VIP
// tile). At Start a tile whose flag is stored shows bought; it also shows bought when the shop grants its
// product. The grant itself (the flags, no ads) is PayMgr's, and the dragon joins runs through DragonMgr from
// the next lobby load on. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

class Sprite;
namespace UI {
class Image;
}

class OwnedTile_UI : public Component {
  public:
    Ref<GameObject> soldOutObj;
    Ref<UI::Image> buttonImage;
    std::shared_ptr<Sprite> disableButton;
    std::string key;

    void Start() override;
    // Whether the tile shows its product bought.
    bool soldOut() const { return soldOut_; }

  protected:
    explicit OwnedTile_UI(std::string flag, int product) : key(std::move(flag)), product_(product) {}
    // Records the purchase and shows the tile bought.
    void Own();
    virtual void ShowOwned() {}

  private:
    int product_;
    bool soldOut_ = false;
    Connection granted_;
};

class Package_UI : public OwnedTile_UI {
  public:
    Ref<GameObject> moon;

    Package_UI();
    void BuyMoonPackage() { Own(); }

  protected:
    void ShowOwned() override;
};

class SuperPowerDragon_UI : public OwnedTile_UI {
  public:
    SuperPowerDragon_UI();
    void BuySuperPowerDragon() { Own(); }
};
