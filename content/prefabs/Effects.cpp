// The effect templates: flip-book explosions drawn on a sprite renderer, timed out by ParticleCtrl.
#include <memory>
#include <vector>

#include "content/art/EffectArt.h"
#include "content/prefabs/Prefabs.h"
#include "core/ParticleCtrl.h"
#include "core/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Prefabs {

namespace {
struct ExplosionLook {
    int texels;
    int frames;
    uint32_t seed;
    float frameTime;  // seconds per frame
    float life;       // seconds until the object goes (pooled back or destroyed)
    bool destroyAtEnd;
    int sortingOrder;
};
const ExplosionLook kMissileExplosion{.texels = 48,
                                      .frames = 6,
                                      .seed = 11,
                                      .frameTime = 0.05f,
                                      .life = 0.35f,
                                      .destroyAtEnd = false,
                                      .sortingOrder = 40};
const ExplosionLook kPlanetExplosion{.texels = 160,
                                     .frames = 8,
                                     .seed = 23,
                                     .frameTime = 0.07f,
                                     .life = 0.6f,
                                     .destroyAtEnd = true,
                                     .sortingOrder = 45};

std::vector<std::shared_ptr<Sprite>> Frames(const ExplosionLook& look) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::shared_ptr<Texture>& t : EffectArt::Explosion(look.texels, look.frames, look.seed))
        sprites.push_back(Sprite::Create(t));
    return sprites;
}

void BuildExplosion(GameObject& go, const ExplosionLook& look,
                    const std::vector<std::shared_ptr<Sprite>>& frames) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sortingOrder = look.sortingOrder;
    sr->sprite = frames.empty() ? nullptr : frames.front();
    auto* anim = go.AddComponent<SpriteChangeAnim>();
    anim->playOnAwake = true;
    anim->spriteGroups.push_back(
        SpriteGroup{.loop = false, .intervalTime = look.frameTime, .sprites = frames});
    auto* ctrl = go.AddComponent<ParticleCtrl>();
    ctrl->time = look.life;
    ctrl->isDestroy = look.destroyAtEnd;
}

Template ExplosionTemplate(const char* name, const ExplosionLook& look) {
    auto frames = std::make_shared<std::vector<std::shared_ptr<Sprite>>>(Frames(look));
    return Template{.name = name,
                    .build = [look, frames](GameObject& go) { BuildExplosion(go, look, *frames); }};
}
}  // namespace

Template MissileExplosion() {
    static const Template tpl = ExplosionTemplate("MissileExplosion", kMissileExplosion);
    return tpl;
}

Template PlanetExplosion() {
    static const Template tpl = ExplosionTemplate("PlanetExplosion", kPlanetExplosion);
    return tpl;
}

void RegisterEffects() {
    Resources::Register("Prefabs/Particles/MissileExplosion", MissileExplosion());
    Resources::Register("Prefabs/Particles/PlanetExplosion", PlanetExplosion());
}

}  // namespace Prefabs
