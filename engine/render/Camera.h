// Camera: the orthographic view the world is drawn through. The camera's transform position is the centre
// of the view (its z and rotation are ignored for drawing); orthographicSize is half the view height in world
// units; the view width follows the screen's aspect. Each rendered frame clears to backgroundColor and draws
// the world through Camera::main().
//
// Spaces: world units; viewport (0, 0) bottom-left to (1, 1) top-right of the screen; screen pixels
// (Screen::width() × Screen::height(), origin bottom-left, y up). Conversions keep z: WorldTo* gives
// z = world z − camera z, *ToWorldPoint gives z = camera z + given z.
// Draw order: sorting layer order, then sortingOrder, then creation (see Renderer.h, SortingLayers.h).
#pragma once

#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Camera : public Component {
  public:
    ~Camera() override;

    float orthographicSize = 5.f;
    Color backgroundColor = Color::Hex(0x101626);

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // The visible rectangle of the world (z at the camera).
    Bounds viewBounds() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // World to screen pixels for a target of the given size.
    Matrix2D WorldToScreenMatrix(int width, int height) const;

    void OnEnable() override;
    void OnDisable() override;
};
