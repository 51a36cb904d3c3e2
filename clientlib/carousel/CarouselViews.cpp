/*
 * Builds the slides and page dots of a SLIDE promotion and runs them through showing and hiding. A
 * generator waits for LOAD, discards its old copies, resets the class counter and instantiates one
 * copy per image address. Each copy takes its number from that counter in Awake and gets its count
 * and parent from setUp, so placing it waits for Start. View states then drive the tweens, and the
 * slides' shared counter runs down again as they finish hiding.
 */
#include "clientlib/carousel/CarouselViews.h"

#include "clientlib/carousel/CarouselScroll.h"
#include "clientlib/http/Logger.h"
#include "clientlib/image/TextureLoader.h"
#include "clientlib/promo/CrossPromotionUIEventHandler.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/tween/ColorTweens.h"
#include "clientlib/tween/ScaleTween.h"
#include "clientlib/view/Hider.h"
#include "clientlib/view/PromotionViews.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Zorvan::View {

// Index 1 sits at the right end and index n at the left: with n = 3 and term 1200, indices 1, 2
// and 3 give 1200, 0 and -1200. Both terms in use, 1200 and 82, are even, so the halving drops
// nothing.
int PosOfIndex(int n, int index, int term) {
    return ((n - 1) * term) / 2 - (index - 1) * term;
}

namespace {
int Addresses() {
    return static_cast<int>(PromotionData::crossPromotionData.resourceUrl.size());
}

// One end action for the next end of `tween`'s run.
template <class T>
void AtNextEnd(T* tween, Component* owner, std::function<void()> action) {
    // Without a tween the action is dropped, so a caller that must act anyway handles that case
    // itself, as the slide's HIDE does.
    if (tween) Zorvan::View::OnNextEnd(tween->onEnd, owner, std::move(action));
}

void Place(Transform* t, Transform* under, float x, float y) {
    // The parent comes first because the position is local to it.
    if (under && t->parent() != under) t->SetParent(under, false);
    t->SetLocalPosition({x, y, 0.f});
}
}  // namespace

// --- SlideView ---------------------------------------------------------------------------------------------

void SlideView::Awake() {
    View::Awake();
    index = ++instanceNum;
}

void SlideView::Start() {
    View::Start();
    initialize();
}

void SlideView::initialize() {
    Place(transform(), content, static_cast<float>(getPosOfIndex()), 0.f);
    if (thisTrans) thisTrans->SetSizeDelta(VIEW_SIZE);
    if (!showScaleTweener) showScaleTweener = GetComponent<Tween::ScaleTween>();
    if (!showColorTweener) showColorTweener = GetComponent<Tween::ColorTween>();
    if (auto* button = GetComponent<UI::Button>())
        Listen(button->onClick, [] {
            GameObject* go = GameObject::Find("CrossPromotion");
            if (auto* handler = go ? go->GetComponent<CrossPromotionUIEventHandler>() : nullptr)
                handler->onSlideTypeClick();
        });
    renderTexture();
}

void SlideView::renderTexture() {
    // The report holds its own reference to the counter and none to the slide, so it can still be
    // called once a newer load has replaced the slide.
    Ref<TextureLifeCycle> counter = textureLifeCycle;
    auto report = [counter](bool ok) {
        if (counter) counter->onEachTextureLoad(ok);
    };
    const auto& urls = PromotionData::crossPromotionData.resourceUrl;
    // With count = 3, index 3 reads address [0] and index 1 reads [2]. A count that differs from
    // the current number of addresses marks a slide of an earlier reply, which is refused even
    // where its position would be in range.
    const int at = count - index;
    if (index < 1 || count != Addresses() || at < 0 || at >= static_cast<int>(urls.size())) {
        Logger::error("A slide does not belong to the current promotion; it loads nothing.");
        report(false);
        return;
    }
    auto* loader = GetComponent<Http::TextureLoader>();
    if (!loader) {
        report(false);
        return;
    }
    loader->render(urls[static_cast<size_t>(at)], report);
}

void SlideView::onViewStateChange(ViewLifeCycle::Status state) {
    using S = ViewLifeCycle::Status;
    if (!takePart(state, PromotionType::SLIDE)) return;
    if (state == S::SHOW) {
        hiding_ = false;
        // Registered before the tween starts, so that an end raised during the start is not
        // missed.
        AtNextEnd(showScaleTweener.get(), this, [this] { onShowAnimationEnd(); });
        PlayShow(showScaleTweener, showColorTweener);
        setTaps(true);
    } else if (state == S::HIDE) {
        setTaps(false);
        if (showColorTweener) showColorTweener->startDelay = 0.f;
        // A repeated HIDE must not register a second end action, or this slide would leave
        // instanceNum twice and the whole view would go off while others still play.
        if (hiding_) return;
        hiding_ = true;
        if (!showScaleTweener) {
            onHideAnimationEnd();
            return;
        }
        AtNextEnd(showScaleTweener.get(), this, [this] { onHideAnimationEnd(); });
        showScaleTweener->playReverseTween();
    }
}

void SlideView::onShowAnimationEnd() {
    // An end that arrives after hiding began is ignored, or the overlay's fade would start again
    // on a slide that is leaving.
    if (hiding_) return;
    if (auto* overlay = GetComponent<OverlayCenterXAlphaMax>()) overlay->startAnimation();
}

void SlideView::onHideAnimationEnd() {
    if (auto* overlay = GetComponent<OverlayCenterXAlphaMax>()) overlay->stopAnimation();
    // The last slide to finish switches off the whole view: after a load of three, the count goes
    // 2, 1, 0 and the third end does it.
    if (--instanceNum <= 0) {
        instanceNum = 0;
        deactivateWholeView();
    }
}

void SlideView::deactivateWholeView() {
    if (GameObject* go = GameObject::Find("TypeSlide"))
        if (auto* hider = go->GetComponent<Hider>()) hider->hide();
}

// --- NavigationView ----------------------------------------------------------------------------------------

void NavigationView::Awake() {
    View::Awake();
    index = ++instanceNum;
}

void NavigationView::Start() {
    View::Start();
    initialize();
}

void NavigationView::initialize() {
    if (centerOnChild)
        Listen(centerOnChild->onChangeCenterContent,
               [this](int c, int last) { onChangeCenterContent(c, last); });
    Place(transform(), navigation, static_cast<float>(getPosOfIndex()), ROW_Y);
    if (!showScaleTweener) showScaleTweener = GetComponent<Tween::ScaleTween>();
    // The order of the colour tweens on the object matters: the first is the fade at show, the
    // second marks the dot as current or not.
    std::vector<Tween::ColorTween*> fades = gameObject()->GetComponents<Tween::ColorTween>();
    if (!showColorTweener && !fades.empty()) showColorTweener = fades[0];
    if (!slideTweener && fades.size() > 1) slideTweener = fades[1];
    setShowTweenSequece();
}

void NavigationView::setShowTweenSequece() {
    // Dots start from left to right: with count = 3, index 3 waits 0.7, index 2 waits 0.8 and
    // index 1 waits 0.9.
    const float delay = static_cast<float>(count - index) * 0.1f + 0.7f;
    if (showScaleTweener) showScaleTweener->startDelay = delay;
    if (showColorTweener) showColorTweener->startDelay = delay;
}

void NavigationView::onViewStateChange(ViewLifeCycle::Status state) {
    using S = ViewLifeCycle::Status;
    if (!takePart(state, PromotionType::SLIDE)) return;
    if (state == S::SHOW) {
        if (showScaleTweener) showScaleTweener->play();
        // The leftmost dot alone turns white when its fade ends, since the strip starts at its
        // left end.
        if (isFirstNavigation()) AtNextEnd(showColorTweener.get(), this, [this] { onShowAnimationEnd(); });
        if (showColorTweener) showColorTweener->play();
    } else if (state == S::HIDE) {
        if (showScaleTweener) showScaleTweener->playReverseTween();
        if (showColorTweener) showColorTweener->startDelay = 0.f;
    }
}

void NavigationView::onShowAnimationEnd() {
    if (render) render->color = Color::white();
}

void NavigationView::onChangeCenterContent(int indexOfCenter, int indexOfLastCenter) {
    // With -1 no slide was centred before, so there is no change to play; the leftmost dot gets
    // its colour from onShowAnimationEnd instead.
    if (indexOfLastCenter == -1 || !slideTweener) return;
    if (index == indexOfCenter)
        slideTweener->play();
    else if (index == indexOfLastCenter)
        slideTweener->playReverse();
}

// --- Generators --------------------------------------------------------------------------------------------

void ViewGenerator::Awake() {
    if (!textureLifeCycle)
        if (GameObject* go = GameObject::Find("TextureLifeCycle"))
            textureLifeCycle = go->GetComponent<TextureLifeCycle>();
    if (textureLifeCycle && !listener_.connected())
        listener_ = Listen(textureLifeCycle->onStateChange,
                           [this](TextureLifeCycle::Status s) { onTextureStateChange(s); });
}

void ViewGenerator::onTextureStateChange(TextureLifeCycle::Status state) {
    if (state != TextureLifeCycle::Status::LOAD || !gameObject()->activeInHierarchy()) return;
    if (PromotionData::crossPromotionData.type != PromotionType::SLIDE) {
        listener_.Disconnect();
        return;
    }
    generate();
}

void ViewGenerator::generate() {
    for (Ref<GameObject>& old : made_)
        if (old) {
            old->SetActive(false);
            Destroy(old.get());
        }
    made_.clear();
    // This precedes the first Instantiate because each copy's Awake counts up from here, and the
    // numbers must run from 1 to n.
    resetCount();
    const int n = Addresses();
    for (int i = 0; i < n; ++i) {
        GameObject* copy = Instantiate(copyOf, container.get());
        if (!copy) return;
        made_.emplace_back(copy);
        setUp(copy, n);
    }
}

void SlideViewGenerator::setUp(GameObject* copy, int count) {
    if (auto* slide = copy->GetComponent<SlideView>()) {
        slide->count = count;
        slide->content = container;
        slide->textureLifeCycle = textureLifeCycle;
    }
}

void NavigationGenerator::setUp(GameObject* copy, int count) {
    if (auto* dot = copy->GetComponent<NavigationView>()) {
        dot->count = count;
        dot->navigation = container;
        dot->centerOnChild = centerOnChild;
    }
}

}  // namespace Zorvan::View
