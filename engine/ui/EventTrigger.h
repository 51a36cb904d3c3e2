// EventTrigger: pointer events as Events, for binding a method to a press without writing a handler
// component (the arrows of a selection that repeat while held, a backdrop that closes its panel). Each
// Event is raised when this object receives that kind (see EventSystem.h for who receives what). Being a
// drag handler too, a trigger inside a scroll view keeps the drags of presses on it from the view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"

namespace UI {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    Event<PointerEventData&> onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(PointerEventData& e) override { onPointerDown.Raise(e); }
    void OnPointerUp(PointerEventData& e) override { onPointerUp.Raise(e); }
    void OnPointerClick(PointerEventData& e) override { onPointerClick.Raise(e); }
    void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Raise(e); }
    void OnDrag(PointerEventData& e) override { onDrag.Raise(e); }
    void OnEndDrag(PointerEventData& e) override { onEndDrag.Raise(e); }
};

}  // namespace UI
