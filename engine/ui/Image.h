// UI::Image: a sprite (or, without one, a solid rectangle of its colour) stretched over its RectTransform.
//
// Filled type: only part of it is drawn, fillAmount (0..1, clamped when drawn) of the way:
//   Horizontal  from the left (fillOrigin 0) or the right (1)
//   Vertical    from the bottom (0) or the top (1)
//   Radial360   a sweep about the centre starting at the bottom (0), right (1), top (2) or left (3),
//               clockwise unless fillClockwise is false; angles are measured in the rectangle's normalised
//               space, so on a wide rectangle the diagonals still meet the corners
// preserveAspect shrinks the drawing along one axis to the sprite's aspect, keeping the pivot's place.
// Raycasts use the whole rectangle, whatever is filled.
// A radial fill is drawn from a masked copy of the sprite's texels, remade only when the amount, the
// origin, the direction or the sprite's uploaded pixels change.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace UI {

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.f;
    int fillOrigin = 0;  // OriginHorizontal, OriginVertical or Origin360 as a number
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the RectTransform to the sprite: its texels × 100 / pixelsPerUnit canvas units.
    void SetNativeSize();
    // The local rectangle drawn into (the RectTransform's rectangle, narrowed by preserveAspect).
    Rect DrawnRect() const;

    void Draw(GraphicDrawContext& ctx) const override;

    // Fill geometry in the unit square ((0, 0) bottom-left): the part a linear fill keeps (an empty
    // rectangle when nothing), and whether a point is inside a radial fill.
    static Rect LinearFillRegion(FillMethod method, int origin, float amount);
    static bool RadialFillContains(Vector2 uv, int origin, bool clockwise, float amount);

  private:
    const Texture* RadialMask(Vector2 screenSize) const;

    struct MaskKey {
        const Texture* texture = nullptr;
        uint64_t uploads = 0;
        Rect source;
        int width = 0, height = 0;
        float amount = -1.f;
        int origin = 0;
        bool clockwise = true;
        bool operator==(const MaskKey&) const = default;
    };
    mutable MaskKey maskKey_;
    mutable std::shared_ptr<Texture> mask_;
};

}  // namespace UI
