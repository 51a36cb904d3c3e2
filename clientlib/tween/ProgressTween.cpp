/*
 * Writes a run's plain progress to an image's fill amount, empties it on creation and reset, and
 * raises endTweenEvent before the base's onEnd.
 */
#include "clientlib/tween/ProgressTween.h"

#include "engine/ui/Image.h"

namespace Zorvan::Tween {

void ProgressTween::Awake() {
    ZorvanTween::Awake();
    SetFill(0.f);
}

void ProgressTween::SetFill(float amount) {
    if (image) image->fillAmount = amount;
}

void ProgressTween::resetToBegining() {
    SetFill(0.f);
    startDelay = originalStartDelay;
}

void ProgressTween::onTweenEnd() {
    SetFill(1.f);
    endTweenEvent.Raise();
}

}  // namespace Zorvan::Tween
