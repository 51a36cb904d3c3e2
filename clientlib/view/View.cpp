/*
 * Gives a promotion view its graphic, its life cycle listener and its place on the canvas. Awake
 * resolves the references and subscribes, and Start makes the graphic transparent and deaf to
 * taps; from then on states arrive through onViewStateChange, where subclasses call takePart
 * first. A view that fails that test disconnects and deactivates itself.
 */
#include "clientlib/view/View.h"

#include "clientlib/session/PromotionData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Zorvan::View {

bool IsLandscape() {
    // A square screen counts as portrait: 1080 by 1080 gives false.
    return Screen::width() > Screen::height();
}

UI::Graphic* View::findRender() const {
    return GetComponent<UI::Graphic>();
}

void View::Awake() {
    // findRender is virtual, so a subclass can supply a graphic from another object.
    if (!render) render = findRender();
    if (!viewLifeCycle)
        if (GameObject* go = GameObject::Find("ViewLifeCycle"))
            viewLifeCycle = go->GetComponent<ViewLifeCycle>();
    // Null when the object has a plain transform; respond() then leaves the placement alone.
    thisTrans = dynamic_cast<UI::RectTransform*>(transform());
    if (viewLifeCycle && !listener_.connected())
        listener_ =
            Listen(viewLifeCycle->onStateChange, [this](ViewLifeCycle::Status s) { onViewStateChange(s); });
}

void View::Start() {
    if (render) render->color = NOT_VISIBLE;
    // An invisible view over the lobby must not swallow the player's taps.
    setTaps(false);
}

void View::setTaps(bool accept) {
    if (render) render->raycastTarget = accept;
}

bool View::takePart(ViewLifeCycle::Status state, PromotionType kind) {
    using S = ViewLifeCycle::Status;
    // The type is compared only on LOAD_SUCCESS, so the promotion data must be filled in by then.
    const bool fails =
        state == S::LOAD_FAIL || (state == S::LOAD_SUCCESS && PromotionData::crossPromotionData.type != kind);
    if (!fails) return true;
    removeSelf();
    return false;
}

void View::removeSelf() {
    // Without this, later states would still reach the deactivated view.
    listener_.Disconnect();
    gameObject()->SetActive(false);
}

void ResponsiveView::Start() {
    View::Start();
    respond();
}

void ResponsiveView::OnEnable() {
    if (respondOnEnable) respond();
}

void ResponsiveView::respond() {
    if (!thisTrans) return;
    const bool landscape = IsLandscape();
    const Vector2 pos = landscape ? horizontalInitPos : verticalInitPos;
    thisTrans->SetLocalPosition({pos.x, pos.y, 0.f});
    thisTrans->SetSizeDelta(landscape ? horizontalInitSize : verticalInitSize);
}

}  // namespace Zorvan::View
