// ScaleTween: grows or shrinks an object between two scales (pop-ups opening and closing).
#pragma once

#include "clientlib/tween/ZorvanTween.h"
#include "engine/core/Object.h"

namespace Zorvan::Tween {

class ScaleTween : public ZorvanTween {
  public:
    Vector3 fromScale{1, 1, 1};
    Vector3 toScale{1, 1, 1};
    Ref<Transform> targetTrans;
    Vector3 deltaScale{};
    bool isSwaped = false;
    bool playOnStart = false;
    bool repositionAtStart = false;
    Vector3 startPosition{};

    void Awake() override;
    void playReverse() override;
    void resetToBegining() override { SetScale(fromScale); }
    void toEndFrame() override { SetScale(toScale); }
    // Starts a new run even while one is in progress.
    void playTween() {
        isCoroutineStart = false;
        play();
    }
    void playReverseTween() {
        startDelay = 0.f;
        playReverse();
    }
    void swapFromAndToScale() { std::swap(fromScale, toScale); }

  protected:
    void onTweenStart() override;
    void onTween(float progress) override { SetScale(fromScale - deltaScale * curve(progress)); }
    void onTweenEnd() override;

  private:
    void SetScale(Vector3 s);
};

}  // namespace Zorvan::Tween
