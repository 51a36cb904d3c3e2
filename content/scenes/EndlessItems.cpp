/*
 * Makes the templates for what the endless mode spawns and hands them to its SpawnMgr_Infinity.
 * Each public template function keeps its result in a function-local static: the first call makes
 * the textures and sprites, and later calls return a copy of the same template. The build lambdas
 * run once per spawned object and add fresh components that share those sprites. BuildEndlessItems
 * fills the manager's weighted list, its diamond and its ability source, then gives the player's
 * planet its slow ring.
 */
#include "content/scenes/EndlessItems.h"

#include <memory>
#include <vector>

#include "content/art/EffectArt.h"
#include "content/art/ItemArt.h"
#include "content/art/Palette.h"
#include "content/prefabs/EndlessPrefabs.h"
#include "content/prefabs/Prefabs.h"
#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/abilities/AbilityItem_Infinity.h"
#include "weapons/abilities/AbilitySpawn_Infinity.h"
#include "world/endless/Bomb_Infinity.h"
#include "world/endless/ItemAnim_Infinity.h"
#include "world/endless/KnockBack_Infinity.h"
#include "world/endless/Pickups_Infinity.h"
#include "world/endless/PlanetMove_Infinity.h"
#include "world/endless/SpawnMgr_Infinity.h"

namespace Scenes {

namespace {

// --- Tuning ------------------------------------------------------------------------------------------------

// Repairs come most often; the rest share what is left.
struct ItemWeights {
    // The weights are relative. They add up to 6, so repairs have a share of 2/6 and each other
    // item 1/6; adding an entry lowers the share of all the rest.
    float recovery = 2.f;
    float shield = 1.f;
    float booster = 1.f;
    float knockBack = 1.f;
    float bomb = 1.f;
};
const ItemWeights kWeights{};

struct WaveTuning {
    // Scales of an object built at full size: at 0.15 the rim lies 0.15 x 2.6 = 0.39 units from
    // the centre, at 1 it reaches 2.6.
    float originScale = 0.15f;
    float maxSize = 1.f;
    float power = 2.6f;  // rim radius at full size: most of the field's width
    int texels = 128;
    int sortingOrder = 46;
};
const WaveTuning kWave{};

struct BombTuning {
    float time = 3.f;
    float radius = 1.3f;  // world units
    int texels = 96;
    // Frames per phase, not in total: 6 frames at 0.08 s make one phase pass last 0.48 s.
    int frames = 6;
    float frameTime = 0.08f;
    int sortingOrder = 38;
};
const BombTuning kBomb{};

// Caught items: an orb the planet flies into (the same size as the other pickups).
struct OrbLook {
    int texels = 48;
    float size = 0.55f;
    // A little more than half the picture's width (0.55 / 2 = 0.275), so a catch registers just
    // outside the visible rim.
    float colliderRadius = 0.3f;
    int sortingOrder = 40;
};
const OrbLook kOrb{};

struct DiamondLook {
    int texels = 48;
    float size = 0.5f;
};
const DiamondLook kDiamond{};

struct AbilityPickupLook {
    int texels = 48;
    float frameSize = 0.8f;
    int sortingOrder = 60;
};
const AbilityPickupLook kAbilityPickup{};

struct SlowLook {
    int texels = 96;
    float size = 2.4f;  // round the player's planet
    int sortingOrder = 6;
};
const SlowLook kSlow{};

// --- Builders ----------------------------------------------------------------------------------------------

std::shared_ptr<Sprite> SpriteOf(const std::shared_ptr<Texture>& texture, int texels, float size) {
    // The quotient is texels per world unit, which makes a picture of that many texels come out
    // `size` units wide: 48 texels at size 0.5 give 96 per unit. Passing a count that differs from
    // the texture's real width would change its size on screen, and size must not be zero.
    return Sprite::Create(texture, static_cast<float>(texels) / size);
}

// A kinematic body without gravity does not fall or get pushed, and the trigger collider reports
// contact without blocking the planet that flies into it.
void StillBody(GameObject& go, float radius) {
    auto* body = go.AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->gravityScale = 0.f;
    auto* collider = go.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = radius;
}

// The renderer is returned for callers that keep it. A null sprite is accepted, for a picture that
// is set later.
SpriteRenderer* Draw(GameObject& go, const std::shared_ptr<Sprite>& sprite, int sortingOrder) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = sortingOrder;
    return sr;
}

// A caught item that pops in when it appears.
Template PopIn(const Template& base) {
    // The base is captured by value, so the new template does not depend on the argument's
    // lifetime. The base builds first and the animation is added to the finished object; the name
    // is kept.
    return Template{.name = base.name, .build = [base](GameObject& go) {
                        base.build(go);
                        go.AddComponent<ItemAnim_Infinity>();
                    }};
}

// Sprites for one phase, drawn 2 x 1.3 = 2.6 units wide so that the picture spans the same width
// as the bomb's collider.
std::vector<std::shared_ptr<Sprite>> BombSprites(int phase) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const auto& t : ItemArt::BombFrames(kBomb.texels, kBomb.frames, phase))
        out.push_back(SpriteOf(t, kBomb.texels, 2.f * kBomb.radius));
    return out;
}

void BuildSlowEffect() {
    auto* mover = GameObject::FindObjectOfType<PlanetMove_Infinity>(true);
    // An existing effect is left alone, so a repeat call does not stack a second ring on the
    // planet.
    if (!mover || mover->slowEffect) return;
    // A child of the planet, so it follows without code of its own; it stays hidden until
    // something activates it through slowEffect.
    GameObject* ring = GameObject::Create("SlowEffect", mover->transform());
    Draw(*ring, SpriteOf(ItemArt::SlowRing(kSlow.texels), kSlow.texels, kSlow.size), kSlow.sortingOrder);
    ring->SetActive(false);
    mover->slowEffect = ring;
}

}  // namespace

Template EndlessKnockBackWave() {
    static const Template tpl = [] {
        // The sprite is 2 x 2.6 = 5.2 units across. The picture, the collider and the component's
        // power all come from the same radius, so the visible rim and the reach stay matched when
        // it is tuned.
        auto sprite =
            SpriteOf(EffectArt::Shockwave(kWave.texels, Palette::Violet), kWave.texels, 2.f * kWave.power);
        return Template{.name = "KnockBack_Infinity", .build = [sprite](GameObject& go) {
                            Draw(go, sprite, kWave.sortingOrder);
                            StillBody(go, kWave.power);
                            auto* wave = go.AddComponent<KnockBack_Infinity>();
                            wave->originScale = kWave.originScale;
                            wave->maxSize = kWave.maxSize;
                            wave->power = kWave.power;
                        }};
    }();
    return tpl;
}

Template EndlessKnockBackItem() {
    static const Template tpl = [] {
        auto sprite =
            SpriteOf(ItemArt::Orb(kOrb.texels, Palette::Violet, ItemSign::KnockBack), kOrb.texels, kOrb.size);
        return PopIn(Template{.name = "KnockBackItem_Infinity", .build = [sprite](GameObject& go) {
                                  Draw(go, sprite, kOrb.sortingOrder);
                                  StillBody(go, kOrb.colliderRadius);
                                  // Evaluated when an item is built, not when this template is
                                  // made, so the wave's texture is first drawn with the first
                                  // knock-back item.
                                  go.AddComponent<KnockBackItem_Infinity>()->knockBackPref =
                                      EndlessKnockBackWave();
                              }});
    }();
    return tpl;
}

Template EndlessBomb() {
    static const Template tpl = [] {
        // Held by shared pointer so that copies of the template share one list; each bomb copies
        // the groups into its own animation, but the sprites themselves are still shared.
        auto groups = std::make_shared<std::vector<SpriteGroup>>();
        groups->push_back(
            SpriteGroup{.loop = false, .intervalTime = kBomb.frameTime, .sprites = BombSprites(0)});
        // The middle phase is the only one that loops; the groups before and after it play through
        // once. Bomb_Infinity gets the animation by pointer, so the order of the three is part of
        // what it works with.
        groups->push_back(
            SpriteGroup{.loop = true, .intervalTime = kBomb.frameTime, .sprites = BombSprites(1)});
        groups->push_back(
            SpriteGroup{.loop = false, .intervalTime = kBomb.frameTime, .sprites = BombSprites(2)});
        return Template{.name = "Bomb_Infinity", .build = [groups](GameObject& go) {
                            SpriteRenderer* sr =
                                Draw(go, groups->front().sprites.front(), kBomb.sortingOrder);
                            StillBody(go, kBomb.radius);
                            auto* anim = go.AddComponent<SpriteChangeAnim>();
                            anim->spriteRenderer = sr;
                            anim->spriteGroups = *groups;
                            auto* bomb = go.AddComponent<Bomb_Infinity>();
                            bomb->anim = anim;
                            bomb->time = kBomb.time;
                        }};
    }();
    return tpl;
}

Template EndlessDiamond() {
    static const Template tpl = [] {
        auto sprite = SpriteOf(ItemArt::Diamond(kDiamond.texels), kDiamond.texels, kDiamond.size);
        const Template base = Prefabs::BonusPlanetPref();
        // The bonus planet, caught by the player's planet in the endless mode, dressed as a gem.
        return Template{.name = "Dia_Infinity", .build = [sprite, base](GameObject& go) {
                            base.build(go);
                            // The look is changed only if the base brought a renderer. The colour
                            // goes back to white so that a tint from the base does not stain the
                            // gem.
                            if (auto* sr = go.GetComponent<SpriteRenderer>()) {
                                sr->sprite = sprite;
                                sr->color = Color::white();
                            }
                            // Only the body is added; unlike StillBody this brings no collider, so
                            // what can be touched is up to the base template.
                            auto* body = go.AddComponent<Rigidbody2D>();
                            body->bodyType = RigidbodyType2D::Kinematic;
                            body->gravityScale = 0.f;
                        }};
    }();
    return tpl;
}

Template EndlessAbilityPickup() {
    static const Template tpl = [] {
        const int n = kAbilityPickup.texels;
        const float size = kAbilityPickup.frameSize;
        // Counted from 0 here but from 1 on the item: tier0 becomes level_1, tier1 level_2 and
        // tier2 level_3.
        auto tier0 = SpriteOf(ItemArt::TierFrame(n, Palette::Steel), n, size);
        auto tier1 = SpriteOf(ItemArt::TierFrame(n, Palette::Blue), n, size);
        auto tier2 = SpriteOf(ItemArt::TierFrame(n, Palette::Gold), n, size);
        return Template{.name = "AbilityItem_Infinity", .build = [tier0, tier1, tier2](GameObject& go) {
                            auto* item = go.AddComponent<AbilityItem_Infinity>();
                            item->level_1 = tier0;
                            item->level_2 = tier1;
                            item->level_3 = tier2;
                            GameObject* frame = GameObject::Create("Frame", go.transform());
                            // The lowest tier's frame is only the starting picture; the renderer
                            // is kept in bg so that the item can swap it.
                            item->bg = Draw(*frame, tier0, kAbilityPickup.sortingOrder);
                            GameObject* icon = GameObject::Create("Icon", go.transform());
                            // Starts without a sprite and draws one order above the frame, 61 over
                            // 60, so the icon is not hidden behind it.
                            item->itemSr = Draw(*icon, nullptr, kAbilityPickup.sortingOrder + 1);
                        }};
    }();
    return tpl;
}

void BuildEndlessItems(SpawnMgr_Infinity* m) {
    if (!m) return;
    // The three shared pickups are wrapped in PopIn here, the knock-back item already wraps
    // itself, and the bomb goes in without it. Assigning replaces the whole list, so entries do
    // not pile up.
    m->items = {{PopIn(Prefabs::RecoveryPickup()), kWeights.recovery},
                {PopIn(Prefabs::ShieldPickup()), kWeights.shield},
                {PopIn(Prefabs::BoosterPickup()), kWeights.booster},
                {EndlessKnockBackItem(), kWeights.knockBack},
                {EndlessBomb(), kWeights.bomb}};
    m->diaPref = EndlessDiamond();
    // Its HUD row and catalogue are the ability panel's, taken when it starts.
    auto* source =
        GameObject::Create("AbilitySpawn_Infinity", m->transform())->AddComponent<AbilitySpawn_Infinity>();
    // The template is set before the manager gets the source, so it does not receive one without a
    // prefab.
    source->pref = EndlessAbilityPickup();
    m->abilitySpawn = source;
    // Does not use the manager: it finds the planet by itself and does nothing if there is none.
    BuildSlowEffect();
}

}  // namespace Scenes
