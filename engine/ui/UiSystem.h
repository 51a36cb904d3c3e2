// UiSystem: the UI toolkit's back end (an EngineSystem, UiSystem::Current()). Created by the first Canvas;
// it creates the render and input systems it hooks into, so it is destroyed before them.
//
// Each frame:
//   input phase   right after the input system sampled the pointer (its `sampled` event): canvases are
//                 fitted, layouts applied, the pointer raycast and routed (EventSystem.h); a pointer that
//                 neither moved nor pressed is raycast only when what lies under it is read
//   tween phase   scroll views move (inertia, elastic return) and report their value changes
//   rendering     an overlay pass (order kOverlayOrder) fits and lays out again, then draws every canvas in
//                 sortingOrder: each hierarchy in sibling order, CanvasGroup alpha multiplied down, the
//                 viewports of scroll views clipping their subtrees
// Refresh() and Raycast() do the same work on demand (tests, tools). Main thread only.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"

class InputSystem;
class OverlayList;
class RenderSystem;

namespace UI {

class Button;
class Canvas;
class Graphic;
class ScrollRect;

class UiSystem final : public EngineSystem {
  public:
    static constexpr int kOverlayOrder = 100;

    UiSystem();
    ~UiSystem() override;
    static UiSystem& Current();

    void OnTweens() override;

    // Fits every canvas to the screen and applies layout groups and size fitters, parents first.
    void Refresh();
    // The topmost raycast target under a screen point, or null (after a Refresh).
    GameObject* Raycast(Vector2 screen);
    // Draws every canvas into `list` (the overlay pass).
    void Draw(OverlayList& list);

    EventSystem& events() { return events_; }
    // Enabled canvases in drawing order.
    std::vector<Canvas*> canvases() const;

    // Kept by the components themselves while enabled.
    void Add(Canvas* c);
    void Remove(Canvas* c);
    void Add(ScrollRect* s);
    void Remove(ScrollRect* s);
    void Add(Button* b);
    void Remove(Button* b);

  private:
    struct Entry {
        Graphic* graphic;
        float alpha;
        float pixelsPerUnit;
        bool blocks;
        bool clipped;
        RectInt clip;
    };
    struct Walk;
    void Collect();
    void SortCanvases(std::vector<Canvas*>& out) const;
    void OnPointerSampled();

    RenderSystem* render_;
    InputSystem* input_;
    int passId_ = 0;
    ScopedConnection sampled_;
    EventSystem events_;
    std::vector<Canvas*> canvases_;
    std::vector<ScrollRect*> scrollRects_;
    std::vector<Button*> buttons_;
    std::vector<Entry> entries_;
    // Reused from walk to walk (a refresh and a collection may nest through a lazy raycast).
    std::vector<Canvas*> refreshCanvases_, collectCanvases_;
    std::vector<const Transform*> clipNodes_;
};

}  // namespace UI
