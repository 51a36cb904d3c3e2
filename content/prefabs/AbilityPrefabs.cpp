// The released missiles, pets, ally plane, splitting missiles and boss plane. Missiles are tagged "Missile"
// and fly on a dynamic body without gravity (released ones are pushed with force 500: 10 units per second
// at mass 1); planes fly on kinematic bodies with trigger circles. Pictures are drawn at 100 texels per
// world unit, sized to read at 540 × 960.
#include "content/prefabs/AbilityPrefabs.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "content/art/EffectArt.h"
#include "content/art/MissileArt.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "content/art/ShipArt.h"
#include "content/prefabs/MissileBody.h"
#include "content/prefabs/Prefabs.h"
#include "core/anim/ParticleCreater.h"
#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/abilities/Pet.h"
#include "weapons/abilities/PetCtrl.h"
#include "weapons/abilities/Satellite.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/ExplosionRange.h"
#include "weapons/base/Shooter.h"
#include "weapons/missiles/AbilityMissile.h"
#include "weapons/missiles/PetMissile.h"
#include "weapons/missiles/SplitMissile.h"
#include "world/planes/BoseAirplane.h"
#include "world/planes/MyPlane.h"

namespace Prefabs {

namespace {

// A kinematic body with a trigger circle: planes, pets and satellites steer or stand; gravity never bends
// them.
void AddKinematicTrigger(GameObject& go, float radius) {
    // Added before the collider so the circle belongs to this body. Being a trigger, it reports
    // overlaps without pushing anything. The radius is in world units while pictures are sized in
    // texels, so changing a picture's size means changing its radius by hand.
    auto* body = go.AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->gravityScale = 0.f;
    auto* collider = go.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = radius;
}

// --- Missiles
// ------------------------------------------------------------------------------------------------

enum class MissileLookKind { Dart, Orb };

// One row of tuning for a missile. Fields a row leaves out keep these defaults: kSplit names no
// size, so it is drawn 10 by 20 texels. Designated initialisers must follow declaration order, so
// moving a field here breaks the rows below. An Orb uses only texelsWide and color for its
// picture; texelsHigh and seed matter to a Dart alone.
struct ReleasedMissile {
    const char* name;
    MissileLookKind look = MissileLookKind::Dart;
    int texelsWide = 10;
    int texelsHigh = 20;
    Color32 color = Palette::Cyan;
    uint32_t seed = 71;
    float colliderRadius = 0.06f;
    float explosionRange = 0.2f;
    float gravityScale = 0.f;
    std::string explosionAudioKey;
    int sortingOrder = 31;
};

// Stays a Dart by default. At 100 texels per unit its 12 texels are 0.12 units wide, so the
// default collider radius of 0.06 spans exactly that width.
const ReleasedMissile kSide{
    .name = "SideMissile", .texelsWide = 12, .texelsHigh = 24, .color = Palette::Cyan, .seed = 71};
const ReleasedMissile kNova{.name = "DeathNovaMissile",
                            .look = MissileLookKind::Orb,
                            .texelsWide = 20,
                            .color = Palette::Violet,
                            .colliderRadius = 0.07f,
                            .explosionRange = 0.22f};
const ReleasedMissile kPetShot{.name = "PetMissile",
                               .look = MissileLookKind::Orb,
                               .texelsWide = 12,
                               .color = Palette::Lime,
                               .colliderRadius = 0.06f,
                               .explosionRange = 0.18f};
// Unlike the side, nova, pet and child missiles, the two splitting missiles have a gravityScale
// above zero, 0.3.
const ReleasedMissile kSplit{
    .name = "SplitMissile", .color = Palette::Gold, .seed = 72, .gravityScale = 0.3f};
const ReleasedMissile kCircleSplit{.name = "CircleSplitMissile",
                                   .look = MissileLookKind::Orb,
                                   .texelsWide = 18,
                                   .color = Palette::Orange,
                                   .colliderRadius = 0.08f,
                                   .explosionRange = 0.22f,
                                   .gravityScale = 0.3f};
const ReleasedMissile kChild{.name = "ChildMissile",
                             .look = MissileLookKind::Orb,
                             .texelsWide = 10,
                             .color = Palette::Pink,
                             .colliderRadius = 0.05f,
                             .explosionRange = 0.15f};

// Copied into each SplitMissile by the tune step in SplitMissilePref; spreadDegrees is used there
// only to turn the two launch points.
struct SplitTuning {
    int splitNum = 2;
    float splitIntervalTime = 0.35f;
    float previewSplitIntervalTime = 0.25f;
    float spreadDegrees = 20.f;  // each copy turns this far off the parent's heading
};
const SplitTuning kSplitTuning{};

// Copied into each CircleSplitMissile by CircleSplitMissilePref. By the force rule at the top of
// the file, a push of 150 gives 3 units per second at mass 1, against 10 for a push of 500.
struct CircleSplitTuning {
    int splitNum = 1;
    int childNum = 7;
    float startSplitTime = 0.45f;
    float preview_startSplitTime = 0.3f;
    float power = 150.f;
};
const CircleSplitTuning kCircleTuning{};

constexpr float kChildLife = 1.2f;

// Draws a new picture on every call, so MissileTemplate calls it once per template and not once
// per missile.
std::shared_ptr<Sprite> MissileSprite(const ReleasedMissile& t) {
    if (t.look == MissileLookKind::Orb) return Sprite::Create(MissileArt::Bullet(t.texelsWide, t.color));
    return Sprite::Create(MissileArt::Missile(t.texelsWide, t.texelsHigh, t.color, t.seed));
}

// Turns a tuning row into a Template whose build function makes one missile of class M. The
// optional tune step sets fields that only M has.
template <class M>
Template MissileTemplate(const ReleasedMissile& t, std::function<void(GameObject&, M&)> tune = {}) {
    // Drawn outside the build function and captured by shared pointer, so all missiles from this
    // template share one sprite. The row and tune are captured by copy because the build function
    // outlives this call.
    auto sprite = MissileSprite(t);
    return Template{.name = t.name, .build = [t, sprite, tune](GameObject& go) {
                        M* m = BuildMissileBody<M>(go, t, sprite);
                        // Runs after BuildMissileBody, so the M component already exists. The test
                        // is needed because calling an empty std::function throws.
                        if (tune) tune(go, *m);
                    }};
}

// --- Pets
// ------------------------------------------------------------------------------------------------------

struct PetTuning {
    const char* name;
    // Chooses the controller class in BuildPet; it must also match the row's place in kPets,
    // counted from 1.
    int number;
    Color32 body;
    Color32 belly;
    float destroyTime;
    float shootTime;
    float power;
};
// Keep the rows in number order: PetPref(2) reads row 1, and BuildPet then sees number 2 and adds
// PetCtrl2.
const PetTuning kPets[] = {
    {"Pet_1", 1, Palette::Lime, Palette::Gold, 6.f, 0.7f, 500.f},
    {"Pet_2", 2, Palette::Violet, Palette::Pink, 5.f, 1.2f, 500.f},
    {"Pet_3", 3, Palette::Gold, Palette::Orange, 6.f, 0.45f, 450.f},
};

struct PetLook {
    // 52 texels are 0.52 world units. The outline drawn by PetSprite has radius 0.40 of that,
    // about 0.21, so the collider radius of 0.22 reaches just past it.
    int texels = 52;
    float colliderRadius = 0.22f;
    int sortingOrder = 33;
};
const PetLook kPetLook{};

// A round little creature seen from above: body, belly, two eyes, two ear tufts.
std::shared_ptr<Sprite> PetSprite(const PetTuning& t) {
    // All positions and radii are fractions of n, so the creature scales with PetLook::texels.
    // Later circles cover earlier ones, so the order of the calls matters.
    const int n = kPetLook.texels;
    const float c = static_cast<float>(n) / 2.f;
    PixelCanvas canvas(n, n);
    // The ears go first so that the head hides their lower parts. Their far edge lies 0.30 + 0.11
    // = 0.41 of n from the centre, inside the half-width of 0.5, so the canvas does not cut them.
    canvas.FillCircle(c - n * 0.22f, c + n * 0.30f, n * 0.11f, t.body);
    canvas.FillCircle(c + n * 0.22f, c + n * 0.30f, n * 0.11f, t.body);
    // A darker disc under the body leaves an outline: with n = 52 the radii are 20.8 and 18.7, a
    // ring about 2 texels wide.
    canvas.FillCircle(c, c, n * 0.40f, Palette::Mix(t.body, Palette::Ink, 0.35f));
    canvas.FillCircle(c, c, n * 0.36f, t.body);
    canvas.FillCircle(c, c - n * 0.10f, n * 0.20f, t.belly);
    // Mirrors each eye about the centre line. The pupil has half the radius of the white and sits
    // 0.02 of n, about one texel, closer to the ears.
    for (float side : {-1.f, 1.f}) {
        canvas.FillCircle(c + side * n * 0.14f, c + n * 0.10f, n * 0.08f, Palette::White);
        canvas.FillCircle(c + side * n * 0.14f, c + n * 0.12f, n * 0.04f, Palette::Ink);
    }
    return Sprite::Create(canvas.ToTexture(t.name));
}

// Builds a pet in two levels: the root holds Pet with the spawn and death rings, and the child
// "Body" holds everything that is seen, hit or shoots. Body can then be switched off while the
// root and its two rings stay active.
void BuildPet(GameObject& root, const PetTuning& t, const std::shared_ptr<Sprite>& sprite) {
    auto* view = root.AddComponent<Pet>();
    view->petSpawnEffectAnim = MakeRingFlash(
        root.transform(), "SpawnEffect", {.color = t.body, .fromSize = 0.1f, .toSize = 0.7f, .frames = 6});
    view->petDieEffectAnim = MakeRingFlash(root.transform(), "DieEffect",
                                           {.color = Palette::White, .fromSize = 0.3f, .toSize = 0.9f});

    GameObject* body = GameObject::Create("Body", root.transform());
    auto* sr = body->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = kPetLook.sortingOrder;
    // Requested on each build, unlike the sprite, which is captured once and shared by all pets of
    // this number.
    sr->SetSharedMaterial(Material::Create(MaterialMode::Flash));
    AddKinematicTrigger(*body, kPetLook.colliderRadius);
    // Hangs under Body, not the root, so it moves with the pet and is switched off along with it.
    view->petAttackEffectAnim =
        MakeRingFlash(body->transform(), "AttackEffect",
                      {.color = t.belly, .fromSize = 0.2f, .toSize = 0.5f, .frames = 4, .frameTime = 0.04f});
    // The shooter every pet missile names: a made-up side-bottom item.
    auto* gun = body->AddComponent<Shooter>();
    gun->Setting(PetMissile::Record(PetMissile::kBaseSolidity), false);
    // The class must be chosen here because AddComponent takes it as a template argument. Both
    // variants convert to PetCtrl*, so the settings below are shared. Any number other than 2 or 3
    // gets the plain PetCtrl.
    PetCtrl* ctrl = t.number == 2   ? body->AddComponent<PetCtrl2>()
                    : t.number == 3 ? body->AddComponent<PetCtrl3>()
                                    : body->AddComponent<PetCtrl>();
    ctrl->shooter = gun;
    ctrl->destroyTime = t.destroyTime;
    ctrl->shootTime = t.shootTime;
    ctrl->power = t.power;
    ctrl->missilePref = PetMissilePref();
    // The controller and the view sit on different objects, so each is handed its link to the
    // other here.
    ctrl->pet = view;
    view->pet = body;
    view->petImage = sr;
    // A second reference to the starting picture, kept apart from the renderer's own sprite field.
    view->originSprite = sprite;
    // Done last, once everything is attached and linked. A newly built pet therefore has its Body
    // off, and it must be activated before the pet can be seen or hit.
    body->SetActive(false);
}

// --- Planes
// ----------------------------------------------------------------------------------------------------

struct AllyTuning {
    // 44 texels are 0.44 units, a half-width of 0.22; the collider radius of 0.17 is smaller, so
    // the edges of the picture lie outside the circle.
    int texels = 44;
    Color32 body = Palette::Green;
    uint32_t seed = 81;
    float colliderRadius = 0.17f;
    float detectRange = 9.f;
    float detectIntervalTime = 0.25f;
    float moveSpeed = 2.2f;
    float rotateSpeed = 240.f;
    float explosionRange = 0.35f;
    int sortingOrder = 36;
};
const AllyTuning kAlly{};

struct BossTuning {
    // 84 texels are 0.84 units, a half-width of 0.42 against a collider radius of 0.36. The boss
    // has half the ally's moveSpeed, 1.1 against 2.2, and less than half its rotateSpeed.
    int texels = 84;
    Color32 body = Palette::White;
    uint32_t seed = 91;
    float colliderRadius = 0.36f;
    float explosionRange = 0.45f;
    float moveSpeed = 1.1f;
    float detectRange = 10.f;
    float detectIntervalTime = 0.3f;
    float rotateSpeed = 110.f;
    int maxStack = 2;
    int sortingOrder = 37;
};
const BossTuning kBoss{};

// Shared frame for the ally and the boss. P is added last, when the renderer, body and collider
// are already on the object. The returned component still has its own defaults, so the caller must
// fill in the tuning.
template <class P>
P* BuildPlane(GameObject& go, const char* tag, const std::shared_ptr<Sprite>& sprite, float radius, int order,
              SpriteRenderer** renderer = nullptr) {
    go.tag = tag;
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = order;
    // Optional way out for callers that need the renderer: the boss stores it, the ally passes
    // nothing.
    if (renderer) *renderer = sr;
    AddKinematicTrigger(go, radius);
    return go.AddComponent<P>();
}

// --- Satellites --------------------------------------------------------------------------------------------

struct SatelliteLook {
    const char* name;
    int texels;
    Color32 body;
    Color32 rim;
    float colliderRadius;
};
// Row order is fixed by SatellitePref: 0 is the plain satellite, 1 the shield. Each radius is half
// the picture's width: 30 texels are 0.30 units, giving 0.15.
const SatelliteLook kSatellites[] = {
    {"Satellite", 30, Palette::Mist, Palette::Steel, 0.15f},
    {"SatelliteShield", 34, Palette::Cyan, Palette::Blue, 0.17f},
};

// A small moon: a rim, a lighter face and a few craters.
std::shared_ptr<Sprite> SatelliteSprite(const SatelliteLook& t) {
    const int n = t.texels;
    const float c = static_cast<float>(n) / 2.f;
    PixelCanvas canvas(n, n);
    // Half a texel less than the half-width keeps the rim inside the canvas.
    canvas.FillCircle(c, c, c - 0.5f, t.rim);
    // The face is shifted one texel each way, so the rim looks thicker on one side. With n = 30
    // the radii are 14.5 and 12.5 and the shift is about 1.4, leaving a rim from about 0.6 to 3.4
    // texels wide.
    canvas.FillCircle(c - 1.f, c + 1.f, c - 2.5f, t.body);
    canvas.FillCircle(c + n * 0.15f, c - n * 0.1f, n * 0.1f, Palette::Mix(t.body, t.rim, 0.5f));
    canvas.FillCircle(c - n * 0.18f, c + n * 0.15f, n * 0.07f, Palette::Mix(t.body, t.rim, 0.5f));
    return Sprite::Create(canvas.ToTexture(t.name));
}

// S is the satellite's component class. It is added after the renderer and collider, and must have
// an anim field that accepts the ring flash.
template <class S>
void BuildSatellite(GameObject& go, const SatelliteLook& t, const std::shared_ptr<Sprite>& sprite) {
    go.tag = "MyShooter";
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    // Lower than the orders used for missiles (31), pets (33) and planes (36 and 37).
    sr->sortingOrder = 22;
    AddKinematicTrigger(go, t.colliderRadius);
    auto* satellite = go.AddComponent<S>();
    satellite->anim = MakeRingFlash(go.transform(), "HitEffect",
                                    {.color = t.body, .fromSize = 0.2f, .toSize = 0.6f, .frames = 4});
}

}  // namespace

Template SatellitePref(bool shield) {
    // Both templates are made together on the first call, whichever is asked for. Later calls
    // return copies that share the same two sprites.
    static const std::array<Template, 2> tpls = [] {
        std::array<Template, 2> out;
        for (int i = 0; i < 2; ++i) {
            const SatelliteLook& t = kSatellites[i];
            auto sprite = SatelliteSprite(t);
            // The row is captured by copy although t is a reference. The index is captured too,
            // because the class has to be picked by a branch when the object is built.
            out[static_cast<size_t>(i)] = Template{.name = t.name, .build = [t, sprite, i](GameObject& go) {
                                                       if (i == 0)
                                                           BuildSatellite<Satellite>(go, t, sprite);
                                                       else
                                                           BuildSatellite<SatelliteShield>(go, t, sprite);
                                                   }};
        }
        return out;
    }();
    return tpls[shield ? 1 : 0];
}

Template SideMissilePref() {
    // Made on the first call and kept for the life of the program, so the picture is drawn once
    // and each returned copy shares it. The other missile getters work the same way.
    static const Template tpl = MissileTemplate<SideMissile>(kSide);
    return tpl;
}

Template DeathNovaMissilePref() {
    static const Template tpl = MissileTemplate<DeathNovaMissile>(kNova);
    return tpl;
}

Template PetMissilePref() {
    static const Template tpl = MissileTemplate<PetMissile>(kPetShot);
    return tpl;
}

Template SplitMissilePref() {
    static const Template tpl = MissileTemplate<SplitMissile>(kSplit, [](GameObject& go, SplitMissile& m) {
        // Both counts must start equal, at 2 here; changing only one would make the missile's
        // current count differ from its origin count.
        m.splitNum = m.originSplitNum = kSplitTuning.splitNum;
        m.splitIntervalTime = kSplitTuning.splitIntervalTime;
        m.previewSplitIntervalTime = kSplitTuning.previewSplitIntervalTime;
        // The launch points are created in the tune step because they must be children of the very
        // missile being built. Their rotation is local: with the parent turned to 90 degrees, they
        // point at 110 and 70.
        GameObject* a = GameObject::Create("MissilePoint_1", go.transform());
        a->transform()->SetLocalRotation(kSplitTuning.spreadDegrees);
        GameObject* b = GameObject::Create("MissilePoint_2", go.transform());
        b->transform()->SetLocalRotation(-kSplitTuning.spreadDegrees);
        m.missilePoint_1 = a->transform();
        m.missilePoint_2 = b->transform();
    });
    return tpl;
}

Template CircleSplitMissilePref() {
    static const Template tpl =
        MissileTemplate<CircleSplitMissile>(kCircleSplit, [](GameObject&, CircleSplitMissile& m) {
            // The current and base counts start from the same value, 1, as in SplitMissilePref.
            m.splitNum = m.baseSplitNum = kCircleTuning.splitNum;
            m.childNum = kCircleTuning.childNum;
            m.startSplitTime = kCircleTuning.startSplitTime;
            m.preview_startSplitTime = kCircleTuning.preview_startSplitTime;
            m.power = kCircleTuning.power;
        });
    return tpl;
}

Template ChildMissilePref() {
    // The only extra setting for a child missile is its lifetime; everything else comes from
    // kChild.
    static const Template tpl = MissileTemplate<ChildMissile>(
        kChild, [](GameObject&, ChildMissile& m) { m.alliveTime = kChildLife; });
    return tpl;
}

Template PetPref(int number) {
    static const std::array<Template, 3> tpls = [] {
        auto make = [](const PetTuning& t) {
            auto sprite = PetSprite(t);
            return Template{.name = t.name,
                            .build = [t, sprite](GameObject& go) { BuildPet(go, t, sprite); }};
        };
        // The rows are listed one by one. A fourth pet needs a new entry here, a larger array
        // size, a wider range check below and a longer loop in RegisterAbilityPrefabs, besides its
        // row in kPets.
        return std::array<Template, 3>{make(kPets[0]), make(kPets[1]), make(kPets[2])};
    }();
    // Numbers outside 1 to 3 fall back to the first pet instead of reading past the array: 0, 4
    // and -1 all give Pet_1.
    return tpls[number >= 1 && number <= 3 ? number - 1 : 0];
}

Template MyPlanePref() {
    static const Template tpl = [] {
        auto sprite = Sprite::Create(ShipArt::Ship(kAlly.texels, ShipKind::Fighter, kAlly.body, kAlly.seed));
        // Only the sprite is captured. kAlly lives as long as the program, so the build function
        // reads it directly.
        return Template{.name = "MyPlane", .build = [sprite](GameObject& go) {
                            auto* plane = BuildPlane<MyPlane>(go, "Ally", sprite, kAlly.colliderRadius,
                                                              kAlly.sortingOrder);
                            plane->detectRange = kAlly.detectRange;
                            plane->detectIntervalTime = kAlly.detectIntervalTime;
                            // Sets the current and the original speed together, so that both start
                            // at 2.2.
                            plane->moveSpeed = plane->originMoveSpeed = kAlly.moveSpeed;
                            plane->rotateSpeed = kAlly.rotateSpeed;
                            plane->explosionRange = kAlly.explosionRange;
                        }};
    }();
    return tpl;
}

Template BoseAirplanePref() {
    static const Template tpl = [] {
        auto sprite = Sprite::Create(ShipArt::Ship(kBoss.texels, ShipKind::Boss, kBoss.body, kBoss.seed));
        return Template{.name = "BoseAirplane", .build = [sprite](GameObject& go) {
                            // Filled in by BuildPlane through the last argument, then stored on
                            // the boss, which keeps a direct link to its renderer.
                            SpriteRenderer* sr = nullptr;
                            auto* boss = BuildPlane<BoseAirplane>(
                                go, "BoseAirplane", sprite, kBoss.colliderRadius, kBoss.sortingOrder, &sr);
                            boss->sr = sr;
                            boss->explosionRange = kBoss.explosionRange;
                            boss->moveSpeed = kBoss.moveSpeed;
                            boss->detectRange = kBoss.detectRange;
                            boss->detectIntervalTime = kBoss.detectIntervalTime;
                            boss->rotateSpeed = kBoss.rotateSpeed;
                            boss->maxStack = kBoss.maxStack;
                        }};
    }();
    return tpl;
}

// Calls every getter above, so the first run also draws all their pictures; running it again
// reuses the stored templates. The path strings are the lookup keys, and they are separate from
// the template names, so renaming one does not rename the other.
void RegisterAbilityPrefabs() {
    Resources::Register("Prefabs/Abilities/SideMissile", SideMissilePref());
    Resources::Register("Prefabs/Abilities/DeathNovaMissile", DeathNovaMissilePref());
    Resources::Register("Prefabs/Abilities/PetMissile", PetMissilePref());
    // The paths are built from the same number PetPref takes, so i = 2 registers
    // "Prefabs/Abilities/Pet_2" with the second row of kPets.
    for (int i = 1; i <= 3; ++i)
        Resources::Register("Prefabs/Abilities/Pet_" + std::to_string(i), PetPref(i));
    Resources::Register("Prefabs/Abilities/MyPlane", MyPlanePref());
    Resources::Register("Prefabs/Missiles/SplitMissile", SplitMissilePref());
    Resources::Register("Prefabs/Missiles/CircleSplitMissile", CircleSplitMissilePref());
    Resources::Register("Prefabs/Missiles/ChildMissile", ChildMissilePref());
    Resources::Register("Prefabs/Enemies/BoseAirplane", BoseAirplanePref());
    Resources::Register("Prefabs/Satellites/Satellite", SatellitePref(false));
    Resources::Register("Prefabs/Satellites/SatelliteShield", SatellitePref(true));
}

}  // namespace Prefabs
