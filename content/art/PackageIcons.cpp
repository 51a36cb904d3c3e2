#include "content/art/PackageIcons.h"

#include <string>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace PackageIcons {

namespace {
struct Look {
    const char* fileName;
    IconShape shape;
    Color32 fill;
};
// The wallet's colours for money; the world's missiles in the world's tint.
constexpr Look kLooks[] = {
    {"GOLD", IconShape::Circle, Palette::Gold},
    {"GEM", IconShape::Diamond, Palette::Cyan},
    {"FREE REVIVE", IconShape::Heart, Palette::Red},
    {"ITEM PACKAGE", IconShape::Square, Palette::Violet},
    {"TOXIC MISSILES", IconShape::Star, Palette::Lime},
    {"ICE AGE MISSILES", IconShape::Star, Palette::Blue},
    {"DISTOPIA MISSILES", IconShape::Star, Palette::Orange},
};
constexpr int kTexels = 24;  // drawn at its native size in a row
}  // namespace

void Register() {
    for (const Look& look : kLooks)
        Resources::RegisterAsset<Sprite>(
            "Sprites/Icon/Package/" + std::string(look.fileName),
            Sprite::Create(IconArt::Icon(kTexels, look.shape, look.fill), 100.f));
}

}  // namespace PackageIcons
