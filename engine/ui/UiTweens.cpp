/*
 * Builds tweens for UI properties from a getter, a setter, an end value and a duration; the start
 * value is not passed but comes from the getter, except in the counter. A null target gives a
 * killed tween instead of null. The setters only write fields or call the transform's setters, and
 * the UI picks the values up at its next refresh or draw.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"

namespace UI {

namespace {
// A tween that is already over, so that options can still be chained on a missing target.
Tween* Dead(const char* what) {
    // Logs a warning, then builds a tween with no target, no duration and an empty setter and
    // kills it at once, so it changes nothing.
    Log::Warning(std::string("Tween: no ") + what + " to animate");
    Tween* t = Tween::To<float>(
        nullptr, [] { return 0.f; }, [](float) {}, 0.f, 0.f);
    t->Kill();
    return t;
}

template <class T>
Tween* ColorOf(T* target, Color end, float duration, const char* what) {
    if (!target) return Dead(what);
    // Writes all four channels, so running it together with a DOFade on the same target has both
    // writing alpha. The lambdas hold a raw pointer and do not keep the target alive.
    return Tween::To<Color>(
        target, [target] { return target->color; }, [target](Color c) { target->color = c; }, end, duration);
}

template <class T>
Tween* AlphaOf(T* target, float alpha, float duration, const char* what) {
    if (!target) return Dead(what);
    return Tween::To<float>(
        target, [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, alpha,
        duration);
}

// Axis 0 is x, any other value y. Each goes through its own setter, whereas DOAnchorPos writes
// both coordinates at once.
Tween* AnchorAxis(RectTransform* rt, int axis, float end, float duration) {
    if (!rt) return Dead("rect transform");
    return Tween::To<float>(
        rt, [rt, axis] { return axis == 0 ? rt->anchoredPosition().x : rt->anchoredPosition().y; },
        [rt, axis](float v) { axis == 0 ? rt->SetAnchoredPositionX(v) : rt->SetAnchoredPositionY(v); }, end,
        duration);
}
}  // namespace

Tween* DOColor(Graphic* graphic, Color end, float duration) {
    return ColorOf(graphic, end, duration, "graphic");
}
Tween* DOFade(Graphic* graphic, float alpha, float duration) {
    return AlphaOf(graphic, alpha, duration, "graphic");
}
Tween* DOColor(WorldText* text, Color end, float duration) {
    return ColorOf(text, end, duration, "text");
}
Tween* DOFade(WorldText* text, float alpha, float duration) {
    return AlphaOf(text, alpha, duration, "text");
}

Tween* DOFade(CanvasGroup* group, float alpha, float duration) {
    if (!group) return Dead("canvas group");
    // Fades the whole subtree, since UiSystem multiplies group alpha down the hierarchy. It clamps
    // the value to 0..1 there, so an end of 1.5 shows as 1.
    return Tween::To<float>(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration);
}

Tween* DOFillAmount(Image* image, float end, float duration) {
    if (!image) return Dead("image");
    // The end is limited to 0..1, so asking for 1.2 animates to 1.
    return Tween::To<float>(
        image, [image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; },
        Mathf::Clamp01(end), duration);
}

Tween* DOAnchorPos(RectTransform* rt, Vector2 end, float duration) {
    if (!rt) return Dead("rect transform");
    return Tween::To<Vector2>(
        rt, [rt] { return rt->anchoredPosition(); }, [rt](Vector2 p) { rt->SetAnchoredPosition(p); }, end,
        duration);
}
Tween* DOAnchorPosX(RectTransform* rt, float x, float duration) {
    return AnchorAxis(rt, 0, x, duration);
}
Tween* DOAnchorPosY(RectTransform* rt, float y, float duration) {
    return AnchorAxis(rt, 1, y, duration);
}

Tween* DOSizeDelta(RectTransform* rt, Vector2 end, float duration) {
    if (!rt) return Dead("rect transform");
    // On an object with a Text, each step that changes the rectangle's size makes its block lay
    // out again, unlike a step that only moves it.
    return Tween::To<Vector2>(
        rt, [rt] { return rt->sizeDelta(); }, [rt](Vector2 s) { rt->SetSizeDelta(s); }, end, duration);
}

Tween* DOCounter(Text* text, int from, int to, float duration, std::function<std::string(int)> format) {
    if (!text) return Dead("text");
    // An empty function would throw when called, so plain decimal digits stand in. The lambda
    // keeps its own copy of format, which therefore outlives this call.
    if (!format) format = [](int v) { return std::to_string(v); };
    return Tween::Count(text, from, to, duration, [text, format](int v) { text->text = format(v); });
}

}  // namespace UI
