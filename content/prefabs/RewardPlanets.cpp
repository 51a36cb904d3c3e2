// The special planets the stage spawner launches on its timers, and the gem box: small drifting targets
// that pay instead of fighting. Each planet carries a trigger circle on its own object (its behaviour
// switches it off when hit) and a glitter of particles; the bonus and power-up planets a notice that
// rises over them and fades when they pay (an Animator, trigger "Noti"). Tags: "BonusPlanet" for the
// bonus and power-up planets, "RecoveryPlanet" for the recovery planet (what beams look for).
//
// The gem box only drifts across the field and removes itself once it has crossed it; what it does when
// touched belongs to the lobby's gem boxes.
#include <memory>
#include <string>

#include "content/art/EffectArt.h"
#include "content/art/PrizeArt.h"
#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PlanetArt.h"
#include "content/prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WorldText.h"
#include "lobby/gembox/Randombox.h"
#include "world/rewards/BonusPlanet.h"
#include "world/rewards/PowerUpPlanet.h"
#include "world/rewards/RecoveryPlanet.h"

namespace Prefabs {

namespace {

constexpr float kPixelsPerUnit = 100.f;
constexpr int kPlanetOrder = 30;

struct SpecialLook {
    const char* name;
    const char* tag;
    int texels;  // body diameter
    PlanetLook look;
    Color tint;
    uint32_t seed;
    float colliderRadius;
    Color32 glitter;
};
const SpecialLook kBonus{"BonusPlanet", "BonusPlanet",  60, PlanetLook::Ice, Color(0.8f, 0.6f, 1.f, 1.f), 71,
                         0.32f,         Palette::Violet};
const SpecialLook kRecovery{
    "RecoveryPlanet", "RecoveryPlanet", 60, PlanetLook::Jungle, Color::white(), 72, 0.32f, Palette::Lime};
const SpecialLook kPowerUp{
    "PowerUpPlanet", "BonusPlanet", 60, PlanetLook::Desert, Color(1.f, 0.85f, 0.4f, 1.f), 73,
    0.32f,           Palette::Gold};

struct NoticeLook {
    float fontSize = 0.32f;
    float rise = 0.7f;  // world units over the notice's life
    float life = 1.4f;  // seconds: the planet goes 2 s after the hit
    Color color = Palette::White;
    int sortingOrder = 75;
};
const NoticeLook kNotice{};

std::shared_ptr<Sprite> BodySprite(const SpecialLook& s) {
    return Sprite::Create(PlanetArt::Disc(s.texels, s.look, s.seed), kPixelsPerUnit);
}

GameObject* MakeGlitter(Transform* parent, const SpecialLook& s, const std::shared_ptr<Sprite>& dot) {
    auto* ps = GameObject::Create("Twinkle", parent)->AddComponent<ParticleSystem>();
    ps->looping = true;
    ps->rateOverTime = 8.f;
    ps->startLifetime = {0.5f, 0.9f};
    ps->startSpeed = {0.1f, 0.3f};
    ps->startSize = {0.05f, 0.1f};
    ps->shapeRadius = s.colliderRadius;
    ps->startColor = Color(s.glitter);
    ps->colorOverLifetime = {.enabled = true, .from = Color::white(), .to = Color::clear()};
    ps->sprite = dot;
    ps->sortingOrder = kPlanetOrder + 2;
    return ps->gameObject();
}

// The notice hidden over the planet; "Noti" shows it and lets it rise and fade. A notice without a fixed
// text shows what its planet wrote into the label.
struct Notice {
    Animator* anim;
    UI::WorldText* label;
};
Notice MakeNotice(Transform* parent, const std::string& fixedText = {}) {
    GameObject* go = GameObject::Create("Noti", parent);
    go->transform()->SetLocalPosition({0.f, 0.45f, 0.f});
    auto* label = go->AddComponent<UI::WorldText>();
    label->fontSize = kNotice.fontSize;
    label->color = Color::clear();
    label->sortingOrder = kNotice.sortingOrder;
    label->text = fixedText;
    auto* anim = go->AddComponent<Animator>();
    Ref<UI::WorldText> shown = label;
    anim->Bind("Noti", [shown] {
        if (!shown) return;
        shown->color = kNotice.color;
        DOLocalMoveY(shown->transform(), shown->transform()->localPosition().y + kNotice.rise, kNotice.life)
            ->SetEase(Ease::OutQuad);
        UI::DOFade(shown.get(), 0.f, kNotice.life * 0.5f)->SetDelay(kNotice.life * 0.5f);
    });
    return {anim, label};
}

// The body's renderer and trigger on `go` (the bonus planet) or on a spinning child.
SpriteRenderer* MakeBody(GameObject& go, const SpecialLook& s, const std::shared_ptr<Sprite>& body,
                         bool spins) {
    go.tag = s.tag;
    auto* collider = go.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = s.colliderRadius;
    GameObject* holder = spins ? GameObject::Create("Body", go.transform()) : &go;
    auto* sr = holder->AddComponent<SpriteRenderer>();
    sr->sprite = body;
    sr->color = s.tint;
    sr->sortingOrder = kPlanetOrder;
    return sr;
}

struct SpecialArt {
    std::shared_ptr<Sprite> body;
    std::shared_ptr<Sprite> dot = Sprite::Create(EffectArt::Dot(16, Palette::White));
};

void BuildBonus(GameObject& go, const SpecialArt& art) {
    MakeBody(go, kBonus, art.body, false);
    auto* planet = go.AddComponent<::BonusPlanet>();
    planet->explosionParticle = SpecialBurst();
    planet->twinkleParticle = MakeGlitter(go.transform(), kBonus, art.dot);
    Notice notice = MakeNotice(go.transform());
    planet->notiAnim = notice.anim;
    planet->notiText = notice.label;
}

void BuildRecovery(GameObject& go, const SpecialArt& art, const std::shared_ptr<Sprite>& abilityLook) {
    SpriteRenderer* body = MakeBody(go, kRecovery, art.body, true);
    auto* planet = go.AddComponent<::RecoveryPlanet>();
    planet->sr = body;
    planet->recoveryAbilitySprite = abilityLook;
    planet->explosionParticle = SpecialBurst();
    planet->twinkleParticle = MakeGlitter(go.transform(), kRecovery, art.dot);
    // A cross over the body says what it does.
    auto* cross = GameObject::Create("Cross", body->transform())->AddComponent<SpriteRenderer>();
    cross->sprite = Sprite::Create(IconArt::Icon(32, IconShape::Heart, Palette::Red), 32.f / 0.3f);
    cross->sortingOrder = kPlanetOrder + 1;
}

void BuildPowerUp(GameObject& go, const SpecialArt& art) {
    SpriteRenderer* body = MakeBody(go, kPowerUp, art.body, true);
    auto* planet = go.AddComponent<::PowerUpPlanet>();
    planet->spriteRenderer = body;
    planet->explosionParticle = SpecialBurst();
    planet->twinkleParticle = MakeGlitter(go.transform(), kPowerUp, art.dot);
    planet->notiAnim = MakeNotice(go.transform(), "POWER UP").anim;
    auto* star = GameObject::Create("Star", body->transform())->AddComponent<SpriteRenderer>();
    star->sprite = Sprite::Create(IconArt::Icon(32, IconShape::Star, Palette::Orange), 32.f / 0.3f);
    star->sortingOrder = kPlanetOrder + 1;
}

// --- Gem box -------------------------------------------------------------------------------------------

struct GemBoxTuning {
    float size = 0.6f;      // world units
    float lifetime = 40.f;  // seconds of drifting: by then it has crossed even the farthest framing
    float colliderRadius = 0.3f;
};
const GemBoxTuning kGemBox{};

// It drifts by itself (Randombox); the kinematic body only lets the missiles' contacts find it.
void BuildGemBox(GameObject& go, const std::shared_ptr<Sprite>& sprite) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = kPlanetOrder;
    auto* body = go.AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->gravityScale = 0.f;
    auto* collider = go.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = kGemBox.colliderRadius;
    go.AddComponent<Randombox>()->lifetime = kGemBox.lifetime;
}

}  // namespace

Template BonusPlanetPref() {
    static const Template tpl = [] {
        SpecialArt art{.body = BodySprite(kBonus)};
        return Template{.name = kBonus.name, .build = [art](GameObject& go) { BuildBonus(go, art); }};
    }();
    return tpl;
}

Template RecoveryPlanetPref() {
    static const Template tpl = [] {
        SpecialArt art{.body = BodySprite(kRecovery)};
        // With IncreaseRecovery held the planet shows its stronger, golden look.
        auto ability = Sprite::Create(
            PlanetArt::Disc(kRecovery.texels, PlanetLook::Desert, kRecovery.seed + 1), kPixelsPerUnit);
        return Template{.name = kRecovery.name,
                        .build = [art, ability](GameObject& go) { BuildRecovery(go, art, ability); }};
    }();
    return tpl;
}

Template PowerUpPlanetPref() {
    static const Template tpl = [] {
        SpecialArt art{.body = BodySprite(kPowerUp)};
        return Template{.name = kPowerUp.name, .build = [art](GameObject& go) { BuildPowerUp(go, art); }};
    }();
    return tpl;
}

Template RandomboxPref() {
    static const Template tpl = [] {
        auto sprite = Sprite::Create(PrizeArt::Box(64), 64.f / kGemBox.size);
        return Template{.name = "Randombox", .build = [sprite](GameObject& go) { BuildGemBox(go, sprite); }};
    }();
    return tpl;
}

void RegisterRewardPlanets() {
    Resources::Register("Prefabs/RewardPlanets/BonusPlanet", BonusPlanetPref());
    Resources::Register("Prefabs/RewardPlanets/RecoveryPlanet", RecoveryPlanetPref());
    Resources::Register("Prefabs/RewardPlanets/PowerUpPlanet", PowerUpPlanetPref());
    Resources::Register("Prefabs/RewardPlanets/Randombox", RandomboxPref());
}

}  // namespace Prefabs
