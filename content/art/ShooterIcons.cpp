/*
 * Draws one missile picture per record of the launcher catalogues and registers it as a sprite
 * under the record's key. Colour comes from the catalogue, shape from a seed that runs on through
 * all of them. A catalogue that can't be used is passed over and the rest still load.
 */
#include "content/art/ShooterIcons.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "content/art/MissileArt.h"
#include "content/art/Palette.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace ShooterIcons {

namespace {
struct Catalogue {
    const char* json;
    Color32 tint;
};
// One tint per mount, so a slot tells at a glance which kind of launcher it holds.
constexpr Catalogue kCatalogues[] = {{"Shooter_Main", Palette::Orange},
                                     {"Shooter_Side", Palette::Cyan},
                                     {"Shooter_SideBottom", Palette::Lime},
                                     {"Shooter_Bottom", Palette::Violet}};
constexpr int kTexelsWide = 32;
constexpr int kTexelsHigh = 64;
}  // namespace

void Register() {
    // Advances per record, not per catalogue, so a skipped file shifts the seeds of those after
    // it.
    uint32_t seed = 1;
    for (const Catalogue& c : kCatalogues) {
        const std::string resource = std::string("Json/") + c.json;
        auto text = Resources::LoadText(resource);
        if (!text) {
            Log::Warning("ShooterIcons: \"" + resource + "\" not found; its shooters have no icons");
            continue;
        }
        // With exceptions off, bad text gives a discarded value, which the object test below
        // rejects too.
        nlohmann::json records = nlohmann::json::parse(*text, nullptr, false);
        if (!records.is_object()) {
            Log::Warning("ShooterIcons: \"" + resource +
                         "\" is not a JSON object; its shooters have no icons");
            continue;
        }
        for (const auto& record : records.items()) {
            auto texture = MissileArt::Missile(kTexelsWide, kTexelsHigh, c.tint, seed++);
            Resources::RegisterAsset<Sprite>("Sprites/Icon/Shooter/" + record.key(),
                                             Sprite::Create(std::move(texture), 100.f));
        }
    }
}

}  // namespace ShooterIcons
