// The slide carousel's strip: CenterOnChild finds the slide nearest the centre while the strip moves and
// raises onChangeCenterContent when it changes; ScrollSnapper glides the strip to that slide after a drag
// and stops exactly on it; SlideToFirst puts the strip at its left end at every show; ContentWidth sizes
// the strip for the slides of the load; OverlayCenterXAlphaMax fades a slide with its distance from the
// screen's centre. Units: canvas units of the promotion canvas (its reference pixels), seconds.
#pragma once

#include <vector>

#include "clientlib/view/ViewLifeCycle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace UI {
class Graphic;
class RectTransform;
class ScrollRect;
}  // namespace UI

namespace Zorvan::View {

// The snap positions of `n` slides: (a / 2 - i × (a / n), 0) with a = n × 1200 + 50, in integers.
std::vector<Vector2> SnapPositions(int n);
// The overlay's alpha at `distance` from the centre: 1 up to 300, 0 from 600, linear between.
float OverlayAlpha(float distance);

class CenterOnChild : public Component, public UI::IDragHandler {
  public:
    static constexpr float CENTER_FIX = 540.f;

    ::Event<int, int> onChangeCenterContent;
    Ref<UI::ScrollRect> scrollRect;
    Ref<UI::RectTransform> contentContainer;
    Ref<ViewLifeCycle> viewLifeCycle;
    std::vector<Ref<Transform>> contents;  // [0] empty, [1..n] the slides
    Vector2 scrollDir{};
    int lastIndex = -1;

    void Awake() override;
    void OnDrag(UI::PointerEventData& e) override;
    void onValueChanged(Vector2 position);
    void onViewStateChange(ViewLifeCycle::Status state);
    // The slide nearest the centre for a strip at local x `contentX`; -1 without slides.
    int CenterOf(float contentX) const;

  private:
    Connection listener_;
};

class ScrollSnapper : public Component, public UI::IBeginDragHandler, public UI::IEndDragHandler {
  public:
    static constexpr float SNAP_SPEED = 15.f;
    static constexpr float LAST_SNAP = 20.f;

    Ref<UI::RectTransform> contentTrans;
    Ref<ViewLifeCycle> viewLifeCycle;
    Ref<CenterOnChild> centerOnChild;
    int numOfContent = 0;
    std::vector<Vector2> posOnContent;
    int targetIndex = 0;
    bool isSnapEnable = false;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(UI::PointerEventData& e) override;
    void OnEndDrag(UI::PointerEventData& e) override;
    void onViewStateChange(ViewLifeCycle::Status state);
    void setContentPosOnContainer();
    void onChangeCenterContent(int indexOfCenter, int indexOfLastCenter);

  private:
    Connection listener_;
};

class SlideToFirst : public Component {
  public:
    Ref<UI::ScrollRect> scrollRect;
    Ref<ViewLifeCycle> viewLifeCycle;

    void Awake() override;
    void move();
};

class ContentWidth : public Component {
  public:
    Ref<UI::RectTransform> thisTrans;
    Ref<ViewLifeCycle> viewLifeCycle;

    void Awake() override;
    void setWidthBySlideViewNum();

  private:
    Connection listener_;
};

class OverlayCenterXAlphaMax : public Component {
  public:
    static constexpr float alphaMaxDistance = 300.f;
    static constexpr float alphaZeroDistance = 600.f;

    std::vector<Ref<UI::Graphic>> target;
    float fixedCenterX = 0.f;  // screen pixels from the screen's centre
    float centerX = 0.f;       // screen pixels
    // Canvas units.
    float distanceFromCenter = 0.f;

    void Start() override;
    void startAnimation();
    void stopAnimation();
    // One step of the fade: the alpha for where the slide is now.
    void animate();

  private:
    Routine Fade();
};

}  // namespace Zorvan::View
