// The first start's cutscene as the game plays it from a fresh data folder: Boot, then "Intro" with its
// script's steps at their times (the warp-ins, the shots, the white-out), "IntroFinish" stored only at
// 13.8 s, then the loading scene and "Main"; a start that quits before the end plays it again, and a start
// after it has run goes straight to the loading scene. Three pictures of the cutscene are checked at pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/art/Palette.h"
#include "content/scenes/Scenes.h"
#include "core/anim/SpriteChangeAnim.h"
#include "core/scenes/Intro.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Image.h"
#include "tests/content/ContentFixture.h"
#include "world/spawn/EnemySpawnAnim.h"

namespace {

// When each watched part of the cutscene first showed, in seconds since the intro's first frame.
struct Timeline {
    std::map<std::string, float> first;
    void Note(const std::string& what, bool now, float t) {
        if (now && !first.count(what)) first[what] = t;
    }
    std::optional<float> At(const std::string& what) const {
        auto it = first.find(what);
        return it == first.end() ? std::nullopt : std::optional<float>(it->second);
    }
};

class IntroScenarioTest : public ContentFixture {
  protected:
    void Launch() {
        SceneManager::LoadScene(SceneManager::NameOfBuildIndex(0));
        SceneManager::FlushLoads();
    }
    void Relaunch() {
        engine.reset();
        SettingsStore::Reset();
        engine = std::make_unique<Engine>();
        Launch();
    }
    static bool Finished() { return SecurePrefs::Default().GetBool("IntroFinish", false); }
    static Intro* Script() { return GameObject::FindObjectOfType<Intro>(true); }
    // Steps until the intro's first frame has run; its time.
    float EnterIntro() {
        EXPECT_TRUE(StepUntil([] { return Active() == Scenes::kIntro; }, 3.f));
        Step();
        return Time::time();
    }
    // A world point's pixel in a frame (origin bottom-left).
    static Color32 PixelOf(const Image& frame, Vector3 world) {
        Vector3 v = Camera::main()->WorldToViewportPoint(world);
        int x = std::clamp(static_cast<int>(v.x * static_cast<float>(frame.width())), 0, frame.width() - 1);
        int y = std::clamp(static_cast<int>(v.y * static_cast<float>(frame.height())), 0, frame.height() - 1);
        return frame.GetPixel(x, y);
    }
    static bool Near(Color32 a, Color32 b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    static bool Whitish(Color32 p) { return p.r > 230 && p.g > 230 && p.b > 230; }
    static float Share(const Image& frame, bool (*test)(Color32)) {
        int n = 0, all = 0;
        for (int y = 0; y < frame.height(); y += 8)
            for (int x = 0; x < frame.width(); x += 8, ++all) n += test(frame.GetPixel(x, y)) ? 1 : 0;
        return static_cast<float>(n) / static_cast<float>(all);
    }
    Image Shoot(const std::string& name) {
        Image frame = engine->System<RenderSystem>().CaptureFrame();
        SaveScreenshot(name);
        return frame;
    }
};

TEST_F(IntroScenarioTest, TheFirstStartPlaysTheScriptedCutsceneAndOnlyItsEndStoresTheFlag) {
    Launch();
    const float start = EnterIntro();
    Intro* intro = Script();
    ASSERT_NE(intro, nullptr);
    Ref<Intro> script = intro;
    EXPECT_FALSE(Finished());

    Timeline seen;
    std::vector<Image> shots;
    auto planetsAndParts = [&] {
        struct Watched {
            const char* name;
            const Ref<GameObject>* object;
        };
        const Watched planets[] = {{"small", &script->smallPlanet},
                                   {"middle", &script->middlePlanet},
                                   {"big", &script->bigPlanet},
                                   {"biggest", &script->biggestPlanet}};
        const float t = Time::time() - start;
        for (const Watched& w : planets)
            seen.Note(std::string(w.name) + " planet", (*w.object)->activeSelf(), t);
        seen.Note("small warp", script->smallWarp && script->smallWarp->gameObject()->activeSelf(), t);
        seen.Note("biggest warp", script->biggestWarp && script->biggestWarp->gameObject()->activeSelf(), t);
        seen.Note("biggest eye open", script->biggestPlanet_eye->localScale().x > 0.f, t);
        seen.Note("exclamation", script->exclamationMark->activeSelf(), t);
        seen.Note("biggest laugh", script->biggestPlanet_laughParent->GetChild(0)->gameObject()->activeSelf(),
                  t);
        seen.Note("biggest weapon", script->biggestWeapon_sr->gameObject()->activeSelf(), t);
        seen.Note("small weapon", script->smallWeapon_sr->gameObject()->activeSelf(), t);
        seen.Note("biggest shot", script->biggestPlanet_missile->gameObject()->activeSelf(), t);
        seen.Note("small shot", script->smallPlanet_missile->gameObject()->activeSelf(), t);
        seen.Note("white-out", script->whiteImage->color.a > 0.f, t);
        seen.Note("white", script->whiteImage->color.a >= 1.f, t);
        bool boom = false;
        for (const Ref<SpriteChangeAnim>& a : script->explosionAnims)
            boom = boom || (a && a->spriteRenderer && a->spriteRenderer->sprite &&
                            a->spriteRenderer->sprite != a->spriteGroups[0].sprites.back());
        seen.Note("explosion", boom, t);
    };

    // Three moments: the planets arrived with their eyes open; armed and laughing; the white-out.
    struct Moment {
        float at;
        const char* name;
    };
    const Moment moments[] = {
        {5.f, "intro-1-planets"}, {8.4f, "intro-2-armed"}, {13.4f, "intro-3-white-out"}};
    size_t next = 0;
    std::vector<bool> missilesAtWhite;
    // What the pictures show where the parts stand when they are taken.
    std::vector<Color32> pupil, eyeWhite, ring, barrel;
    auto lookAt = [&](const Image& frame) {
        Transform* planet = script->biggestPlanet->transform();
        Transform* eye = script->biggestPlanet_eye.get();
        const float radius = 1.06f;
        pupil.push_back(PixelOf(frame, eye->position()));
        eyeWhite.push_back(PixelOf(frame, eye->position() + Vector3{radius * 0.3f, 0.f, 0.f}));
        ring.push_back(PixelOf(frame, planet->position() + Vector3{-radius * 0.88f, 0.f, 0.f}));
        Transform* weapon = script->biggestWeapon_sr->transform();
        Vector2 up = weapon->up();
        // Half way along the barrel, past the planet's rim.
        barrel.push_back(PixelOf(frame, weapon->position() + Vector3{up.x * 0.3f, up.y * 0.3f, 0.f}));
    };
    while (script && Time::time() - start < Intro::kLength + 0.5f) {
        planetsAndParts();
        EXPECT_FALSE(Finished() && Time::time() - start < Intro::kLength - 1e-3f)
            << "stored before the end, at " << Time::time() - start;
        if (next < std::size(moments) && Time::time() - start >= moments[next].at) {
            shots.push_back(Shoot(moments[next].name));
            lookAt(shots.back());
            if (next == 2)
                for (const Ref<Transform>* m : {&script->smallPlanet_missile, &script->middlePlanet_missile,
                                                &script->bigPlanet_missile, &script->biggestPlanet_missile})
                    missilesAtWhite.push_back((*m)->gameObject()->activeSelf());
            ++next;
        }
        Step();
    }
    ASSERT_EQ(shots.size(), 3u);

    // The script's steps at their times (a step shows in the first frame at or after it).
    const float frame = kFrame + 1e-3f;
    struct Step {
        const char* what;
        float at;
    };
    for (const Step& s : {Step{"small warp", 2.5f}, Step{"small planet", 3.f}, Step{"middle planet", 3.2f},
                          Step{"big planet", 3.5f}, Step{"biggest warp", 3.4f}, Step{"biggest planet", 3.9f},
                          Step{"biggest eye open", 4.4f}, Step{"exclamation", 4.9f},
                          Step{"biggest laugh", 5.9f}, Step{"biggest weapon", 7.4f},
                          Step{"small weapon", 7.7f}, Step{"biggest shot", 9.2f}, Step{"small shot", 9.6f},
                          Step{"explosion", 9.6f}, Step{"white-out", 10.8f}, Step{"white", 12.8f}}) {
        std::optional<float> at = seen.At(s.what);
        ASSERT_TRUE(at) << s.what << " never showed";
        EXPECT_GE(*at, s.at - 1e-3f) << s.what;
        EXPECT_LT(*at, s.at + frame) << s.what;
    }
    // Every shot reached the home planet and vanished there.
    EXPECT_EQ(missilesAtWhite, std::vector<bool>(4, false));

    // The pictures. 1: the biggest planet has come, its eye open: a dark pupil in a white almond, the
    // planet's ring round it; its weapon has not come yet.
    const Color32 sky = Palette::Night;
    EXPECT_TRUE(Near(pupil[0], Palette::Ink, 20)) << int(pupil[0].r) << "," << int(pupil[0].g);
    EXPECT_TRUE(Whitish(eyeWhite[0])) << int(eyeWhite[0].r) << "," << int(eyeWhite[0].g);
    EXPECT_FALSE(Near(ring[0], sky)) << "the planet's ring";
    EXPECT_FALSE(Near(barrel[0], Palette::Red, 40)) << "no weapon yet";
    // 2: armed: the weapon's barrel shows its own colour (its arrival flash has faded), the eye still open.
    EXPECT_TRUE(Near(barrel[1], Palette::Red, 40)) << int(barrel[1].r) << "," << int(barrel[1].g);
    EXPECT_TRUE(Near(pupil[1], Palette::Ink, 20));
    // 3: the white-out covers nearly everything; before it, little was white.
    EXPECT_GT(Share(shots[2], Whitish), 0.95f);
    EXPECT_LT(Share(shots[0], Whitish), 0.1f);
    EXPECT_LT(Share(shots[1], Whitish), 0.1f);

    // The scene changes at 13.8 s, after the flag was stored; then "Main" through the loading scene.
    EXPECT_TRUE(Finished());
    ASSERT_TRUE(StepUntil([] { return Active() == Scenes::kMain; }, 5.f));
    EXPECT_EQ(ErrorCount(), 0u);

    // A second start skips the intro.
    Relaunch();
    ASSERT_TRUE(StepUntil([] { return Active() != Scenes::kBoot; }, 2.f));
    EXPECT_EQ(Active(), Scenes::kLoading);
}

TEST_F(IntroScenarioTest, AStartThatQuitsBeforeTheEndPlaysTheIntroAgain) {
    Launch();
    EnterIntro();
    Advance(12.f);
    EXPECT_EQ(Active(), Scenes::kIntro);
    EXPECT_FALSE(Finished());
    Relaunch();
    ASSERT_TRUE(StepUntil([] { return Active() != Scenes::kBoot; }, 2.f));
    EXPECT_EQ(Active(), Scenes::kIntro);
}

}  // namespace
