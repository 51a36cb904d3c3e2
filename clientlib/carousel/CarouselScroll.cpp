/*
 * Drives a sliding carousel from the states of a ViewLifeCycle and from the user's drags. On
 * LOAD_SUCCESS the content is sized and its children are listed; on SHOW the snap positions are
 * computed and the scroll goes back to its start. While the content moves, CenterOnChild finds the
 * child nearest the centre and raises an event, from which ScrollSnapper takes the position to
 * glide to once the drag ends. Separately, OverlayCenterXAlphaMax fades graphics by their distance
 * from a centre line. When the promotion is not a slide, the listeners that react to LOAD_SUCCESS
 * disconnect themselves.
 */
#include "clientlib/carousel/CarouselScroll.h"

#include <cmath>

#include "clientlib/session/PromotionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Zorvan::View {

namespace {
bool IsSlide() {
    return PromotionData::crossPromotionData.type == PromotionType::SLIDE;
}
int Addresses() {
    return static_cast<int>(PromotionData::crossPromotionData.resourceUrl.size());
}
ViewLifeCycle* FindLifeCycle() {
    GameObject* go = GameObject::Find("ViewLifeCycle");
    return go ? go->GetComponent<ViewLifeCycle>() : nullptr;
}
}  // namespace

// Content x for each snap target, from the largest to the smallest. For n = 3 the width a is 3650
// and the integer step a / n is 1216, which gives 1825, 609 and -607. The width formula must stay
// equal to the one in setWidthBySlideViewNum, or the targets drift off the slides.
std::vector<Vector2> SnapPositions(int n) {
    std::vector<Vector2> out;
    if (n <= 0) return out;
    const int a = n * 1200 + 50;
    for (int i = 0; i < n; ++i) out.push_back({static_cast<float>(a / 2 - i * (a / n)), 0.f});
    return out;
}

float OverlayAlpha(float distance) {
    // These two tests also guard the division below: if both limits were equal, one of the tests
    // would already have returned. Between the limits the fade is linear, so halfway gives 0.5.
    if (distance >= OverlayCenterXAlphaMax::alphaZeroDistance) return 0.f;
    if (distance <= OverlayCenterXAlphaMax::alphaMaxDistance) return 1.f;
    return 1.f - (distance - OverlayCenterXAlphaMax::alphaMaxDistance) /
                     (OverlayCenterXAlphaMax::alphaZeroDistance - OverlayCenterXAlphaMax::alphaMaxDistance);
}

// --- CenterOnChild -----------------------------------------------------------------------------------------

void CenterOnChild::Awake() {
    if (!scrollRect) scrollRect = GetComponent<UI::ScrollRect>();
    if (!contentContainer && scrollRect) contentContainer = scrollRect->content;
    if (!viewLifeCycle) viewLifeCycle = FindLifeCycle();
    if (scrollRect) Listen(scrollRect->onValueChanged, [this](Vector2 p) { onValueChanged(p); });
    if (viewLifeCycle && !listener_.connected())
        listener_ =
            Listen(viewLifeCycle->onStateChange, [this](ViewLifeCycle::Status s) { onViewStateChange(s); });
}

void CenterOnChild::onViewStateChange(ViewLifeCycle::Status state) {
    if (state != ViewLifeCycle::Status::LOAD_SUCCESS) return;
    if (!IsSlide()) {
        listener_.Disconnect();
        return;
    }
    // Slot 0 is an empty placeholder, so children count from 1, and the index arithmetic in
    // ScrollSnapper relies on that. The slides must already be in the container when this state
    // arrives.
    contents.assign(1, Ref<Transform>());
    if (!contentContainer) return;
    for (int i = 0; i < contentContainer->childCount(); ++i)
        contents.emplace_back(contentContainer->GetChild(i));
}

void CenterOnChild::OnDrag(UI::PointerEventData& e) {
    scrollDir = e.delta.magnitude() > 0.f ? e.delta.normalized() : Vector2{};
}

// Index of the child whose position, added to the content's, lies nearest zero, after a shift
// along the last drag direction. Children that are gone are skipped, a tie keeps the earlier
// child, and -1 means there was none to choose.
int CenterOnChild::CenterOf(float contentX) const {
    const float c = contentX + scrollDir.x * CENTER_FIX;
    int best = -1;
    float bestDistance = 0.f;
    for (size_t i = 1; i < contents.size(); ++i) {
        if (!contents[i]) continue;
        const float d = std::abs(c + contents[i]->localPosition().x);
        if (best == -1 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void CenterOnChild::onValueChanged(Vector2) {
    if (!contentContainer) return;
    const int center = CenterOf(contentContainer->localPosition().x);
    if (center == -1 || center == lastIndex) return;
    const int last = lastIndex;
    // Stored before the event is raised, so a handler that moves the content again does not get
    // the same change twice.
    lastIndex = center;
    onChangeCenterContent.Raise(center, last);
}

// --- ScrollSnapper -----------------------------------------------------------------------------------------

void ScrollSnapper::Awake() {
    if (!contentTrans)
        if (auto* scroll = GetComponent<UI::ScrollRect>()) contentTrans = scroll->content;
    if (!viewLifeCycle) viewLifeCycle = FindLifeCycle();
    if (!centerOnChild) centerOnChild = GetComponent<CenterOnChild>();
    if (centerOnChild)
        Listen(centerOnChild->onChangeCenterContent,
               [this](int c, int last) { onChangeCenterContent(c, last); });
    if (viewLifeCycle && !listener_.connected())
        listener_ =
            Listen(viewLifeCycle->onStateChange, [this](ViewLifeCycle::Status s) { onViewStateChange(s); });
}

void ScrollSnapper::onViewStateChange(ViewLifeCycle::Status state) {
    if (state == ViewLifeCycle::Status::LOAD_SUCCESS && !IsSlide()) {
        listener_.Disconnect();
        return;
    }
    if (state == ViewLifeCycle::Status::SHOW) setContentPosOnContainer();
}

void ScrollSnapper::setContentPosOnContainer() {
    numOfContent = Addresses();
    posOnContent = SnapPositions(numOfContent);
    targetIndex = 0;
    // No gliding until the user has dragged and let go.
    isSnapEnable = false;
}

void ScrollSnapper::onChangeCenterContent(int indexOfCenter, int) {
    // A centre outside the current set (a slide of an earlier load) leaves the target where it is.
    const int target = numOfContent - indexOfCenter;
    // Child order runs against target order: with 3 slides, child 1 gives target 2 and child 3
    // gives target 0.
    if (target >= 0 && target < static_cast<int>(posOnContent.size())) targetIndex = target;
}

void ScrollSnapper::OnBeginDrag(UI::PointerEventData&) {
    isSnapEnable = false;
}

void ScrollSnapper::OnEndDrag(UI::PointerEventData&) {
    isSnapEnable = true;
    // Speed left over from the drag would otherwise pull against the glide in Update.
    if (auto* scroll = GetComponent<UI::ScrollRect>()) scroll->StopMovement();
}

void ScrollSnapper::Update() {
    if (!isSnapEnable || !contentTrans || targetIndex < 0 ||
        targetIndex >= static_cast<int>(posOnContent.size()))
        return;
    const Vector2 target = posOnContent[static_cast<size_t>(targetIndex)];
    // Each frame covers a fraction of the remaining gap, so the glide slows as it nears the
    // target: at a fraction of 0.25, a gap of 400 becomes 300, then 225. Unscaled time keeps it
    // moving while the game's time is paused.
    Vector2 at =
        Vector2::Lerp(contentTrans->anchoredPosition(), target, Time::unscaledDeltaTime() * SNAP_SPEED);
    // The shrinking steps might never land exactly, so the last bit is jumped and the snap
    // switched off.
    if (Vector2::Distance(at, target) < LAST_SNAP) {
        at = target;
        isSnapEnable = false;
    }
    contentTrans->SetAnchoredPosition(at);
}

// --- SlideToFirst, ContentWidth ----------------------------------------------------------------------------

void SlideToFirst::Awake() {
    if (!scrollRect) scrollRect = GetComponent<UI::ScrollRect>();
    if (!viewLifeCycle) viewLifeCycle = FindLifeCycle();
    if (viewLifeCycle)
        Listen(viewLifeCycle->onStateChange, [this](ViewLifeCycle::Status s) {
            if (s == ViewLifeCycle::Status::SHOW) move();
        });
}

void SlideToFirst::move() {
    if (!scrollRect) return;
    scrollRect->StopMovement();
    scrollRect->SetNormalizedPosition({0.f, 1.f});
}

void ContentWidth::Awake() {
    // Stays null on an object with a plain transform, and the width is then left alone.
    if (!thisTrans) thisTrans = dynamic_cast<UI::RectTransform*>(transform());
    if (!viewLifeCycle) viewLifeCycle = FindLifeCycle();
    if (viewLifeCycle && !listener_.connected())
        listener_ = Listen(viewLifeCycle->onStateChange, [this](ViewLifeCycle::Status s) {
            if (s != ViewLifeCycle::Status::LOAD_SUCCESS) return;
            if (!IsSlide()) {
                listener_.Disconnect();
                return;
            }
            setWidthBySlideViewNum();
        });
}

void ContentWidth::setWidthBySlideViewNum() {
    // Three addresses give a width of 3650, the same value SnapPositions works from.
    if (thisTrans) thisTrans->SetSizeDelta({static_cast<float>(Addresses() * 1200 + 50), 300.f});
}

// --- OverlayCenterXAlphaMax --------------------------------------------------------------------------------

void OverlayCenterXAlphaMax::Start() {
    // Read once, so a later change of screen width does not move the centre line.
    centerX = fixedCenterX + static_cast<float>(Screen::width() / 2);
}

void OverlayCenterXAlphaMax::startAnimation() {
    // Ends a fade already running, so repeated calls do not stack routines.
    StopRoutine("Fade");
    StartRoutine("Fade", [this] { return Fade(); });
}

void OverlayCenterXAlphaMax::stopAnimation() {
    StopRoutine("Fade");
}

void OverlayCenterXAlphaMax::animate() {
    // Screen pixels measured in the promotion canvas's units, so the fade is the same on every screen.
    UI::Canvas* canvas = UI::Canvas::Of(transform());
    // Without a canvas or a positive factor the distance stays in pixels, which also avoids
    // dividing by zero. At a factor of 1.5, 300 pixels count as 200 units.
    const float scale = canvas && canvas->scaleFactor() > 0.f ? canvas->scaleFactor() : 1.f;
    distanceFromCenter = std::abs(centerX - transform()->position().x) / scale;
    const float alpha = OverlayAlpha(distanceFromCenter);
    for (Ref<UI::Graphic>& g : target)
        if (g) g->color.a = alpha;
}

// Has no end of its own and runs until stopAnimation; the graphics then keep the last alpha set.
Routine OverlayCenterXAlphaMax::Fade() {
    for (;;) {
        animate();
        co_await NextFrame();
    }
}

}  // namespace Zorvan::View
