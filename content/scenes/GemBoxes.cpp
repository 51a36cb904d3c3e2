/*
 * Builds the gem box part of the canvas: a hidden full-screen panel with an open and a close
 * button, and a HUD counter that leads to it. BuildGemBoxes finds the canvas and its
 * "StageDefaultUI" child, builds the panel, then hands the panel's object to the counter, so the
 * panel has to come first. The panel also takes the prize table and references to the inventory,
 * the joystick and the passive buttons, which are looked up once and so must already be in the
 * scene.
 */
#include "content/scenes/GemBoxes.h"

#include <functional>
#include <string>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/art/PrizeArt.h"
#include "content/scenes/SceneKit.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/gembox/RandomboxButton_UI.h"
#include "lobby/gembox/RandomboxPanel_UI.h"
#include "lobby/hangar/MissileInventory.h"
#include "lobby/passives/PassiveContentsButton_UI.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

// The prize table: small diamonds most often, a level of an ability or a passive item now and then.
const RandomBoxItem kPrizes[] = {
    {.descriptionColor = Palette::Cyan, .type = RandomBoxItemType::Gem, .num = 5, .probability = 30.f},
    {.descriptionColor = Palette::Cyan, .type = RandomBoxItemType::Gem, .num = 15, .probability = 8.f},
    {.descriptionColor = Palette::Gold, .type = RandomBoxItemType::Gold, .num = 150, .probability = 32.f},
    {.descriptionColor = Palette::Lime, .type = RandomBoxItemType::Passive, .num = 1, .probability = 18.f},
    {.descriptionColor = Palette::Pink, .type = RandomBoxItemType::Ability, .num = 1, .probability = 12.f},
};

struct Layout {
    // Across from the passive toggle (bottom right), clear of the turn gauge under it.
    Placement counter{.anchor = {0.f, 0.f}, .position = {110.f, 430.f}, .size = {150.f, 150.f}};
    // Placed relative to the counter plate, its parent: pinned to the top right corner and pulled
    // 18 units inward on both axes.
    Placement count{.anchor = {1.f, 1.f}, .position = {-18.f, -18.f}, .size = {64.f, 64.f}};
    Placement card{.size = {760.f, 880.f}};
    Placement title{.position = {0.f, 340.f}, .size = {700.f, 100.f}};
    Placement icon{.position = {0.f, 110.f}, .size = {260.f, 260.f}};
    Placement text{.position = {0.f, -110.f}, .size = {700.f, 150.f}};
    // The two buttons share a row: their centres are 340 apart and each is 300 wide, which leaves
    // a gap of 40. Widening one past 340 makes them overlap.
    Placement open{.position = {-170.f, -320.f}, .size = {300.f, 130.f}};
    Placement close{.position = {170.f, -320.f}, .size = {300.f, 130.f}};
    Placement balloon{.anchor = {1.f, 1.f}, .position = {-10.f, 0.f}, .size = {110.f, 56.f}};
};
const Layout kLayout{};

const Placement kFill{.size = {0.f, 0.f}, .stretch = true};

// The fill colour is painted into the plate's sprite, so the image tint stays white. The callers'
// lambdas hold the panel as a raw pointer and pass the same panel as owner, so it must be alive
// whenever a click fires.
UI::Button* MakeButton(const std::string& name, Transform* parent, const Placement& at, Color32 fill,
                       const std::string& label, const Component* owner, std::function<void()> onClick) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 64, fill)));
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    SceneKit::MakeText("Label", plate->transform(), kFill, label, 52, Palette::White);
    button->onClick.Add(std::move(onClick), owner);
    return button;
}

RandomboxPanel_UI* BuildPanel(Transform* canvas) {
    UI::Image* dim = SceneKit::MakeImage("RandomboxPanel", canvas, kFill, Color(0.f, 0.f, 0.f, 0.7f));
    GameObject* root = dim->gameObject();
    // Switched off before the panel component is added, so it stays inactive while its fields are
    // filled in below. Nothing in this build switches it back on.
    root->SetActive(false);
    // The sprite's 190 × 220 has the proportions of the 760 × 880 card, 4 units to a texel both
    // ways; change them together or the border stretches unevenly.
    UI::Image* card = SceneKit::MakeImage(
        "Card", dim->transform(), kLayout.card, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(190, 220, 24, Palette::Night, Palette::Violet, 5)));
    SceneKit::MakeText("Title", card->transform(), kLayout.title, "GEM BOX", 76, Palette::Gold);
    auto* panel = root->AddComponent<RandomboxPanel_UI>();
    panel->itemImage = SceneKit::MakeImage("ItemImage", card->transform(), kLayout.icon, Color::white());
    // Keeps prize pictures of other proportions from being stretched to the square 260 × 260 slot.
    panel->itemImage->preserveAspect = true;
    panel->descriptionText =
        SceneKit::MakeText("Description", card->transform(), kLayout.text, "", 56, Palette::White);
    UI::Button* open = MakeButton("OpenButton", card->transform(), kLayout.open, Palette::Green, "OPEN",
                                  panel, [panel] { panel->OpenBox(); });
    UI::Image* balloon = SceneKit::MakeImage("AdBalloon", open->transform(), kLayout.balloon, Color::white(),
                                             SceneKit::SpriteOf(PanelArt::Button(80, 40, Palette::Pink)));
    // The balloon overlaps the open button's corner; taps there are left to the button.
    balloon->raycastTarget = false;
    SceneKit::MakeText("Label", balloon->transform(), kFill, "AD", 34, Palette::White);
    MakeButton("CloseButton", card->transform(), kLayout.close, Palette::Dusk, "CLOSE", panel,
               [panel] { panel->CloseBox(); });
    // Made after the card, so it lies over it. It starts fully transparent and ignores raycasts,
    // otherwise this unseen sheet would catch the taps meant for the buttons.
    panel->Whiteimage = SceneKit::MakeImage("WhiteImage", dim->transform(), kFill, Color::clear());
    panel->Whiteimage->raycastTarget = false;

    // The panel gets its own copy of the table. The probabilities add up to 100 (30 + 8 + 32 + 18
    // + 12), so each reads as a percentage: the two gem rows together make 38.
    panel->randomBoxItems.assign(std::begin(kPrizes), std::end(kPrizes));
    panel->gemSprite = SceneKit::SpriteOf(IconArt::Icon(96, IconShape::Diamond, Palette::Cyan));
    panel->goldSprite = SceneKit::SpriteOf(IconArt::Icon(96, IconShape::Circle, Palette::Gold, "G"));
    // Passing true includes inactive objects, which matters while the scene is still being built.
    panel->inventory = GameObject::FindObjectOfType<MissileInventory>(true);
    panel->joystickCtrl = GameObject::FindObjectOfType<VirtualJoystickCtrl>(true);
    for (PassiveContentsButton_UI* button : GameObject::FindObjectsOfType<PassiveContentsButton_UI>(true))
        panel->passiveContentsButtons.push_back(button);
    return panel;
}

void BuildCounter(Transform* hud, GameObject* panel) {
    UI::Image* plate = SceneKit::MakeImage("RandomboxButton", hud, kLayout.counter, Color::white(),
                                           SceneKit::SpriteOf(PrizeArt::Box(96)));
    plate->preserveAspect = true;
    // No click listener is added here, unlike in MakeButton; the RandomboxButton_UI put on the
    // same object below receives the panel.
    plate->gameObject()->AddComponent<UI::Button>();
    UI::Image* badge =
        SceneKit::MakeImage("Count", plate->transform(), kLayout.count, Color::white(),
                            SceneKit::SpriteOf(IconArt::Icon(32, IconShape::Circle, Palette::Red)));
    badge->raycastTarget = false;
    auto* counter = plate->gameObject()->AddComponent<RandomboxButton_UI>();
    counter->numText = SceneKit::MakeText("Num", badge->transform(), kFill, "0", 40, Palette::White);
    counter->randomboxPanel = panel;
}
}  // namespace

// Both lookups come before anything is created, so a missing canvas or HUD leaves the scene
// untouched.
void BuildGemBoxes() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) return;
    Transform* ui = canvas->transform();
    Transform* hud = ui->Find("StageDefaultUI");
    if (!hud) return;
    // Parented to the canvas rather than the HUD, so the dim covers the whole screen.
    RandomboxPanel_UI* panel = BuildPanel(ui);
    BuildCounter(hud, panel->gameObject());
}

}  // namespace Scenes
