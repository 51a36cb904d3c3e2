// The enemy planet templates, "Prefabs/EnemyPlanets/<Size>_<Property>[_Bose]": concentric ring pieces
// around the planet's heart, every piece a pixel-destructible Destructible, with the fighting data, the
// turret ring, the aim, the hit feedback, the death rules and the behaviour of the planet's property.
//
// The heart by property: Default and Teleport planets have one core in the middle; RandomCenter and
// RotationCenter planets a mantle filling the innermost ring's hole with several candidate cores laid
// round the middle (the behaviour picks or moves the live one); a RotateAround planet a mantle with one
// core off the middle, the pieces hanging from a pivot that the behaviour turns, so the core circles
// while the turret ring stays level.
//
// Solidity values are those of the first stage; the spawner adds increaseSolidity per stage and the
// wave's factor. Tuned against the single missile (solidity 10, blast radius 0.25) and the penetration
// table: the rings of a small planet are a fifth of the missile, so a blast digs past where it struck
// and a first-stage planet dies in two or three shots; bigger planets are harder per piece, so a shot
// digs a shallower tunnel, and as the stages add solidity the starting missile digs less and less until
// upgrades are needed (the first world's last stages already beat it).
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Palette.h"
#include "content/prefabs/EnemyTurrets.h"
#include "content/prefabs/PlanetPieces.h"
#include "content/prefabs/Prefabs.h"
#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "world/enemies/EnemyAutoAim.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/enemies/RandomCenterEnemy.h"
#include "world/enemies/RotateAroundEnemy.h"
#include "world/enemies/RotateCenterEnemy.h"
#include "world/enemies/TeleportEnemy.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/HitEffect.h"

namespace Prefabs {

namespace {

constexpr float kPixelsPerUnit = 100.f;

struct Layer {
    int texels;           // outer diameter in texels (100 per world unit)
    float innerFraction;  // hole of the ring, as a share of its radius; the next layer fills it
    float solidity;
};

struct EnemyPlanetTuning {
    const char* name;
    PlanetSize size;
    PlanetProperty property = PlanetProperty::Default;
    bool isBose = false;
    PlanetLook look = PlanetLook::Rock;
    uint32_t seed = 1;
    std::vector<Layer> rings;  // outer layer first
    Layer core;                // the core's diameter (one core in the middle or off it) and solidity
    int cores = 1;             // candidate cores round the middle: sized to fill the mantle
    float increaseSolidity = 0.f;
    int turretSets = 1;
    float shootSpeed = 5.f;  // seconds between volleys; the spawner overwrites it except for a boss
    std::vector<EnemyEquipmentInfoes> bossLoadouts;
    float rotateSpeed = 0.f;  // degrees per second of a RotateAround pivot
    Color tint = Color::white();
};

constexpr const char* kSingle = "SingleMissileShooter";
const Color kBossTint{1.f, 0.78f, 0.74f, 1.f};

using enum PlanetSize;
using enum PlanetProperty;

const EnemyPlanetTuning kEnemyPlanets[] = {
    {.name = "Small_Default",
     .size = Small,
     .look = PlanetLook::Rock,
     .seed = 101,
     .rings = {{128, 0.55f, 2.f}},
     .core = {70, 0.f, 4.f},
     .increaseSolidity = 0.06f},
    {.name = "Small_Teleport",
     .size = Small,
     .property = Teleport,
     .look = PlanetLook::Ice,
     .seed = 111,
     .rings = {{128, 0.55f, 2.2f}},
     .core = {70, 0.f, 4.f},
     .increaseSolidity = 0.06f},
    {.name = "Middle_Default",
     .size = Middle,
     .look = PlanetLook::Rock,
     .seed = 202,
     .rings = {{156, 0.66f, 2.5f}, {104, 0.62f, 2.5f}},
     .core = {64, 0.f, 4.f},
     .increaseSolidity = 0.08f},
    {.name = "Middle_Teleport",
     .size = Middle,
     .property = Teleport,
     .look = PlanetLook::Ice,
     .seed = 212,
     .rings = {{156, 0.66f, 2.5f}, {104, 0.62f, 2.5f}},
     .core = {64, 0.f, 4.f},
     .increaseSolidity = 0.08f},
    {.name = "Middle_RandomCenter",
     .size = Middle,
     .property = RandomCenter,
     .look = PlanetLook::Desert,
     .seed = 222,
     .rings = {{156, 0.64f, 2.5f}},
     .core = {0, 0.f, 3.f},
     .cores = 3,
     .increaseSolidity = 0.08f},
    {.name = "Middle_RotationCenter",
     .size = Middle,
     .property = RotationCenter,
     .look = PlanetLook::Metal,
     .seed = 232,
     .rings = {{156, 0.64f, 2.5f}},
     .core = {0, 0.f, 3.f},
     .cores = 3,
     .increaseSolidity = 0.08f},
    {.name = "Middle_RotateAround",
     .size = Middle,
     .property = RotateAround,
     .look = PlanetLook::Rock,
     .seed = 242,
     .rings = {{156, 0.64f, 2.5f}},
     .core = {40, 0.f, 4.f},
     .increaseSolidity = 0.08f,
     .rotateSpeed = 40.f},
    {.name = "Big_Default",
     .size = Big,
     .look = PlanetLook::Metal,
     .seed = 303,
     .rings = {{184, 0.72f, 4.f}, {132, 0.68f, 4.f}, {90, 0.62f, 4.f}},
     .core = {56, 0.f, 5.f},
     .increaseSolidity = 0.1f,
     .turretSets = 2},
    {.name = "Big_Teleport",
     .size = Big,
     .property = Teleport,
     .look = PlanetLook::Ice,
     .seed = 313,
     .rings = {{184, 0.72f, 4.f}, {132, 0.68f, 4.f}, {90, 0.62f, 4.f}},
     .core = {56, 0.f, 5.f},
     .increaseSolidity = 0.1f,
     .turretSets = 2},
    {.name = "Big_RandomCenter",
     .size = Big,
     .property = RandomCenter,
     .look = PlanetLook::Desert,
     .seed = 323,
     .rings = {{184, 0.7f, 4.f}, {130, 0.7f, 4.f}},
     .core = {0, 0.f, 4.f},
     .cores = 3,
     .increaseSolidity = 0.1f,
     .turretSets = 2},
    {.name = "Big_RotationCenter",
     .size = Big,
     .property = RotationCenter,
     .look = PlanetLook::Metal,
     .seed = 333,
     .rings = {{184, 0.7f, 4.f}, {130, 0.7f, 4.f}},
     .core = {0, 0.f, 4.f},
     .cores = 3,
     .increaseSolidity = 0.1f,
     .turretSets = 2},
    {.name = "Big_RotateAround",
     .size = Big,
     .property = RotateAround,
     .look = PlanetLook::Rock,
     .seed = 343,
     .rings = {{184, 0.72f, 4.f}, {132, 0.66f, 4.f}},
     .core = {44, 0.f, 5.f},
     .increaseSolidity = 0.1f,
     .turretSets = 2,
     .rotateSpeed = 35.f},
    {.name = "Big_Default_Bose",
     .size = Big,
     .isBose = true,
     .look = PlanetLook::Metal,
     .seed = 353,
     .rings = {{200, 0.74f, 5.f}, {148, 0.7f, 5.f}, {104, 0.62f, 5.f}},
     .core = {64, 0.f, 8.f},
     .increaseSolidity = 0.12f,
     .turretSets = 2,
     .shootSpeed = 5.f,
     .bossLoadouts = {{.mainShooter = kSingle, .sideShooter = kSingle},
                      {.mainShooter = kSingle, .sideBottomShooter = kSingle}},
     .tint = kBossTint},
    {.name = "Biggest_Default",
     .size = Biggest,
     .look = PlanetLook::Desert,
     .seed = 404,
     .rings = {{212, 0.76f, 6.f}, {160, 0.72f, 6.f}, {116, 0.66f, 6.f}, {76, 0.6f, 6.f}},
     .core = {46, 0.f, 6.f},
     .increaseSolidity = 0.14f,
     .turretSets = 2},
    {.name = "Biggest_Teleport",
     .size = Biggest,
     .property = Teleport,
     .look = PlanetLook::Ice,
     .seed = 414,
     .rings = {{212, 0.76f, 6.f}, {160, 0.72f, 6.f}, {116, 0.66f, 6.f}, {76, 0.6f, 6.f}},
     .core = {46, 0.f, 6.f},
     .increaseSolidity = 0.14f,
     .turretSets = 2},
    {.name = "Biggest_RandomCenter",
     .size = Biggest,
     .property = RandomCenter,
     .look = PlanetLook::Desert,
     .seed = 424,
     .rings = {{212, 0.76f, 6.f}, {160, 0.72f, 6.f}, {116, 0.7f, 6.f}},
     .core = {0, 0.f, 5.f},
     .cores = 3,
     .increaseSolidity = 0.14f,
     .turretSets = 2},
    {.name = "Biggest_RotationCenter",
     .size = Biggest,
     .property = RotationCenter,
     .look = PlanetLook::Metal,
     .seed = 434,
     .rings = {{212, 0.76f, 6.f}, {160, 0.72f, 6.f}, {116, 0.7f, 6.f}},
     .core = {0, 0.f, 5.f},
     .cores = 3,
     .increaseSolidity = 0.14f,
     .turretSets = 2},
    {.name = "Biggest_RotateAround",
     .size = Biggest,
     .property = RotateAround,
     .look = PlanetLook::Rock,
     .seed = 444,
     .rings = {{212, 0.76f, 6.f}, {160, 0.72f, 6.f}, {116, 0.66f, 6.f}},
     .core = {44, 0.f, 6.f},
     .increaseSolidity = 0.14f,
     .turretSets = 2,
     .rotateSpeed = 30.f},
    {.name = "Biggest_RotationCenter_Bose",
     .size = Biggest,
     .property = RotationCenter,
     .isBose = true,
     .look = PlanetLook::Metal,
     .seed = 454,
     .rings = {{230, 0.76f, 7.f}, {176, 0.72f, 7.f}, {128, 0.74f, 7.f}},
     .core = {0, 0.f, 7.f},
     .cores = 4,
     .increaseSolidity = 0.16f,
     .turretSets = 3,
     .shootSpeed = 4.5f,
     .bossLoadouts = {{.mainShooter = kSingle, .sideShooter = kSingle, .sideBottomShooter = kSingle},
                      {.mainShooter = kSingle, .sideShooter = kSingle, .bottomShooter = kSingle},
                      {.mainShooter = kSingle, .sideBottomShooter = kSingle, .bottomShooter = kSingle}},
     .tint = kBossTint},
    {.name = "Biggest_RotateAround_Bose",
     .size = Biggest,
     .property = RotateAround,
     .isBose = true,
     .look = PlanetLook::Rock,
     .seed = 464,
     .rings = {{230, 0.76f, 7.f}, {176, 0.72f, 7.f}, {128, 0.68f, 7.f}},
     .core = {50, 0.f, 9.f},
     .increaseSolidity = 0.16f,
     .turretSets = 3,
     .shootSpeed = 4.f,
     .bossLoadouts = {{.mainShooter = kSingle,
                       .sideShooter = kSingle,
                       .sideBottomShooter = kSingle,
                       .bottomShooter = kSingle}},
     .rotateSpeed = 35.f,
     .tint = kBossTint},
};
constexpr PlanetLook kCoreLook = PlanetLook::Lava;
constexpr const char* kTag = "EnemyDestructible";
constexpr float kMountSink = 0.03f;  // the turrets' feet stand this far inside the rim
constexpr float kCoreFill = 0.92f;   // candidate cores are this share of the room they have
// Half-width of the turrets' aim error, degrees: wide enough that volleys spread over the player's
// planet instead of drilling one hole.
constexpr float kAimError = 10.f;

// The warp flash of a teleporting planet: a ring that swells past the planet and fades, ending blank.
struct WarpLook {
    float fromScale = 0.3f;  // of the planet's diameter
    float toScale = 1.4f;
    Color32 color = Palette::Violet;
};
const WarpLook kWarp{};

struct Heart {
    std::vector<Destructible*> cores;
    std::vector<Destructible*> pieces;  // every piece, outer first, cores last
};

int HoleTexels(const EnemyPlanetTuning& t) {
    if (t.rings.empty()) return t.core.texels;
    const Layer& inner = t.rings.back();
    return static_cast<int>(std::lround(static_cast<float>(inner.texels) * inner.innerFraction));
}

Destructible* Piece(Transform* parent, const EnemyPlanetTuning& t, const std::string& name, int texels,
                    float innerFraction, PlanetLook look, uint32_t seed, float solidity, bool isCenter,
                    int order) {
    Destructible* piece = PlanetPieces::MakePiece(parent, kTag,
                                                  {.name = name,
                                                   .texels = texels,
                                                   .innerFraction = innerFraction,
                                                   .look = look,
                                                   .seed = seed,
                                                   .solidity = solidity,
                                                   .isCenter = isCenter,
                                                   .sortingOrder = order});
    if (auto* sr = piece->GetComponent<SpriteRenderer>()) sr->color = t.tint;
    return piece;
}

Heart BuildPieces(Transform* body, const EnemyPlanetTuning& t) {
    Heart heart;
    int order = 0;
    for (const Layer& ring : t.rings) {
        heart.pieces.push_back(Piece(body, t, "Layer" + std::to_string(order + 1), ring.texels,
                                     ring.innerFraction, t.look, t.seed + static_cast<uint32_t>(order),
                                     ring.solidity, false, order));
        ++order;
    }
    const bool withMantle =
        t.property == RandomCenter || t.property == RotationCenter || t.property == RotateAround;
    const int hole = HoleTexels(t);
    if (withMantle) {
        float solidity = t.rings.empty() ? t.core.solidity : t.rings.back().solidity;
        heart.pieces.push_back(
            Piece(body, t, "Mantle", hole, 0.f, t.look, t.seed + 40, solidity, false, order++));
    }
    const uint32_t coreSeed = t.seed + 50;
    if (t.property == RandomCenter || t.property == RotationCenter) {
        // N discs touching round the middle inside the mantle: centre distance rho, diameter d, with
        // rho + d / 2 = R and the chord between neighbours 2 rho sin(pi / N) = d.
        const int n = std::max(1, t.cores);
        const float r = static_cast<float>(hole) * 0.5f;
        const float s = n > 1 ? std::sin(Mathf::PI / static_cast<float>(n)) : 1.f;
        const float rho = n > 1 ? r / (1.f + s) : 0.f;
        const int d = static_cast<int>(std::lround((n > 1 ? 2.f * rho * s : 2.f * r) * kCoreFill));
        for (int i = 0; i < n; ++i) {
            float a = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
            // Only the first candidate starts as the core: the behaviour chooses before any hit can land.
            Destructible* core = Piece(body, t, "Core" + std::to_string(i + 1), d, 0.f, kCoreLook,
                                       coreSeed + static_cast<uint32_t>(i), t.core.solidity, i == 0, order);
            core->transform()->SetLocalPosition(
                {std::sin(a) * rho / kPixelsPerUnit, std::cos(a) * rho / kPixelsPerUnit, 0.f});
            heart.cores.push_back(core);
            heart.pieces.push_back(core);
        }
        return heart;
    }
    Destructible* core =
        Piece(body, t, "Core", t.core.texels, 0.f, kCoreLook, coreSeed, t.core.solidity, true, order);
    if (t.property == RotateAround) {
        float offset = (static_cast<float>(hole - t.core.texels) * 0.5f - 2.f) / kPixelsPerUnit;
        core->transform()->SetLocalPosition({0.f, std::max(0.f, offset), 0.f});
    }
    heart.cores.push_back(core);
    heart.pieces.push_back(core);
    return heart;
}

SpriteChangeAnim* MakeWarp(Transform* root, const EnemyPlanetTuning& t) {
    const float diameter =
        static_cast<float>(t.rings.empty() ? t.core.texels : t.rings.front().texels) / kPixelsPerUnit;
    return MakeRingFlash(
        root, "Warp",
        {.color = kWarp.color, .fromSize = diameter * kWarp.fromScale, .toSize = diameter * kWarp.toScale});
}

void AddBehaviour(GameObject& root, EnemyPlanet* planet, HitEffect* hit, Transform* axis, const Heart& heart,
                  const EnemyPlanetTuning& t) {
    switch (t.property) {
        case Teleport: {
            auto* teleport = root.AddComponent<TeleportEnemy>();
            teleport->effect = hit;
            teleport->targetTr = root.transform();
            teleport->anim = MakeWarp(root.transform(), t);
            break;
        }
        case RandomCenter: {
            auto* behaviour = root.AddComponent<RandomCenterEnemy>();
            behaviour->enemyPlanet = planet;
            for (Destructible* core : heart.cores) behaviour->centers.push_back(core);
            break;
        }
        case RotationCenter: {
            auto* behaviour = root.AddComponent<RotateCenterEnemy>();
            behaviour->enemyPlanet = planet;
            for (Destructible* core : heart.cores) behaviour->centers.push_back(core);
            break;
        }
        case RotateAround: {
            auto* behaviour = root.AddComponent<RotateAroundEnemy>();
            behaviour->rotateSpeed = t.rotateSpeed;
            behaviour->axis = axis;
            break;
        }
        case Default:
            break;
    }
}

void BuildEnemyPlanet(GameObject& root, const EnemyPlanetTuning& t) {
    root.tag = kTag;
    auto* planet = root.AddComponent<::EnemyPlanet>();
    planet->planetSize = t.size;
    planet->planetProperty = t.property;
    planet->isBose = t.isBose;
    planet->increaseSolidity = t.increaseSolidity;
    planet->shootSpeed = t.shootSpeed;
    auto* hit = root.AddComponent<HitEffect>();
    hit->planet = planet;
    auto* death = root.AddComponent<DestroyPlanet>();
    death->planet = planet;
    death->DestroyParticle = PlanetExplosion();

    // The pieces of a RotateAround planet hang from a pivot at the planet's centre.
    Transform* body = root.transform();
    if (t.property == RotateAround) body = GameObject::Create("Axis", root.transform())->transform();
    Heart heart = BuildPieces(body, t);
    PlanetPieces::Wire(planet, death, hit, root.transform(), heart.pieces);

    const int outer = t.rings.empty() ? t.core.texels : t.rings.front().texels;
    EnemyTurrets::Build(root, *planet,
                        {.radius = static_cast<float>(outer) / (2.f * kPixelsPerUnit) - kMountSink,
                         .sets = t.turretSets,
                         .loadouts = t.bossLoadouts});
    auto* aim = root.AddComponent<EnemyAutoAim>();
    aim->enemyPlanet = planet;
    aim->centerTr = root.transform();
    // The aim assumes the launch speed and the fall of the turrets' own missile.
    aim->force = SingleMissileLaunchSpeed() * 100.f;
    aim->gravity = SingleMissileGravity();
    aim->randomValue = kAimError;
    AddBehaviour(root, planet, hit, body, heart, t);
}

}  // namespace

void RegisterPlanets() {
    for (const EnemyPlanetTuning& t : kEnemyPlanets)
        Resources::Register(
            std::string("Prefabs/EnemyPlanets/") + t.name,
            Template{.name = t.name, .build = [&t](GameObject& go) { BuildEnemyPlanet(go, t); }});
}

}  // namespace Prefabs
