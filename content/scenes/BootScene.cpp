// "Boot": the first scene of the build. It authors the persistent root and holds InitScene, which sends the
// player on after 1.2 s; meanwhile the game's name shows over a planet whose three moons pulse in turn, so
// the wait never reads as a blank window.
#include <string>

#include "content/art/EffectArt.h"
#include "content/art/Palette.h"
#include "content/art/PlanetArt.h"
#include "content/scenes/DevTools.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/Scenes.h"
#include "core/scenes/InitScene.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

struct BootLook {
    Color background = Palette::Ink;
    Placement title{.position = {0.f, 260.f}, .size = {1000.f, 200.f}};
    int titleSize = 120;
    Color titleColor = Palette::Gold;
    Placement planet{.position = {0.f, -120.f}, .size = {260.f, 260.f}};
    float moonY = -340.f;
    float moonStep = 90.f;
    float moonSize = 44.f;
    float pulse = 0.3f;  // seconds from small to full
};
const BootLook kBootLook{};

void BuildWaitingMark(Transform* canvas) {
    UI::Image* planet = SceneKit::MakeImage("Planet", canvas, kBootLook.planet, Color::white(),
                                            SceneKit::SpriteOf(PlanetArt::Disc(64, PlanetLook::Rock, 7)));
    planet->raycastTarget = false;
    auto dot = SceneKit::SpriteOf(EffectArt::Dot(32, Palette::Cyan));
    for (int i = 0; i < 3; ++i) {
        UI::Image* moon = SceneKit::MakeImage(
            "Moon_" + std::to_string(i), canvas,
            {.position = {kBootLook.moonStep * static_cast<float>(i - 1), kBootLook.moonY},
             .size = {kBootLook.moonSize, kBootLook.moonSize}},
            Color::white(), dot);
        moon->raycastTarget = false;
        Transform* t = moon->transform();
        t->SetLocalScale({0.4f, 0.4f, 1.f});
        DOScale(t, 1.f, kBootLook.pulse)
            ->SetDelay(kBootLook.pulse * static_cast<float>(i) * 0.66f)
            ->SetLoops(-1, LoopType::Yoyo)
            ->SetUpdate(true);
    }
}
}  // namespace

void BuildBoot() {
    EnsurePersistentRoot();
    SceneKit::MakeCamera(kBootLook.background);
    UI::Canvas* canvas = SceneKit::MakeCanvas();
    SceneKit::MakeText("Title", canvas->transform(), kBootLook.title, "PLANETKEEP", kBootLook.titleSize,
                       kBootLook.titleColor);
    BuildWaitingMark(canvas->transform());
    GameObject::Create("InitScene")->AddComponent<InitScene>();
    BuildFrameRateReadout();
}

}  // namespace Scenes
