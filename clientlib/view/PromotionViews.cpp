/*
 * Turns life cycle states into tweens, taps and removal for the picture, its buttons and the
 * backdrop. Each onViewStateChange first asks takePart, which may remove the view, and then passes
 * SHOW and HIDE on; picture and button share ShowOrHide for this. The picture also listens to the
 * texture life cycle, loads its image on LOAD and reports the result back there. Closing actions
 * hang on the scale tween's onEnd, and the colour tween only runs alongside.
 */
#include "clientlib/view/PromotionViews.h"

#include "clientlib/image/TextureLoader.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/tween/ColorTweens.h"
#include "clientlib/tween/ScaleTween.h"
#include "clientlib/view/Hider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace Zorvan::View {

void PlayShow(Tween::ScaleTween* scale, Tween::ColorTween* color) {
    if (scale) scale->play();
    if (color) color->play();
}

void PlayHide(Tween::ScaleTween* scale, Tween::ColorTween* color, Component* owner,
              std::function<void()> onHidden) {
    if (color) {
        // Hiding begins at once, whatever delay the show was given; playReverseTween does the same
        // for the scale.
        color->startDelay = 0.f;
        color->playReverse();
    }
    // With no scale tween there is no end to wait for, so the action runs immediately, even if the
    // colour fade has just begun.
    if (!scale) {
        if (onHidden) onHidden();
        return;
    }
    // One end action per hide: a later hide does not run this one again.
    OnNextEnd(scale->onEnd, owner, std::move(onHidden));
    // Started only after the listener is in place, so the end of this run cannot be missed.
    scale->playReverseTween();
}

void OnNextEnd(::Event<>& onEnd, Component* owner, std::function<void()> action) {
    // The callback needs its own connection, which exists only once Add has returned; the shared
    // slot is captured first and filled afterwards.
    auto once = std::make_shared<Connection>();
    *once = onEnd.Add(
        [once, action = std::move(action)] {
            // Disconnected before the action runs, so an action that leads to another raise is not
            // repeated.
            once->Disconnect();
            if (action) action();
        },
        owner);
}

void ShowOrHide(ViewLifeCycle::Status state, View& view, Tween::ScaleTween* scale, Tween::ColorTween* color,
                std::function<void()> onHidden) {
    if (state == ViewLifeCycle::Status::SHOW) {
        PlayShow(scale, color);
        view.setTaps(true);
    } else if (state == ViewLifeCycle::Status::HIDE) {
        // Taps stop before the animation, so a view that is fading out cannot be pressed.
        view.setTaps(false);
        PlayHide(scale, color, &view, std::move(onHidden));
    }
}

void ImageView::Awake() {
    ResponsiveView::Awake();
    if (!showScaleTweener) showScaleTweener = GetComponent<Tween::ScaleTween>();
    if (!showColorTweener) showColorTweener = GetComponent<Tween::ColorTween>();
    if (!textureLoader) textureLoader = GetComponent<Http::TextureLoader>();
    if (!textureLifeCycle)
        if (GameObject* go = GameObject::Find("TextureLifeCycle"))
            textureLifeCycle = go->GetComponent<TextureLifeCycle>();
    // The connected check keeps a repeated Awake from subscribing twice, which would load the
    // picture twice.
    if (textureLifeCycle && !textureListener_.connected())
        textureListener_ = Listen(textureLifeCycle->onStateChange,
                                  [this](TextureLifeCycle::Status s) { onTextureStateChange(s); });
}

void ImageView::onTextureStateChange(TextureLifeCycle::Status state) {
    if (state != TextureLifeCycle::Status::LOAD || !gameObject()->activeInHierarchy()) return;
    const CrossPromotionData& data = PromotionData::crossPromotionData;
    if (data.type != PromotionType::IMAGE) {
        textureListener_.Disconnect();
        return;
    }
    // The counter has logged a promotion without an address; there is nothing to load.
    if (data.resourceUrl.empty() || !textureLoader) return;
    // The callback captures the counter and not this view, so reporting a result touches none of
    // the view's members.
    Ref<TextureLifeCycle> counter = textureLifeCycle;
    // Only the first address is used; a single-image promotion shows one picture.
    textureLoader->render(data.resourceUrl[0], [counter](bool ok) {
        if (counter) counter->onEachTextureLoad(ok);
    });
}

void ImageView::onViewStateChange(ViewLifeCycle::Status state) {
    if (!takePart(state, PromotionType::IMAGE)) {
        // removeSelf drops only the view life cycle listener, so the texture listener has to be
        // dropped here.
        textureListener_.Disconnect();
        return;
    }
    ShowOrHide(state, *this, showScaleTweener, showColorTweener, [this] { onAnimationEnd(); });
}

void ImageView::onAnimationEnd() {
    deactivateWholeView();
}

void ImageView::deactivateWholeView() {
    // Goes through the variant's object by name, so the buttons and anything else beneath it
    // disappear with the picture.
    if (GameObject* go = GameObject::Find("TypeImage"))
        if (auto* hider = go->GetComponent<Hider>()) hider->hide();
}

UI::Graphic* ButtonView::findRender() const {
    // The graphic sits on the parent, so colour and taps are switched there; a button without a
    // parent gets null and setTaps does nothing.
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<UI::Graphic>() : nullptr;
}

void ButtonView::Awake() {
    ResponsiveView::Awake();
    if (!showScaleTweener) showScaleTweener = GetComponent<Tween::ScaleTween>();
    if (!showColorTweener) showColorTweener = GetComponent<Tween::ColorTween>();
}

void ButtonView::onViewStateChange(ViewLifeCycle::Status state) {
    if (!takePart(state, type)) return;
    ShowOrHide(state, *this, showScaleTweener, showColorTweener, [this] { onAnimationEnd(); });
}

void ButtonView::onAnimationEnd() {
    // Removes the button alone; the picture's own end action takes care of the variant.
    gameObject()->SetActive(false);
}

void BackgroundView::Awake() {
    View::Awake();
    if (!tweener) tweener = GetComponent<Tween::ColorTween>();
}

void BackgroundView::onViewStateChange(ViewLifeCycle::Status state) {
    using S = ViewLifeCycle::Status;
    if (!takePart(state, type)) return;
    if (state == S::INIT) setTaps(false);
    if (state == S::SHOW) {
        setTaps(true);
        if (tweener) tweener->play();
    } else if (state == S::HIDE) {
        setTaps(false);
        // No end action follows: the backdrop stays active after its fade and merely takes no
        // taps.
        if (tweener) tweener->playReverse();
    }
}

}  // namespace Zorvan::View
