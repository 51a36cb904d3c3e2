// The installed and area weapons' launchers, their missiles and what those leave behind (turret rounds,
// beams, black holes, slow fields, poison clouds, drill bomblets). Every launcher is a small turret drawn
// nose up, its first child the muzzle; the installations are drawn as small machines, the fields as
// translucent discs. Tuning sits beside each builder.
#include "content/prefabs/InstalledShooters.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "content/art/MissileArt.h"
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
#include "weapons/effects/BlackHole.h"
#include "weapons/effects/InstallationPoison.h"
#include "weapons/effects/Slow.h"
#include "weapons/installations/DelayExplosionMissile.h"
#include "weapons/installations/InstallationAutoAimMissile.h"
#include "weapons/installations/InstallationBlackHoleMissile.h"
#include "weapons/installations/InstallationLaserBeam.h"
#include "weapons/installations/InstallationRotateLaserMissile.h"
#include "weapons/installations/MineMissile.h"
#include "weapons/installations/MustKillMissile.h"
#include "weapons/missiles/DrillBombMissile.h"
#include "weapons/missiles/DrillMissile.h"
#include "weapons/shooters/DrillMissileShooter.h"
#include "weapons/shooters/MultiPoolMissileShooter.h"

namespace Prefabs {

namespace {

// --- Looks and bodies ------------------------------------------------------------------------------------

struct Body {
    // Art is drawn at 100 texels to the world unit, so the default body is 0.14 by 0.24 units. The
    // collider and explosion sizes below are already in world units and do not follow a change
    // here.
    int texelsWide = 14;
    int texelsHigh = 24;
    Color32 color = Palette::Orange;
    // Passed on to MissileArt::Missile only; MachineSprite does not read it.
    uint32_t seed = 5;
    // A radius, so the default trigger circle is 0.16 units across, close to the 14-texel width of
    // the drawn body.
    float colliderRadius = 0.08f;
    float gravityScale = 0.3f;
    float explosionRange = 0.3f;
    std::string explosionAudioKey;
    bool machine = false;  // drawn as a small machine instead of a missile
    int sortingOrder = 30;
};

// Paints back to front with y counted from the bottom edge, so later shapes cover earlier ones.
// The disc's radii come from the width but its centre from the height, so h * 0.45 must stay above
// w * 0.42 or the disc is cut off at the bottom. An 18 by 18 body gives 8.1 against 7.56, which
// just fits.
std::shared_ptr<Sprite> MachineSprite(const Body& b, const char* name) {
    PixelCanvas canvas(b.texelsWide, b.texelsHigh);
    const int w = b.texelsWide, h = b.texelsHigh;
    // Drawn first so that the disc hides its foot. On an 18 by 18 body the bar reaches texel 18
    // and the disc ends near 15.7, leaving a stub of about two texels as the nose.
    canvas.FillRect(w / 2 - 2, h / 2, 4, h / 2, Palette::Mist);
    canvas.FillCircle(w * 0.5f, h * 0.45f, w * 0.42f, b.color);
    canvas.FillRing(w * 0.5f, h * 0.45f, w * 0.3f, w * 0.42f, Palette::Mix(b.color, Palette::Ink, 0.35f));
    canvas.FillCircle(w * 0.5f, h * 0.45f, w * 0.14f, Palette::White);
    return Sprite::Create(canvas.ToTexture(name));
}

// The name labels the texture of a machine only; the missile branch has no use for it.
std::shared_ptr<Sprite> BodySprite(const Body& b, const std::string& name) {
    if (b.machine) return MachineSprite(b, name.c_str());
    return Sprite::Create(MissileArt::Missile(b.texelsWide, b.texelsHigh, b.color, b.seed));
}

// A missile object of kind M with the shared body and a second explosion flash.
template <class M>
M* BuildBody(GameObject& go, const Body& b, const std::shared_ptr<Sprite>& sprite) {
    M* m = BuildMissileBody<M>(go, b, sprite);
    // GetComponent's result is used without a check, so this must come after BuildMissileBody,
    // which has to have put the ParticleCreater on the object.
    go.GetComponent<ParticleCreater>()->particlePref2 = MissileExplosion();
    return m;
}

// A transform child of `go` at `local` (a muzzle).
Transform* Point(GameObject& go, const char* name, Vector3 local) {
    GameObject* p = GameObject::Create(name, go.transform());
    // The position is local, so the point follows its parent's turning and a muzzle stays at the
    // nose whichever way the body faces.
    p->transform()->SetLocalPosition(local);
    return p->transform();
}

// A blinking armed look: group 0 alternates the sprite with a lit copy.
SpriteChangeAnim* ArmedAnim(GameObject& go, const Body& b, const std::shared_ptr<Sprite>& sprite,
                            const std::string& name) {
    // Only the colour differs in the copy. Size, seed and machine flag stay the same, so the two
    // frames have the same outline and the blink does not shift the body.
    Body lit = b;
    lit.color = Palette::Mix(b.color, Palette::White, 0.5f);
    auto* anim = go.AddComponent<SpriteChangeAnim>();
    // Each frame shows for 0.2 s, so a full blink takes 0.4 s. The rest sprite is the shared one
    // passed in, while the lit one is drawn anew on each call, that is, for each object built with
    // an armed look.
    anim->spriteGroups.push_back(
        {.loop = true, .intervalTime = 0.2f, .sprites = {sprite, BodySprite(lit, name + "Lit")}});
    return anim;
}

// The body sprite is drawn once, when the template is made, and each object built from it shares
// that sprite. Body, tune and name are captured by value, so callers may pass temporaries or
// locals that end before the first build.
template <class M>
Template MissileTemplate(const std::string& name, const Body& b, std::function<void(GameObject&, M&)> tune) {
    auto sprite = BodySprite(b, name);
    return Template{.name = name, .build = [sprite, b, tune, name](GameObject& go) {
                        // The body comes before the tuning because several tuners read the sprite
                        // back from the SpriteRenderer, which must exist by then.
                        M* m = BuildBody<M>(go, b, sprite);
                        // An empty function is allowed and leaves M's own defaults in place, as
                        // TurretRound and Bomblet do; calling it unchecked would throw.
                        if (tune) tune(go, *m);
                    }};
}

// --- Launchers ------------------------------------------------------------------------------------------

struct Launcher {
    // At mass 1 the default 400 gives 400 × 0.02 = 8 units per second.
    float power = 400.f;  // force of one physics step at full drag: power × 0.02 / mass units per second
    int poolSize_1 = 6;
    // Reaches the shooter only when its class derives from MultiPoolMissileShooter; the other
    // launchers ignore it.
    int poolSize_2 = 12;
    Color32 body = Palette::Steel;
    Color32 barrel = Palette::Mist;
    std::string shootAudioKey;
};

// Recoil is in texels and lowers the whole barrel. At 0 it spans rows 13 to 40, at 4 rows 9 to 36.
// The body covers rows 0 to 20 and is painted afterwards, so the barrel's foot stays hidden in
// both frames and only the tip appears to move.
std::shared_ptr<Sprite> LauncherLook(const Launcher& t, const std::string& name, int recoil) {
    const int w = 26, h = 40;
    PixelCanvas canvas(w, h);
    canvas.FillRoundRect(w / 2 - 3, h / 3 - recoil, 6, h - h / 3, 2, t.barrel);
    canvas.FillRoundRect(0, 0, w, h / 2, 5, t.body);
    canvas.FillCircle(w * 0.5f, h * 0.25f, w * 0.22f, Palette::Mix(t.body, Palette::White, 0.35f));
    // The pivot lies at texel (13, 4), near the foot, so the launcher turns about its base rather
    // than its middle. Both looks use the same canvas and pivot, which keeps the body still when
    // the frames swap.
    return Sprite::Create(canvas.ToTexture(name),
                          Rect{0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.1f});
}

// Makes the turret object and wires up its shooter of class S. Both looks are drawn once here and
// shared by the launchers built later. The missile and child templates are only stored in the
// shooter; this builder does not instantiate them.
template <class S>
Template LauncherTemplate(const std::string& name, const Launcher& t, Template missile, Template child = {}) {
    auto rest = LauncherLook(t, name, 0);
    auto firing = LauncherLook(t, name + "Firing", 4);
    // Captures by value because the template outlives this call, and with it the references t and
    // name.
    return Template{.name = name, .build = [=](GameObject& go) {
                        auto* sr = go.AddComponent<SpriteRenderer>();
                        sr->sprite = rest;
                        sr->sortingOrder = 20;
                        // Created before any other child so that it is child 0. At 100 texels per
                        // unit the barrel's tip is 0.36 above the pivot at rest and 0.32 when
                        // pulled in, so a muzzle at 0.3 lies inside the barrel in both looks.
                        Transform* muzzle = Point(go, "ShootPoint", {0.f, 0.3f, 0.f});
                        auto* anim = go.AddComponent<SpriteChangeAnim>();
                        // The order of the two pushes fixes the group numbers: 0 is the rest look,
                        // 1 the shot. The shot shows the pulled-in barrel for 0.08 s and ends on
                        // the rest sprite, so the barrel comes back out.
                        anim->spriteGroups.push_back({.intervalTime = 0.08f, .sprites = {rest}});
                        anim->spriteGroups.push_back({.intervalTime = 0.08f, .sprites = {firing, rest}});
                        auto* shooter = go.AddComponent<S>();
                        shooter->power = t.power;
                        shooter->poolSize_1 = t.poolSize_1;
                        // This value and the preview cooldown are the same for each launcher built
                        // here; Launcher has no field for them.
                        shooter->infinityModePower = 10;
                        shooter->previewCoolTime = 1.5f;
                        shooter->shootAudioKey = t.shootAudioKey;
                        shooter->shootPoint = muzzle;
                        shooter->anim = anim;
                        shooter->missilePref = missile;
                        // The branch is dropped at compile time for other classes, so S needs
                        // these two members only if it derives from MultiPoolMissileShooter or is
                        // that class itself. For the rest, the child argument may be left out.
                        if constexpr (std::is_base_of_v<MultiPoolMissileShooter, S>) {
                            shooter->childMissilePref = child;
                            shooter->poolSize_2 = t.poolSize_2;
                        }
                    }};
}

// --- What installations release -------------------------------------------------------------------------

Template TurretRound() {
    // Built on the first call and kept, so the auto-aiming and the rotating turret launchers get
    // copies of one template and share its sprite. With gravityScale at zero the rounds fly
    // straight along the muzzle's direction.
    static const Template tpl = MissileTemplate<Missile>("TurretRound",
                                                         {.texelsWide = 8,
                                                          .texelsHigh = 14,
                                                          .color = Palette::Gold,
                                                          .colliderRadius = 0.05f,
                                                          .gravityScale = 0.f,
                                                          .explosionRange = 0.18f},
                                                         {});
    return tpl;
}

// Shared by the bomb drill and the rain drill. Its gravityScale of 0.4 is well above the 0.15 of
// the drills that release it, so bomblets drop more steeply than their parent.
Template Bomblet() {
    static const Template tpl = MissileTemplate<Missile>("DrillBomblet",
                                                         {.texelsWide = 8,
                                                          .texelsHigh = 12,
                                                          .color = Palette::Red,
                                                          .colliderRadius = 0.05f,
                                                          .gravityScale = 0.4f,
                                                          .explosionRange = 0.22f},
                                                         {});
    return tpl;
}

Template LaserBeam() {
    // The immediately called lambda lets the sprite be drawn once and captured, since the beam
    // does not go through MissileTemplate. A four-texel white core leaves two texels of red on
    // either side.
    static const Template tpl = [] {
        PixelCanvas canvas(8, 100);
        canvas.FillRect(0, 0, 8, 100, Palette::Mix(Palette::Red, Palette::White, 0.2f));
        canvas.FillRect(2, 0, 4, 100, Palette::White);
        // The pivot is the middle of the bottom edge, so stretching the beam lengthens it away
        // from the muzzle instead of in both directions. Unstretched it is one world unit long.
        auto sprite = Sprite::Create(canvas.ToTexture("LaserBeam"), Rect{0.f, 0.f, 8.f, 100.f}, {0.5f, 0.f});
        return Template{.name = "InstallationLaserBeam", .build = [sprite](GameObject& go) {
                            // The beam is not made by BuildBody, so its tag, renderer and sorting
                            // order have to be set here.
                            go.tag = "Missile";
                            auto* sr = go.AddComponent<SpriteRenderer>();
                            sr->sprite = sprite;
                            sr->sortingOrder = 28;
                            auto* beam = go.AddComponent<InstallationLaserBeam>();
                            // Must agree with the canvas above: 8 texels at 100 per unit are 0.08.
                            // Redrawing the beam at another width means changing this too.
                            beam->spriteWidth = 0.08f;
                            beam->holdTime = 0.6f;
                        }};
    }();
    return tpl;
}

// A translucent disc of `radius` world units with a ring rim, in `frames` sizes from small to whole.
std::vector<std::shared_ptr<Sprite>> DiscFrames(const std::string& name, float radius, Color32 fill,
                                                Color32 rim, int frames) {
    std::vector<std::shared_ptr<Sprite>> out;
    // A diameter in texels: twice the radius at 100 texels per unit, so 1.1 units give a 220-texel
    // square. The cast drops any fraction.
    const int size = static_cast<int>(radius * 200.f);
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 avoids an empty first frame and makes the last one fill the canvas
        // exactly. Four frames on 220 texels have radii 27.5, 55, 82.5 and 110. The canvas keeps
        // its full size throughout, so the frames share one centre and scale and the disc grows in
        // place.
        float r = size * 0.5f * static_cast<float>(i) / static_cast<float>(frames);
        PixelCanvas canvas(size, size);
        canvas.FillCircle(size * 0.5f, size * 0.5f, r, fill);
        // The rim's width follows the frame's radius at 18 percent of it, so it is about 20 texels
        // on a 110-texel disc and about 5 on the smallest frame.
        canvas.FillRing(size * 0.5f, size * 0.5f, r * 0.82f, r, rim);
        out.push_back(Sprite::Create(canvas.ToTexture(name + std::to_string(i))));
    }
    return out;
}

// A field object: its disc sprite, its trigger of `radius`, its frame animator.
SpriteChangeAnim* FieldBody(GameObject& go, float radius,
                            const std::vector<std::shared_ptr<Sprite>>& frames) {
    // frames must not be empty, because the last one is taken as the sprite shown until an
    // animation replaces it. The returned animator has no groups yet; the caller adds them.
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = frames.back();
    // The lowest sorting order used here: launchers have 20, beams 28 and missile bodies 30 by
    // default.
    sr->sortingOrder = 18;
    auto* collider = go.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    // Fixed at the full radius while the drawn disc changes size. A black hole's first frame is
    // only 0.275 units in radius, yet its trigger already spans 1.1.
    collider->radius = radius;
    return go.AddComponent<SpriteChangeAnim>();
}

// Kept in one place because the radius feeds both the art and the trigger; separate numbers could
// let the visible edge drift from the area that acts.
struct FieldTuning {
    float radius = 1.f;
    float alliveTime = 3.f;
};
constexpr FieldTuning kBlackHole{.radius = 1.1f, .alliveTime = 3.f};
constexpr FieldTuning kSlowField{.radius = 1.2f, .alliveTime = 4.f};
constexpr FieldTuning kPoisonCloud{.radius = 0.9f, .alliveTime = 3.f};

Template BlackHoleField() {
    static const Template tpl = [] {
        auto frames = DiscFrames("BlackHole", kBlackHole.radius, {20, 10, 40, 200}, Palette::Violet, 4);
        return Template{
            .name = "BlackHoleField", .build = [frames](GameObject& go) {
                SpriteChangeAnim* anim = FieldBody(go, kBlackHole.radius, frames);
                // Made from the reversed range, so the frames run from whole to small and the
                // closing mirrors the opening without new art.
                std::vector<std::shared_ptr<Sprite>> closing(frames.rbegin(), frames.rend());
                // BlackHole is handed this animator, so the group numbers matter: 0 opens in 4 ×
                // 0.06 = 0.24 s, 1 loops while the hole is open, and 2 closes in another 0.24 s.
                anim->spriteGroups.push_back({.intervalTime = 0.06f, .sprites = frames});
                // The open hole pulses between three quarters and full radius. Indexing size - 2
                // needs at least two frames, so the count given to DiscFrames must not drop below
                // that.
                anim->spriteGroups.push_back({.loop = true,
                                              .intervalTime = 0.12f,
                                              .sprites = {frames[frames.size() - 2], frames.back()}});
                anim->spriteGroups.push_back({.intervalTime = 0.06f, .sprites = closing});
                auto* hole = go.AddComponent<BlackHole>();
                hole->anim = anim;
                hole->alliveTime = kBlackHole.alliveTime;
                hole->gravityPower = 40.f;
            }};
    }();
    return tpl;
}

Template SlowField() {
    static const Template tpl = [] {
        auto frames = DiscFrames("SlowField", kSlowField.radius, {96, 210, 240, 70}, {150, 230, 250, 160}, 1);
        return Template{.name = "SlowField", .build = [frames](GameObject& go) {
                            // The field has a single frame, which FieldBody has already set as the
                            // sprite, so the animator it returns is not needed and gets no groups.
                            FieldBody(go, kSlowField.radius, frames);
                            auto* field = go.AddComponent<Slow>();
                            field->alliveTime = kSlowField.alliveTime;
                            field->slowRatio = 2.5f;
                        }};
    }();
    return tpl;
}

Template PoisonCloud() {
    static const Template tpl = [] {
        auto frames =
            DiscFrames("PoisonCloud", kPoisonCloud.radius, {120, 200, 70, 110}, {90, 160, 60, 170}, 3);
        return Template{
            .name = "PoisonCloud", .build = [frames](GameObject& go) {
                SpriteChangeAnim* anim = FieldBody(go, kPoisonCloud.radius, frames);
                std::vector<std::shared_ptr<Sprite>> fading(frames.rbegin(), frames.rend());
                // Unlike the black hole there is no opening group, so the loop is group 0 and the
                // fade group 1. The loop runs through the three sizes in 0.6 s and the fade
                // shrinks them in 0.3 s.
                anim->spriteGroups.push_back({.loop = true, .intervalTime = 0.2f, .sprites = frames});
                anim->spriteGroups.push_back({.intervalTime = 0.1f, .sprites = fading});
                auto* cloud = go.AddComponent<InstallationPoison>();
                cloud->anim = anim;
                cloud->duration = kPoisonCloud.alliveTime;
                // The cloud's 3 s hold seven full intervals of 0.4 s, so changing either number
                // changes how much damage a cloud can deal in its life.
                cloud->damageInterval = 0.4f;
                // The same constant that sized the collider in FieldBody; InstallationPoison is
                // given its own copy, so the two must be kept equal.
                cloud->radius = kPoisonCloud.radius;
            }};
    }();
    return tpl;
}

// --- The catalogue's launchers --------------------------------------------------------------------------

const Body kMine{.color = Palette::Red,
                 .seed = 11,
                 .colliderRadius = 0.1f,
                 .explosionRange = 0.6f,
                 .explosionAudioKey = "MineExplosion",
                 .machine = true};
// The drawn disc is about 0.15 units across and the collider 0.24, so this mine touches things
// slightly before its picture does.
const Body kInstalledMine{.texelsWide = 18,
                          .texelsHigh = 18,
                          .color = Palette::Pink,
                          .colliderRadius = 0.12f,
                          .explosionRange = 0.6f,
                          .explosionAudioKey = "MineExplosion",
                          .machine = true};
const Body kCharge{.texelsWide = 18,
                   .texelsHigh = 18,
                   .color = Palette::Gold,
                   .colliderRadius = 0.1f,
                   .explosionRange = 0.7f,
                   .explosionAudioKey = "MineExplosion",
                   .machine = true};
const Body kTimeBomb{.texelsWide = 16,
                     .texelsHigh = 20,
                     .color = Palette::Orange,
                     .colliderRadius = 0.1f,
                     .explosionRange = 0.7f,
                     .explosionAudioKey = "MineExplosion",
                     .machine = true};
// Not a machine, so it is drawn by MissileArt and its seed does count.
const Body kHangingFire{.texelsWide = 12,
                        .texelsHigh = 26,
                        .color = Palette::Red,
                        .seed = 17,
                        .colliderRadius = 0.09f,
                        .explosionRange = 0.4f,
                        .explosionAudioKey = "Explosion"};
// At 26 texels high the nose ends 0.13 units from the centre. The turret's muzzle is set at 0.14,
// just outside the picture, so a change of height should be matched there. The spinner below has
// the same measures and muzzle.
const Body kTurret{.texelsWide = 22,
                   .texelsHigh = 26,
                   .color = Palette::Teal,
                   .colliderRadius = 0.14f,
                   .explosionRange = 0.3f,
                   .explosionAudioKey = "Explosion",
                   .machine = true};
const Body kSpinner{.texelsWide = 22,
                    .texelsHigh = 26,
                    .color = Palette::Lime,
                    .colliderRadius = 0.14f,
                    .explosionRange = 0.3f,
                    .explosionAudioKey = "Explosion",
                    .machine = true};
// At 28 texels high its ends lie 0.14 units from the centre, exactly where the laser muzzles are
// placed, so beams start at the edge of the body.
const Body kLaserTower{.texelsWide = 20,
                       .texelsHigh = 28,
                       .color = Palette::Blue,
                       .colliderRadius = 0.13f,
                       .explosionRange = 0.2f,
                       .machine = true};
// Also the pattern for the slow and poison carriers, which copy it and change the colour alone. A
// new size or explosion range here changes all three.
const Body kDeployer{.texelsWide = 16,
                     .texelsHigh = 16,
                     .color = Palette::Violet,
                     .colliderRadius = 0.1f,
                     .explosionRange = 0.5f,
                     .machine = true};
// Used by three of the drill missiles. Gravity at half of Body's default gives them a flatter
// path.
const Body kDrill{.texelsWide = 12,
                  .texelsHigh = 28,
                  .color = Palette::Steel,
                  .seed = 23,
                  .colliderRadius = 0.07f,
                  .gravityScale = 0.15f,
                  .explosionRange = 0.4f,
                  .explosionAudioKey = "Explosion"};
const Body kDrillBomb{.texelsWide = 14,
                      .texelsHigh = 28,
                      .color = Palette::Red,
                      .seed = 29,
                      .colliderRadius = 0.08f,
                      .gravityScale = 0.15f,
                      .explosionRange = 0.5f,
                      .explosionAudioKey = "MineExplosion"};

// At mass 1 this is 350 × 0.02 = 7 units per second, against 9 for the drill launcher's 450.
const Launcher kBottom{.power = 350.f, .body = Palette::Dusk, .shootAudioKey = "Shoot"};
const Launcher kDrillLauncher{
    .power = 450.f, .body = Palette::Steel, .barrel = Palette::Gold, .shootAudioKey = "Shoot"};

struct Entry {
    // A bare pointer, not a copy, so it must point to text that lives as long as the list; the
    // entries use string literals.
    const char* fileName;
    Template launcher;
};

// The one list behind both public functions, so the names reported and the prefabs registered
// cannot differ. It is built on the first call from the Body and Launcher constants above. Those
// hold strings and are set up at run time, so the first call must not come from another file's
// static initialiser.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> out;
        // Takes the template by value and moves it into the list. The name given here becomes the
        // registered key, while the one given to LauncherTemplate names the template and its
        // textures; keep the two the same.
        auto add = [&out](const char* name, Template t) { out.push_back({name, std::move(t)}); };

        // The leading :: picks the class from the global namespace, whatever Prefabs may declare
        // under the same name.
        add("MineMissileShooter",
            LauncherTemplate<::SingleMissileShooter>(
                "MineMissileShooter", kBottom,
                MissileTemplate<MineMissile>("MineMissile", kMine, [](GameObject& go, MineMissile& m) {
                    // The sprite is read back from the renderer instead of drawn again, so the
                    // unlit frame is the one this template's mines share.
                    m.anim = ArmedAnim(go, kMine, go.GetComponent<SpriteRenderer>()->sprite, "MineMissile");
                    m.delayExplosion = false;
                })));
        add("InstallationMineMissileShooter", LauncherTemplate<::SingleMissileShooter>(
                                                  "InstallationMineMissileShooter", kBottom,
                                                  MissileTemplate<InstallationMineMissile>(
                                                      "InstallationMineMissile", kInstalledMine,
                                                      [](GameObject& go, InstallationMineMissile& m) {
                                                          ArmedAnim(go, kInstalledMine,
                                                                    go.GetComponent<SpriteRenderer>()->sprite,
                                                                    "InstallationMine");
                                                          m.installationTime = 0.5f;
                                                          m.preview_installationTime = 0.4f;
                                                      })));
        add("InstallationDelayExplosionMissileShooter",
            LauncherTemplate<::SingleMissileShooter>(
                "InstallationDelayExplosionMissileShooter", kBottom,
                MissileTemplate<InstallationDelayExplosionMissile>(
                    "InstallationDelayExplosionMissile", kCharge,
                    [](GameObject& go, InstallationDelayExplosionMissile& m) {
                        ArmedAnim(go, kCharge, go.GetComponent<SpriteRenderer>()->sprite, "Charge");
                        m.installationTime = 0.5f;
                        m.explosionTime = 1.2f;
                    })));
        add("DelayExplosionMissileShooter",
            LauncherTemplate<::SingleMissileShooter>(
                "DelayExplosionMissileShooter", kBottom,
                MissileTemplate<DelayExplosionMissile>(
                    "DelayExplosionMissile", kTimeBomb, [](GameObject& go, DelayExplosionMissile& m) {
                        m.anim =
                            ArmedAnim(go, kTimeBomb, go.GetComponent<SpriteRenderer>()->sprite, "TimeBomb");
                        m.installationTime = 0.5f;
                        m.explosionTime = 1.f;
                    })));
        add("MustKillMissileShooter",
            LauncherTemplate<::SingleMissileShooter>(
                "MustKillMissileShooter", kBottom,
                MissileTemplate<MustKillMissile>("MustKillMissile", kHangingFire,
                                                 [](GameObject&, MustKillMissile& m) {
                                                     m.installationTime = 0.5f;
                                                     m.alliveTime = 2.f;
                                                 })));
        add("InstallationAutoAimMissileShooter",
            LauncherTemplate<MultiPoolMissileShooter>(
                "InstallationAutoAimMissileShooter", kBottom,
                MissileTemplate<InstallationAutoAimMissile>(
                    "InstallationAutoAimMissile", kTurret,
                    [](GameObject& go, InstallationAutoAimMissile& m) {
                        m.anim = ArmedAnim(go, kTurret, go.GetComponent<SpriteRenderer>()->sprite, "Turret");
                        // The turret gets a muzzle of its own, separate from the launcher's. It is
                        // a child of the turret, so it turns with the body as the turret aims.
                        m.childMissileShootPoint = Point(go, "ShootPoint", {0.f, 0.14f, 0.f});
                        m.installationTime = 0.5f;
                        m.alliveTime = 5.f;
                        // Five seconds of life hold ten reloads of 0.5 s, which stays under the
                        // default poolSize_2 of 12.
                        m.reloadTime = 0.5f;
                        m.targetDetectRange = 4.f;
                        m.rotateSpeed = 180.f;
                        m.childMissileShootPower = 300.f;
                        m.shootKey = "Shoot";
                    }),
                TurretRound()));
        add("InstallationRotateMissileShooter",
            LauncherTemplate<MultiPoolMissileShooter>(
                "InstallationRotateMissileShooter", kBottom,
                MissileTemplate<InstallationRotateMissile>(
                    "InstallationRotateMissile", kSpinner,
                    [](GameObject& go, InstallationRotateMissile& m) {
                        m.missileShootPoint = Point(go, "ShootPoint", {0.f, 0.14f, 0.f});
                        m.installationTime = 0.5f;
                        m.alliveTime = 3.f;
                        // Read as degrees per second, 200 turns the spinner 40° in each 0.2 s
                        // interval, so its shots go out in nine directions per turn. Changing only
                        // one of the two numbers changes that pattern.
                        m.rotateSpeed = 200.f;
                        m.shootIntervalTime = 0.2f;
                        m.childMissilePower = 250.f;
                        m.shootKey = "Shoot";
                    }),
                TurretRound()));
        add("InstallationRotateLaserMissileShooter",
            LauncherTemplate<MultiPoolMissileShooter>(
                "InstallationRotateLaserMissileShooter", kBottom,
                MissileTemplate<InstallationRotateLaserMissile>(
                    "InstallationRotateLaserMissile", kLaserTower,
                    [](GameObject& go, InstallationRotateLaserMissile& m) {
                        m.missileShootPoint = Point(go, "ShootPoint", {0.f, 0.14f, 0.f});
                        m.installationStartTime = 0.5f;
                        m.alliveTime = 3.f;
                        m.rotateSpeed = 60.f;
                        // Longer than the beam's holdTime of 0.6 s, which leaves a pause between
                        // beams. At a rotateSpeed of 60 degrees per second the tower turns 48°
                        // from one shot to the next.
                        m.shootIntervalTime = 0.8f;
                        m.maxLength = 3.f;
                        m.maxSize = 0.12f;
                    }),
                LaserBeam()));
        add("InstallationVerticalLaserMissileShooter",
            LauncherTemplate<MultiPoolMissileShooter>(
                "InstallationVerticalLaserMissileShooter", kBottom,
                MissileTemplate<InstallationVerticalLaserMissile>(
                    "InstallationVerticalLaserMissile", kLaserTower,
                    [](GameObject& go, InstallationVerticalLaserMissile& m) {
                        m.missileShootPoint1 = Point(go, "ShootPoint1", {0.f, 0.14f, 0.f});
                        m.missileShootPoint2 = Point(go, "ShootPoint2", {0.f, -0.14f, 0.f});
                        // The second muzzle sits at the bottom and would otherwise face the same
                        // way as the first, sending its beam back through the tower. Half a turn
                        // makes the two beams leave in opposite directions.
                        m.missileShootPoint2->SetLocalRotation(180.f);
                        m.installationTime = 0.5f;
                        m.alliveTime = 3.f;
                        // Here too the interval exceeds the beam's holdTime of 0.6 s, leaving a
                        // gap of 0.4 s.
                        m.shootIntervalTime = 1.f;
                        m.maxLength = 3.f;
                        m.maxSize = 0.12f;
                    }),
                LaserBeam()));
        add("InstallationBlackHoleMissileShooter",
            LauncherTemplate<MultiPoolMissileShooter>("InstallationBlackHoleMissileShooter", kBottom,
                                                      MissileTemplate<InstallationBlackHoleMissile>(
                                                          "InstallationBlackHoleMissile", kDeployer,
                                                          [](GameObject&, InstallationBlackHoleMissile& m) {
                                                              m.installationTime = 0.6f;
                                                              m.blackholeDamage = 1.f;
                                                          }),
                                                      BlackHoleField()));
        // A copy, so kDeployer keeps its violet for the black hole carrier. MissileTemplate copies
        // it again, so the local may end with this lambda.
        Body slow = kDeployer;
        slow.color = Palette::Cyan;
        add("InstallationSlowMissileShooter",
            LauncherTemplate<MultiPoolMissileShooter>(
                "InstallationSlowMissileShooter", kBottom,
                MissileTemplate<InstallationSlowMissile>(
                    "InstallationSlowMissile", slow,
                    [](GameObject&, InstallationSlowMissile& m) { m.installationTime = 0.6f; }),
                SlowField()));
        Body poison = kDeployer;
        poison.color = Palette::Green;
        // The spelling is part of the key: the prefab is registered under exactly this name, so
        // changing it here would make lookups by the present one miss.
        add("InstallaionPoisonMissileShooter",
            LauncherTemplate<MultiPoolMissileShooter>(
                "InstallaionPoisonMissileShooter", kBottom,
                MissileTemplate<InstallaionPoisonMissile>(
                    "InstallaionPoisonMissile", poison,
                    [](GameObject&, InstallaionPoisonMissile& m) { m.installationTime = 0.6f; }),
                PoisonCloud()));
        add("InstallationDrillShooter",
            LauncherTemplate<DrillMissileShooter>(
                "InstallationDrillShooter", kDrillLauncher,
                MissileTemplate<InstallationDrill>("InstallationDrill", kDrill,
                                                   [](GameObject&, InstallationDrill& m) {
                                                       m.addPenetrateNum = 2;
                                                       // Below about 2800 the steering settles within a
                                                       // physics step instead of overshooting.
                                                       m.rotateSpeed = 2500.f;
                                                   })));
        // Shares its body and launcher with the entry above; the missile class and the missing
        // steering speed make the difference.
        add("DrillMissileShooter",
            LauncherTemplate<DrillMissileShooter>(
                "DrillMissileShooter", kDrillLauncher,
                MissileTemplate<DrillMissile>("DrillMissile", kDrill,
                                              [](GameObject&, DrillMissile& m) { m.addPenetrateNum = 2; })));
        add("DrillBombMissileShooter",
            LauncherTemplate<DrillMultiPoolMissileShooter>(
                "DrillBombMissileShooter", kDrillLauncher,
                MissileTemplate<DrillBombMissile>("DrillBombMissile", kDrillBomb,
                                                  [](GameObject&, DrillBombMissile& m) {
                                                      // One burst uses six bomblets, so the default
                                                      // poolSize_2 of 12 covers two bursts at once. Raise
                                                      // the pool along with this number.
                                                      m.childMissileNum = 6;
                                                      m.power = 250.f;
                                                  }),
                Bomblet()));
        add("RainDrillMissileShooter",
            LauncherTemplate<DrillMultiPoolMissileShooter>(
                "RainDrillMissileShooter", kDrillLauncher,
                MissileTemplate<RainDrillMissile>("RainDrillMissile", kDrill,
                                                  [](GameObject&, RainDrillMissile& m) {
                                                      m.addPenetrateNum = 1;
                                                      m.rainIntervalTime = 0.2f;
                                                      // Four bomblets at 0.2 s apart take about 0.8 s to
                                                      // release, and a pool of 12 covers three such drills
                                                      // in flight.
                                                      m.maxChildMissile = 4.f;
                                                  }),
                Bomblet()));
        return out;
    }();
    return entries;
}

}  // namespace

// Returns the bare names in list order, without the path that registration puts in front. Calling
// it first builds the whole list, art included.
std::vector<std::string> InstalledShooterNames() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.emplace_back(e.fileName);
    return names;
}

// Registers each launcher under a path such as Prefabs/Shooters/MineMissileShooter, so this has to
// run before anything asks Resources for one. The missiles and what they release are not
// registered; they are reached through the launcher templates that hold them.
void RegisterInstalledShooters() {
    for (const Entry& e : Entries())
        Resources::Register(std::string("Prefabs/Shooters/") + e.fileName, e.launcher);
}

}  // namespace Prefabs
