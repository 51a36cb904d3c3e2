// The motion, trail and status launchers and what they fire. A launcher is a small turret drawn nose up,
// its first child the muzzle; each missile kind has its own look and flip-book groups (launch, flight,
// end) where its kind plays them.
#include "content/prefabs/MotionShooters.h"

#include <functional>
#include <memory>

#include "content/art/EffectArt.h"
#include "content/art/MissileArt.h"
#include "content/art/MotionArt.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "content/prefabs/MissileBody.h"
#include "content/prefabs/Prefabs.h"
#include "core/anim/ParticleCreater.h"
#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/ExplosionRange.h"
#include "weapons/effects/IceAnim.h"
#include "weapons/installations/InstallationPoison.h"
#include "weapons/missiles/BouncingMissile.h"
#include "weapons/missiles/HomingEffectMissiles.h"
#include "weapons/missiles/IncreaseMissile.h"
#include "weapons/missiles/KnockBackMissile.h"
#include "weapons/missiles/Tail.h"
#include "weapons/missiles/TailMissiles.h"
#include "weapons/missiles/TornadoMissile.h"
#include "weapons/shooters/MultiPoolMissileShooter.h"
#include "weapons/shooters/SingleMissileShooter.h"
#include "weapons/shooters/TriplePoolMissileShooter.h"

namespace Prefabs {

namespace {

using Sprites = std::vector<std::shared_ptr<Sprite>>;

// --- Looks and tuning ----------------------------------------------------------------------------------

struct Body {
    // BuildMissileBody tests for the optional fields by name, so mass, explosionAudioKey and
    // setAngle are written to every missile built from this record and replace the components' own
    // defaults, even where a look below leaves them out. isCrashable is not a field here, so that
    // one keeps the missile's default.
    float colliderRadius = 0.07f;
    float mass = 1.f;
    float gravityScale = 0.3f;
    float explosionRange = 0.25f;
    std::string explosionAudioKey;
    bool setAngle = true;
    int sortingOrder = 30;
};

// A launcher's picture and firing numbers, with defaults that entries override one by one.
// poolSize_2 is read only for entries with a child template and poolSize_3 only for those with
// two, so setting them on other entries changes nothing.
struct Launcher {
    Color32 body;
    Color32 barrel;
    float power = 500.f;
    int poolSize_1 = 10;
    int poolSize_2 = 10;
    int poolSize_3 = 5;
    int infinityModePower = 10;
    float previewCoolTime = 1.f;
    int texelsWide = 26;
    int texelsHigh = 40;
    int sortingOrder = 20;
};

const Body kBouncingBody{.colliderRadius = 0.08f, .gravityScale = 0.f, .explosionRange = 0.22f};
const Body kIncreaseBody{.colliderRadius = 0.1f, .gravityScale = 0.2f, .explosionRange = 0.25f};
// The only look that turns setAngle off.
const Body kTornadoBody{
    .colliderRadius = 0.12f, .gravityScale = 0.f, .explosionRange = 0.2f, .setAngle = false};
// Leaves gravityScale at the default 0.3, the strongest of these looks, and is the only one to
// name a sound.
const Body kKnockBackBody{.colliderRadius = 0.08f, .explosionRange = 0.25f, .explosionAudioKey = "KnockBack"};
const Body kHomingBody{.colliderRadius = 0.07f, .gravityScale = 0.f, .explosionRange = 0.22f};
const Body kTailBody{.colliderRadius = 0.07f, .gravityScale = 0.25f, .explosionRange = 0.2f};

constexpr int kBounceNum = 3;
constexpr float kGrowMaxSize = 2.5f, kGrowTime = 1.f, kGrowPreviewTime = 0.5f, kGrowStep = 0.1f;
constexpr float kTornadoSpeed = 3.f;
constexpr int kTornadoHits = 4;
constexpr float kKnockBackPower = 1.2f;
constexpr float kHomingSpeed = 6.f, kHomingRange = 9.f;
constexpr float kIceSlowTime = 3.f;
// With one segment per interval, a missile trails up to 1.2 / 0.05 = 24 live segments, or 1.2 /
// 0.08 = 15 for fire. Weigh the tail launchers' poolSize_2 (60 and 80) against this when changing
// either number: 60 covers two and a half plain trails.
constexpr float kTailInterval = 0.05f, kTailLife = 1.2f, kFireTailInterval = 0.08f;
constexpr float kTailSegmentRadius = 0.08f;
// kCloudRadius sets both the drawn width of the cloud and the radius given to InstallationPoison,
// so the two change together.
constexpr float kCloudDuration = 3.f, kCloudInterval = 0.5f, kCloudRadius = 0.6f;

// --- Shared builders -----------------------------------------------------------------------------------

std::shared_ptr<Sprite> LauncherSprite(const Launcher& t) {
    PixelCanvas canvas(t.texelsWide, t.texelsHigh);
    const int w = t.texelsWide, h = t.texelsHigh;
    // The barrel is painted first so that the body covers its foot: at the default 26 by 40 texels
    // the barrel spans rows 13 to 40 and the body 0 to 20. Subtracting h / 3 from h makes the
    // barrel end exactly at h whatever the integer division drops.
    canvas.FillRoundRect(w / 2 - 3, h / 3, 6, h - h / 3, 2, t.barrel);
    canvas.FillRoundRect(0, 0, w, h / 2, 5, t.body);
    canvas.FillCircle(w * 0.5f, h * 0.25f, w * 0.22f, Palette::Mix(t.body, Palette::White, 0.35f));
    // The pivot is a tenth of the way up, so the launcher turns about its foot and not its middle.
    return Sprite::Create(canvas.ToTexture("Launcher"),
                          Rect{0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.1f});
}

// A flip-book on the object's own sprite renderer, one group per entry.
SpriteChangeAnim* AddFlipBook(GameObject& go, std::vector<SpriteGroup> groups) {
    // The SpriteRenderer is looked up, not added, so it has to be on the object already; callers
    // build the missile body or add the renderer first.
    auto* anim = go.AddComponent<SpriteChangeAnim>();
    anim->spriteRenderer = go.GetComponent<SpriteRenderer>();
    anim->spriteGroups = std::move(groups);
    return anim;
}

Transform* AddChildAt(GameObject& go, const char* name, Vector3 at) {
    GameObject* child = GameObject::Create(name, go.transform());
    child->transform()->SetLocalPosition(at);
    return child->transform();
}

// Fills in what the three launcher classes share and returns the concrete type, so that
// LauncherTemplate can go on to set the child templates and the second and third pool sizes, which
// are left alone here. S must have every field assigned below.
template <class S>
S* BuildLauncherOf(GameObject& go, const Launcher& t, const std::shared_ptr<Sprite>& sprite,
                   const Template& missile) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = t.sortingOrder;
    // Placed in the launcher's own space, 0.3 units up from the pivot, so the muzzle swings with
    // the launcher when it turns.
    Transform* muzzle = AddChildAt(go, "ShootPoint", {0.f, 0.3f, 0.f});
    auto* shooter = go.AddComponent<S>();
    shooter->power = t.power;
    shooter->poolSize_1 = t.poolSize_1;
    shooter->infinityModePower = t.infinityModePower;
    shooter->previewCoolTime = t.previewCoolTime;
    shooter->shootPoint = muzzle;
    shooter->missilePref = missile;
    return shooter;
}

// A template whose build captures pictures made once.
template <class Art, class Build>
Template Made(const char* name, Art art, Build build) {
    // art() runs here, when the template is made, and not when an object is built. The build
    // function holds the shared pointer, which keeps the pictures alive and lets copies of the
    // template share one set. build receives them as const.
    auto made = std::make_shared<decltype(art())>(art());
    return Template{.name = name, .build = [made, build](GameObject& go) { build(go, *made); }};
}

std::shared_ptr<Sprite> MissileSprite(Color32 color, uint32_t seed) {
    return Sprite::Create(MissileArt::Missile(14, 28, color, seed));
}

// A group plays once unless loop is passed. Its length is sprites times interval: two sprites at
// 0.15 last 0.3 seconds.
SpriteGroup Group(Sprites sprites, float interval, bool loop = false, float wait = 0.f) {
    return SpriteGroup{
        .loop = loop, .intervalTime = interval, .waitTime = wait, .sprites = std::move(sprites)};
}

// --- Released objects ----------------------------------------------------------------------------------

Template TailSegmentOf(const char* name, Color32 outer, Color32 inner, int kind) {
    // kind picks the component at the end: 0 gives Tail, 1 gives TailFire and any other value
    // TailIce.
    return Made(
        name,
        [outer, inner] {
            Sprites s;
            for (int i = 0; i < 4; ++i) {
                // The same puff is drawn four times at shrinking sizes. k runs from 0 to 1, so the
                // first frame has 24 / 0.2 = 120 texels per unit and is 0.2 units wide, while the
                // last has 24 / 0.1 = 240 and is 0.1 wide.
                float k = static_cast<float>(i) / 3.f;
                s.push_back(Sprite::Create(MotionArt::Puff(24, outer, inner), 24.f / (0.2f - 0.1f * k)));
            }
            return s;
        },
        [kind](GameObject& go, const Sprites& s) {
            go.tag = "Tail";
            auto* sr = go.AddComponent<SpriteRenderer>();
            sr->sprite = s.front();
            sr->sortingOrder = 28;
            auto* collider = go.AddComponent<CircleCollider2D>();
            collider->isTrigger = true;
            collider->radius = kTailSegmentRadius;
            // Kinds 0 and 1 show only the first, largest frame set above; the other three frames
            // are used by the ice segment's flip-book alone.
            if (kind == 0) {
                go.AddComponent<Tail>();
            } else if (kind == 1) {
                go.AddComponent<TailFire>();
            } else {
                AddFlipBook(go, {Group({s[0], s[1]}, 0.15f), Group({s[1], s[2], s[3]}, 0.15f)});
                go.AddComponent<TailIce>();
            }
        });
}

// The static makes Made run on the first call only; later calls return a copy that shares the same
// pictures. The other template functions without parameters follow this pattern, and without it
// each call would paint the art again.
Template TailSegment() {
    static const Template tpl = TailSegmentOf("TailSegment", Palette::Gold, Palette::White, 0);
    return tpl;
}
Template TailFireSegment() {
    static const Template tpl = TailSegmentOf("TailFireSegment", Palette::Red, Palette::Gold, 1);
    return tpl;
}
Template TailIceSegment() {
    static const Template tpl = TailSegmentOf("TailIceSegment", Palette::Cyan, Palette::White, 2);
    return tpl;
}

Template PoisonCloud() {
    static const Template tpl = Made(
        "PoisonMissileCloud",
        [] {
            Sprites s;
            // The frames take stages 0, 1/3, 2/3 and 1 with seeds 71 to 74. At 64 / (0.6 * 2),
            // about 53 texels per unit, the picture is 1.2 units wide, exactly the diameter of the
            // cloud's radius.
            for (int i = 0; i < 4; ++i)
                s.push_back(
                    Sprite::Create(MotionArt::PoisonCloud(64, i / 3.f, 71u + static_cast<uint32_t>(i)),
                                   64.f / (kCloudRadius * 2.f)));
            return s;
        },
        [](GameObject& go, const Sprites& s) {
            auto* sr = go.AddComponent<SpriteRenderer>();
            sr->sprite = s.front();
            sr->sortingOrder = 27;
            // Group 0 loops frames 0, 1, 0, 2 in 0.8 seconds; group 1 runs once through 2 and 3 in
            // 0.4. The last stage, frame 3, appears only in group 1.
            AddFlipBook(go, {Group({s[0], s[1], s[0], s[2]}, 0.2f, true), Group({s[2], s[3]}, 0.2f)});
            auto* cloud = go.AddComponent<InstallationPoison>();
            cloud->duration = kCloudDuration;
            cloud->damageInterval = kCloudInterval;
            cloud->radius = kCloudRadius;
        });
    return tpl;
}

}  // namespace

// Stands outside the unnamed namespace because the header declares it for other files. Here it
// serves both ice launchers: as the child of IceMissileShooter and the second child of
// TailIceMissileShooter.
Template IceOverlayPref() {
    // A fifth of a unit across, which IceAnim scales to the planet (5 to 17 times).
    static const Template tpl = Made(
        "IceOverlay",
        [] {
            // Each second argument is texels divided by the wanted width, so the shell is 0.24
            // units across, the shockwave 0.26, slightly wider than the shell, and a shard 0.05.
            return Sprites{Sprite::Create(MotionArt::IceShell(64, 91), 64.f / 0.24f),
                           Sprite::Create(EffectArt::Shockwave(48, Palette::White), 48.f / 0.26f),
                           Sprite::Create(MotionArt::IceShard(16), 16.f / 0.05f)};
        },
        [](GameObject& go, const Sprites& s) {
            auto* ice = go.AddComponent<IceAnim>();
            // Captures go by reference, so the helper must not be kept beyond this build call.
            auto child = [&go](const char* name, const std::shared_ptr<Sprite>& sprite, Vector3 at,
                               int order) {
                GameObject* c = GameObject::Create(name, go.transform());
                c->transform()->SetLocalPosition(at);
                auto* sr = c->AddComponent<SpriteRenderer>();
                sr->sprite = sprite;
                sr->sortingOrder = order;
                return c;
            };
            // Orders 43, 44 and 45 stack the frost over the ice and the shards over both, all
            // above the launchers (20) and missiles (30).
            ice->ice = child("Ice", s[0], {0.f, 0.f, 0.f}, 43);
            ice->particle = child("Frost", s[1], {0.f, 0.f, 0.f}, 44);
            const Vector3 shards[] = {
                {0.08f, 0.06f, 0.f}, {-0.07f, 0.07f, 0.f}, {0.06f, -0.08f, 0.f}, {-0.08f, -0.05f, 0.f}};
            for (const Vector3& at : shards) {
                GameObject* shard = child("Shard", s[2], at, 45);
                // Shards start hidden and nothing in this build shows them; IceAnim receives them
                // through breakParticleList.
                shard->SetActive(false);
                ice->breakParticleList.push_back(shard);
            }
        });
    return tpl;
}

namespace {

// --- Missiles ------------------------------------------------------------------------------------------

Template BouncingMissilePref() {
    static const Template tpl = Made(
        "BouncingMissile", [] { return MissileSprite(Palette::Lime, 17); },
        [](GameObject& go, const std::shared_ptr<Sprite>& s) {
            // BuildMissileBody has to come first: it adds the ParticleCreater that the next line
            // fetches and uses without a null check.
            BuildMissileBody<BouncingMissile>(go, kBouncingBody, s)->bounceNum = kBounceNum;
            go.GetComponent<ParticleCreater>()->particleCnt = 1;
        });
    return tpl;
}

Template IncreaseMissilePref() {
    static const Template tpl = Made(
        "IncreaseMissile",
        [] {
            // 24 / 0.2 gives 120 texels per unit, a bullet 0.2 units wide, which matches the 0.1
            // collider radius of kIncreaseBody. Change the two together.
            return Sprites{Sprite::Create(MissileArt::Bullet(24, Palette::Violet), 24.f / 0.2f),
                           Sprite::Create(MissileArt::Bullet(24, Palette::Pink), 24.f / 0.2f)};
        },
        [](GameObject& go, const Sprites& s) {
            auto* m = BuildMissileBody<IncreaseMissile>(go, kIncreaseBody, s[0]);
            m->maxSize = kGrowMaxSize;
            m->maxSizeTimes = kGrowTime;
            m->previewMaxSizeTimes = kGrowPreviewTime;
            m->timeInterval = kGrowStep;
            // Group 0 holds the violet bullet still; group 1 swaps pink and violet every 0.12
            // seconds. Both loop.
            m->anim = AddFlipBook(go, {Group({s[0]}, 0.1f, true), Group({s[1], s[0]}, 0.12f, true)});
        });
    return tpl;
}

Template TornadoMissilePref() {
    static const Template tpl = Made(
        "TornadoMissile",
        [] {
            Sprites s;
            // The picture is 0.34 units wide but the trigger only 0.24 across, so the outer edge
            // of the funnel can overlap something without touching it.
            for (int i = 0; i < 6; ++i)
                s.push_back(Sprite::Create(MotionArt::Tornado(40, i, 6, Palette::Mist), 40.f / 0.34f));
            return s;
        },
        [](GameObject& go, const Sprites& s) {
            auto* m = BuildMissileBody<TornadoMissile>(go, kTornadoBody, s[0]);
            m->moveSpeed = kTornadoSpeed;
            m->collisionNum = kTornadoHits;
            // Frames 0 to 2 play once in 0.15 seconds, all six loop in 0.3, and frames 3 to 5 play
            // once in 0.18. Passing s copies the vector, but the sprites stay shared.
            m->anim = AddFlipBook(go, {Group({s[0], s[1], s[2]}, 0.05f), Group(s, 0.05f, true),
                                       Group({s[3], s[4], s[5]}, 0.06f)});
        });
    return tpl;
}

Template KnockBackMissilePref() {
    static const Template tpl = Made(
        "KnockBackMissile",
        [] {
            // Both missile pictures use seed 23, so the two calls differ only in colour.
            return Sprites{MissileSprite(Palette::Blue, 23), MissileSprite(Palette::Cyan, 23),
                           Sprite::Create(EffectArt::Shockwave(32, Palette::Cyan), 32.f / 0.4f)};
        },
        [](GameObject& go, const Sprites& s) {
            auto* m = BuildMissileBody<KnockBackMissile>(go, kKnockBackBody, s[0]);
            m->knockBackPower = kKnockBackPower;
            // Group 0 goes from cyan to blue once in 0.12 seconds, group 1 alternates them in a
            // loop, and group 2 shows the shockwave for 0.15.
            m->anim = AddFlipBook(
                go, {Group({s[1], s[0]}, 0.06f), Group({s[0], s[1]}, 0.1f, true), Group({s[2]}, 0.15f)});
        });
    return tpl;
}

// Callers must name M, because a lambda cannot be deduced as std::function<void(M&)>. tune runs on
// each new missile after BuildMissileBody has applied the shared look, so it can override whatever
// that set.
template <class M>
Template HomingPref(const char* name, Color32 color, uint32_t seed, std::function<void(M&)> tune) {
    return Made(
        name, [color, seed] { return MissileSprite(color, seed); },
        [tune](GameObject& go, const std::shared_ptr<Sprite>& s) {
            tune(*BuildMissileBody<M>(go, kHomingBody, s));
        });
}

Template IceMissilePref() {
    static const Template tpl = HomingPref<IceMissile>("IceMissile", Palette::Cyan, 29, [](IceMissile& m) {
        // TailPref gives the same kIceSlowTime to TailIceMissile, so changing it alters both ice
        // weapons.
        m.slowTime = kIceSlowTime;
        m.moveSpeed = kHomingSpeed;
        m.detectRange = kHomingRange;
    });
    return tpl;
}

Template PoisonMissilePref() {
    static const Template tpl =
        HomingPref<PoisonMissile>("PoisonMissile", Palette::Green, 31, [](PoisonMissile& m) {
            m.moveSpeed = kHomingSpeed;
            m.detectRange = kHomingRange;
        });
    return tpl;
}

template <class M>
Template TailPref(const char* name, Color32 color, uint32_t seed, float interval) {
    return Made(
        name, [color, seed] { return MissileSprite(color, seed); },
        [interval](GameObject& go, const std::shared_ptr<Sprite>& s) {
            auto* m = BuildMissileBody<M>(go, kTailBody, s);
            m->createintervalTime = interval;
            m->tailAlliveTime = kTailLife;
            // A child 0.12 units behind the missile's origin on its own axis, so the spot stays at
            // the rear as the missile turns.
            m->createSpot = AddChildAt(go, "CreateSpot", {0.f, -0.12f, 0.f});
            // if constexpr drops this assignment for the other kinds, which therefore need no
            // slowTime field.
            if constexpr (std::is_same_v<M, TailIceMissile>) m->slowTime = kIceSlowTime;
        });
}

Template TailMissilePref() {
    static const Template tpl = TailPref<TailMissile>("TailMissile", Palette::Gold, 37, kTailInterval);
    return tpl;
}
Template TailFireMissilePref() {
    static const Template tpl =
        TailPref<TailFireMissile>("TailFireMissile", Palette::Red, 41, kFireTailInterval);
    return tpl;
}
Template TailIceMissilePref() {
    static const Template tpl = TailPref<TailIceMissile>("TailIceMissile", Palette::Cyan, 43, kTailInterval);
    return tpl;
}

// --- Launchers -----------------------------------------------------------------------------------------

struct Entry {
    const char* fileName;
    Launcher look;
    // Held as a function and not a Template, so filling the table paints nothing; the art is made
    // at the first call.
    std::function<Template()> missile;
    // Child templates: none, one (two-pool launcher) or two (three-pool launcher).
    std::function<Template()> child;
    // Must not be set without child: LauncherTemplate tests child2 first and then calls child
    // unchecked, and calling an empty std::function throws std::bad_function_call.
    std::function<Template()> child2;
};

// One table drives the names, the registration and the building of launchers. LauncherTemplate
// keeps pointers to its elements, so it has to stay static and unchanged once filled. A new
// missile kind also needs adding to the list in RegisterMotionShooters to be found by its own
// path.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"BouncingMissileShooter",
         {.body = Palette::Green, .barrel = Palette::Lime},
         BouncingMissilePref,
         {},
         {}},
        {"IncreaseMissileShooter",
         {.body = Palette::Violet, .barrel = Palette::Pink},
         IncreaseMissilePref,
         {},
         {}},
        {"TornadoMissileShooter",
         {.body = Palette::Steel, .barrel = Palette::White, .power = 200.f},
         TornadoMissilePref,
         {},
         {}},
        {"KnockBackMissileShooter",
         {.body = Palette::Blue, .barrel = Palette::Cyan},
         KnockBackMissilePref,
         {},
         {}},
        {"PoisonMissileShooter",
         {.body = Palette::Green, .barrel = Palette::Lime, .power = 300.f, .poolSize_2 = 5},
         PoisonMissilePref,
         PoisonCloud,
         {}},
        {"IceMissileShooter",
         {.body = Palette::Teal, .barrel = Palette::Cyan, .power = 300.f, .poolSize_2 = 5},
         IceMissilePref,
         IceOverlayPref,
         {}},
        {"TailMissileShooter",
         {.body = Palette::Orange, .barrel = Palette::Gold, .poolSize_2 = 60},
         TailMissilePref,
         TailSegment,
         {}},
        {"TailFireMissileShooter",
         {.body = Palette::Red, .barrel = Palette::Orange, .poolSize_2 = 80},
         TailFireMissilePref,
         TailFireSegment,
         SkinFirePref},
        {"TailIceMissileShooter",
         {.body = Palette::Teal, .barrel = Palette::White, .poolSize_2 = 60},
         TailIceMissilePref,
         TailIceSegment,
         IceOverlayPref},
    };
    return entries;
}

// Draws the turret once for all launchers of this entry. The build function keeps a pointer to e,
// so e must be an element of the static table and not a local copy. The missile and child
// templates are fetched only when a launcher is built.
Template LauncherTemplate(const Entry& e) {
    auto sprite = LauncherSprite(e.look);
    const Entry* entry = &e;
    return Template{
        .name = e.fileName, .build = [sprite, entry](GameObject& go) {
            const Launcher& t = entry->look;
            // Tested from most pools to fewest, because a three-pool entry has child set too and
            // would otherwise lose its third pool. TailIceMissileShooter, for example, gets 10
            // missiles, 60 segments and the default 5 overlays; IceMissileShooter gets 10 and 5.
            if (entry->child2) {
                auto* s = BuildLauncherOf<TriplePoolMissileShooter>(go, t, sprite, entry->missile());
                s->childMissilePref = entry->child();
                s->poolSize_2 = t.poolSize_2;
                s->childMissilePref2 = entry->child2();
                s->poolSize_3 = t.poolSize_3;
            } else if (entry->child) {
                auto* s = BuildLauncherOf<MultiPoolMissileShooter>(go, t, sprite, entry->missile());
                s->childMissilePref = entry->child();
                s->poolSize_2 = t.poolSize_2;
            } else {
                BuildLauncherOf<::SingleMissileShooter>(go, t, sprite, entry->missile());
            }
        }};
}

}  // namespace

// Filled once from Entries(), so the names keep the table's order and the returned reference stays
// valid until the program ends.
const std::vector<std::string>& MotionShooterNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Entry& e : Entries()) out.push_back(e.fileName);
        return out;
    }();
    return names;
}

void RegisterMotionShooters() {
    // Iterating by reference matters: LauncherTemplate stores the element's address, which a loop
    // copy would leave dangling.
    for (const Entry& e : Entries())
        Resources::Register(std::string("Prefabs/Shooters/") + e.fileName, LauncherTemplate(e));
    // Keys come from the names given to the templates, as in "Prefabs/Missiles/BouncingMissile".
    // These are copies of the same static templates that the launchers fire, so both share their
    // pictures.
    for (const Template& t : {BouncingMissilePref(), IncreaseMissilePref(), TornadoMissilePref(),
                              KnockBackMissilePref(), IceMissilePref(), PoisonMissilePref(),
                              TailMissilePref(), TailFireMissilePref(), TailIceMissilePref()})
        Resources::Register("Prefabs/Missiles/" + t.name, t);
    // PoisonCloud registers as "Prefabs/Effects/PoisonMissileCloud", after its template name and
    // not its function.
    for (const Template& t :
         {TailSegment(), TailFireSegment(), TailIceSegment(), PoisonCloud(), IceOverlayPref()})
        Resources::Register("Prefabs/Effects/" + t.name, t);
}

}  // namespace Prefabs
