#include "content/scenes/Backgrounds.h"

#include <memory>
#include <string>
#include <vector>

#include "content/art/Palette.h"
#include "content/art/SkyArt.h"
#include "content/scenes/SceneKit.h"
#include "core/anim/BackgroundAnim.h"
#include "core/anim/BackgroundObject.h"
#include "core/anim/LightRotate_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

namespace {

// A star field: a picture of `texels` per world unit over `size` world units centred on `centre`, scrolled
// by `scrollSpeed` picture widths per second.
struct Starfield {
    const char* name;
    Vector2 centre;
    Vector2 size;
    float texelsPerUnit = 80.f;
    int starsPerUnit2 = 9;  // stars per square world unit
    uint32_t seed = 1;
    float scrollSpeed = 0.004f;
    int sortingOrder = kBehind;
};

// A cloud that drifts leftwards at `y` from startX; it wraps once it is within the arrival distance of endX.
struct Drifter {
    const char* name;
    float y;
    float startX;
    float endX;
    float firstX;  // where it is when the scene starts
    float size;    // world units
    Color32 color;
    float minSpeed;
    float maxSpeed;
    uint32_t seed;
};

struct SpinningLight {
    const char* behind;  // the canvas path of the element it shines behind
    float size = 520.f;
    int rays = 12;
    Color color{1.f, 0.86f, 0.4f, 0.35f};
    float speed = 18.f;  // degrees per second
};

// "Main": the camera frames (0, 0) at size 5 in play and (-2.5, 2) at size 4 in the try-out.
const Starfield kFieldStars{.name = "Starfield", .centre = {-1.f, 0.5f}, .size = {12.f, 14.f}, .seed = 31};
const Drifter kFieldDrifters[] = {
    {"Dust_0", 3.6f, 5.f, -9.5f, 1.2f, 3.2f, Palette::Violet, 0.08f, 0.18f, 41},
    {"Dust_1", 0.6f, 5.f, -9.5f, -2.4f, 2.4f, Palette::Blue, 0.12f, 0.25f, 42},
    {"Dust_2", 5.4f, 5.f, -9.5f, 4.f, 2.f, Palette::Teal, 0.1f, 0.2f, 43},
};
const SpinningLight kLobbyLight{.behind = "StageSelect/StageText"};

// "Intro": from the first framing over the whole scene to the close-up on the home planet's right flank.
const Starfield kIntroStars{.name = "Starfield", .centre = {3.2f, 0.f}, .size = {14.f, 13.f}, .seed = 32};
const Drifter kIntroDrifters[] = {
    {"Dust_0", 3.4f, 5.f, -9.5f, 0.8f, 3.6f, Palette::Violet, 0.1f, 0.2f, 44},
    {"Dust_1", 1.2f, 5.f, -9.5f, -2.6f, 2.6f, Palette::Pink, 0.14f, 0.26f, 45},
};

void BuildStars(const Starfield& look) {
    static std::vector<std::pair<const Starfield*, std::shared_ptr<Sprite>>> made;
    std::shared_ptr<Sprite> sprite;
    for (const auto& [key, s] : made)
        if (key == &look) sprite = s;
    if (!sprite) {
        const int w = static_cast<int>(look.size.x * look.texelsPerUnit);
        const int h = static_cast<int>(look.size.y * look.texelsPerUnit);
        const int stars = static_cast<int>(look.size.x * look.size.y) * look.starsPerUnit2;
        sprite = Sprite::Create(SkyArt::Stars(w, h, stars, look.seed), look.texelsPerUnit);
        made.emplace_back(&look, sprite);
    }
    GameObject* go = GameObject::Create(look.name);
    go->transform()->SetPosition({look.centre.x, look.centre.y, 0.f});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = look.sortingOrder;
    go->AddComponent<BackgroundAnim>()->scrollSpeed = look.scrollSpeed;
}

template <size_t N>
void BuildDrifters(const Drifter (&drifters)[N]) {
    constexpr int kTexels = 64;
    GameObject* group = GameObject::Create("BackgroundObjects");
    for (const Drifter& d : drifters) {
        Transform* start =
            GameObject::Create(std::string(d.name) + "_Start", group->transform())->transform();
        start->SetLocalPosition({d.startX, d.y, 0.f});
        Transform* end = GameObject::Create(std::string(d.name) + "_End", group->transform())->transform();
        end->SetLocalPosition({d.endX, d.y, 0.f});
        GameObject* go = GameObject::Create(d.name, group->transform());
        go->transform()->SetLocalPosition({d.firstX, d.y, 0.f});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(SkyArt::Dust(kTexels, d.color, d.seed), kTexels / d.size);
        sr->sortingOrder = kBehind + 1;
        auto* drift = go->AddComponent<BackgroundObject>();
        drift->startTr = start;
        drift->endTr = end;
        drift->minSpeed = d.minSpeed;
        drift->maxSpeed = d.maxSpeed;
    }
}

void BuildLight(const SpinningLight& look) {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    Transform* element = canvas ? canvas->transform()->Find(look.behind) : nullptr;
    auto* at = element ? dynamic_cast<UI::RectTransform*>(element) : nullptr;
    if (!at) return;
    static const std::shared_ptr<Sprite> rays =
        SceneKit::SpriteOf(SkyArt::Rays(256, look.rays, Palette::White));
    UI::Image* light = SceneKit::MakeImage(
        "LobbyLight", at->parent(),
        {.anchor = at->anchorMin(), .position = at->anchoredPosition(), .size = {look.size, look.size}},
        look.color, rays);
    light->raycastTarget = false;
    light->transform()->SetSiblingIndex(element->GetSiblingIndex());
    light->gameObject()->AddComponent<LightRotate_UI>()->lightRotateSpeed = look.speed;
    // The light is the lobby's: play takes it away (a reload of "Main" brings it back).
    ButtonClick_UI* buttons = GameObject::FindObjectOfType<ButtonClick_UI>(true);
    if (!buttons) return;
    Ref<GameObject> lightObject = light->gameObject();
    auto hide = [lightObject] {
        if (lightObject) lightObject->SetActive(false);
    };
    buttons->OnStartButtonClickEvent.Add(hide, light);
    buttons->OnInfinityModeStartButtonClickEvent.Add(hide, light);
}

}  // namespace

void BuildFieldBackdrop() {
    BuildStars(kFieldStars);
    BuildDrifters(kFieldDrifters);
    BuildLight(kLobbyLight);
}

void BuildIntroBackdrop() {
    BuildStars(kIntroStars);
    BuildDrifters(kIntroDrifters);
}

}  // namespace Scenes
