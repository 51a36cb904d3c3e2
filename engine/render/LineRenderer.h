// LineRenderer: a strip through its points, startWidth wide at the first point and endWidth at the last
// (world units, linear along the length), coloured from startColor to endColor along the length.
// Points are world positions when useWorldSpace, else local to the transform (moved, turned and scaled
// with it; widths stay in world units). The material's mainTexture, when set, is stretched along the whole
// line; otherwise the strip is solid. Segments meet without joins; fewer than two points draw nothing.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

class LineRenderer : public Renderer {
  public:
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (GetPosition gives zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // Both ends at once.
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color c) { startColor = endColor = c; }

    // The points in world space.
    std::vector<Vector3> WorldPositions() const;
    Bounds bounds() const override;
    void Draw(DrawContext& ctx) const override;

  private:
    std::vector<Vector3> positions_;
};
