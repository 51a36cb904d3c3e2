// Material: how a renderer colours what it draws: named colour properties and a main texture offset.
//
// Two properties mean something to the renderer; any other name is stored for game code and tweens.
//   "_OriginColor"  when set, the piece's own colour: it takes the place of the renderer's colour (a planet
//                   piece's core tint). Unset by default, so the renderer's colour applies.
//   "_Color"        the material colour, color(); its effect depends on the mode:
//                   Tint  (default; starts white): multiplies, so white is neutral and clear hides.
//                   Flash (starts clear): its rgb × alpha is added after tinting, clamped at 1, so clear is
//                         no flash and white turns the drawing white where it is opaque.
// Per drawn texel, with base = "_OriginColor" when set, else the renderer's colour:
//   rgb = texel.rgb × base.rgb × (Tint ? _Color.rgb : 1) + (Flash ? _Color.rgb × _Color.a : 0)
//   a   = texel.a × base.a × (Tint ? _Color.a : 1)
// An unset name reads as white. mainTextureOffset shifts the sampled texture in texture units (1 = the
// texture's full width or height) and repeats. mainTexture is the texture a line renderer stretches along
// its length; sprites always draw their own sprite's texture.
//
// Renderers share a material (sharedMaterial) until material() is asked for, which gives that renderer its
// own copy. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

class Texture;

enum class MaterialMode { Tint, Flash };

class Material {
  public:
    explicit Material(MaterialMode mode = MaterialMode::Tint);
    static std::shared_ptr<Material> Create(MaterialMode mode = MaterialMode::Tint);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
    // The material every renderer starts with (Tint, white); never modified through a renderer.
    static const std::shared_ptr<Material>& Default();

    std::string name = "Default";
    MaterialMode mode() const { return mode_; }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color c);
    bool HasProperty(std::string_view property) const;
    bool hasOriginColor() const { return hasOrigin_; }
    Color originColor() const { return origin_; }

    Vector2 mainTextureOffset;
    std::shared_ptr<Texture> mainTexture;

  private:
    MaterialMode mode_;
    Color color_;
    Color origin_ = Color::white();
    bool hasOrigin_ = false;
    std::vector<std::pair<std::string, Color>> others_;
};
