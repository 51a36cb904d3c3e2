/*
 * Applies tween colors to images and texts and lets a run play backwards. A reverse run swaps the
 * two end colors, plays as usual, and is undone by the end handler, so the configured direction is
 * back for the next run.
 */
#include "clientlib/tween/ColorTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Zorvan::Tween {

namespace {
// A reversed run plays with from and to exchanged; its end puts the forward values back.
template <class T>
bool ReverseOnce(T& tween) {
    // A second call during a reversed run is refused, since another swap would turn the colors
    // forward again.
    if (tween.isSwaped) return false;
    tween.swapFromAndToColor();
    tween.isSwaped = true;
    tween.play();
    return true;
}
template <class T>
void UnswapAtEnd(T& tween) {
    if (!tween.isSwaped) return;
    tween.swapFromAndToColor();
    tween.isSwaped = false;
}
}  // namespace

void ColorTween::Awake() {
    ZorvanTween::Awake();
    rawImage = GetComponent<UI::RawImage>();
    // A RawImage takes precedence; the Image is looked up only without one.
    if (!rawImage) image = GetComponent<UI::Image>();
    if (hideOnCompletion) Listen(onEnd, [this] { deactivateSelf(); });
}

UI::Graphic* ColorTween::target() const {
    if (rawImage) return rawImage.get();
    return image.get();
}

// Reaches direct children only, not deeper levels, and gives them the same color, alpha included.
void ColorTween::Apply(Color color, bool withChildren) {
    if (UI::Graphic* g = target()) g->color = color;
    if (!withChildren) return;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (auto* raw = child->GetComponent<UI::RawImage>()) raw->color = color;
        if (auto* img = child->GetComponent<UI::Image>()) img->color = color;
    }
}

void ColorTween::playReverse() {
    ReverseOnce(*this);
}
void ColorTween::resetToBegining() {
    Apply(fromColor, false);
}
void ColorTween::toEndFrame() {
    Apply(toColor, false);
}

void ColorTween::onTweenEnd() {
    // The end color goes on before the swap is undone: red to blue played in reverse runs blue to
    // red and must finish on red, which is toColor only until UnswapAtEnd.
    Apply(toColor, cascadeColor);
    UnswapAtEnd(*this);
    startDelay = originalStartDelay;
}

void ColorTween::deactivateSelf() {
    // Restores the start color before hiding, so the object does not reappear in its end color.
    resetToBegining();
    gameObject()->SetActive(false);
}

void TextColorTween::Awake() {
    ZorvanTween::Awake();
    text = GetComponent<UI::Text>();
}

void TextColorTween::Apply(Color color) {
    if (text) text->color = color;
}

void TextColorTween::playReverse() {
    ReverseOnce(*this);
}

void TextColorTween::onTweenEnd() {
    Apply(toColor);
    UnswapAtEnd(*this);
    endTweenEvent.Raise();
    startDelay = originalStartDelay;
}

}  // namespace Zorvan::Tween
