// The stage spawner of "Main": point layouts in world units of the default framing (camera size 5, the
// player's planet at (0, -3.2)); the spawner scales them to the stage's framing.
#include "content/scenes/EnemySpawner.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/art/Palette.h"
#include "content/prefabs/Prefabs.h"
#include "content/scenes/HudAnchor.h"
#include "core/anim/SpriteChangeAnim.h"
#include "core/turn/CannonAim.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/passives/PassiveEquipment.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "lobby/skins/SkinEffect.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace Scenes {

namespace {

// The grid: column x from the left, row y from the top; row 10 is the nearest to the player's planet and
// the first stages fill it first. Rows alternate half a column left and right, so that a cell's
// neighbours in the rows above and below stand as far off as those beside it and a stage can pack its
// planets close without overlap; which cells a wave may use together is the stage data's business.
// Cell (x, y) is child y + 11 × x.
struct GridLayout {
    int columns = 6;
    int rows = EnemyMgr::kGridRows;
    float columnStep = 0.86f;
    float nearestRowY = -0.4f;
    float rowStep = 0.4f;
};
const GridLayout kGrid{};

// Planes come in just outside the view (the camera shows ±2.81 × ±5) and fly at the player's planet.
const Vector2 kPlanePoints[] = {
    {-2.f, 5.4f},  {-0.7f, 5.4f}, {0.7f, 5.4f},  {2.f, 5.4f},  // over the top
    {-3.1f, 3.6f}, {-3.1f, 2.2f}, {-3.1f, 0.8f},               // the left side
    {3.1f, 3.6f},  {3.1f, 2.2f},  {3.1f, 0.8f},                // the right side
};
// The specials drift left from the right edge, bobbing up to 2 units above where they came in: low
// enough that they cross in front of the nearest planets, over the player's turrets.
const Vector2 kBonusPoints[] = {{3.2f, -1.75f}, {3.2f, -1.6f}, {3.2f, -1.45f}};
const Vector2 kPowerUpPoints[] = {{3.2f, -1.7f}, {3.2f, -1.55f}};
// The hangar try-out frames (-2.5, 2) at size 4; its planes come in round the top of that view.
// The try-out's planes come in over the top of its range and cross it between the two planets.
const Vector2 kPreviewPoints[] = {{-2.8f, 4.4f}, {0.f, 4.8f}, {2.8f, 4.4f}, {-4.2f, 1.f}, {4.2f, 1.f}};
constexpr Vector2 kPreviewAim{0.f, -0.6f};

// The repair glow over the player's planet: a green ring that swells past it.
const Prefabs::RingFlash kRepair{.color = Palette::Lime,
                                 .fromSize = 1.f,
                                 .toSize = 2.2f,
                                 .frameTime = 0.07f,
                                 .sortingOrder = 48,
                                 .blankEnd = false};

// The rotation (degrees) that turns a point's up axis toward `target`.
float Facing(Vector2 from, Vector2 target) {
    Vector2 d = target - from;
    return std::atan2(-d.x, d.y) * Mathf::Rad2Deg;
}

Transform* Group(Transform* parent, const std::string& name) {
    return GameObject::Create(name, parent)->transform();
}

void Point(Transform* group, const std::string& name, Vector2 at, float rotation = 0.f) {
    Transform* t = GameObject::Create(name, group)->transform();
    t->SetLocalPosition({at.x, at.y, 0.f});
    t->SetLocalRotation(rotation);
}

template <size_t N>
void Points(Transform* group, const char* prefix, const Vector2 (&points)[N], bool aimed, Vector2 aim) {
    for (size_t i = 0; i < N; ++i)
        Point(group, prefix + std::to_string(i), points[i], aimed ? Facing(points[i], aim) : 0.f);
}

Vector2 GridCell(int x, int y) {
    const int row = kGrid.rows - 1 - y;  // counted up from the nearest row
    const float stagger = (row % 2 ? 0.25f : -0.25f) * kGrid.columnStep;
    const float centre = 0.5f * static_cast<float>(kGrid.columns - 1);
    return {kGrid.columnStep * (static_cast<float>(x) - centre) + stagger,
            kGrid.nearestRowY + kGrid.rowStep * static_cast<float>(row)};
}

void BuildGrid(Transform* group) {
    for (int x = 0; x < kGrid.columns; ++x)
        for (int y = 0; y < kGrid.rows; ++y)
            Point(group, "Cell_" + std::to_string(x) + "_" + std::to_string(y), GridCell(x, y));
}

void SetTemplates(EnemyMgr* m) {
    m->warpPref_Small = Prefabs::WarpPref(PlanetSize::Small);
    m->warpPref_Middle = Prefabs::WarpPref(PlanetSize::Middle);
    m->warpPref_Big = Prefabs::WarpPref(PlanetSize::Big);
    m->warpPref_Biggest = Prefabs::WarpPref(PlanetSize::Biggest);
    m->bonusPlanetPref = Prefabs::BonusPlanetPref();
    m->randomboxPref = Prefabs::RandomboxPref();
    m->recoveryPlanetPref = Prefabs::RecoveryPlanetPref();
    m->powerUpPlanetPref = Prefabs::PowerUpPlanetPref();
    m->enemyPlanePref = Prefabs::EnemyPlanePref();
    m->enemyPlane2Pref = Prefabs::EnemyPlane2Pref();
    m->enemyStonePref = Prefabs::EnemyStonePref();
    m->enemyStone2Pref = Prefabs::EnemyStone2Pref();
    m->enemyDieParticle = Prefabs::EnemyDieParticle();
    m->coinEffectPref = Prefabs::CoinEffectPref();
    m->diamondEffectPref = Prefabs::DiamondEffectPref();
}

// `planet`: where the planes aim, the player's planet in the default framing.
void BuildGroups(EnemyMgr* m, Vector2 planet) {
    Transform* root = m->transform();
    m->enemySpawnGroup = Group(root, "EnemySpawnGroup");
    Points(m->enemySpawnGroup, "Plane_", kPlanePoints, true, planet);
    m->enemyPlanetSpawnGroup = Group(root, "EnemyPlanetSpawnGroup");
    BuildGrid(m->enemyPlanetSpawnGroup);
    m->bonusPlanetSpawnGroup = Group(root, "BonusPlanetSpawnGroup");
    Points(m->bonusPlanetSpawnGroup, "Bonus_", kBonusPoints, false, {});
    m->powerUpPlanetSpawnGroup = Group(root, "PowerUpPlanetSpawnGroup");
    Points(m->powerUpPlanetSpawnGroup, "PowerUp_", kPowerUpPoints, false, {});
    m->previewPlaneSpawnGroup = Group(root, "PreviewPlaneSpawnGroup");
    Points(m->previewPlaneSpawnGroup, "Preview_", kPreviewPoints, true, kPreviewAim);
}

// A world stand-in that follows a HUD element of the canvas.
Transform* Anchor(const char* name, Transform* canvas, const char* element) {
    GameObject* go = GameObject::Create(name);
    auto* anchor = go->AddComponent<HudAnchor>();
    anchor->element = canvas ? canvas->Find(element) : nullptr;
    return go->transform();
}

SpriteChangeAnim* BuildRepairGlow(Transform* planet) {
    SpriteChangeAnim* anim = Prefabs::MakeRingFlash(planet, "RecoveryAnim", kRepair);
    anim->gameObject()->SetActive(false);
    return anim;
}

// What the special planets pay into: the power-up arms the stage loadout, the repair regrows the skin
// with its glow, the fire skin's scorch takes its bursts from the skin effect's pool.
void WireHub(Destructible* skin) {
    EquipmentMgr* hub = GameObject::FindObjectOfType<EquipmentMgr>(true);
    if (!hub) return;
    if (!hub->mainShooterEquipmentMgr)
        hub->mainShooterEquipmentMgr = GameObject::FindObjectOfType<ShooterEquipmentMgr>(true);
    if (!hub->passiveEquipment)
        hub->passiveEquipment =
            GameObject::Create("PassiveEquipment", hub->transform())->AddComponent<PassiveEquipment>();
    if (skin) {
        hub->passiveEquipment->skin = skin;
        if (!hub->passiveEquipment->recoveryAnim)
            hub->passiveEquipment->recoveryAnim = BuildRepairGlow(skin->transform()->root());
    }
    SkinEffect* skinEffect = GameObject::FindObjectOfType<SkinEffect>(true);
    if (!skinEffect) {
        skinEffect = GameObject::Create("SkinEffect")->AddComponent<SkinEffect>();
        skinEffect->group = GameObject::FindObjectOfType<RelayGroup_UI>(true);
        skinEffect->database = hub->database;
    }
    skinEffect->fire = Prefabs::SkinFirePref();
}

}  // namespace

void BuildEnemySpawner() {
    EnemyMgr* m = GameObject::FindObjectOfType<EnemyMgr>(true);
    if (!m) m = GameObject::Create("EnemyMgr")->AddComponent<EnemyMgr>();
    SetTemplates(m);
    m->planetSpawnPoint = GameObject::FindObjectOfType<PlanetSpawnPoint>(true);
    BuildGroups(m, m->planetSpawnPoint ? m->planetSpawnPoint->myPlanetPos : Vector2{});
    // The scene is still being built: nothing is awake yet, so the planet is reached through the aim.
    auto* aim = GameObject::FindObjectOfType<CannonAim>(true);
    Transform* skinTransform = aim ? aim->transform()->root()->Find("Skin") : nullptr;
    Destructible* skin = skinTransform ? skinTransform->GetComponent<Destructible>() : nullptr;
    m->targetDestructible = skin;
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    Transform* ui = canvas ? canvas->transform() : nullptr;
    m->coinImage = Anchor("CoinCounterAnchor", ui, "GoldIcon");
    m->diamondImage = Anchor("DiamondCounterAnchor", ui, "DiamondIcon");
    WireHub(skin);
}

}  // namespace Scenes
