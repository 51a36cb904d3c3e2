/*
 * Builds the pop-up canvas for promotions, with a single-picture variant and a carousel variant,
 * and separately the small lobby badge. Both variants hang under one root and share one
 * ViewLifeCycle, which has to exist first because their views are bound to it. A Hider on each
 * variant carries the promotion type it belongs to, along with the controller and session.
 * Graphics start invisible, and the tweens handed to the views bring them in. Slides and dots are
 * not built here: the carousel's generators keep templates for them and fill the shared containers
 * later.
 */
#include "content/scenes/PromotionTemplate.h"

#include <cmath>

#include "clientlib/badge/Badge.h"
#include "clientlib/carousel/CarouselScroll.h"
#include "clientlib/carousel/CarouselViews.h"
#include "clientlib/image/TextureLoader.h"
#include "clientlib/promo/ButtonEventBinder.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/promo/TextureLifeCycle.h"
#include "clientlib/session/SessionLifeCycle.h"
#include "clientlib/tween/ColorTweens.h"
#include "clientlib/tween/ScaleTween.h"
#include "clientlib/view/CanvasScaler.h"
#include "clientlib/view/Hider.h"
#include "clientlib/view/PromotionViews.h"
#include "clientlib/view/ViewLifeCycle.h"
#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {
using SceneKit::Placement;
using Zorvan::PromotionType;
using Zorvan::View::View;

struct TweenLook {
    float duration = 0.3f;
    float startDelay = 0.f;
};
// The delays and durations form one sequence: the picture takes 0.35 s, while the close button
// waits 0.3 s and then takes 0.25 s, so it is complete at 0.55 s, after the picture has settled.
struct PromotionLook {
    int sortingOrder = 20;
    Color dim{0.f, 0.f, 0.f, 0.72f};
    TweenLook dimIn{.duration = 0.3f};
    // The picture fills most of the upright screen, with room for the close button above it.
    Vector2 pictureSize{1000.f, 1500.f};
    // This keeps the 2:3 shape of the upright picture (620 / 930 and 1000 / 1500 are both 0.667),
    // so artwork is not distorted when the orientation changes.
    Vector2 pictureLandscape{620.f, 930.f};
    float pictureFrom = 0.7f;
    TweenLook pictureIn{.duration = 0.35f};
    Placement badge{.anchor = {0.5f, 0.f}, .position = {0.f, -95.f}, .size = {130.f, 130.f}};
    TweenLook badgeIn{.duration = 0.4f};
    Placement close{.anchor = {1.f, 1.f}, .position = {-10.f, 90.f}, .size = {130.f, 130.f}};
    TweenLook closeIn{.duration = 0.25f, .startDelay = 0.3f};
    int closeLabelSize = 64;
    // The carousel: its close button sits at the screen's top-right corner.
    Placement slideClose{.anchor = {1.f, 1.f}, .position = {-110.f, -170.f}, .size = {130.f, 130.f}};
    float slideFrom = 0.8f;
    TweenLook slideIn{.duration = 0.35f};
    Vector2 dotSize{44.f, 44.f};
    // This is the resting colour of a dot. It ends the fade-in and starts the highlight, so both
    // tweens read it from here.
    Color dotDim{1.f, 1.f, 1.f, 0.35f};
    TweenLook dotIn{.duration = 0.2f};
    TweenLook dotLight{.duration = 0.15f};
};
const PromotionLook kLook{};

// A slight overshoot, so the pop-up settles into place.
float BackOut(float t) {
    // The curve starts at 0 and ends at exactly 1, but passes 1 on the way: t = 0.5 gives 1.088,
    // and the peak is about 1.10 near t = 0.58. A picture scaled from 0.7 to 1 therefore swells to
    // about 1.03 before it settles. A larger s overshoots further.
    constexpr float s = 1.70158f;
    const float u = t - 1.f;
    return 1.f + u * u * ((s + 1.f) * u + s);
}

// Adds the tween and also puts the object at its starting scale at once, so it does not stand at
// full size before the tween first runs. Without overshoot the tween keeps its own default curve.
Zorvan::Tween::ScaleTween* AddScale(GameObject* go, float from, const TweenLook& look, bool overshoot) {
    auto* tween = go->AddComponent<Zorvan::Tween::ScaleTween>();
    tween->fromScale = {from, from, 1.f};
    tween->toScale = {1.f, 1.f, 1.f};
    tween->duration = look.duration;
    tween->startDelay = look.startDelay;
    if (overshoot) tween->animCurve = BackOut;
    go->transform()->SetLocalScale(tween->fromScale);
    return tween;
}

// Both ends share the same red, green and blue, so only the alpha moves; the backdrop goes from 0
// to 0.72. Unlike AddScale, this does not touch the current colour, so the caller must create the
// graphic invisible.
Zorvan::Tween::ColorTween* AddFade(GameObject* go, Color to, const TweenLook& look) {
    auto* tween = go->AddComponent<Zorvan::Tween::ColorTween>();
    tween->fromColor = {to.r, to.g, to.b, 0.f};
    tween->toColor = to;
    tween->duration = look.duration;
    tween->startDelay = look.startDelay;
    return tween;
}

// Works for any view type with a viewLifeCycle field and returns the view with its own type, so
// adding, binding and further setup can be written as one chain.
template <class T>
T* Bind(T* view, Zorvan::View::ViewLifeCycle* lifeCycle) {
    view->viewLifeCycle = lifeCycle;
    return view;
}

GameObject* MakeBackdrop(Transform* variant, PromotionType type, Zorvan::View::ViewLifeCycle* lifeCycle) {
    // Callers make the backdrop before the variant's other children, so that it is drawn behind
    // them.
    UI::Image* dim =
        SceneKit::MakeImage("Background", variant, {.size = {0.f, 0.f}, .stretch = true}, View::NOT_VISIBLE);
    auto* view = Bind(dim->gameObject()->AddComponent<Zorvan::View::BackgroundView>(), lifeCycle);
    view->type = type;
    view->tweener = AddFade(dim->gameObject(), kLook.dim, kLook.dimIn);
    return dim->gameObject();
}

// The close button at the picture's top-right corner; its ButtonView (on a child, as the view draws with
// its parent's image) shows and hides it with the promotion.
void MakeCloseButton(Transform* parent, PromotionType type, Zorvan::View::ViewLifeCycle* lifeCycle,
                     const Placement& at = kLook.close) {
    // The default placement is meant for a parent that is the picture itself; the carousel passes
    // its own.
    UI::Image* plate = SceneKit::MakeImage("CloseButton", parent, at, View::NOT_VISIBLE,
                                           SceneKit::SpriteOf(PanelArt::Button(64, 64, Palette::Night)));
    GameObject* go = plate->gameObject();
    go->AddComponent<UI::Button>();
    go->AddComponent<Zorvan::Event::XButtonEventBinder>();
    SceneKit::MakeText("Label", plate->transform(), {.size = {0.f, 0.f}, .stretch = true}, "X",
                       kLook.closeLabelSize, Palette::White);
    GameObject* viewGo =
        SceneKit::MakeRect("View", plate->transform(), {.size = {0.f, 0.f}, .stretch = true})->gameObject();
    auto* view = Bind(viewGo->AddComponent<Zorvan::View::ButtonView>(), lifeCycle);
    view->type = type;
    // The tweens sit on the plate, not on the view's child object, so plate and label scale
    // together. The label is plain white and has no fade of its own; the starting scale of 0 is
    // what keeps it unseen until the button is shown.
    view->showScaleTweener = AddScale(go, 0.f, kLook.closeIn, true);
    view->showColorTweener = AddFade(go, Color::white(), kLook.closeIn);
    // The view covers its button whatever the orientation (the button itself sits at the corner).
    view->verticalInitPos = view->horizontalInitPos = {0.f, 0.f};
    view->verticalInitSize = view->horizontalInitSize = {0.f, 0.f};
}

// The build function runs once for each copy, so every slide gets its own picture, loader, button
// and tweens. It captures nothing and reads shared constants, so the template can outlive this
// call.
Template SlideTemplate() {
    return Template{
        .name = "SlideView", .build = [](GameObject& go) {
            // The size comes from the view class, so the slide's rectangle and any layout based on
            // VIEW_SIZE stay in step.
            go.AddComponent<UI::RectTransform>()->SetSizeDelta(Zorvan::View::SlideView::VIEW_SIZE);
            auto* picture = go.AddComponent<UI::RawImage>();
            picture->color = View::NOT_VISIBLE;
            go.AddComponent<Zorvan::Http::TextureLoader>();
            go.AddComponent<UI::Button>();
            auto* view = go.AddComponent<Zorvan::View::SlideView>();
            view->showScaleTweener = AddScale(&go, kLook.slideFrom, kLook.slideIn, true);
            view->showColorTweener = AddFade(&go, Color::white(), kLook.slideIn);
            // The effect works on a list of graphics, and the slide's picture is the one added
            // here.
            go.AddComponent<Zorvan::View::OverlayCenterXAlphaMax>()->target.emplace_back(picture);
        }};
}

// A dot needs two colour tweens on the same object: one brings it from alpha 0 to its resting
// 0.35, the other lights it from 0.35 to full white. They are told apart by the view's fields, not
// by component lookup.
Template DotTemplate() {
    return Template{.name = "NavigationView", .build = [](GameObject& go) {
                        go.AddComponent<UI::RectTransform>()->SetSizeDelta(kLook.dotSize);
                        auto* dot = go.AddComponent<UI::Image>();
                        dot->sprite =
                            SceneKit::SpriteOf(IconArt::Icon(32, IconShape::Circle, Palette::White));
                        dot->color = View::NOT_VISIBLE;
                        dot->raycastTarget = false;
                        auto* view = go.AddComponent<Zorvan::View::NavigationView>();
                        view->showScaleTweener = AddScale(&go, 0.f, kLook.dotIn, true);
                        view->showColorTweener = AddFade(&go, kLook.dotDim, kLook.dotIn);
                        // Starts exactly where the fade-in ends, so lighting a dot causes no jump
                        // in brightness.
                        auto* light = go.AddComponent<Zorvan::Tween::ColorTween>();
                        light->fromColor = kLook.dotDim;
                        light->toColor = Color::white();
                        light->duration = kLook.dotLight.duration;
                        view->slideTweener = light;
                    }};
}

// The carousel: the strip of slides in a horizontal scroll view over the whole screen, the dots under it,
// and the generators that fill both at each load of a slide promotion.
void BuildSlideVariant(Transform* root, Zorvan::CrossPromotion* controller, Zorvan::TextureLifeCycle* counter,
                       Zorvan::SessionLifeCycle* session, Zorvan::View::ViewLifeCycle* lifeCycle) {
    GameObject* variant =
        SceneKit::MakeRect("TypeSlide", root, {.size = {0.f, 0.f}, .stretch = true})->gameObject();
    auto* hider = variant->AddComponent<Zorvan::View::Hider>();
    hider->type = PromotionType::SLIDE;
    hider->crossPromotion = controller;
    hider->session = session;
    MakeBackdrop(variant->transform(), PromotionType::SLIDE, lifeCycle);
    // The strip is anchored at the left edge's middle and starts with no width, as there are no
    // slides yet. This one rectangle goes to the scroll view, the centring, the snapper and the
    // slide generator; they must all get the same one, or they would act on different strips.
    UI::RectTransform* content =
        SceneKit::MakeRect("Content", variant->transform(), {.anchor = {0.f, 0.5f}, .size = {0.f, 300.f}});
    Bind(content->gameObject()->AddComponent<Zorvan::View::ContentWidth>(), lifeCycle);
    UI::RectTransform* navigation =
        SceneKit::MakeRect("Navigation", variant->transform(), {.size = {0.f, 0.f}});

    // The centring component is made before the snapper and the dot generator because both hold a
    // pointer to it.
    auto* scroll = variant->AddComponent<UI::ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    scroll->inertia = false;  // the snapper glides the strip after a drag
    // The scroll view neither stops nor springs back at the ends, which leaves the strip's resting
    // place to the snapper.
    scroll->movementType = UI::ScrollRect::MovementType::Unrestricted;
    auto* center = Bind(variant->AddComponent<Zorvan::View::CenterOnChild>(), lifeCycle);
    center->scrollRect = scroll;
    center->contentContainer = content;
    auto* snapper = Bind(variant->AddComponent<Zorvan::View::ScrollSnapper>(), lifeCycle);
    snapper->contentTrans = content;
    snapper->centerOnChild = center;
    auto* first = Bind(variant->AddComponent<Zorvan::View::SlideToFirst>(), lifeCycle);
    first->scrollRect = scroll;

    // Both generators get the same texture counter but different containers: slides go into the
    // strip, dots into the navigation row.
    GameObject* generators = GameObject::Create("SlideViewGenerator", variant->transform());
    auto* slides = generators->AddComponent<Zorvan::View::SlideViewGenerator>();
    slides->copyOf = SlideTemplate();
    slides->container = content;
    slides->textureLifeCycle = counter;
    auto* dots = generators->AddComponent<Zorvan::View::NavigationGenerator>();
    dots->copyOf = DotTemplate();
    dots->container = navigation;
    dots->textureLifeCycle = counter;
    dots->centerOnChild = center;

    // The outer rectangle carries the corner position, and the button inside it gets a size alone.
    // Passing the picture's default placement here would add that offset on top of the corner's.
    UI::RectTransform* corner = SceneKit::MakeRect("Close", variant->transform(), kLook.slideClose);
    MakeCloseButton(corner, PromotionType::SLIDE, lifeCycle, {.size = kLook.slideClose.size});
}

// The simpler variant has one fixed picture, so its view is built directly instead of through a
// template and generator.
void BuildImageVariant(Transform* root, Zorvan::CrossPromotion* controller, Zorvan::TextureLifeCycle* counter,
                       Zorvan::SessionLifeCycle* session, Zorvan::View::ViewLifeCycle* lifeCycle) {
    GameObject* variant =
        SceneKit::MakeRect("TypeImage", root, {.size = {0.f, 0.f}, .stretch = true})->gameObject();
    auto* hider = variant->AddComponent<Zorvan::View::Hider>();
    hider->type = PromotionType::IMAGE;
    hider->crossPromotion = controller;
    hider->session = session;
    MakeBackdrop(variant->transform(), PromotionType::IMAGE, lifeCycle);

    GameObject* picture =
        SceneKit::MakeRect("Image", variant->transform(), {.size = kLook.pictureSize})->gameObject();
    picture->AddComponent<UI::RawImage>()->color = View::NOT_VISIBLE;
    picture->AddComponent<Zorvan::Http::TextureLoader>();
    picture->AddComponent<UI::Button>();
    picture->AddComponent<Zorvan::Event::CheckButtonEventBinder>()->type = PromotionType::IMAGE;
    auto* view = Bind(picture->AddComponent<Zorvan::View::ImageView>(), lifeCycle);
    view->textureLifeCycle = counter;
    view->showScaleTweener = AddScale(picture, kLook.pictureFrom, kLook.pictureIn, true);
    view->showColorTweener = AddFade(picture, Color::white(), kLook.pictureIn);
    // The view holds both sizes so it can fit either orientation; the rectangle itself starts with
    // the upright one.
    view->verticalInitSize = kLook.pictureSize;
    view->horizontalInitSize = kLook.pictureLandscape;
    view->respondOnEnable = true;
    // As a child of the picture, the button stays at its corner in both sizes and also takes on
    // the picture's scale. Its 0.3 s delay means the picture has almost finished growing when it
    // appears.
    MakeCloseButton(picture->transform(), PromotionType::IMAGE, lifeCycle);
}
}  // namespace

void BuildLobbyBadge(Transform* lobbyCanvas) {
    // Without a settings column there is nothing to hang the badge on, so none is made and the
    // lobby works without it.
    Transform* column = lobbyCanvas->Find("SettingPanel");
    if (!column) return;
    GameObject* go = SceneKit::MakeRect("Badge", column, kLook.badge)->gameObject();
    auto* icon = go->AddComponent<UI::RawImage>();
    icon->color = View::NOT_VISIBLE;
    icon->raycastTarget = false;  // until it shows a game
    AddFade(go, Color::white(), kLook.badgeIn);
    auto* badge = go->AddComponent<Zorvan::Badge::Badge>();
    go->AddComponent<UI::Button>()->onClick.Add([badge] { badge->onClick(); }, badge);
}

void BuildPromotionTemplate(Zorvan::CrossPromotion* controller, Zorvan::TextureLifeCycle* counter,
                            Zorvan::SessionLifeCycle* session) {
    UI::Canvas* canvas = SceneKit::MakeCanvas("PromotionCanvas");
    canvas->sortingOrder = kLook.sortingOrder;
    canvas->gameObject()->AddComponent<Zorvan::View::CanvasScaler>();
    auto* lifeCycle =
        GameObject::Create("ViewLifeCycle", canvas->transform())->AddComponent<Zorvan::View::ViewLifeCycle>();
    // The life cycle gets its controller before any view is bound to it.
    lifeCycle->crossPromotion = controller;
    UI::RectTransform* root =
        SceneKit::MakeRect("CrossPromotionView", canvas->transform(), {.size = {0.f, 0.f}, .stretch = true});
    BuildImageVariant(root, controller, counter, session, lifeCycle);
    BuildSlideVariant(root, controller, counter, session, lifeCycle);
}

}  // namespace Scenes
