// The effect templates: flip-book explosions drawn on a sprite renderer, timed out by ParticleCtrl; the
// coin and diamond flights to the HUD counters (a burst of particles that ParticleMove gathers); the fire
// burst of the fire skin (FireAnim scales and times it).
#include <memory>
#include <vector>

#include "content/art/EffectArt.h"
#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "content/prefabs/Prefabs.h"
#include "core/anim/ParticleCtrl.h"
#include "core/anim/ParticleMove.h"
#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/effects/FireAnim.h"

namespace Prefabs {

namespace {
// One flip-book explosion. The pictures take frames * frameTime seconds to play, so life has to be
// at least that long or the object goes before its last frame has had its time.
struct ExplosionLook {
    int texels;
    int frames;
    uint32_t seed;
    float frameTime;  // seconds per frame
    float life;       // seconds until the object goes (pooled back or destroyed)
    bool destroyAtEnd;
    int sortingOrder;
};
// Plays for 6 * 0.05 = 0.3 s and stays 0.05 s longer. Since destroyAtEnd is false, anything a
// build or a run changes on the object is still there at its next use.
const ExplosionLook kMissileExplosion{.texels = 48,
                                      .frames = 6,
                                      .seed = 11,
                                      .frameTime = 0.05f,
                                      .life = 0.35f,
                                      .destroyAtEnd = false,
                                      .sortingOrder = 40};
// Plays for 8 * 0.07 = 0.56 s of its 0.6 s life.
const ExplosionLook kPlanetExplosion{.texels = 160,
                                     .frames = 8,
                                     .seed = 23,
                                     .frameTime = 0.07f,
                                     .life = 0.6f,
                                     .destroyAtEnd = true,
                                     .sortingOrder = 45};

// The burst a special planet leaves where it was hit.
const ExplosionLook kSpecialBurst{.texels = 96,
                                  .frames = 7,
                                  .seed = 37,
                                  .frameTime = 0.06f,
                                  .life = 0.5f,
                                  .destroyAtEnd = true,
                                  .sortingOrder = 46};

// Draws the whole flip-book, which is the costly part; ExplosionTemplate calls it once per
// template and not once per explosion.
std::vector<std::shared_ptr<Sprite>> Frames(const ExplosionLook& look) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::shared_ptr<Texture>& t : EffectArt::Explosion(look.texels, look.frames, look.seed))
        sprites.push_back(Sprite::Create(t));
    return sprites;
}

// Runs for each new object. Renderer, animation and timer are set up from the same look, so the
// life in ParticleCtrl and the frame time in the animation stay matched.
void BuildExplosion(GameObject& go, const ExplosionLook& look,
                    const std::vector<std::shared_ptr<Sprite>>& frames) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sortingOrder = look.sortingOrder;
    // front() on an empty vector is undefined, so an empty flip-book gives a null sprite instead.
    sr->sprite = frames.empty() ? nullptr : frames.front();
    auto* anim = go.AddComponent<SpriteChangeAnim>();
    anim->playOnAwake = true;
    // The group gets its own list of pointers, while the pictures behind them are shared by all
    // explosions of this template.
    anim->spriteGroups.push_back(
        SpriteGroup{.loop = false, .intervalTime = look.frameTime, .sprites = frames});
    auto* ctrl = go.AddComponent<ParticleCtrl>();
    ctrl->time = look.life;
    ctrl->isDestroy = look.destroyAtEnd;
}

Template ExplosionTemplate(const char* name, const ExplosionLook& look) {
    // Held by shared_ptr because templates are returned by value: each copy of the build closure
    // then points at this one list instead of copying it. The look is captured by value, so the
    // closure does not depend on the caller's reference.
    auto frames = std::make_shared<std::vector<std::shared_ptr<Sprite>>>(Frames(look));
    return Template{.name = name,
                    .build = [look, frames](GameObject& go) { BuildExplosion(go, look, *frames); }};
}

// A handful of coins (or diamonds) spray from where the flight starts; ParticleMove gathers them to
// their counter a second later. They live long enough never to fade on the way.
struct FlightLook {
    const char* name;
    int count;
    IconShape shape;
    Color32 color;
    const char* letters;
    float size;  // world units
};
const FlightLook kCoinFlight{"CoinEffect", 6, IconShape::Circle, Palette::Gold, "G", 0.22f};
const FlightLook kDiamondFlight{"DiamondEffect", 3, IconShape::Diamond, Palette::Cyan, "", 0.26f};
// Over a full 6 s particle lifetime this covers 54 units, the upper limit on how far a counter may
// be from the start.
constexpr float kFlightSpeed = 9.f;  // world units per second toward the counter

// Sets up the one-shot burst and gives it to ParticleMove. The spray uses the particle system's
// own start speed; the pull to the counter uses moveSpeed.
void BuildFlight(GameObject& go, const FlightLook& look, const std::shared_ptr<Sprite>& sprite) {
    auto* ps = go.AddComponent<ParticleSystem>();
    ps->playOnAwake = true;
    ps->looping = false;
    ps->duration = 0.2f;
    ps->rateOverTime = 0.f;
    // With rateOverTime at 0 this burst at time 0 is the sole source of particles, so look.count
    // is exactly how many fly: 6 coins or 3 diamonds.
    ps->bursts = {{0.f, look.count}};
    ps->startLifetime = {6.f, 6.f};
    ps->startSpeed = {0.8f, 2.f};
    ps->startSize = {look.size, look.size};
    ps->gravityModifier = 0.f;
    // In world space the particles keep their own course even if the object that emitted them
    // moves.
    ps->simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->sprite = sprite;
    ps->sortingOrder = 70;
    auto* move = go.AddComponent<ParticleMove>();
    move->moveSpeed = kFlightSpeed;
    // ParticleMove has to steer the system made above, so the two belong on the same object and
    // this link must be set with them.
    move->pSystem = ps;
}

Template FlightTemplate(const FlightLook& look) {
    // Drawn once per template; the size in the world comes from startSize, not from the 32 texels.
    auto sprite = Sprite::Create(IconArt::Icon(32, look.shape, look.color, look.letters));
    return Template{.name = look.name,
                    .build = [look, sprite](GameObject& go) { BuildFlight(go, look, sprite); }};
}

// The fire burst: one flame picture a fifth of a unit wide, which FireAnim scales to the planet.
struct FireLook {
    int texels = 64;
    float width = 0.2f;
    uint32_t seed = 53;
    int sortingOrder = 44;
};
const FireLook kFire{};

// Adds no timer of its own: scaling and ending the flame are left to FireAnim.
void BuildFire(GameObject& go, const std::shared_ptr<Sprite>& sprite) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = kFire.sortingOrder;
    go.AddComponent<FireAnim>();
}
}  // namespace

// The static is made on the first call, and later calls return copies that share its sprite. The
// other template functions here work the same way, so changing a look at run time would not reach
// a template already made.
Template CoinEffectPref() {
    static const Template tpl = FlightTemplate(kCoinFlight);
    return tpl;
}

Template DiamondEffectPref() {
    static const Template tpl = FlightTemplate(kDiamondFlight);
    return tpl;
}

Template SkinFirePref() {
    static const Template tpl = [] {
        // The middle frame of an explosion is the fullest flame.
        auto frames = EffectArt::Explosion(kFire.texels, 5, kFire.seed);
        // Index 2 is the middle of the 5 frames asked for, so change both together. 64 texels /
        // 0.2 units = 320 texels per unit, which makes the picture 0.2 units wide before FireAnim
        // scales it.
        auto sprite = Sprite::Create(frames[2], static_cast<float>(kFire.texels) / kFire.width);
        return Template{.name = "SkinFire", .build = [sprite](GameObject& go) { BuildFire(go, sprite); }};
    }();
    return tpl;
}

Template SpecialBurst() {
    static const Template tpl = ExplosionTemplate("SpecialBurst", kSpecialBurst);
    return tpl;
}

// Adds a child object under parent and returns its animation, holding one group of growing rings.
// It draws a new ring texture on each call, unlike the templates, so call it once per owner and
// keep the result.
SpriteChangeAnim* MakeRingFlash(Transform* parent, const char* name, const RingFlash& look) {
    constexpr int kTexels = 96;
    // Shared by all calls, since the blank picture does not depend on the look.
    static const std::shared_ptr<Sprite> blank = Sprite::Create(PixelCanvas(2, 2).ToTexture("Blank"));
    GameObject* go = GameObject::Create(name, parent);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sortingOrder = look.sortingOrder;
    auto* anim = go->AddComponent<SpriteChangeAnim>();
    anim->spriteRenderer = sr;
    std::shared_ptr<Texture> ring = EffectArt::Shockwave(kTexels, look.color);
    SpriteGroup flash{.loop = false, .intervalTime = look.frameTime};
    for (int i = 0; i < look.frames; ++i) {
        // k runs from 0 to 1 over the frames: with 5 frames it is 0, 0.25, 0.5, 0.75, 1. A single
        // frame takes k = 1, the full size, which also avoids dividing by zero.
        float k = look.frames > 1 ? static_cast<float>(i) / static_cast<float>(look.frames - 1) : 1.f;
        float size = look.fromSize + (look.toSize - look.fromSize) * k;
        // The same texture serves each frame; fewer texels per unit make it larger. A size of 1.2
        // gives 96 / 1.2 = 80 texels per unit. Sizes must stay above zero because they divide
        // here.
        flash.sprites.push_back(Sprite::Create(ring, static_cast<float>(kTexels) / size));
    }
    // Makes the blank the last picture, so the group does not end on the ring at full size. It
    // lengthens the group by one frame.
    if (look.blankEnd) flash.sprites.push_back(blank);
    anim->spriteGroups.push_back(std::move(flash));
    return anim;
}

Template MissileExplosion() {
    static const Template tpl = ExplosionTemplate("MissileExplosion", kMissileExplosion);
    return tpl;
}

Template PlanetExplosion() {
    static const Template tpl = ExplosionTemplate("PlanetExplosion", kPlanetExplosion);
    return tpl;
}

// Calling each template function here draws all the pictures now, so the first explosion in play
// does not have to. The order is free, as none of these templates looks up another.
void RegisterEffects() {
    Resources::Register("Prefabs/Particles/MissileExplosion", MissileExplosion());
    Resources::Register("Prefabs/Particles/PlanetExplosion", PlanetExplosion());
    Resources::Register("Prefabs/Particles/SpecialBurst", SpecialBurst());
    Resources::Register("Prefabs/Particles/CoinEffect", CoinEffectPref());
    Resources::Register("Prefabs/Particles/DiamondEffect", DiamondEffectPref());
    Resources::Register("Prefabs/Particles/SkinFire", SkinFirePref());
}

}  // namespace Prefabs
