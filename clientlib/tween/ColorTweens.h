// ColorTween and TextColorTween: fade a graphic's or a text's colour between two values.
#pragma once

#include "clientlib/tween/ZorvanTween.h"
#include "engine/core/Object.h"

namespace UI {
class Graphic;
class Image;
class RawImage;
class Text;
}  // namespace UI

namespace Zorvan::Tween {

class ColorTween : public ZorvanTween {
  public:
    // Both endpoints start white, so a tween left unset applies white throughout its run.
    Color fromColor = Color::white();
    Color toColor = Color::white();
    bool cascadeColor = false;
    bool hideOnCompletion = false;
    Ref<UI::RawImage> rawImage;
    Ref<UI::Image> image;
    Color deltaColor;
    bool isSwaped = false;

    void Awake() override;
    void playReverse() override;
    void resetToBegining() override;
    void toEndFrame() override;
    // Does nothing while a run is marked as in progress, since play() returns early then.
    void playTween() { play(); }
    // Exchanges only the endpoints; deltaColor keeps the value from the last onTweenStart, so a
    // swap belongs before play. With from 0 and to 1 the delta is -1, and a swap halfway through
    // would give 1 + 0.5 = 1.5 in a channel.
    void swapFromAndToColor() { std::swap(fromColor, toColor); }
    void deactivateSelf();

  protected:
    // The difference is from minus to, and Lerped subtracts it again: alpha 0 to 1 stores -1, and
    // a factor of 0.25 gives 0 + 0.25.
    void onTweenStart() override { deltaColor = Difference(fromColor, toColor); }
    void onTween(float progress) override {
        Apply(Lerped(fromColor, deltaColor, curve(progress)), cascadeColor);
    }
    void onTweenEnd() override;

  private:
    UI::Graphic* target() const;
    void Apply(Color color, bool withChildren);
};

class TextColorTween : public ZorvanTween {
  public:
    Color fromColor = Color::white();
    Color toColor = Color::white();
    ::Event<> endTweenEvent;
    Ref<UI::Text> text;
    Color deltaColor;
    bool isSwaped = false;

    void Awake() override;
    void playReverse() override;
    // Writes the colour once without stopping a run, whose next frame would replace it.
    void resetToBegining() override { Apply(fromColor); }
    void toEndFrame() override { Apply(toColor); }
    void playTween() { play(); }
    void swapFromAndToColor() { std::swap(fromColor, toColor); }

  protected:
    void onTweenStart() override { deltaColor = Difference(fromColor, toColor); }
    void onTween(float progress) override { Apply(Lerped(fromColor, deltaColor, curve(progress))); }
    void onTweenEnd() override;

  private:
    void Apply(Color color);
};

}  // namespace Zorvan::Tween
