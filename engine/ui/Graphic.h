// Graphic: the base of what a canvas draws (Image, RawImage, Text). It draws into its RectTransform's
// rectangle, in the canvas hierarchy's sibling order (later siblings over earlier ones, children over their
// parent), with its colour times the alpha of the CanvasGroups above it.
//
// raycastTarget: whether a press on its rectangle goes to the UI (its object and ancestors get the pointer
// events; the play field does not see the press). The colour's alpha does not matter for this, so an
// invisible image can catch presses. Put Graphics on objects whose transform is a RectTransform; one on a
// plain Transform is neither drawn nor hit.
// Main thread only; Draw is called by the UI system during the overlay pass.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class OverlayList;

namespace UI {

class Canvas;
class RectTransform;

// What a graphic draws with.
struct GraphicDrawContext {
    OverlayList& list;
    float alpha = 1.f;          // CanvasGroup alpha above the graphic
    float pixelsPerUnit = 1.f;  // the canvas scale factor
};

class Graphic : public Component {
  public:
    Graphic() { AddKind(ComponentKind::Graphic); }
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The colour drawn: color × the selectable's transition tint × alpha.
    Color DrawColor(float alpha) const;
    // Set by a Button for its pressed and disabled looks (white: none).
    Color transitionTint() const { return transitionTint_; }
    void SetTransitionTint(Color tint) { transitionTint_ = tint; }

    virtual void Draw(GraphicDrawContext& ctx) const = 0;
    // Whether a screen point hits it (inside its rectangle); clipping and CanvasGroups are the caller's.
    virtual bool HitTest(Vector2 screen) const;

  protected:
    // The quad of a local rectangle of this graphic, in screen pixels (corner order of ScreenQuad).
    void ScreenCorners(Rect local, Vector2 (&out)[4]) const;

  private:
    Color transitionTint_ = Color::white();
};

}  // namespace UI
