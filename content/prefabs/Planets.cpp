// The enemy planet templates, one per PlanetSize: concentric ring pieces around a core, every piece a
// pixel-destructible Destructible. Solidity values are those of the first stage; the spawner raises them
// per stage. Tuned against the single missile (solidity 10, blast radius 0.25): every piece is softer than
// half the missile, so a blast digs past the point it struck, and the core dies at the first missile that
// reaches it; a small planet takes about two shots, the biggest about five.
#include <string>
#include <vector>

#include "content/prefabs/PlanetPieces.h"
#include "content/prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "world/DestroyPlanet.h"
#include "world/Destructible.h"
#include "world/HitEffect.h"
#include "world/Planet.h"

namespace Prefabs {

namespace {

struct Layer {
    int texels;           // outer diameter in texels (100 per world unit)
    float innerFraction;  // hole of the ring, as a share of its radius; the next layer fills it
    float solidity;
};

struct EnemyPlanetTuning {
    PlanetSize size;
    const char* name;
    PlanetLook ringLook;
    uint32_t seed;
    std::vector<Layer> rings;  // outer layer first
    Layer core;
};

const EnemyPlanetTuning kEnemyPlanets[] = {
    {.size = PlanetSize::Small,
     .name = "Small_Default",
     .ringLook = PlanetLook::Rock,
     .seed = 101,
     .rings = {{128, 0.55f, 2.f}},
     .core = {70, 0.f, 4.f}},
    {.size = PlanetSize::Middle,
     .name = "Middle_Default",
     .ringLook = PlanetLook::Ice,
     .seed = 202,
     .rings = {{176, 0.7f, 2.f}, {124, 0.6f, 2.f}},
     .core = {74, 0.f, 4.f}},
    {.size = PlanetSize::Big,
     .name = "Big_Default",
     .ringLook = PlanetLook::Metal,
     .seed = 303,
     .rings = {{224, 0.76f, 2.5f}, {170, 0.7f, 2.5f}, {120, 0.6f, 2.5f}},
     .core = {72, 0.f, 4.f}},
    {.size = PlanetSize::Biggest,
     .name = "Biggest_Default",
     .ringLook = PlanetLook::Desert,
     .seed = 404,
     .rings = {{270, 0.8f, 3.f}, {216, 0.76f, 3.f}, {164, 0.7f, 3.f}, {116, 0.62f, 3.f}},
     .core = {72, 0.f, 4.f}},
};
constexpr PlanetLook kCoreLook = PlanetLook::Lava;
constexpr const char* kTag = "EnemyDestructible";

void BuildEnemyPlanet(GameObject& root, const EnemyPlanetTuning& t) {
    root.tag = kTag;
    auto* planet = root.AddComponent<Planet>();
    planet->planetSize = t.size;
    auto* hit = root.AddComponent<HitEffect>();
    hit->planet = planet;
    auto* death = root.AddComponent<DestroyPlanet>();
    death->planet = planet;
    death->DestroyParticle = PlanetExplosion();

    std::vector<Destructible*> pieces;
    int order = 0;
    for (const Layer& ring : t.rings) {
        pieces.push_back(PlanetPieces::MakePiece(root.transform(), kTag,
                                                 {.name = "Layer" + std::to_string(order + 1),
                                                  .texels = ring.texels,
                                                  .innerFraction = ring.innerFraction,
                                                  .look = t.ringLook,
                                                  .seed = t.seed + static_cast<uint32_t>(order),
                                                  .solidity = ring.solidity,
                                                  .sortingOrder = order}));
        ++order;
    }
    pieces.push_back(PlanetPieces::MakePiece(root.transform(), kTag,
                                             {.name = "Core",
                                              .texels = t.core.texels,
                                              .look = kCoreLook,
                                              .seed = t.seed + 50,
                                              .solidity = t.core.solidity,
                                              .isCenter = true,
                                              .sortingOrder = order}));
    PlanetPieces::Wire(planet, death, hit, root.transform(), pieces);
}

const EnemyPlanetTuning& TuningOf(PlanetSize size) {
    for (const EnemyPlanetTuning& t : kEnemyPlanets)
        if (t.size == size) return t;
    return kEnemyPlanets[0];
}

}  // namespace

Template EnemyPlanet(PlanetSize size) {
    const EnemyPlanetTuning& t = TuningOf(size);
    return Template{.name = t.name, .build = [&t](GameObject& go) { BuildEnemyPlanet(go, t); }};
}

void RegisterPlanets() {
    for (const EnemyPlanetTuning& t : kEnemyPlanets)
        Resources::Register(std::string("Prefabs/EnemyPlanets/") + t.name, EnemyPlanet(t.size));
}

}  // namespace Prefabs
