/*
 * Draws the ability icons from a table and registers each as a sprite under a path built from its
 * ability's file name. Register walks the table once, and IconArt paints shape, fill and mark into
 * a square image. No state is kept between calls, so calling it again builds and registers every
 * icon anew.
 */
#include "content/art/AbilityIcons.h"

#include <string>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "weapons/abilities/AbilityFileName.h"

namespace AbilityIcons {

namespace {
// One icon's recipe. The ability supplies the asset path, and the other fields affect only the
// drawing, so restyling a row leaves its path unchanged.
struct Look {
    AbilityFileName ability;
    IconShape shape;
    Color32 fill;
    // Points at a string literal, which lives as long as the program; a row must not point at
    // temporary text.
    const char* mark;
};
// Missiles orange, shooters cyan, the planet's defence green, the wallet gold, helpers violet.
constexpr Look kLooks[] = {
    {AbilityFileName::IncreaseMissileSize, IconShape::Circle, Palette::Orange, "BIG"},
    {AbilityFileName::DeathNovaMissile, IconShape::Star, Palette::Red, "NV"},
    {AbilityFileName::SideMissile, IconShape::Diamond, Palette::Orange, "SD"},
    {AbilityFileName::FirstMissileBonus, IconShape::Square, Palette::Cyan, "+1"},
    {AbilityFileName::SecondMissileBonus, IconShape::Square, Palette::Cyan, "+2"},
    {AbilityFileName::ThirdMissileBonus, IconShape::Square, Palette::Cyan, "+3"},
    {AbilityFileName::ForthMissileBonus, IconShape::Square, Palette::Cyan, "+4"},
    {AbilityFileName::MyPlane, IconShape::Diamond, Palette::Violet, "AP"},
    {AbilityFileName::DeffencePlanet, IconShape::Shield, Palette::Green, "DF"},
    {AbilityFileName::IncreaseSolidity, IconShape::Hexagon, Palette::Orange, "DM"},
    {AbilityFileName::Critical, IconShape::Star, Palette::Gold, "CR"},
    {AbilityFileName::PenetratingShot, IconShape::Diamond, Palette::Red, "PN"},
    {AbilityFileName::FastTurnTime, IconShape::Circle, Palette::Teal, "TT"},
    {AbilityFileName::FastReloadTime, IconShape::Circle, Palette::Cyan, "RL"},
    {AbilityFileName::IncreaseGold, IconShape::Circle, Palette::Gold, "G"},
    {AbilityFileName::IncreaseDiamond, IconShape::Diamond, Palette::Cyan, "D"},
    {AbilityFileName::IncreaseRecovery, IconShape::Heart, Palette::Pink, "R+"},
    {AbilityFileName::IncreaseSpawnRecovery, IconShape::Heart, Palette::Lime, "RT"},
    {AbilityFileName::SlowEnemyPlane, IconShape::Hexagon, Palette::Blue, "SL"},
    {AbilityFileName::ExtraLife, IconShape::Heart, Palette::Red, "1UP"},
    {AbilityFileName::Pet_1, IconShape::Star, Palette::Violet, "P1"},
    {AbilityFileName::Pet_2, IconShape::Star, Palette::Violet, "P2"},
    {AbilityFileName::Pet_3, IconShape::Star, Palette::Violet, "P3"},
    {AbilityFileName::Shooter_Num5, IconShape::Square, Palette::Lime, "S5"},
    {AbilityFileName::Shooter_Num6, IconShape::Square, Palette::Lime, "S6"},
};
// Size passed to IconArt for every row, so all ability icons share one resolution.
constexpr int kTexels = 64;
}  // namespace

void Register() {
    // Row order does not matter because each path depends on the ability alone. An ability without
    // a row gets no sprite here, and each ability should appear once, since two rows would
    // register the same path. Code that looks an icon up must use this prefix followed by the text
    // from AbilityFileNameText.
    for (const Look& look : kLooks)
        Resources::RegisterAsset<Sprite>(
            "Sprites/Icon/Ability/" + std::string(AbilityFileNameText(look.ability)),
            Sprite::Create(IconArt::Icon(kTexels, look.shape, look.fill, look.mark), 100.f));
}

}  // namespace AbilityIcons
