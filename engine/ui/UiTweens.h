// UI tweens: the tween kinds of the UI toolkit, thin wrappers over Tween::To (see engine/tween/Tween.h for
// options, timing and lifetime). Each tween's target is the component it animates, so it dies with it and
// Tween::Kill(component) finds it; a null component gives a dead tween and a warning.
//
//   UI::DOAnchorPosY(panel, -78.f, 0.5f)->SetDelay(0.5f)->OnComplete([go] { go->SetActive(false); });
//   UI::DOCounter(goldText, 0, 420, 0.5f);
//
// Units: canvas units for positions and sizes, colour channels and alpha in [0, 1], seconds. Transform
// kinds (DOScale, DOLocalMoveX, punches) work on a RectTransform as they do on any Transform.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace UI {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
class WorldText;

// Colour and alpha of an Image, RawImage or Text.
Tween* DOColor(Graphic* graphic, Color end, float duration);
Tween* DOFade(Graphic* graphic, float alpha, float duration);
Tween* DOColor(WorldText* text, Color end, float duration);
Tween* DOFade(WorldText* text, float alpha, float duration);
Tween* DOFade(CanvasGroup* group, float alpha, float duration);

// fillAmount, the end clamped to [0, 1].
Tween* DOFillAmount(Image* image, float end, float duration);

Tween* DOAnchorPos(RectTransform* rt, Vector2 end, float duration);
Tween* DOAnchorPosX(RectTransform* rt, float x, float duration);
Tween* DOAnchorPosY(RectTransform* rt, float y, float duration);
Tween* DOSizeDelta(RectTransform* rt, Vector2 end, float duration);

// Counts a whole number from `from` to `to`, writing each value into the text through `format` (plain
// decimal when empty); the text shows `from` from the first update.
Tween* DOCounter(Text* text, int from, int to, float duration, std::function<std::string(int)> format = {});

}  // namespace UI
