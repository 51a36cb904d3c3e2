// Canvas: the root of a screen-space UI tree, and CanvasScaler, which sizes it from a reference resolution.
// Put both on a root object whose transform is a RectTransform (Canvas::Create makes such an object); a
// canvas below another object, or without a RectTransform, is logged once and ignored.
//
// Scaling (CanvasScaler): scale = min(screenWidth / referenceWidth, screenHeight / referenceHeight), so the
// whole 1080 × 1920 portrait layout is always on screen; the canvas then covers the whole window
// (screen size / scale canvas units, at least the reference on both axes), centred, so elements anchored
// to the edges follow the window's edges and centred ones stay centred. Without a scaler one canvas unit
// is one pixel. The root RectTransform is fitted by the UI system before every pointer routing and every
// drawing (and by Fit() on demand); its world space is screen pixels.
//
// Canvases draw in ascending sortingOrder (ties: the one enabled first below), each over the world and
// over lower canvases, and take the pointer in the opposite order. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace UI {

class RectTransform;

class CanvasScaler : public Component {
  public:
    Vector2 referenceResolution{1080.f, 1920.f};

    // Pixels per canvas unit on a screen of the given size.
    float ScaleFor(Vector2 screenSize) const;
};

class Canvas : public Component {
  public:
    // A new active root object named `name` with a RectTransform, a Canvas and a CanvasScaler, fitted to the
    // screen.
    static Canvas* Create(const std::string& name = "Canvas");

    int sortingOrder = 0;

    // Pixels per canvas unit as of the last fit.
    float scaleFactor() const { return scaleFactor_; }
    // The canvas size in canvas units as of the last fit.
    Vector2 size() const;
    RectTransform* rectTransform() const;
    // Whether this canvas takes part (a root object with a RectTransform).
    bool usable() const;
    // Fits the root to the current screen size.
    void Fit();

    // The canvas at the root of `t`'s hierarchy, or null.
    static Canvas* Of(const Transform* t);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float scaleFactor_ = 1.f;
    bool warned_ = false;
};

}  // namespace UI
