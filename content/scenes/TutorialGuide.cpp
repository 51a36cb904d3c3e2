#include "content/scenes/TutorialGuide.h"

#include <string>

#include "content/art/Palette.h"
#include "content/art/PixelCanvas.h"
#include "content/scenes/SceneKit.h"
#include "core/anim/Animation_UI.h"
#include "core/hud/CoolTime_UI.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

// The drag hint glides from where a turn's press lands (a little below the middle of the field, as the
// joystick takes it) down to a strong pull, and starts again.
struct Look {
    Placement slideFinger{.position = {40.f, -150.f}, .size = {150.f, 150.f}};
    float slideDistance = 320.f;
    float slideSeconds = 1.1f;
    // The fingertip (the top middle) is the point it shows.
    Placement finger{.size = {130.f, 130.f}, .pivot = {0.5f, 1.f}};
    // Under the relay strip; without one, along the left edge of the play HUD.
    Placement underStrip{
        .anchor = {0.5f, 0.f}, .position = {0.f, -12.f}, .size = {200.f, 80.f}, .pivot = {0.5f, 1.f}};
    Placement relayIndicator{.anchor = {0.f, 0.5f}, .position = {110.f, 420.f}, .size = {200.f, 90.f}};
    Color32 skin = Palette::White;
    Color32 outline = Palette::Ink;
    Color32 badge = Palette::Pink;
    int labelSize = 40;
};
const Look kLook{};

// A hand pointing up, the fingertip at the top middle: a white glove with a dark rim.
std::shared_ptr<Texture> HandArt(int size) {
    PixelCanvas c(size, size);
    auto hand = [&](float grow, Color32 colour) {
        float s = static_cast<float>(size) / 64.f;
        int g = static_cast<int>(grow * s);
        c.FillRoundRect(static_cast<int>(26 * s) - g, static_cast<int>(28 * s) - g,
                        static_cast<int>(12 * s) + 2 * g, static_cast<int>(34 * s) + 2 * g,
                        static_cast<int>(6 * s) + g, colour);
        c.FillRoundRect(static_cast<int>(14 * s) - g, static_cast<int>(4 * s) - g,
                        static_cast<int>(36 * s) + 2 * g, static_cast<int>(34 * s) + 2 * g,
                        static_cast<int>(10 * s) + g, colour);
        c.FillRoundRect(static_cast<int>(6 * s) - g, static_cast<int>(14 * s) - g,
                        static_cast<int>(14 * s) + 2 * g, static_cast<int>(12 * s) + 2 * g,
                        static_cast<int>(6 * s) + g, colour);
    };
    hand(3.f, kLook.outline);
    hand(0.f, kLook.skin);
    return c.ToTexture("TutorialHand");
}

UI::Image* Hint(const std::string& name, Transform* parent, const Placement& at,
                const std::shared_ptr<Sprite>& sprite) {
    UI::Image* image = SceneKit::MakeImage(name, parent, at, Color::white(), sprite);
    image->raycastTarget = false;
    image->gameObject()->SetActive(false);
    return image;
}

// The drag hint: the hand on a dim trail, gliding down on unscaled time (the world stands still in a turn).
GameObject* MakeSlideFinger(Transform* canvas, const std::shared_ptr<Sprite>& hand) {
    UI::RectTransform* group = SceneKit::MakeRect("SlideFinger", canvas, kLook.slideFinger);
    Placement trail{.position = {0.f, -kLook.slideDistance / 2.f},
                    .size = {24.f, kLook.slideDistance + kLook.slideFinger.size.y / 2.f}};
    SceneKit::MakeImage("Trail", group, trail, Color(1.f, 1.f, 1.f, 0.25f))->raycastTarget = false;
    UI::Image* image =
        SceneKit::MakeImage("Hand", group, {.size = kLook.slideFinger.size}, Color::white(), hand);
    image->raycastTarget = false;
    UI::DOAnchorPosY(image->rectTransform(), -kLook.slideDistance, kLook.slideSeconds)
        ->SetEase(Ease::InOutQuad)
        ->SetLoops(-1, LoopType::Restart)
        ->SetUpdate(true);
    group->gameObject()->SetActive(false);
    return group->gameObject();
}

// Shown with the relay strip while the relay hint runs; a tap on it is the player using the relay.
GameObject* MakeRelayIndicator(Transform* canvas, Tutorial* tutorial, Transform* strip) {
    // It hangs under the strip, leaving the strip's planets in sight.
    const bool underStrip = dynamic_cast<UI::RectTransform*>(strip) != nullptr;
    UI::Image* plate =
        SceneKit::MakeImage("RelayIndicator", underStrip ? strip : canvas,
                            underStrip ? kLook.underStrip : kLook.relayIndicator, Color(kLook.badge));
    SceneKit::MakeText("Label", plate->transform(), {.size = {0.f, 0.f}, .stretch = true}, "RELAY",
                       kLook.labelSize, Palette::White)
        ->raycastTarget = false;
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    button->onClick.Add([tutorial] { tutorial->RelayCancle(); }, tutorial);
    plate->gameObject()->SetActive(false);
    return plate->gameObject();
}

}  // namespace

void BuildTutorialGuide() {
    Tutorial* tutorial = GameObject::FindObjectOfType<Tutorial>(true);
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!tutorial || !canvas) return;
    Transform* ui = canvas->transform();

    tutorial->uiAnim = GameObject::FindObjectOfType<Animation_UI>(true);
    tutorial->coolTime = GameObject::FindObjectOfType<CoolTime_UI>(true);
    tutorial->joyStick = GameObject::FindObjectOfType<VirtualJoystickCtrl>(true);

    auto hand = SceneKit::SpriteOf(HandArt(64));
    tutorial->slideFinger = MakeSlideFinger(ui, hand);
    // The skin row's builder has pointed the tutorial at the relay strip; the indicator under it is what
    // the player taps, so the finger points there.
    GameObject* indicator = MakeRelayIndicator(ui, tutorial, tutorial->relayTr.get());
    tutorial->relayIndicator = indicator;
    tutorial->relayTr = indicator->transform();
    tutorial->finger = Hint("Finger", ui, kLook.finger, hand)->gameObject();
}

}  // namespace Scenes
