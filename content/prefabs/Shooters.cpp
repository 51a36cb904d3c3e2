// The shooter templates and their missiles. A launcher is a small turret drawn nose up; its first child is
// the muzzle (mirrored with it on a right-hand mount).
#include <memory>
#include <string>

#include "content/art/MissileArt.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "content/prefabs/MissileBody.h"
#include "content/prefabs/Prefabs.h"
#include "core/anim/ParticleCreater.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/ExplosionRange.h"
#include "weapons/base/Missile.h"
#include "weapons/shooters/SingleMissileShooter.h"

namespace Prefabs {

namespace {

// Used only for the launch speed below, which holds only while the physics step is this long.
constexpr float kFixedStep = 0.02f;  // seconds per physics step
constexpr float kGravity = 9.81f;    // world units per second squared

// The built missile and the getters at the end read the same numbers, so a change to mass or
// gravityScale reaches both. BuildMissileBody receives this file-local type as it stands, so the
// fields it reads are bound by name.
struct MissileTuning {
    int texelsWide = 14;
    int texelsHigh = 28;
    Color32 body = Palette::Orange;
    uint32_t seed = 3;
    float colliderRadius = 0.07f;
    float mass = 1.f;
    float gravityScale = 0.3f;
    float explosionRange = 0.25f;
    std::string explosionAudioKey;
    bool isCrashable = true;
    bool setAngle = true;
    int sortingOrder = 30;
};
const MissileTuning kSingleMissile{};

struct ShooterTuning {
    float power = 500.f;  // force of one physics step: 500 / mass × 0.02 s = 10 units per second
    int poolSize_1 = 10;
    int infinityModePower = 10;
    float previewCoolTime = 1.f;
    std::string shootAudioKey;
    Vector3 muzzle{0.f, 0.3f, 0.f};
    int texelsWide = 26;
    int texelsHigh = 40;
    Color32 body = Palette::Steel;
    Color32 barrel = Palette::Mist;
    int sortingOrder = 20;
};
const ShooterTuning kSingleMissileShooter{};

// Paints the turret with y counted from the foot upward. At 26 × 40 texels the barrel takes
// columns 10 to 15 and rows 13 to 39: h / 3 rounds down, and the height h - h / 3 still brings the
// tip exactly to the top edge.
std::shared_ptr<Sprite> LauncherSprite(const ShooterTuning& t) {
    PixelCanvas canvas(t.texelsWide, t.texelsHigh);
    const int w = t.texelsWide, h = t.texelsHigh;
    canvas.FillRoundRect(w / 2 - 3, h / 3, 6, h - h / 3, 2, t.barrel);
    // Painted after the barrel to cover its lower end: the body fills rows 0 to 19, so the barrel
    // shows from row 20 up.
    canvas.FillRoundRect(0, 0, w, h / 2, 5, t.body);
    canvas.FillCircle(w * 0.5f, h * 0.25f, w * 0.22f, Palette::Mix(t.body, Palette::White, 0.35f));
    // The pivot at the turret's foot, so that a mount point is where the launcher stands.
    return Sprite::Create(canvas.ToTexture("Launcher"),
                          Rect{0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.1f});
}

void BuildMissile(GameObject& go, const MissileTuning& t, const std::shared_ptr<Sprite>& sprite) {
    BuildMissileBody<Missile>(go, t, sprite);
}

void BuildLauncher(GameObject& go, const ShooterTuning& t, const std::shared_ptr<Sprite>& sprite) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = t.sortingOrder;
    GameObject* muzzle = GameObject::Create("ShootPoint", go.transform());
    muzzle->transform()->SetLocalPosition(t.muzzle);
    auto* shooter = go.AddComponent<::SingleMissileShooter>();
    shooter->power = t.power;
    shooter->poolSize_1 = t.poolSize_1;
    shooter->infinityModePower = t.infinityModePower;
    shooter->previewCoolTime = t.previewCoolTime;
    shooter->shootAudioKey = t.shootAudioKey;
    shooter->shootPoint = muzzle->transform();
    // Fetched when a launcher is built, not when its template is made; launchers share the one
    // missile sprite held by SingleMissile().
    shooter->missilePref = SingleMissile();
}

}  // namespace

Template SingleMissile() {
    // Made on the first call and kept for the rest of the run. The builder holds the sprite by
    // shared_ptr, so copies of the template share it instead of painting it again.
    static const Template tpl = [] {
        auto sprite = Sprite::Create(MissileArt::Missile(kSingleMissile.texelsWide, kSingleMissile.texelsHigh,
                                                         kSingleMissile.body, kSingleMissile.seed));
        return Template{.name = "SingleMissile",
                        .build = [sprite](GameObject& go) { BuildMissile(go, kSingleMissile, sprite); }};
    }();
    return tpl;
}

Template SingleMissileShooter() {
    static const Template tpl = [] {
        auto sprite = LauncherSprite(kSingleMissileShooter);
        return Template{.name = "SingleMissileShooter", .build = [sprite](GameObject& go) {
                            BuildLauncher(go, kSingleMissileShooter, sprite);
                        }};
    }();
    return tpl;
}

// Force × time / mass: 500 × 0.02 / 1 = 10 units per second; a mass of 2 would give 5.
float SingleMissileLaunchSpeed() {
    // A force applied over one physics step at full drag.
    return kSingleMissileShooter.power * kFixedStep / kSingleMissile.mass;
}

// 9.81 × 0.3 = 2.943 units per second squared.
float SingleMissileGravity() {
    return kGravity * kSingleMissile.gravityScale;
}

float SingleMissileMass() {
    return kSingleMissile.mass;
}

float SingleMissileGravityScale() {
    return kSingleMissile.gravityScale;
}

// Either order works, since the launcher takes its missile from SingleMissile() and not through
// the resource path.
void RegisterShooters() {
    Resources::Register("Prefabs/Missiles/SingleMissile", SingleMissile());
    Resources::Register("Prefabs/Shooters/SingleMissileShooter", SingleMissileShooter());
}

}  // namespace Prefabs
