// The views of the single-image promotion: ImageView (the picture, which also loads it), ButtonView (a
// button over the picture, drawn with its parent's image) and BackgroundView (the dimmed backdrop). Each
// takes part only for its own kind of promotion (ImageView: IMAGE). On show the appear tweens play and the
// view takes taps; on hide the tweens play backwards and taps stop. The picture's hide ends the image
// variant once its scale tween has played back ("TypeImage" is deactivated through its Hider).
#pragma once

#include "clientlib/promo/TextureLifeCycle.h"
#include "clientlib/view/View.h"

namespace Zorvan::Http {
class TextureLoader;
}
namespace Zorvan::Tween {
class ScaleTween;
class ColorTween;
}  // namespace Zorvan::Tween

namespace Zorvan::View {

class ImageView : public ResponsiveView {
  public:
    Ref<Tween::ScaleTween> showScaleTweener;
    Ref<Tween::ColorTween> showColorTweener;
    Ref<Http::TextureLoader> textureLoader;
    Ref<TextureLifeCycle> textureLifeCycle;

    void Awake() override;
    void onViewStateChange(ViewLifeCycle::Status state) override;
    void onTextureStateChange(TextureLifeCycle::Status state);
    void onAnimationEnd();
    void deactivateWholeView();

  private:
    Connection textureListener_;
};

class ButtonView : public ResponsiveView {
  public:
    PromotionType type = PromotionType::IMAGE;
    Ref<Tween::ScaleTween> showScaleTweener;
    Ref<Tween::ColorTween> showColorTweener;

    void Awake() override;
    void onViewStateChange(ViewLifeCycle::Status state) override;
    void onAnimationEnd();

  protected:
    UI::Graphic* findRender() const override;
};

class BackgroundView : public View {
  public:
    PromotionType type = PromotionType::IMAGE;
    Ref<Tween::ColorTween> tweener;

    void Awake() override;
    void onViewStateChange(ViewLifeCycle::Status state) override;
};

// Plays a view's show tweens, or its hide tweens (backwards, without start delay, `onHidden` at the end of
// the scale tween's run).
void PlayShow(Tween::ScaleTween* scale, Tween::ColorTween* color);
void PlayHide(Tween::ScaleTween* scale, Tween::ColorTween* color, Component* owner,
              std::function<void()> onHidden);
// On SHOW the show tweens and taps, on HIDE no taps and the hide tweens; other states do nothing.
void ShowOrHide(ViewLifeCycle::Status state, View& view, Tween::ScaleTween* scale, Tween::ColorTween* color,
                std::function<void()> onHidden);
// Runs `action` once, at the next raise of a tween's `onEnd`.
void OnNextEnd(::Event<>& onEnd, Component* owner, std::function<void()> action);

}  // namespace Zorvan::View
