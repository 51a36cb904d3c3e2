/*
 * Slides an object from wherever it stands when a run starts, so the start is measured and not
 * authored. The two axes reverse differently: X jumps back to its start with no run, while Y
 * exchanges its ends and plays again. Both write z as 0.
 */
#include "clientlib/tween/MoveTweens.h"

#include "engine/core/Transform.h"

namespace Zorvan::Tween {

void MoveXTween::Awake() {
    ZorvanTween::Awake();
    thisTrans = transform();
}

void MoveXTween::SetX(float x) {
    if (thisTrans) thisTrans->SetLocalPosition({x, thisTrans->localPosition().y, 0.f});
}

void MoveXTween::onTweenStart() {
    startX = thisTrans ? thisTrans->localPosition().x : 0.f;
    distanceX = startX - targetLocalX;
}

void MoveXTween::playReverse() {
    resetToBegining();
    startDelay = originalStartDelay;
}

void MoveYTween::Awake() {
    ZorvanTween::Awake();
    thisTrans = transform();
}

void MoveYTween::SetY(float y) {
    if (thisTrans) thisTrans->SetLocalPosition({thisTrans->localPosition().x, y, 0.f});
}

void MoveYTween::swapFromAndToPosition() {
    // After a run from 0 to 100 this makes the target 0 and the start 100; the start is read again
    // when the run begins.
    targetLocalY = startY;
    startY = thisTrans ? thisTrans->localPosition().y : startY;
}

void MoveYTween::onTweenStart() {
    startY = thisTrans ? thisTrans->localPosition().y : 0.f;
    distanceY = startY - targetLocalY;
}

void MoveYTween::onTweenEnd() {
    // Must come before the swap, which overwrites the target just reached.
    SetY(targetLocalY);
    if (isSwaped) {
        swapFromAndToPosition();
        isSwaped = false;
    }
    startDelay = originalStartDelay;
}

void MoveYTween::playReverse() {
    if (isSwaped) return;
    swapFromAndToPosition();
    isSwaped = true;
    play();
}

}  // namespace Zorvan::Tween
