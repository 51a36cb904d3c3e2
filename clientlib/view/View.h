// View: the base of every promotion view. A view follows ViewLifeCycle from its creation until it removes
// itself: it takes part in a load only when the promotion is of its own kind, and on any load failure (or a
// promotion of another kind) it stops listening and deactivates its object for good. It starts transparent
// and takes no tap until its promotion shows.
//
// ResponsiveView places its view by the screen's orientation: the horizontal position and size in
// landscape (wider than high), the vertical ones otherwise, when it starts and, with respondOnEnable, on
// every activation. Positions and sizes are canvas units of the promotion's canvas.
#pragma once

#include "clientlib/http/PromotionType.h"
#include "clientlib/view/ViewLifeCycle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace UI {
class Graphic;
class RectTransform;
}  // namespace UI

namespace Zorvan::View {

class View : public Component {
  public:
    static constexpr Color NOT_VISIBLE{1.f, 1.f, 1.f, 0.f};

    Ref<UI::Graphic> render;
    Ref<ViewLifeCycle> viewLifeCycle;
    Ref<UI::RectTransform> thisTrans;

    void Awake() override;
    void Start() override;
    virtual void onViewStateChange(ViewLifeCycle::Status state) { (void)state; }
    void setTaps(bool accept);

  protected:
    // The graphic the view shows and whose taps it switches (its own object's by default).
    virtual UI::Graphic* findRender() const;
    // On LOAD_SUCCESS: whether the promotion is of `kind`; a view that does not take part (or meets a
    // LOAD_FAIL) has removed itself. Other states answer true.
    bool takePart(ViewLifeCycle::Status state, PromotionType kind);
    // Stops following the life cycle and deactivates the object for good.
    void removeSelf();

  private:
    Connection listener_;
};

class ResponsiveView : public View {
  public:
    Vector2 verticalInitPos{}, verticalInitSize{};
    Vector2 horizontalInitPos{}, horizontalInitSize{};
    bool respondOnEnable = false;

    void Start() override;
    void OnEnable() override;
    virtual void respond();
};

// Whether the screen is in a landscape orientation (wider than high).
bool IsLandscape();

}  // namespace Zorvan::View
