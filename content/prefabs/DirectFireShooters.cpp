// The direct-fire launchers and their shots. Each launcher is a small turret drawn nose up with its muzzle
// as first child (mirrored with it on a right-hand mount); each shot template is its own pool. Tuning aims
// for shots that read apart at a glance and pay back their catalogue price: the cheap side volleys spread
// damage, the homing and hunting shots find what the aim misses, the beams and chains clear lines and
// crowds, the meteor pair rains on every planet in reach.
#include "content/prefabs/DirectFireShooters.h"

#include <memory>
#include <string>

#include "content/art/DirectFireArt.h"
#include "content/art/MissileArt.h"
#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "content/prefabs/AbilityPrefabs.h"
#include "content/prefabs/MissileBody.h"
#include "content/prefabs/Prefabs.h"
#include "core/anim/ParticleCreater.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/ExplosionRange.h"
#include "weapons/missiles/BoomerangMissile.h"
#include "weapons/missiles/ChainLightningMissile.h"
#include "weapons/missiles/HomingMissile.h"
#include "weapons/missiles/LaserMissile.h"
#include "weapons/missiles/Lightning.h"
#include "weapons/missiles/MeteorMissile.h"
#include "weapons/missiles/MeteorSkill.h"
#include "weapons/missiles/PacManMissile.h"
#include "weapons/missiles/RainMissile.h"
#include "weapons/missiles/RotateLaserMissile.h"
#include "weapons/missiles/RotationMissile.h"
#include "weapons/shooters/DoubleHomingMissileShooter.h"
#include "weapons/shooters/FanShapedMissileShooter.h"
#include "weapons/shooters/HomingMissileShooter.h"
#include "weapons/shooters/LaserMissileShooter.h"
#include "weapons/shooters/MultiMissileShooter.h"
#include "weapons/shooters/MultiPoolMissileShooter.h"
#include "weapons/shooters/MultipleMissileShooter.h"
#include "weapons/shooters/ShotMissileShooter.h"
#include "weapons/shooters/SingleMissileShooter.h"
#include "weapons/shooters/SkillShooter.h"
#include "weapons/shooters/TweenMissileShooter.h"

namespace Prefabs {

namespace {

// Audio keys handed to the launchers. LauncherLook starts with the first, and the two beam
// launchers replace it with the second.
constexpr const char* kShootKey = "ShootMissile";
constexpr const char* kLaserKey = "ShootLaser";

// --- Shots
// ---------------------------------------------------------------------------------------------------

enum class ShotArt { Missile, Bullet, Boomerang, Devourer, Meteor, None };

// One look describes both the picture of a shot and its physical body. texelsHigh and seed matter
// to the Missile and Meteor art alone, and Meteor takes no body colour. The looks below use
// designated initializers, which must follow the declaration order, so moving a field here breaks
// their compile.
struct ShotLook {
    ShotArt art = ShotArt::Missile;
    int texelsWide = 12;
    int texelsHigh = 24;
    Color32 body = Palette::Orange;
    uint32_t seed = 3;
    // In world units, while the art is in texels at 100 to the unit. The default picture of 12 ×
    // 24 texels is 0.12 × 0.24 units, so a radius of 0.07 reaches a little past its half width of
    // 0.06.
    float colliderRadius = 0.07f;
    float gravityScale = 0.3f;
    float explosionRange = 0.25f;
    bool setAngle = true;
    int sortingOrder = 30;
};

// Chooses the painter by art kind and passes it just the fields that kind uses. None leaves the
// switch and yields a null sprite.
std::shared_ptr<Sprite> ShotSprite(const ShotLook& look) {
    switch (look.art) {
        case ShotArt::Missile:
            return Sprite::Create(
                MissileArt::Missile(look.texelsWide, look.texelsHigh, look.body, look.seed));
        case ShotArt::Bullet:
            return Sprite::Create(MissileArt::Bullet(look.texelsWide, look.body));
        case ShotArt::Boomerang:
            return Sprite::Create(DirectFireArt::Boomerang(look.texelsWide, look.body));
        case ShotArt::Devourer:
            return Sprite::Create(DirectFireArt::Devourer(look.texelsWide, look.body));
        case ShotArt::Meteor:
            return Sprite::Create(DirectFireArt::Meteor(look.texelsWide, look.texelsHigh, look.seed));
        case ShotArt::None:
            break;
    }
    return nullptr;
}

// A shot template built once: `tune` sets the kind's own fields on the new missile.
template <class M, class Tune>
Template ShotTemplate(const std::string& name, const ShotLook& look, Tune tune) {
    // The picture is painted here, once per template, and the lambda holds a shared pointer to it,
    // so the copies built later show one sprite instead of painting anew. look and tune are
    // captured by value too, because build runs long after this function has returned.
    auto sprite = ShotSprite(look);
    return Template{.name = name, .build = [look, sprite, tune](GameObject& go) {
                        // tune runs after the body is complete, so its values win over whatever
                        // the body builder set.
                        tune(*BuildMissileBody<M>(go, look, sprite));
                    }};
}

// For kinds that need no tuning: an empty tune is passed on, so both forms share one build path.
template <class M>
Template ShotTemplate(const std::string& name, const ShotLook& look) {
    return ShotTemplate<M>(name, look, [](M&) {});
}

const ShotLook kShotCarrier{.texelsWide = 14, .texelsHigh = 28, .body = Palette::Gold, .seed = 5};
// A smaller shot than the default: radius 0.06 instead of 0.07 and blast 0.2 instead of 0.25.
// kBurst and kFan use the same size and ranges and differ in colour and seed, so change the three
// together to keep them matched.
const ShotLook kVolley{.texelsWide = 10,
                       .texelsHigh = 20,
                       .body = Palette::Lime,
                       .seed = 7,
                       .colliderRadius = 0.06f,
                       .explosionRange = 0.2f};
const ShotLook kBurst{.texelsWide = 10,
                      .texelsHigh = 20,
                      .body = Palette::Red,
                      .seed = 9,
                      .colliderRadius = 0.06f,
                      .explosionRange = 0.2f};
const ShotLook kTwin{.texelsWide = 12, .texelsHigh = 22, .body = Palette::Pink, .seed = 13};
const ShotLook kFan{.texelsWide = 10,
                    .texelsHigh = 20,
                    .body = Palette::Teal,
                    .seed = 15,
                    .colliderRadius = 0.06f,
                    .explosionRange = 0.2f};
// Gravity is off here and for the devourer and the boomerang: these kinds move by their own rules,
// and a steady pull would bend their paths.
const ShotLook kHoming{
    .texelsWide = 12, .texelsHigh = 24, .body = Palette::Violet, .seed = 17, .gravityScale = 0.f};
const ShotLook kDevourer{.art = ShotArt::Devourer,
                         .texelsWide = 22,
                         .body = Palette::Gold,
                         .colliderRadius = 0.1f,
                         .gravityScale = 0.f};
// The one shot look that turns setAngle off. The beam and the sweep emitter do the same directly
// on their missile component.
const ShotLook kBoomerang{.art = ShotArt::Boomerang,
                          .texelsWide = 24,
                          .body = Palette::Sand,
                          .colliderRadius = 0.1f,
                          .gravityScale = 0.f,
                          .explosionRange = 0.3f,
                          .setAngle = false};
const ShotLook kChain{.texelsWide = 14, .texelsHigh = 26, .body = Palette::Cyan, .seed = 19};
// Half the default gravity, so the carrier flies flatter than a plain missile.
const ShotLook kRainCarrier{
    .texelsWide = 16, .texelsHigh = 28, .body = Palette::Blue, .seed = 21, .gravityScale = 0.15f};
// Full gravity against the carrier's 0.15, nearly seven times the pull, so released drops fall
// away beneath it.
const ShotLook kRainDrop{.art = ShotArt::Bullet,
                         .texelsWide = 10,
                         .body = Palette::Cyan,
                         .colliderRadius = 0.05f,
                         .gravityScale = 1.f,
                         .explosionRange = 0.2f};
const ShotLook kSpinner{.art = ShotArt::Bullet,
                        .texelsWide = 20,
                        .body = Palette::Orange,
                        .colliderRadius = 0.09f,
                        .gravityScale = 0.2f};
// Half the parent's collider radius (0.045 against 0.09) and about half its width, with no
// gravity, so children fly straight out from the point of release.
const ShotLook kSpinnerChild{.art = ShotArt::Bullet,
                             .texelsWide = 9,
                             .body = Palette::Gold,
                             .colliderRadius = 0.045f,
                             .gravityScale = 0.f,
                             .explosionRange = 0.18f};
// No body colour is given because the meteor painter works from size and seed alone.
const ShotLook kMeteor{.art = ShotArt::Meteor,
                       .texelsWide = 18,
                       .texelsHigh = 30,
                       .seed = 29,
                       .colliderRadius = 0.09f,
                       .gravityScale = 0.f,
                       .explosionRange = 0.35f};

// --- Beams and bolts
// -----------------------------------------------------------------------------------------

struct BeamLook {
    // core colours the line itself, glow paints the sprites at its two ends. Both should be of one
    // hue, or the ends look detached from the beam.
    Color core = Color(1.f, 0.45f, 0.4f, 1.f);
    Color32 glow = Palette::Red;
    float detectOffset = 0.02f;
    int cnt = 5;
    int sortingOrder = 32;
};
const BeamLook kLaserBeam{};
const BeamLook kSweepBeam{.core = Color(0.55f, 0.85f, 1.f, 1.f), .glow = Palette::Cyan};

// Builds a beam from a line and two glowing ends instead of a missile body. No collider or
// rigidbody is added here, and everything the beam needs, its tag included, has to be set in this
// lambda.
Template BeamTemplate(const std::string& name, const BeamLook& look) {
    // The 16 texels are tied to scaleFactor below. For a width of 0.26 the scale is 0.26 × 6.25 =
    // 1.625, and 1.625 × 0.16 units gives 0.26 again. Another glow size needs another factor.
    auto glow = Sprite::Create(DirectFireArt::Glow(16, look.glow));
    return Template{.name = name, .build = [look, glow](GameObject& go) {
                        go.tag = "Missile";
                        auto* line = go.AddComponent<LineRenderer>();
                        // Points are local, so the beam moves and turns with its object.
                        line->useWorldSpace = false;
                        line->SetColor(look.core);
                        // Zero width keeps a newly built beam from showing before it is fired.
                        line->startWidth = line->endWidth = 0.f;
                        line->sortingOrder = look.sortingOrder;
                        go.AddComponent<ParticleCreater>()->particlePref = MissileExplosion();
                        auto* ends = go.AddComponent<LaserEndPoint>();
                        // The end points read the line, and the missile below in turn gets the end
                        // points, so the three are created in that order.
                        ends->lineRenderer = line;
                        // The glow sprite is 0.16 units wide: scaled by width × 6.25 it is the beam's width.
                        ends->scaleFactor = 6.25f;
                        // The ends are children, so they follow the beam. The name also decides
                        // the slot: "Top" goes to top, any other name to bottom.
                        for (const char* end : {"Top", "Bottom"}) {
                            GameObject* e = GameObject::Create(end, go.transform());
                            auto* sr = e->AddComponent<SpriteRenderer>();
                            sr->sprite = glow;
                            // One above the line, so the glow covers its blunt end.
                            sr->sortingOrder = look.sortingOrder + 1;
                            (std::string(end) == "Top" ? ends->top : ends->bottom) = e->transform();
                        }
                        auto* beam = go.AddComponent<LaserMissile>();
                        beam->laserEndPoint = ends;
                        beam->detectOffset = look.detectOffset;
                        beam->cnt = look.cnt;
                        beam->setAngle = false;
                    }};
}

// The bolt is a bare line with its behaviour: no sprite, tag or collider is added here.
// ChainLightningMissileShooter receives this template as its child missile.
Template LightningBolt() {
    return Template{.name = "LightningBolt", .build = [](GameObject& go) {
                        auto* line = go.AddComponent<LineRenderer>();
                        // Points are world positions, unlike the beam's, so a bolt can join two
                        // places wherever its own object stands.
                        line->useWorldSpace = true;
                        line->startWidth = 0.08f;
                        line->endWidth = 0.05f;
                        // Above the shots (30), the beams (32) and their glowing ends (33), so a
                        // bolt is not hidden by them.
                        line->sortingOrder = 34;
                        go.AddComponent<Lightning>();
                    }};
}

// --- Launchers
// -----------------------------------------------------------------------------------------------

struct LauncherLook {
    float power = 450.f;  // force of one physics step: 450 / mass 1 × 0.02 s = 9 units per second
    // The starting pool size. A launcher's tune can replace it, since tune runs after the look has
    // been applied.
    int poolSize_1 = 10;
    int infinityModePower = 10;
    float previewCoolTime = 1.f;
    std::string shootAudioKey = kShootKey;
    // Local to the launcher's pivot, near the tip of the barrel. Shots start from here, so a
    // change of art height or pivot calls for a new muzzle place.
    Vector3 muzzle{0.f, 0.3f, 0.f};
    int texelsWide = 24;
    int texelsHigh = 36;
    Color32 body = Palette::Steel;
    Color32 barrel = Palette::Mist;
    int barrels = 1;
    int sortingOrder = 20;
};

// Paints a turret nose up: barrels first, then the hull over their lower part, then a lighter
// dome. With the default 24 × 36 texels the barrels fill rows 12 to 36 and the hull rows 0 to 18,
// so six rows overlap and no gap shows.
std::shared_ptr<Sprite> LauncherArt(const LauncherLook& t) {
    PixelCanvas canvas(t.texelsWide, t.texelsHigh);
    const int w = t.texelsWide, h = t.texelsHigh;
    // Zero or a negative count still draws one barrel, which also keeps the divisor below above
    // zero.
    const int barrels = std::max(1, t.barrels);
    for (int i = 0; i < barrels; ++i) {
        // Spaces the barrel centres evenly across the width. At 24 texels one barrel stands at 12,
        // two at 8 and 16, three at 6, 12 and 18. The division is in integers, so odd sizes round
        // down.
        const int x = w * (i + 1) / (barrels + 1);
        canvas.FillRoundRect(x - 2, h / 3, 4, h - h / 3, 1, t.barrel);
    }
    canvas.FillRoundRect(0, 0, w, h / 2, 5, t.body);
    canvas.FillCircle(w * 0.5f, h * 0.25f, w * 0.2f, Palette::Mix(t.body, Palette::White, 0.45f));
    // The pivot sits a tenth of the way up, so the turret turns about its base and not its middle.
    return Sprite::Create(canvas.ToTexture("DirectFireLauncher"),
                          Rect{0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.1f});
}

// Assembles one launcher of class S: sprite, muzzle child, then the component with the fields
// shared by these shooter classes. S must offer all of the fields assigned here, or the template
// does not compile.
template <class S>
S* BuildLauncherOf(GameObject& go, const LauncherLook& t, const std::shared_ptr<Sprite>& sprite,
                   const Template& missile) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = t.sortingOrder;
    // Created before any other child, because the mount mirrors the first child as the muzzle.
    // Tunes that add children run later and so cannot take its place.
    GameObject* muzzle = GameObject::Create("ShootPoint", go.transform());
    muzzle->transform()->SetLocalPosition(t.muzzle);
    auto* shooter = go.AddComponent<S>();
    shooter->power = t.power;
    shooter->poolSize_1 = t.poolSize_1;
    shooter->infinityModePower = t.infinityModePower;
    shooter->previewCoolTime = t.previewCoolTime;
    shooter->shootAudioKey = t.shootAudioKey;
    shooter->shootPoint = muzzle->transform();
    // The launcher carries its missile template with it, so it needs no lookup by path to find its
    // shot.
    shooter->missilePref = missile;
    return shooter;
}

using Registry = std::vector<std::pair<std::string, Template>>;

// Adds one launcher to the list without touching Resources. The file name serves as both the
// template's name and the end of its path, so it must match the catalogue entry exactly.
template <class S, class Tune>
void RegisterLauncher(Registry& out, const std::string& fileName, const LauncherLook& look,
                      const Template& missile, Tune tune) {
    // Painted once per launcher kind and shared by its instances through the capture.
    auto sprite = LauncherArt(look);
    out.emplace_back("Prefabs/Shooters/" + fileName,
                     Template{.name = fileName, .build = [look, sprite, missile, tune](GameObject& go) {
                                  // tune sees a finished launcher with its muzzle in place, so it
                                  // may override look values or add children.
                                  tune(*BuildLauncherOf<S>(go, look, sprite, missile));
                              }});
}

// For launchers that need nothing beyond the look; it forwards an empty tune.
template <class S>
void RegisterLauncher(Registry& out, const std::string& fileName, const LauncherLook& look,
                      const Template& missile) {
    RegisterLauncher<S>(out, fileName, look, missile, [](S&) {});
}

// --- The meteor shower
// ---------------------------------------------------------------------------------------

// Where the shower waits above the play field, and its meteors' places in it (local).
constexpr Vector3 kShowerPlace{0.f, 6.5f, 0.f};
// Local to the shower: the first meteor starts at (-1.6, 6.5) in the world, the last and highest
// at (0.1, 7.9). The uneven heights stagger their arrival. The number of places is also the number
// of meteors built.
constexpr Vector3 kMeteorPlaces[] = {
    {-1.6f, 0.f, 0.f}, {-0.5f, 0.6f, 0.f}, {0.7f, 0.2f, 0.f}, {1.7f, 0.9f, 0.f}, {0.1f, 1.4f, 0.f}};

// The whole shower is one pooled object: a root with the skill and its meteors as children. The
// launcher therefore treats a shower as a single missile.
Template MeteorShower() {
    // Painted outside the lambda so that the meteors of all showers share one sprite.
    auto meteor = ShotSprite(kMeteor);
    return Template{.name = "MeteorShower", .build = [meteor](GameObject& go) {
                        go.transform()->SetPosition(kShowerPlace);
                        auto* skill = go.AddComponent<MeteorSkill>();
                        int i = 0;
                        for (const Vector3& place : kMeteorPlaces) {
                            GameObject* m =
                                GameObject::Create("Meteor" + std::to_string(i++), go.transform());
                            // Set in local space, so the pattern keeps its shape wherever the root
                            // is moved.
                            m->transform()->SetLocalPosition(place);
                            auto* missile = BuildMissileBody<MeteorMissile>(*m, kMeteor, meteor);
                            missile->speed = 6.f;
                            skill->missileList.emplace_back(missile);
                            // Meteors wait switched off, after being set up and listed in the
                            // skill, so a newly built shower does not drop them by itself.
                            m->SetActive(false);
                        }
                    }};
}

// Every template, made once per process (their art is generated once).
Registry BuildRegistry() {
    // Shots are made before launchers, because launchers and their tunes copy the templates they
    // fire.
    Registry out;
    // Plain missiles of the pattern shooters.
    const Template shotCarrier = ShotTemplate<Missile>("ShotCarrier", kShotCarrier);
    const Template volley = ShotTemplate<Missile>("VolleyMissile", kVolley);
    const Template burst = ShotTemplate<Missile>("BurstMissile", kBurst);
    const Template twin = ShotTemplate<Missile>("TwinMissile", kTwin);
    const Template fan = ShotTemplate<Missile>("FanMissile", kFan);
    // Seekers.
    const Template homing = ShotTemplate<HomingMissile>("HomingMissile", kHoming, [](HomingMissile& m) {
        // speed and originSpeed start equal, as do the two rotation speeds. Change both of a pair
        // together, or the missile starts with values that disagree.
        m.speed = m.originSpeed = 5.f;
        m.rotateSpeed = m.originRotateSpeed = 900.f;
        m.targetDetectRange = 5.f;
        // At this interval a life of 4 seconds allows about 20 searches for a target. A shorter
        // interval reacts sooner but searches more often.
        m.targetDetectTimeInterval = 0.2f;
        m.alliveTime = 4.f;
    });
    const Template devourer = ShotTemplate<PacManMissile>("PacManMissile", kDevourer, [](PacManMissile& m) {
        // At speed 4.5 this life allows a path of about 22 units, well beyond the detection range
        // of 5.
        m.destroyTime = 5.f;
        m.detectRange = 5.f;
        m.speed = 4.5f;
        m.biteNum = 3;
        m.biteTime = 0.3f;
    });
    const Template boomerang =
        ShotTemplate<BoomerangMissile>("BoomerangMissile", kBoomerang, [](BoomerangMissile& m) {
            m.distance = 1.f;
            m.shootTime = 0.9f;
            m.moveSpeed = 9.f;
            // The current and the original turning speed are set as a pair, as with the homing
            // missile.
            m.planetAxisRotateSpeed = m.originPlanetRotateSpeed = 7.f;
            m.detectRange = 14.f;
        });
    // Carriers and what they release.
    const Template bolt = LightningBolt();
    const Template chain =
        ShotTemplate<ChainLightningMissile>("ChainLightningMissile", kChain, [](ChainLightningMissile& m) {
            // The bolts that draw the links are not set here: the launcher supplies them from its
            // second pool, whose size of 4 equals this number.
            m.chainNum = 4;
            m.chainRange = 2.6f;
        });
    const Template rainDrop = ShotTemplate<Missile>("RainDrop", kRainDrop);
    const Template rain = ShotTemplate<RainMissile>("RainCarrier", kRainCarrier, [](RainMissile& m) {
        // Six drops at this interval take about 0.72 seconds to release. The drops themselves come
        // from the launcher's second pool.
        m.rainIntervalTime = 0.12f;
        m.maxChildMissile = 6.f;
    });
    const Template spinnerChild =
        ShotTemplate<RotationChildMissile>("RotationChild", kSpinnerChild, [](RotationChildMissile& m) {
            // A short life keeps the children near the spinner and returns them soon for the next
            // release.
            m.alliveTime = 0.7f;
            m.decreaseSolidityValue = 2.f;
        });
    const Template spinner =
        ShotTemplate<RotationMissile>("RotationCarrier", kSpinner, [](RotationMissile& m) {
            m.rotateSpeed = 14.f;
            m.shootIntervalTime = 0.25f;
            // The push given to a child. By the launchers' force rule, 160 / mass 1 × 0.02 s is
            // 3.2 units per second, so in 0.7 seconds a child covers about 2.2 units.
            m.power = 160.f;
        });
    const Template laserBeam = BeamTemplate("LaserBeam", kLaserBeam);
    const Template sweepBeam = BeamTemplate("SweepBeam", kSweepBeam);
    // The emitter has no sprite or line of its own. What the player sees is the sweep beam, which
    // RotateLaserMissileShooter holds as its child missile.
    const Template emitter = Template{.name = "RotateLaserEmitter", .build = [](GameObject& go) {
                                          go.tag = "Missile";
                                          auto* m = go.AddComponent<RotateLaserMissile>();
                                          // Length and width sit on the emitter here, while for
                                          // the plain laser they sit on the launcher.
                                          m->maxLength = 11.f;
                                          m->maxSize = 0.22f;
                                          m->setAngle = false;
                                      }};
    const Template shower = MeteorShower();

    // Lists the shots by path as well, children included. A template left out would still work
    // inside its launcher but could not be loaded by name. The path comes from the template's
    // name, so names must stay unique.
    for (const Template* t :
         {&shotCarrier, &volley, &burst, &twin, &fan, &homing, &devourer, &boomerang, &bolt, &chain,
          &rainDrop, &rain, &spinnerChild, &spinner, &laserBeam, &sweepBeam, &emitter, &shower})
        out.emplace_back("Prefabs/Missiles/" + t->name, *t);

    // Main mount.
    RegisterLauncher<ShotMissileShooter>(out, "ShotMissileShooter",
                                         {.body = Palette::Dusk, .barrel = Palette::Gold}, shotCarrier,
                                         [](ShotMissileShooter& s) {
                                             // Five directions 11 degrees apart span 4 × 11 = 44
                                             // degrees.
                                             s.childMissileNum = 5;
                                             s.intervalAngle = 11.f;
                                             s.shotTime = 0.22f;
                                             s.previewShotTime = 0.22f;
                                             // Replaces the 10 from the look, since the tune runs
                                             // later.
                                             s.poolSize_1 = 12;
                                         });
    RegisterLauncher<LaserMissileShooter>(out, "LaserMissileShooter",
                                          {.shootAudioKey = kLaserKey,
                                           .muzzle = {0.f, 0.34f, 0.f},
                                           .body = Palette::Night,
                                           .barrel = Palette::Red},
                                          laserBeam, [](LaserMissileShooter& s) {
                                              // Beam size belongs to this launcher, not to the
                                              // beam template, whose line starts at zero width.
                                              s.maxLength = 12.f;
                                              s.maxSize = 0.26f;
                                              s.poolSize_1 = 3;
                                          });
    RegisterLauncher<MultiPoolMissileShooter>(
        out, "ChainLightningMissileShooter", {.power = 500.f, .body = Palette::Blue, .barrel = Palette::Cyan},
        chain, [bolt](MultiPoolMissileShooter& s) {
            // The first pool holds the chain missile passed as the launcher's missile, the second
            // holds these bolts. The bolt is captured by value because the local is gone when the
            // tune runs.
            s.childMissilePref = bolt;
            s.poolSize_2 = 4;
        });
    RegisterLauncher<MultiPoolMissileShooter>(out, "RotateLaserMissileShooter",
                                              {.shootAudioKey = kLaserKey,
                                               .muzzle = {0.f, 0.34f, 0.f},
                                               .body = Palette::Night,
                                               .barrel = Palette::Cyan},
                                              emitter, [sweepBeam](MultiPoolMissileShooter& s) {
                                                  s.childMissilePref = sweepBeam;
                                                  // Small pools, as one emitter with its beam stands
                                                  // in for a stream of missiles.
                                                  s.poolSize_1 = 2;
                                                  s.poolSize_2 = 2;
                                              });
    // The splitting missiles' classes and templates come with the abilities that also release them.
    RegisterLauncher<::SingleMissileShooter>(
        out, "SplitMissileShooter", {.power = 450.f, .body = Palette::Dusk, .barrel = Palette::Gold},
        SplitMissilePref(), [](::SingleMissileShooter& s) { s.poolSize_1 = 16; });
    // The leading :: starts the lookup at global scope, so that no name inside Prefabs is taken
    // for the class. Power 420 gives 8.4 units per second.
    RegisterLauncher<::SingleMissileShooter>(
        out, "CircleSplitMissileShooter", {.power = 420.f, .body = Palette::Dusk, .barrel = Palette::Pink},
        CircleSplitMissilePref(), [](::SingleMissileShooter& s) { s.poolSize_1 = 24; });
    // Side mounts.
    RegisterLauncher<MultiMissileShooter>(out, "MultiMissileShooter",
                                          {.power = 420.f, .barrel = Palette::Lime, .barrels = 3}, volley,
                                          [](MultiMissileShooter& s) {
                                              // Three missiles a volley, so the pool of 12 covers
                                              // four volleys in flight.
                                              s.missileNum = 3;
                                              s.poolSize_1 = 12;
                                          });
    RegisterLauncher<MultipleMissileShooter>(out, "MultipleMissileShooter",
                                             {.power = 430.f, .barrel = Palette::Red}, burst,
                                             [](MultipleMissileShooter& s) {
                                                 s.missileNum = 3;
                                                 // The two gaps between three missiles put the last
                                                 // one 0.24 seconds behind the first. The pool stays
                                                 // at 10, enough for three full bursts.
                                                 s.shootIntervalTime = 0.12f;
                                             });
    // No tune: pool size and the rest come from the look, and fields special to this class keep
    // their own defaults.
    RegisterLauncher<TweenMissileShooter>(out, "TweenMissileShooter",
                                          {.power = 440.f, .barrel = Palette::Pink, .barrels = 2}, twin);
    // Uses the same homing template as the double launcher below, so tuning that missile changes
    // both.
    RegisterLauncher<HomingMissileShooter>(out, "HomingMissileShooter",
                                           {.power = 300.f, .barrel = Palette::Violet}, homing);
    RegisterLauncher<DoubleHomingMissileShooter>(
        out, "DoubleHomingMissileShooter",
        {.power = 300.f, .muzzle = {-0.07f, 0.3f, 0.f}, .barrel = Palette::Violet, .barrels = 2}, homing,
        [](DoubleHomingMissileShooter& s) {
            // The second muzzle mirrors the first, which the look moves to x = -0.07. It is added
            // per instance and after the first, so the first child remains the main muzzle.
            GameObject* second = GameObject::Create("ShootPoint2", s.transform());
            second->transform()->SetLocalPosition({0.07f, 0.3f, 0.f});
            s.shootPoint2 = second->transform();
        });
    RegisterLauncher<FanShapedMissileShooter>(out, "FanShapedMissileShooter",
                                              {.power = 430.f, .barrel = Palette::Teal, .barrels = 3}, fan,
                                              [](FanShapedMissileShooter& s) {
                                                  s.missileNum = 3;
                                                  // Three directions 12 degrees apart span 24 degrees;
                                                  // the pool of 12 covers four such fans.
                                                  s.intervalAngle = 12.f;
                                                  s.poolSize_1 = 12;
                                              });
    // A slow launch of 5 units per second, with few shots pooled.
    RegisterLauncher<::SingleMissileShooter>(out, "PacManMissileShooter",
                                             {.power = 250.f, .barrel = Palette::Gold}, devourer,
                                             [](::SingleMissileShooter& s) { s.poolSize_1 = 4; });
    // Side-bottom mounts.
    RegisterLauncher<MultiPoolMissileShooter>(out, "RainMissileShooter",
                                              {.power = 330.f, .barrel = Palette::Blue}, rain,
                                              [rainDrop](MultiPoolMissileShooter& s) {
                                                  s.childMissilePref = rainDrop;
                                                  // A carrier releases up to six drops, so 15 covers
                                                  // two full loads with three to spare.
                                                  s.poolSize_2 = 15;
                                              });
    RegisterLauncher<MultiPoolMissileShooter>(out, "RotationMissileShooter",
                                              {.power = 380.f, .barrel = Palette::Orange}, spinner,
                                              [spinnerChild](MultiPoolMissileShooter& s) {
                                                  s.childMissilePref = spinnerChild;
                                                  // Releases come every 0.25 seconds and a child lives
                                                  // 0.7, so up to three releases of one spinner
                                                  // overlap. Raising the life or the rate needs a
                                                  // larger pool.
                                                  s.poolSize_2 = 20;
                                              });
    RegisterLauncher<::SingleMissileShooter>(out, "BoomerangMissileShooter",
                                             {.power = 300.f, .barrel = Palette::Sand}, boomerang,
                                             [](::SingleMissileShooter& s) { s.poolSize_1 = 4; });
    // The missile here is a whole shower, so a pool of 2 already means ten meteors.
    RegisterLauncher<SkillShooter>(
        out, "MeteorSkillShooter",
        {.shootAudioKey = std::string{}, .body = Palette::RockDark, .barrel = Palette::Orange}, shower,
        [](SkillShooter& s) { s.poolSize_1 = 2; });
    return out;
}

}  // namespace

// Written by hand, not derived from the registry, so a launcher added above or renamed must be
// changed here too. Calling it builds no templates and paints no art.
const std::vector<std::string>& DirectFireShooterNames() {
    static const std::vector<std::string> names = {"SplitMissileShooter",
                                                   "CircleSplitMissileShooter",
                                                   "ShotMissileShooter",
                                                   "LaserMissileShooter",
                                                   "ChainLightningMissileShooter",
                                                   "RotateLaserMissileShooter",
                                                   "MultiMissileShooter",
                                                   "MultipleMissileShooter",
                                                   "TweenMissileShooter",
                                                   "HomingMissileShooter",
                                                   "DoubleHomingMissileShooter",
                                                   "FanShapedMissileShooter",
                                                   "PacManMissileShooter",
                                                   "RainMissileShooter",
                                                   "RotationMissileShooter",
                                                   "BoomerangMissileShooter",
                                                   "MeteorSkillShooter"};
    return names;
}

void RegisterDirectFireShooters() {
    // Built on the first call, then kept until the process ends. A second call registers the same
    // templates again without repainting.
    static const Registry all = BuildRegistry();
    for (const auto& [path, tpl] : all) Resources::Register(path, tpl);
}

}  // namespace Prefabs
