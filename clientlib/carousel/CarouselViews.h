// The slide carousel's views: SlideView (one picture of a SLIDE promotion, tappable to open its store
// page) and NavigationView (its page dot), made by SlideViewGenerator and NavigationGenerator at each load
// of a slide promotion, one per image address.
//
// Numbering, with n addresses: slide k (1..n) shows address [n - k] at local x = ((n - 1) × 1200) / 2 -
// (k - 1) × 1200, dot k sits at x = ((n - 1) × 82) / 2 - (k - 1) × 82, y = -809 (integer halving), so left
// to right the slides follow the reply's order. A new load replaces the copies of the previous one and
// numbers from 1 again, so indices always address the current reply; an index outside it loads nothing and
// reports a failure. Units: canvas units of the promotion canvas.
#pragma once

#include "clientlib/promo/TextureLifeCycle.h"
#include "clientlib/view/View.h"
#include "engine/core/Resources.h"

namespace Zorvan::Http {
class TextureLoader;
}
namespace Zorvan::Tween {
class ScaleTween;
class ColorTween;
}  // namespace Zorvan::Tween

namespace Zorvan::View {

class CenterOnChild;

// Where slide or dot `index` (1..n) of `n` sits along its row of `term` units.
int PosOfIndex(int n, int index, int term);

class SlideView : public View {
  public:
    static constexpr int TERM = 1200;
    static constexpr Vector2 VIEW_SIZE{1000.f, 1500.f};
    static inline int instanceNum = 0;

    int index = 0;
    int count = 0;  // the addresses of the load that made it
    Ref<Transform> content;
    Ref<Tween::ScaleTween> showScaleTweener;
    Ref<Tween::ColorTween> showColorTweener;
    Ref<TextureLifeCycle> textureLifeCycle;

    void Awake() override;
    void Start() override;
    void onViewStateChange(ViewLifeCycle::Status state) override;
    void initialize();
    void renderTexture();
    int getPosOfIndex() const { return PosOfIndex(count, index, TERM); }
    void onShowAnimationEnd();
    void onHideAnimationEnd();
    void deactivateWholeView();

  private:
    bool hiding_ = false;
};

class NavigationView : public View {
  public:
    static constexpr int TERM = 82;
    static constexpr float ROW_Y = -809.f;
    static inline int instanceNum = 0;

    int index = 0;
    int count = 0;
    Ref<Transform> navigation;
    Ref<CenterOnChild> centerOnChild;
    Ref<Tween::ScaleTween> showScaleTweener;
    Ref<Tween::ColorTween> showColorTweener;
    Ref<Tween::ColorTween> slideTweener;

    void Awake() override;
    void Start() override;
    void onViewStateChange(ViewLifeCycle::Status state) override;
    void initialize();
    int getPosOfIndex() const { return PosOfIndex(count, index, TERM); }
    void setShowTweenSequece();
    void onChangeCenterContent(int indexOfCenter, int indexOfLastCenter);
    bool isFirstNavigation() const { return index == count; }
    void onShowAnimationEnd();
};

// Makes one copy of `copyOf` per image address under `container` at each LOAD of a SLIDE promotion,
// replacing the copies of an earlier load; stops listening when the promotion is of another kind.
class ViewGenerator : public Component {
  public:
    Template copyOf;
    Ref<Transform> container;
    Ref<TextureLifeCycle> textureLifeCycle;

    void Awake() override;
    void onTextureStateChange(TextureLifeCycle::Status state);
    void generate();

  protected:
    // Resets the class's count before a new set is made.
    virtual void resetCount() = 0;
    // Hands a new copy what it needs before it starts.
    virtual void setUp(GameObject* copy, int count) = 0;

  private:
    Connection listener_;
    std::vector<Ref<GameObject>> made_;
};

class SlideViewGenerator : public ViewGenerator {
  protected:
    void resetCount() override { SlideView::instanceNum = 0; }
    void setUp(GameObject* copy, int count) override;
};

class NavigationGenerator : public ViewGenerator {
  public:
    Ref<CenterOnChild> centerOnChild;

  protected:
    void resetCount() override { NavigationView::instanceNum = 0; }
    void setUp(GameObject* copy, int count) override;
};

}  // namespace Zorvan::View
