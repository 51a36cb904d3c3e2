/*
 * Supplies a dragon's shot and the pictures of its body, each made on first use and then kept for
 * the process. The missile getter returns a template whose build step assembles sprite, physics
 * body, trigger, explosion effect and missile behaviour around one shared sprite. The frame getter
 * returns ready sprites in a fixed order that callers rely on by index.
 */
#include "content/prefabs/DragonPrefabs.h"

#include "content/art/MissileArt.h"
#include "content/art/MotionArt.h"
#include "content/art/Palette.h"
#include "content/prefabs/Prefabs.h"
#include "core/anim/ParticleCreater.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/ExplosionRange.h"
#include "weapons/dragon/DragonMissile.h"

namespace Prefabs {

namespace {
struct DragonMissileLook {
    int texels = 20;
    float width = 0.18f;
    float colliderRadius = 0.08f;
    float gravityScale = 0.3f;
    float explosionRange = 0.3f;
    int sortingOrder = 31;
};
// One look for all dragon missiles, read directly by the builder.
const DragonMissileLook kLook{};

struct DragonLook {
    int texelsWide = 96;
    int texelsHigh = 64;
    float width = 1.6f;  // world units
};
const DragonLook kDragon{};
}  // namespace

Template DragonMissilePref() {
    static const Template tpl = [] {
        // Texels per unit, 20 / 0.18 or about 111, so the ball stays 0.18 units wide if the texel
        // count changes.
        auto sprite = Sprite::Create(MissileArt::Bullet(kLook.texels, Palette::Orange),
                                     static_cast<float>(kLook.texels) / kLook.width);
        return Template{.name = "DragonMissile", .build = [sprite](GameObject& go) {
                            go.tag = "Missile";
                            auto* sr = go.AddComponent<SpriteRenderer>();
                            sr->sprite = sprite;
                            sr->sortingOrder = kLook.sortingOrder;
                            go.AddComponent<Rigidbody2D>()->gravityScale = kLook.gravityScale;
                            auto* collider = go.AddComponent<CircleCollider2D>();
                            // A trigger reports overlaps without pushing what it touches.
                            collider->isTrigger = true;
                            collider->radius = kLook.colliderRadius;
                            go.AddComponent<ParticleCreater>()->particlePref = MissileExplosion();
                            go.AddComponent<DragonMissile>()->explosionRange = kLook.explosionRange;
                            go.AddComponent<DetectMissileCollision>();
                            go.AddComponent<ExplosionRange>();
                        }};
    }();
    return tpl;
}

// The vector is copied on return, but the copies share the same sprites.
std::vector<std::shared_ptr<Sprite>> DragonFrames() {
    static const std::vector<std::shared_ptr<Sprite>> frames = [] {
        // 96 / 1.6 = 60 texels per unit, which makes the 64-texel height about 1.07 units.
        const float ppu = static_cast<float>(kDragon.texelsWide) / kDragon.width;
        std::vector<std::shared_ptr<Sprite>> out;
        // The order sets the index: 0 up and closed, 1 down and closed, 2 up and open, 3 down and
        // open.
        for (auto [up, open] :
             {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}, std::pair{false, true}})
            out.push_back(
                Sprite::Create(MotionArt::Dragon(kDragon.texelsWide, kDragon.texelsHigh, up, open), ppu));
        return out;
    }();
    return frames;
}

}  // namespace Prefabs
