/*
 * Gives skins and passive items their pictures by walking the member names of two catalogues and
 * registering a generated sprite for each name. Skins take a planet look by their position in the
 * catalogue, while passive items are matched by name against a small table. A catalogue that can't
 * be read yields no names, so its loop simply does nothing.
 */
#include "content/art/SkinArt.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PlanetArt.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace SkinArt {
namespace {
// The player's outer piece (see PlayerPlanet.cpp): same texels and hole, so a swap keeps the planet's size.
struct SkinPicture {
    int texels = 180;
    float innerFraction = 0.34f;
    float pixelsPerUnit = 100.f;
    int iconTexels = 64;
};
const SkinPicture kSkin{};

// Handed out in turn, so reordering this list changes the look of existing skins.
constexpr PlanetLook kLooks[] = {PlanetLook::Jungle, PlanetLook::Ice,  PlanetLook::Rock,
                                 PlanetLook::Desert, PlanetLook::Lava, PlanetLook::Metal};

// The fileName must equal the catalogue key exactly, case included, for the entry to be used.
struct PassiveIcon {
    const char* fileName;
    IconShape shape;
    Color32 fill;
    const char* letters;
};
constexpr PassiveIcon kPassiveIcons[] = {{"Shield", IconShape::Shield, Palette::Cyan, "SH"},
                                         {"DoubleReward", IconShape::Circle, Palette::Gold, "x2"},
                                         {"PowerUp", IconShape::Star, Palette::Red, "P"},
                                         {"Booster", IconShape::Diamond, Palette::Lime, "B"},
                                         {"Meteor", IconShape::Hexagon, Palette::Orange, "M"},
                                         {"Recovery", IconShape::Heart, Palette::Pink, "+"}};

// The member names of a catalogue file, in order; empty (with a warning) when it cannot be read.
std::vector<std::string> Names(const std::string& resource) {
    std::vector<std::string> names;
    auto text = Resources::LoadText(resource);
    // A missing file becomes a null value and broken text a discarded one; neither is an object,
    // so one test covers both. An empty object passes and gives an empty list without a warning.
    nlohmann::json records = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!records.is_object()) {
        Log::Warning("SkinArt: \"" + resource + "\" is missing or not a JSON object; no pictures for it");
        return names;
    }
    for (const auto& record : records.items()) names.push_back(record.key());
    return names;
}
}  // namespace

void Register() {
    uint32_t seed = 40;
    size_t look = 0;
    for (const std::string& name : Names("Json/Skin")) {
        // The looks repeat after six: the seventh skin is Jungle again, but with seed 46 instead
        // of 40, so the two are drawn from different seeds.
        PlanetLook l = kLooks[look++ % std::size(kLooks)];
        Resources::RegisterAsset<Sprite>(
            "Prefabs/Skin/" + name,
            Sprite::Create(PlanetArt::Ring(kSkin.texels, kSkin.innerFraction, l, seed), kSkin.pixelsPerUnit));
        // Same look and seed as the ring above, so that the icon matches the piece it stands for.
        Resources::RegisterAsset<Sprite>(
            "Sprites/Icon/Skin/" + name,
            Sprite::Create(PlanetArt::Disc(kSkin.iconTexels, l, seed), kSkin.pixelsPerUnit));
        ++seed;
    }
    for (const std::string& name : Names("Json/Passive")) {
        // Stays null for an item the table doesn't know, which then gets a plain steel square
        // without letters.
        const PassiveIcon* icon = nullptr;
        for (const PassiveIcon& p : kPassiveIcons)
            if (name == p.fileName) icon = &p;
        Resources::RegisterAsset<Sprite>(
            "Sprites/Icon/Passive/" + name,
            Sprite::Create(icon ? IconArt::Icon(kSkin.iconTexels, icon->shape, icon->fill, icon->letters)
                                : IconArt::Icon(kSkin.iconTexels, IconShape::Square, Palette::Steel),
                           kSkin.pixelsPerUnit));
    }
}
}  // namespace SkinArt
