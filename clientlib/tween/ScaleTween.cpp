/*
 * Scales an object by subtracting a share of the from-to difference; a reverse run swaps the two
 * scales and onTweenEnd swaps them back.
 */
#include "clientlib/tween/ScaleTween.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Zorvan::Tween {

void ScaleTween::Awake() {
    ZorvanTween::Awake();
    targetTrans = transform();
    if (playOnStart) play();
}

void ScaleTween::SetScale(Vector3 s) {
    if (targetTrans) targetTrans->SetLocalScale(s);
}

void ScaleTween::onTweenStart() {
    deltaScale = fromScale - toScale;
    // Works once: the flag is cleared, so later runs leave the position alone until it is set
    // again.
    if (repositionAtStart && targetTrans) {
        targetTrans->SetLocalPosition(startPosition);
        repositionAtStart = false;
    }
}

void ScaleTween::onTweenEnd() {
    Log::Info("on tween end ");
    // Written before the swap, while toScale is still this run's end.
    SetScale(toScale);
    if (isSwaped) {
        swapFromAndToScale();
        isSwaped = false;
    }
    startDelay = originalStartDelay;
}

void ScaleTween::playReverse() {
    if (isSwaped) return;
    swapFromAndToScale();
    isSwaped = true;
    play();
}

}  // namespace Zorvan::Tween
