// The endless look switches: small components that follow the lobby's mode switch (InfinityModeMgr's
// InfinityModeAct and DefaultModeAct) for the object they sit on. Each subscribes when it is created (an
// object that starts inactive follows the mode from its first activation; one woken before the mode switch
// itself, such as an object under the canvas, subscribes at its Start) and its handlers go with it.
//
// - ObjectPositionCtrl_Infinity: moves its object to (infinityPos, 0) in the endless mode and back to the
//   position it was created at (z 0) in the stage mode. GetPos() copies the current position into
//   infinityPos, a set-up aid.
// - ObjectActiveStateCtrl_Infinity: shows or hides its object per mode, and applies the current mode at
//   creation.
// - ObjectImageCtrl_Infinity: swaps the sprite of the UI image on its object; nothing at creation.
// Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Sprite;
namespace UI {
class Image;
}

class ObjectPositionCtrl_Infinity : public Component {
  public:
    Vector2 infinityPos;
    Vector2 originPos;

    void Awake() override;
    void Start() override;
    void GetPos();

  private:
    bool following_ = false;
};

class ObjectActiveStateCtrl_Infinity : public Component {
  public:
    bool ActiveState_Infinity = true;
    bool ActiveState_Default = true;

    void Awake() override;
    void Start() override;

  private:
    bool following_ = false;
};

class ObjectImageCtrl_Infinity : public Component {
  public:
    std::shared_ptr<Sprite> infinitySprite;
    std::shared_ptr<Sprite> originSprite;
    Ref<UI::Image> image;

    void Awake() override;
    void Start() override;

  private:
    bool following_ = false;
};
