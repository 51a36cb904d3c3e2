/*
 * Keeps the two built-in colours in fields of their own and other names in a list searched from
 * the front. The lookups test the built-in names first, so those never enter the list.
 */
#include "engine/render/Material.h"

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kOrigin = "_OriginColor";
}  // namespace

Material::Material(MaterialMode mode)
    : mode_(mode), color_(mode == MaterialMode::Flash ? Color::clear() : Color::white()) {}

std::shared_ptr<Material> Material::Create(MaterialMode mode) {
    return std::make_shared<Material>(mode);
}

const std::shared_ptr<Material>& Material::Default() {
    // Built once, on the first call; callers share this one instance, so a change to it shows
    // wherever it is used.
    static const std::shared_ptr<Material> material = Create();
    return material;
}

Color Material::GetColor(std::string_view property) const {
    if (property == kColor) return color_;
    if (property == kOrigin) return origin_;
    for (auto& [n, c] : others_)
        if (n == property) return c;
    return Color::white();
}

void Material::SetColor(std::string_view property, Color c) {
    if (property == kColor) {
        color_ = c;
        return;
    }
    if (property == kOrigin) {
        origin_ = c;
        // Setting white still counts as set, which GetColor alone cannot tell from unset.
        hasOrigin_ = true;
        return;
    }
    for (auto& [n, v] : others_)
        if (n == property) {
            v = c;
            return;
        }
    // The name is copied, so the caller's view need not outlive the call.
    others_.emplace_back(std::string(property), c);
}

bool Material::HasProperty(std::string_view property) const {
    if (property == kColor) return true;
    if (property == kOrigin) return hasOrigin_;
    for (auto& [n, c] : others_)
        if (n == property) return true;
    return false;
}
