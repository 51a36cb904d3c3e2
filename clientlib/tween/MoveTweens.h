// MoveXTween and MoveYTween: slide an object along one local axis to a target.
#pragma once

#include "clientlib/tween/ZorvanTween.h"
#include "engine/core/Object.h"

namespace Zorvan::Tween {

class MoveXTween : public ZorvanTween {
  public:
    float targetLocalX = 0.f;
    Ref<Transform> thisTrans;
    float distanceX = 0.f;
    // Local x at the start of the latest run; it is 0 before the first one, so an early
    // resetToBegining moves the object to x = 0.
    float startX = 0.f;

    void Awake() override;
    void playReverse() override;
    void resetToBegining() override { SetX(startX); }
    void toEndFrame() override { SetX(targetLocalX); }

  protected:
    void onTweenStart() override;
    // The distance is start minus target, so it is subtracted: from 300 to 100 it is 200, and a
    // factor of 0.25 gives 250.
    void onTween(float progress) override { SetX(startX - distanceX * curve(progress)); }
    // The last frame's progress may fall short of 1, so the target is written exactly here.
    void onTweenEnd() override { SetX(targetLocalX); }

  private:
    void SetX(float x);
};

class MoveYTween : public ZorvanTween {
  public:
    float targetLocalY = 0.f;
    Ref<Transform> thisTrans;
    float distanceY = 0.f;
    float startY = 0.f;
    // True from playReverse until that run ends; meanwhile a second playReverse is ignored.
    bool isSwaped = false;

    void Awake() override;
    void playReverse() override;
    void resetToBegining() override { SetY(startY); }
    void toEndFrame() override { SetY(targetLocalY); }
    void swapFromAndToPosition();

  protected:
    void onTweenStart() override;
    void onTween(float progress) override { SetY(startY - distanceY * curve(progress)); }
    void onTweenEnd() override;

  private:
    void SetY(float y);
};

}  // namespace Zorvan::Tween
