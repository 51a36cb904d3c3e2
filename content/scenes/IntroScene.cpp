// "Intro": the first-run cutscene. The home planet is a big world whose curve fills the lower right of the
// first framing; four enemy planets of rising size warp in above it, each with a closed eye, a laugh of
// three "HA" texts over it, and a weapon on its underside aimed at the home planet's centre with a missile
// in the barrel. Explosions wait on the home planet's right flank, where the second camera walk ends, and a
// white sheet covers the canvas for the white-out. Intro (core/scenes/Intro.h) runs the script.
//
// Geometry in world units. The missiles fly 3 units from the weapon's root, so each planet stands less
// than that from the home planet's surface.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/art/EffectArt.h"
#include "content/art/MissileArt.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "content/art/PlanetArt.h"
#include "content/art/SkyArt.h"
#include "content/prefabs/Prefabs.h"
#include "content/scenes/Backgrounds.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/Scenes.h"
#include "core/anim/SpriteChangeAnim.h"
#include "core/scenes/Intro.h"
#include "core/scenes/IntroMissile.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldText.h"
#include "world/spawn/EnemySpawnAnim.h"

namespace Scenes {

namespace {

// Tuning values for the whole scene, read by the builders below through kLook. Lengths are in
// world units, explosionFrameTime is in seconds, and earthTexels is a picture size that changes
// sharpness but not the size on screen.
struct IntroLook {
    Color background = Palette::Night;  // the sky of "Main", which the intro leads into
    // The first framing, before camera walk 1 pulls back to (0, 0) at size 5.78.
    Vector2 cameraStart{0.f, -1.6f};
    float cameraStartSize = 4.4f;
    // Centre and radius put the top of the home planet at y = -11.5 + 8.52 = -2.98. The enemy
    // weapons, the collider and the explosion spots all derive from these two values, but kCloseUp
    // is a separate constant and has to be moved by hand with them.
    Vector2 earthCentre{4.5f, -11.5f};
    float earthRadius = 8.52f;
    int earthTexels = 512;
    uint32_t earthSeed = 7;
    float weaponWidth = 0.3f;   // its length follows from the picture
    float missileStart = 0.3f;  // local y in the weapon, inside the barrel
    float missileSize = 0.3f;
    float laughSize = 0.34f;
    float exclamationSize = 2.4f;
    Vector2 exclamationAt{0.4f, 2.8f};
    float explosionSize = 0.9f;
    int explosionFrames = 8;
    float explosionFrameTime = 0.07f;
};
const IntroLook kLook{};

// One enemy planet as data. BuildEnemy turns a row into objects, and BuildWeapon and BuildFace
// size their parts from its radius.
struct EnemyLook {
    const char* name;
    PlanetSize size;
    Vector2 at;
    float radius;  // world units
    PlanetLook look;
    uint32_t seed;
    // Each fraction is relative to the ring before it, so they multiply: {0.66, 0.62} leaves a
    // core of 0.66 * 0.62 = 0.41 of the planet's diameter.
    std::vector<float> rings;  // inner fraction of each ring, outer first; a core disc fills the last hole
    Color32 weapon;
};
// BuildIntro picks rows by index, so their order must stay small, middle, big, biggest. When
// moving a planet, check its distance: BigPlanet's centre is 11.74 from the home planet's centre,
// and its weapon root 0.74 nearer, which leaves 2.49 to the surface, the longest flight of the
// four and still under 3.
const EnemyLook kEnemies[] = {
    {"SmallPlanet", PlanetSize::Small, {-0.1f, -2.7f}, 0.64f, PlanetLook::Rock, 101, {0.55f}, Palette::Steel},
    {"MiddlePlanet",
     PlanetSize::Middle,
     {-2.3f, -3.6f},
     0.78f,
     PlanetLook::Ice,
     212,
     {0.66f, 0.62f},
     Palette::Teal},
    {"BigPlanet",
     PlanetSize::Big,
     {1.3f, -0.2f},
     0.92f,
     PlanetLook::Metal,
     303,
     {0.72f, 0.68f, 0.62f},
     Palette::Violet},
    {"BiggestPlanet",
     PlanetSize::Biggest,
     {-1.5f, -1.4f},
     1.06f,
     PlanetLook::Desert,
     404,
     {0.76f, 0.72f, 0.66f, 0.6f},
     Palette::Red},
};

// Offsets of the explosions from the point the second camera walk frames, along the home planet's surface.
const Vector2 kExplosions[] = {{0.f, -0.1f},  {-0.45f, 0.25f}, {0.4f, -0.35f}, {-0.2f, -0.5f},
                               {0.55f, 0.1f}, {-0.6f, -0.2f},  {0.15f, 0.3f}};
// A point on the home planet's rim: from earthCentre it lies (3.48, 7.78) away, a length of 8.52,
// equal to earthRadius. The explosions are placed around it.
constexpr Vector2 kCloseUp{7.98f, -3.72f};

// Sorting orders, higher in front. The missile (7) lies behind the weapon (8), and the weapon
// behind the planet (10), so barrel and rim cover what is tucked into them. Rings count up from
// kPlanetOrder and the core takes the next number: four rings use 10 to 13 and the core 14. The
// eye at 16 leaves room for one more ring; a sixth would put the core level with the eye.
constexpr int kEarthOrder = 5;
constexpr int kPlanetOrder = 10;
constexpr int kWeaponOrder = 8;
constexpr int kMissileOrder = 7;
constexpr int kEyeOrder = 16;
constexpr int kTextOrder = 30;
constexpr int kExplosionOrder = 20;

// Called once per renderer instead of sharing one material held here, so rings, cores and weapons
// each ask for their own.
std::shared_ptr<Material> FlashMaterial() {
    return Material::Create(MaterialMode::Flash);
}

// The rotation (degrees) that turns an object's up axis from `from` toward `to`.
float Facing(Vector2 from, Vector2 to) {
    // The angle is 0 when `to` is straight above and grows counterclockwise, hence the negated x.
    // From SmallPlanet to the home planet d = (4.6, -8.8), which gives about -152 degrees:
    // pointing down and to the right.
    Vector2 d = to - from;
    return std::atan2(-d.x, d.y) * Mathf::Rad2Deg;
}

// Leaves the new object at its default local placement with the default material; callers set
// position, scale and the flash material afterwards.
SpriteRenderer* MakeSprite(const std::string& name, Transform* parent, std::shared_ptr<Sprite> sprite,
                           int order) {
    auto* sr = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

// Builds the home planet with its trigger circle, hangs the explosion spots on it, and stores the
// planet and the animations in `intro`, which must therefore exist already.
GameObject* BuildEarth(Intro* intro) {
    GameObject* earth = GameObject::Create("Earth");
    earth->tag = "AllyDestructible";
    earth->transform()->SetPosition({kLook.earthCentre.x, kLook.earthCentre.y, 0.f});
    auto* sr = earth->AddComponent<SpriteRenderer>();
    // Pixels per unit is the picture width over the diameter, 512 / 17.04 = 30.05, so the drawn
    // disc and the collider below share one radius.
    sr->sprite = Sprite::Create(PlanetArt::Disc(kLook.earthTexels, PlanetLook::Jungle, kLook.earthSeed),
                                kLook.earthTexels / (2.f * kLook.earthRadius));
    sr->sortingOrder = kEarthOrder;
    auto* body = earth->AddComponent<CircleCollider2D>();
    body->radius = kLook.earthRadius;
    body->isTrigger = true;
    intro->earth = earth;

    auto frames = EffectArt::Explosion(64, kLook.explosionFrames, 5);
    // Shown by each spot before its animation runs and again as the last frame, so the explosion's
    // final picture does not stay on screen. Being static, it is made once and shared.
    static const std::shared_ptr<Sprite> blank = Sprite::Create(PixelCanvas(2, 2).ToTexture("Blank"));
    // Does not loop: the eight pictures asked for, at 0.07 s each, take 0.56 s before the blank
    // one.
    SpriteGroup boom{.loop = false, .intervalTime = kLook.explosionFrameTime};
    for (const auto& f : frames) boom.sprites.push_back(Sprite::Create(f, 64.f / kLook.explosionSize));
    boom.sprites.push_back(blank);
    int i = 0;
    for (Vector2 offset : kExplosions) {
        SpriteRenderer* spot =
            MakeSprite("Explosion_" + std::to_string(i++), earth->transform(), blank, kExplosionOrder);
        // From world position to the home planet's local space. Plain subtraction is enough
        // because that object is neither rotated nor scaled; the first spot lands at (3.48, 7.68).
        Vector2 at = kCloseUp + offset - kLook.earthCentre;
        spot->transform()->SetLocalPosition({at.x, at.y, 0.f});
        auto* anim = spot->gameObject()->AddComponent<SpriteChangeAnim>();
        anim->spriteRenderer = spot;
        // The group is copied for each spot, while the sprites inside are shared pointers, so the
        // seven spots use one set of pictures.
        anim->spriteGroups.push_back(boom);
        intro->explosionAnims.push_back(anim);
    }
    return earth;
}

// Carries the parts of one enemy from the builders to Assign. BuildWeapon and BuildFace fill their
// own fields and BuildEnemy the rest.
struct Built {
    GameObject* planet = nullptr;
    std::vector<Ref<SpriteRenderer>> sprites;
    SpriteRenderer* weapon = nullptr;
    Transform* eye = nullptr;
    Transform* laughParent = nullptr;
    Transform* missile = nullptr;
    EnemySpawnAnim* warp = nullptr;
};

// Makes the weapon, its muzzle flash and the loaded missile as a chain planet, weapon, missile, so
// the missile inherits the weapon's aim.
void BuildWeapon(const EnemyLook& e, Transform* planet, Built& out) {
    constexpr int kW = 22, kH = 50, kFlashFrames = 3;
    auto textures = SkyArt::Weapon(kW, kH, e.weapon, kFlashFrames);
    // 22 texels across 0.3 units give 73.3 pixels per unit, so the 50-texel height becomes a
    // length of 0.68 units.
    const float ppu = kW / kLook.weaponWidth;
    // The pivot is the middle of the bottom edge, so the weapon turns about its base and its
    // position is the point where it is rooted. The flash frames need the same pivot and scale or
    // the barrel would jump while firing.
    auto sprite = [&](const std::shared_ptr<Texture>& t) {
        return Sprite::Create(t, Rect{0.f, 0.f, static_cast<float>(kW), static_cast<float>(kH)}, {0.5f, 0.f},
                              ppu);
    };
    // Rooted inside the planet's rim and aimed at the home planet's centre.
    const float facing = Facing(e.at, kLook.earthCentre);
    // Facing measures from the up axis, cosine and sine from the x axis, hence the added 90. For
    // SmallPlanet -152.4 becomes -62.4 degrees and dir is (0.46, -0.89).
    const float rad = (facing + 90.f) * Mathf::Deg2Rad;
    const Vector2 dir{std::cos(rad), std::sin(rad)};
    SpriteRenderer* weapon = MakeSprite("Weapon", planet, sprite(textures[0]), kWeaponOrder);
    weapon->SetSharedMaterial(FlashMaterial());
    // At 0.8 of the radius the base is hidden behind the planet. SmallPlanet covers 0.13 of the
    // 0.68 length and the rest sticks out.
    const Vector2 root = dir * (e.radius * 0.8f);
    weapon->transform()->SetLocalPosition({root.x, root.y, 0.f});
    weapon->transform()->SetLocalRotation(facing);
    auto* muzzle = weapon->gameObject()->AddComponent<SpriteChangeAnim>();
    muzzle->spriteRenderer = weapon;
    // One shot plays pictures 1 onward and closes with picture 0, the resting barrel, so the
    // weapon looks unfired once the animation stops.
    SpriteGroup shot{.loop = false, .intervalTime = 0.05f};
    for (size_t k = 1; k < textures.size(); ++k) shot.sprites.push_back(sprite(textures[k]));
    shot.sprites.push_back(sprite(textures[0]));
    muzzle->spriteGroups.push_back(std::move(shot));

    static const std::shared_ptr<Texture> missileArt = MissileArt::Missile(12, 30, Palette::Orange, 9);
    SpriteRenderer* missile = MakeSprite("Missile", weapon->transform(),
                                         Sprite::Create(missileArt, 30.f / kLook.missileSize), kMissileOrder);
    missile->transform()->SetLocalPosition({0.f, kLook.missileStart, 0.f});
    auto* hit = missile->gameObject()->AddComponent<CircleCollider2D>();
    hit->radius = kLook.missileSize * 0.3f;
    hit->isTrigger = true;
    auto* body = missile->gameObject()->AddComponent<Rigidbody2D>();
    // A kinematic body is moved by code and not by forces, so the missile stays in the barrel
    // until it is launched.
    body->bodyType = RigidbodyType2D::Kinematic;
    body->gravityScale = 0.f;
    missile->gameObject()->AddComponent<IntroMissile>();
    // Missile, weapon and planet are each switched off on their own. Activating the planet does
    // not reveal the weapon, and activating the weapon does not reveal the missile; each has to be
    // switched on when its moment comes.
    missile->gameObject()->SetActive(false);
    weapon->gameObject()->SetActive(false);
    out.weapon = weapon;
    out.missile = missile->transform();
}

void BuildFace(const EnemyLook& e, Transform* planet, Built& out) {
    // The eye is drawn at scale 5 once open: its picture is a fifth of its open size.
    constexpr int kW = 24, kH = 14;
    // For SmallPlanet the open eye is 0.9 * 0.64 = 0.576 wide. At 120 / 0.576 = 208 pixels per
    // unit the 24 texels span 0.115, and scale 5 brings them back to 0.576.
    const float openWidth = e.radius * 0.9f;
    SpriteRenderer* eye =
        MakeSprite("Eye", planet, Sprite::Create(SkyArt::Eye(kW, kH), kW * 5.f / openWidth), kEyeOrder);
    eye->transform()->SetLocalPosition({0.f, e.radius * 0.15f, 0.f});
    // Zero x scale keeps the eye shut, with no width at all. Height is already at its open value,
    // so opening it only takes raising x to 5.
    eye->transform()->SetLocalScale({0.f, 5.f, 5.f});
    out.eye = eye->transform();

    // The parent stays active while each text is both inactive and transparent, so showing a "HA"
    // takes activating it and raising its alpha.
    Transform* laughs = GameObject::Create("Laugh", planet)->transform();
    laughs->SetLocalPosition({0.f, e.radius + 0.3f, 0.f});
    const Vector2 spots[] = {{-0.45f, 0.f}, {0.f, 0.22f}, {0.45f, 0.05f}};
    for (Vector2 s : spots) {
        GameObject* go = GameObject::Create("HA", laughs);
        go->transform()->SetLocalPosition({s.x, s.y, 0.f});
        auto* text = go->AddComponent<UI::WorldText>();
        text->text = "HA";
        text->fontSize = kLook.laughSize;
        text->color = Color::clear();
        text->sortingOrder = kTextOrder;
        go->SetActive(false);
    }
    out.laughParent = laughs;
}

// Builds the planet from the outside in, then its weapon, face and warp portal. Planet and portal
// are returned inactive.
Built BuildEnemy(const EnemyLook& e) {
    Built out;
    GameObject* planet = GameObject::Create(e.name);
    planet->transform()->SetPosition({e.at.x, e.at.y, 0.f});
    // At 100 pixels per unit a diameter of 2 * radius needs radius * 200 texels: 128 for
    // SmallPlanet.
    const int texels = static_cast<int>(std::lround(e.radius * 200.f));
    const float ppu = 100.f;
    float outer = 1.f;
    int order = kPlanetOrder;
    for (float inner : e.rings) {
        // `outer` is the share of the diameter still open. MiddlePlanet starts at 156 texels, its
        // second ring is 103 and its core 64, each sized to fill the hole of the one before.
        const int size = static_cast<int>(std::lround(texels * outer));
        SpriteRenderer* ring =
            MakeSprite("Ring", planet->transform(),
                       Sprite::Create(PlanetArt::Ring(size, inner, e.look, e.seed + order), ppu), order);
        ring->SetSharedMaterial(FlashMaterial());
        out.sprites.push_back(ring);
        outer *= inner;
        ++order;
    }
    // The floor of 8 texels keeps the disc drawable if many or thin fractions leave almost no
    // hole; the present rows stay far above it, the smallest core being 46.
    const int coreSize = std::max(8, static_cast<int>(std::lround(texels * outer)));
    SpriteRenderer* core =
        MakeSprite("Core", planet->transform(),
                   Sprite::Create(PlanetArt::Disc(coreSize, PlanetLook::Lava, e.seed), ppu), order);
    core->SetSharedMaterial(FlashMaterial());
    // The list ends with the core, after the rings from outer to inner. Weapon and eye are left
    // out and handed over in their own fields.
    out.sprites.push_back(core);
    BuildWeapon(e, planet->transform(), out);
    BuildFace(e, planet->transform(), out);
    planet->SetActive(false);
    out.planet = planet;

    // The portal is a separate object and not a child, so it can play while the planet is still
    // inactive.
    GameObject* portal = Instantiate(Prefabs::WarpPref(e.size), Vector3{e.at.x, e.at.y, 0.f}, 0.f);
    portal->name = std::string(e.name) + "Warp";
    out.warp = portal->GetComponent<EnemySpawnAnim>();
    portal->SetActive(false);
    return out;
}

// Intro keeps separate named fields for each planet, so they come in by reference. Eye, laughs and
// missile share one type: swapping them in a call compiles without complaint.
void Assign(const Built& b, Ref<GameObject>& planet, std::vector<Ref<SpriteRenderer>>& sprites,
            Ref<SpriteRenderer>& weapon, Ref<Transform>& eye, Ref<Transform>& laughs, Ref<Transform>& missile,
            Ref<EnemySpawnAnim>& warp) {
    planet = b.planet;
    sprites = b.sprites;
    weapon = b.weapon;
    eye = b.eye;
    laughs = b.laughParent;
    missile = b.missile;
    warp = b.warp;
}

void BuildSign(Intro* intro) {
    GameObject* sign = GameObject::Create("ExclamationMark");
    sign->transform()->SetPosition({kLook.exclamationAt.x, kLook.exclamationAt.y, 0.f});
    auto* text = sign->AddComponent<UI::WorldText>();
    text->text = "!";
    text->fontSize = kLook.exclamationSize;
    text->color = Palette::Red;
    text->sortingOrder = kTextOrder;
    sign->SetActive(false);
    intro->exclamationMark = sign;
}

void BuildWhiteOut(Intro* intro) {
    UI::Canvas* canvas = SceneKit::MakeCanvas();
    UI::Image* white = SceneKit::MakeImage("WhiteImage", canvas->transform(),
                                           {.size = {0.f, 0.f}, .stretch = true}, Color(1.f, 1.f, 1.f, 0.f));
    // The sheet spans the canvas even at alpha 0, so it must not take taps.
    white->raycastTarget = false;
    intro->whiteImage = white;
}

void LoadSounds(Intro* intro) {
    auto clip = [](const char* name) {
        return Resources::LoadAsset<AudioClip>(std::string("Audio/") + name);
    };
    intro->bgm = clip("IntroBgm");
    intro->shootSound = clip("Shoot");
    intro->laughSound = clip("Laugh");
    intro->exclamationMarkSound = clip("Exclamation");
    intro->warpSound = clip("Warp");
    intro->explosionSound = clip("Explosion");
    intro->eyeOpenSound = clip("EyeOpen");
}

}  // namespace

// The Intro component is made before the parts because the builders write their results straight
// into it. The four Assign calls must pair each planet with the fields of the same size.
void BuildIntro() {
    Camera* camera = SceneKit::MakeCamera(kLook.background, kLook.cameraStartSize);
    camera->transform()->SetPosition({kLook.cameraStart.x, kLook.cameraStart.y, -10.f});
    BuildIntroBackdrop();
    auto* intro = GameObject::Create("Intro")->AddComponent<Intro>();
    LoadSounds(intro);
    BuildEarth(intro);
    const Built small = BuildEnemy(kEnemies[0]), middle = BuildEnemy(kEnemies[1]),
                big = BuildEnemy(kEnemies[2]), biggest = BuildEnemy(kEnemies[3]);
    Assign(small, intro->smallPlanet, intro->small_sr, intro->smallWeapon_sr, intro->smallPlanet_eye,
           intro->smallPlanet_laughParent, intro->smallPlanet_missile, intro->smallWarp);
    Assign(middle, intro->middlePlanet, intro->middle_sr, intro->middleWeapon_sr, intro->middlePlanet_eye,
           intro->middlePlanet_laughParent, intro->middlePlanet_missile, intro->middleWarp);
    Assign(big, intro->bigPlanet, intro->big_sr, intro->bigWeapon_sr, intro->bigPlanet_eye,
           intro->bigPlanet_laughParent, intro->bigPlanet_missile, intro->bigWarp);
    Assign(biggest, intro->biggestPlanet, intro->biggest_sr, intro->biggestWeapon_sr,
           intro->biggestPlanet_eye, intro->biggestPlanet_laughParent, intro->biggestPlanet_missile,
           intro->biggestWarp);
    BuildSign(intro);
    BuildWhiteOut(intro);
}

}  // namespace Scenes
