/*
 * Puts the video revive button on the fail panel and makes sure a Startup object exists. The two
 * builders share no state: one parents to the panel it is given, the other looks only at
 * Startup::Instance.
 */
#include "content/scenes/AdRevive.h"

#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/ads/AdReviveButton_UI.h"
#include "lobby/services/Startup.h"

namespace Scenes {

using SceneKit::Placement;

namespace {
struct AdReviveLook {
    // Between the totals row and the paid revive.
    Placement plate{.position = {0.f, -70.f}, .size = {400.f, 90.f}};
    Color32 fill = Palette::Violet;
    int labelSize = 44;
};
const AdReviveLook kAdRevive{};
}  // namespace

void BuildAdReviveButton(Transform* failPanel) {
    UI::Image* plate = SceneKit::MakeImage("AdReviveButton", failPanel, kAdRevive.plate, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 56, kAdRevive.fill)));
    SceneKit::MakeText("Label", plate->transform(), Placement{.size = {0.f, 0.f}, .stretch = true},
                       "WATCH AD", kAdRevive.labelSize, Palette::White);
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    // The component sits beside the button on the plate and gets its pointer here; no click
    // handler is added by this builder.
    plate->gameObject()->AddComponent<AdReviveButton_UI>()->button = button;
}

void BuildProcessServices() {
    // While Startup::Instance is set, a repeat call creates nothing.
    if (!Startup::Instance) GameObject::Create("Startup")->AddComponent<Startup>();
}

}  // namespace Scenes
