// ProgressTween: fills an image from empty to full over a run (loading bars); the curve is not used.
#pragma once

#include "clientlib/tween/ZorvanTween.h"
#include "engine/core/Object.h"

namespace UI {
class Image;
}

namespace Zorvan::Tween {

class ProgressTween : public ZorvanTween {
  public:
    Ref<UI::Image> image;
    ::Event<> endTweenEvent;

    void Awake() override;
    void playReverse() override { resetToBegining(); }
    void resetToBegining() override;
    void toEndFrame() override { SetFill(1.f); }

  protected:
    void onTweenStart() override {}
    void onTween(float progress) override { SetFill(progress); }
    void onTweenEnd() override;

  private:
    void SetFill(float amount);
};

}  // namespace Zorvan::Tween
