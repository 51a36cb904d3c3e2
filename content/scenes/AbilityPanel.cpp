// The ability pick of "Main". The panel object and its registry are the stage spine's; this builder gives
// them their pictures and wires them to the HUD, the joystick and the catalogue.
#include "content/scenes/AbilityPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/EffectArt.h"
#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/AbilityReleases.h"
#include "content/scenes/SceneKit.h"
#include "core/catalogue/ItemDatabase.h"
#include "core/catalogue/JsonParser.h"
#include "core/hud/CoolTime_UI.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/MissileInventory.h"
#include "lobby/passives/PassiveEquipment.h"
#include "weapons/abilities/AbilityButton_UI.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/abilities/AbilityStateWindow_UI.h"
#include "weapons/abilities/SelectPanelDestroyButton_UI.h"
#include "weapons/abilities/Shield.h"
#include "world/planet/Planet.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

// --- Tuning ----------------------------------------------------------------------------------------------

struct DealTuning {
    // BuildAbilityPanel copies both numbers onto the panel, together with ShufflePace as its
    // slowing curve, so the feel of a deal is tuned here.
    int shuffleSpeedPerSec = 12;
    int shuffleNum = 14;
};
const DealTuning kDeal{};

// The shuffle starts quick and slows into the winner.
float ShufflePace(float t) {
    // With t running from 0 to 1, the pace falls from 1 through 0.8125 at t = 0.5 to 0.25 at t =
    // 1. Keep it above zero over the whole range: a factor of 1 in place of 0.75 would bring the
    // shuffle to a standstill at its very end.
    return 1.f - 0.75f * t * t;
}

struct ShieldTuning {
    // BuildPlanetParts derives both the bubble's picture size and its collider from this one
    // value, so what is seen and what is hit grow together.
    float radius = 1.45f;  // world units, round the player's planet
    Color32 bubble{96, 210, 240, 110};
    Color hitColor = Color(1.f, 0.45f, 0.45f, 1.f);
    int texels = 128;
};
const ShieldTuning kShield{};

struct DefenceTuning {
    Color32 ring{150, 214, 84, 90};
    int texels = 64;
    // The ring picture is this wide before scaling, so scale 3 gives 0.9 units across and scale 6
    // gives 1.8.
    float unitScale = 0.3f;  // world units at scale 1: the ability's scale 3..6 rings the planet
};
const DefenceTuning kDefence{};

// --- Look and layout (canvas units) ---------------------------------------------------------------------

struct Look {
    Color dim = Color(0.f, 0.f, 0.f, 0.72f);
    Color32 card = Palette::Dusk;
    Color32 cardBorder = Palette::Mist;
    // Frame fills of the held-ability slots. The numbering shifts by one in SlotTemplate: tier0
    // fills level_1, tier1 fills level_2 and tier2 fills level_3.
    Color32 tier0 = Palette::Steel;
    Color32 tier1 = Palette::Blue;
    Color32 tier2 = Palette::Gold;
    Color title = Palette::White;
    Color level = Palette::Gold;
    Color name = Palette::White;
    Color description = Palette::Mist;
    Color light = Color(1.f, 0.86f, 0.4f, 0.45f);
};
const Look kLook{};

struct Layout {
    Placement title{.position = {0.f, 560.f}, .size = {1000.f, 110.f}};
    Placement selectText{.position = {0.f, 420.f}, .size = {1000.f, 90.f}};
    // Wider than the screen so that its centre, where the picked card goes, lies at x = 960.
    Placement cards{.position = {0.f, 40.f}, .size = {1920.f, 560.f}};
    float cardSpacing = 36.f;
    Vector2 card{300.f, 500.f};
    // The four parts of a card are placed from its centre and stack inside its 500 height (250 to
    // -250) without overlap: level 235 to 175, icon 170 to 0, name -5 to -75, description -75 to
    // -235. Growing one of them means moving its neighbours.
    Placement level{.position = {0.f, 205.f}, .size = {260.f, 60.f}};
    Placement icon{.position = {0.f, 85.f}, .size = {170.f, 170.f}};
    Placement name{.position = {0.f, -40.f}, .size = {280.f, 70.f}};
    Placement description{.position = {0.f, -155.f}, .size = {270.f, 160.f}};
    Placement light{.position = {0.f, 40.f}, .size = {760.f, 760.f}};
    Placement twinkle{.position = {170.f, 330.f}, .size = {110.f, 110.f}};
    // Shares its place with the reshuffle button below. BuildCards takes only the size from here,
    // because the hint hangs from the light and needs a position of its own.
    Placement hint{.position = {0.f, -520.f}, .size = {900.f, 80.f}};
    Placement oneMore{.position = {0.f, -520.f}, .size = {520.f, 130.f}};
    // The HUD row sits under the reload row and the stage title; the heart left of it.
    Placement row{.anchor = {0.5f, 1.f}, .position = {0.f, -590.f}, .size = {900.f, 84.f}};
    // Ten slots of 76 with nine gaps of 10 take 850 of the row's 900 units; an eleventh would need
    // 936 and run over the edges.
    float rowSpacing = 10.f;
    Vector2 slot{76.f, 76.f};
    Placement heart{.anchor = {0.f, 1.f}, .position = {70.f, -590.f}, .size = {70.f, 70.f}};
    int titleSize = 64;
    int promptSize = 44;
    int levelSize = 34;
    int nameSize = 38;
    int descriptionSize = 26;
};
const Layout kLayout{};

// Stretched to the parent with no size added or taken away, so it covers the parent exactly
// whatever the parent's size.
const Placement kFill{.size = {0.f, 0.f}, .stretch = true};

// The 120 by 200 picture has the 3:5 shape of the 300 by 500 card, so a card scales it evenly. A
// change to the card's proportions should be matched here.
std::shared_ptr<Sprite> Panel(Color32 fill, Color32 border) {
    return SceneKit::SpriteOf(PanelArt::Panel(120, 200, 18, fill, border, 4));
}

// --- The catalogue
// ------------------------------------------------------------------------------------------

// The hangar builds the catalogue when it is in the scene; otherwise the cards get one of their own.
MissileInventory* Catalogue() {
    // Returning early keeps one catalogue for the scene: the cards then deal from the same
    // inventory the lobby uses. A second call after the fallback was built also ends here, with
    // the inventory that was made the first time.
    if (auto* inventory = GameObject::FindObjectOfType<MissileInventory>(true)) return inventory;
    GameObject* go = GameObject::Create("AbilityCatalogue");
    // A parser already in the scene is reused; the new object gets one only if there is none.
    if (!GameObject::FindObjectOfType<JsonParser>(true)) go->AddComponent<JsonParser>();
    auto* database = go->AddComponent<ItemDatabase>();
    auto* inventory = go->AddComponent<MissileInventory>();
    // The inventory and its database sit on the same new object but must still be linked by hand.
    // The hangar's own inventory is returned untouched above.
    inventory->itemDatabase = database;
    return inventory;
}

// --- The cards
// ----------------------------------------------------------------------------------------------

AbilityButton_UI* MakeCard(int index, Transform* row, AbilitySelect_UI* panel,
                           const std::shared_ptr<Sprite>& question) {
    UI::Image* face =
        SceneKit::MakeImage("AbilityButton_" + std::to_string(index), row, {.size = kLayout.card},
                            Color::white(), Panel(kLook.card, kLook.cardBorder));
    // The panel pointer and the question mark go in here because a card made in code has no other
    // source for them. The question sprite is one shared object: it is both the icon the card
    // starts with and the picture it keeps as its question mark.
    auto* card = face->gameObject()->AddComponent<AbilityButton_UI>();
    card->abilitySelect = panel;
    card->questionMarkSprite = question;
    Transform* t = face->transform();
    card->lvText = SceneKit::MakeText("Level", t, kLayout.level, "", kLayout.levelSize, kLook.level);
    card->iconImage = SceneKit::MakeImage("Icon", t, kLayout.icon, Color::white(), question);
    // The icon and the mask lie over the card's face, so both give up taps; otherwise they would
    // catch touches meant for the card beneath.
    card->iconImage->raycastTarget = false;
    card->iconImage->preserveAspect = true;
    card->nameText = SceneKit::MakeText("Name", t, kLayout.name, "", kLayout.nameSize, kLook.name);
    card->descriptionText = SceneKit::MakeText("Description", t, kLayout.description, "",
                                               kLayout.descriptionSize, kLook.description);
    // Begins fully transparent: white with alpha 0 covers the card but shows nothing until the
    // alpha is raised.
    card->maskImage = SceneKit::MakeImage("Mask", t, kFill, Color(1.f, 1.f, 1.f, 0.f));
    card->maskImage->raycastTarget = false;
    return card;
}

// Children are made from back to front, since later siblings draw over earlier ones: the dim, the
// texts and the light, then the cards, the sparkle, the reshuffle button and the close area.
// Moving a block changes what covers what.
void BuildCards(AbilitySelect_UI* panel, Transform* root) {
    SceneKit::MakeImage("Dim", root, kFill, kLook.dim);
    SceneKit::MakeText("Title", root, kLayout.title, "NEW ABILITY", kLayout.titleSize, kLook.title);
    panel->selectText = SceneKit::MakeText("SelectText", root, kLayout.selectText, "TAP A CARD",
                                           kLayout.promptSize, kLook.level)
                            ->gameObject();
    UI::Image* light = SceneKit::MakeImage("Light", root, kLayout.light, kLook.light,
                                           SceneKit::SpriteOf(EffectArt::Dot(128, Palette::Gold)));
    light->raycastTarget = false;
    // As a child of the light, the hint shows and hides with it. Its -560 is measured from the
    // light's centre at y = 40, which puts it at -520 on the panel, the height kLayout.hint names.
    SceneKit::MakeText("Hint", light->transform(), {.position = {0.f, -560.f}, .size = kLayout.hint.size},
                       "TAP TO CONTINUE", kLayout.promptSize, kLook.title);
    panel->light = light->gameObject();

    UI::RectTransform* row = SceneKit::MakeRect("Cards", root, kLayout.cards);
    auto* layout = row->gameObject()->AddComponent<UI::HorizontalLayoutGroup>();
    layout->spacing = kLayout.cardSpacing;
    layout->childAlignment = UI::TextAnchor::MiddleCenter;
    // With forced expansion off, the spare width of the row is not shared out, so the cards stay
    // 36 units apart in a centred group. Three cards take 972 units (3 * 300 + 2 * 36), four take
    // 1308, both well inside 1920.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    panel->horizontalLayoutGroup = layout;
    auto question = SceneKit::SpriteOf(IconArt::Icon(64, IconShape::Circle, Palette::Steel, "?"));
    // The order of this list is the order on screen, and index 3 is the bonus card, so new cards
    // must not be put in front of it.
    for (int i = 0; i < 4; ++i) panel->abilityButtons.push_back(MakeCard(i, row, panel, question));
    // The bonus card shows only while a skin effect asks for it.
    panel->abilityButtons[3]->gameObject()->SetActive(false);

    UI::Image* twinkle =
        SceneKit::MakeImage("Twinkle", root, kLayout.twinkle, Color::white(),
                            SceneKit::SpriteOf(IconArt::Icon(64, IconShape::Star, Palette::Gold)));
    // The sparkle is drawn over the cards and would otherwise swallow taps on the one beneath it.
    twinkle->raycastTarget = false;
    panel->twinkleParticle = twinkle->gameObject();

    UI::Image* oneMore = SceneKit::MakeImage("OneMoreButton", root, kLayout.oneMore, Color::white(),
                                             SceneKit::SpriteOf(PanelArt::Button(160, 64, Palette::Violet)));
    SceneKit::MakeText("Label", oneMore->transform(), kFill, "RESHUFFLE (AD)", kLayout.promptSize,
                       kLook.title);
    auto* button = oneMore->gameObject()->AddComponent<UI::Button>();
    // The handler holds the bare panel pointer, so the panel is also named as the listener's
    // owner.
    button->onClick.Add([panel] { panel->OneMoreChance(); }, panel);
    panel->oneMoreButton = oneMore->gameObject();

    // Last, so that once a pick has settled it takes every tap on the panel.
    UI::Image* close = SceneKit::MakeImage("DestroyButton", root, kFill, Color::clear());
    auto* destroy = close->gameObject()->AddComponent<SelectPanelDestroyButton_UI>();
    destroy->selectPanel = panel->gameObject();
    // The invisible image covers the whole panel, so it has to start deaf to taps; if it were live
    // from the beginning, neither a card nor the reshuffle button could be reached.
    destroy->SetRaycastTarget(false);
    panel->destroyButton = destroy;
}

// --- The HUD
// ------------------------------------------------------------------------------------------------

Template SlotTemplate() {
    // The frames are drawn once here and captured by the build function below. The shared pointers
    // keep them alive after this function returns, and the slots share the same three pictures
    // instead of drawing their own.
    auto frame0 = Panel(kLook.tier0, kLook.cardBorder);
    auto frame1 = Panel(kLook.tier1, kLook.cardBorder);
    auto frame2 = Panel(kLook.tier2, kLook.cardBorder);
    return Template{.name = "AbilityStateSlot", .build = [frame0, frame1, frame2](GameObject& go) {
                        auto* rect = go.AddComponent<UI::RectTransform>();
                        rect->SetSizeDelta(kLayout.slot);
                        auto* bg = go.AddComponent<UI::Image>();
                        bg->raycastTarget = false;
                        auto* slot = go.AddComponent<AbilityStateSlot_UI>();
                        slot->bg = bg;
                        slot->level_1 = frame0;
                        slot->level_2 = frame1;
                        slot->level_3 = frame2;
                        // The stretch keeps the icon tied to the slot's size: for a 76 unit slot
                        // it is as wide as the slot and 62 high, 7 units in at top and bottom.
                        slot->iconImage = SceneKit::MakeImage(
                            "Icon", go.transform(), {.size = {0.f, -14.f}, .stretch = true}, Color::white());
                        slot->iconImage->raycastTarget = false;
                    }};
}

// The in-stage HUD group when the play HUD made one, else the canvas.
Transform* HudGroup(Transform* canvas) {
    // The name must match the group the play HUD makes. Without a match the row and the heart
    // still appear, but as direct children of the canvas, so they no longer show and hide with
    // that group.
    Transform* hud = canvas->Find("StageDefaultUI");
    return hud ? hud : canvas;
}

void BuildHud(AbilitySelect_UI* panel, Transform* canvas) {
    Transform* hud = HudGroup(canvas);
    UI::RectTransform* row = SceneKit::MakeRect("AbilityStateWindow", hud, kLayout.row);
    auto* layout = row->gameObject()->AddComponent<UI::HorizontalLayoutGroup>();
    layout->spacing = kLayout.rowSpacing;
    layout->childAlignment = UI::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* window = row->gameObject()->AddComponent<AbilityStateWindow_UI>();
    // The row starts empty. The window receives the recipe for a slot here, not finished slots.
    window->slotPref = SlotTemplate();
    panel->abilityStateWindow = window;

    UI::Image* heart =
        SceneKit::MakeImage("Heart", hud, kLayout.heart, Color::white(),
                            SceneKit::SpriteOf(IconArt::Icon(64, IconShape::Heart, Palette::Red)));
    heart->raycastTarget = false;
    // Hidden until there is a spare life to show; the panel gets the object so that it can be
    // switched on.
    heart->gameObject()->SetActive(false);
    panel->heart = heart->gameObject();
}

// --- The player's planet
// -------------------------------------------------------------------------------------

Planet* PlayerPlanet() {
    // The planet is told apart by its object name alone, so renaming "MyPlanet" would leave the
    // ring and the shield unbuilt. Null means that no planet has the name.
    for (Planet* planet : GameObject::FindObjectsOfType<Planet>(true))
        if (planet->gameObject()->name == "MyPlanet") return planet;
    return nullptr;
}

// Hangs the defence ring and the shield from the player's planet, so both move with it. Without
// that planet it returns at once, leaving the panel's ring and the passive item's shield as they
// were.
void BuildPlanetParts(AbilitySelect_UI* panel) {
    Planet* planet = PlayerPlanet();
    if (!planet) return;
    GameObject* ring = GameObject::Create("DeffencePlanet", planet->transform());
    auto* ringRenderer = ring->AddComponent<SpriteRenderer>();
    // The second argument is texels per world unit: 64 / 0.3 is about 213, which makes the picture
    // 0.3 units wide.
    ringRenderer->sprite = Sprite::Create(EffectArt::Shockwave(kDefence.texels, kDefence.ring),
                                          static_cast<float>(kDefence.texels) / kDefence.unitScale);
    // The ring sorts behind sprites of order 0, while the bubble below, at 5, sorts in front of
    // them.
    ringRenderer->sortingOrder = -1;
    ring->SetActive(false);
    panel->deffencePlanet = ring;

    GameObject* bubble = GameObject::Create("Shield", planet->transform());
    bubble->tag = "Shield";
    auto* renderer = bubble->AddComponent<SpriteRenderer>();
    // 128 texels over a diameter of 2.9 units is about 44 per unit, so the dot's edge meets the
    // collider's radius of 1.45.
    renderer->sprite = Sprite::Create(EffectArt::Dot(kShield.texels, kShield.bubble),
                                      static_cast<float>(kShield.texels) / (2.f * kShield.radius));
    renderer->sortingOrder = 5;
    auto* collider = bubble->AddComponent<CircleCollider2D>();
    collider->radius = kShield.radius;
    // As a trigger the bubble reports contacts without pushing bodies away.
    collider->isTrigger = true;
    auto* shield = bubble->AddComponent<Shield>();
    shield->p = planet;
    shield->hitColor = kShield.hitColor;
    shield->sr = renderer;
    bubble->SetActive(false);
    // The Shield passive item raises this same bubble.
    if (auto* passives = GameObject::FindObjectOfType<PassiveEquipment>(true))
        if (!passives->shield) passives->shield = bubble;
}

}  // namespace

void BuildAbilityPanel() {
    auto* panel = GameObject::FindObjectOfType<AbilitySelect_UI>(true);
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    // Both are required, and the check comes before any change, so a scene lacking either is left
    // untouched.
    if (!panel || !canvas) return;
    GameObject* go = panel->gameObject();
    auto* rect = go->AddComponent<UI::RectTransform>();
    // The panel becomes a child of the canvas first; the anchors from corner to corner and the
    // zero size delta then make it fill that canvas and follow its size.
    rect->SetParent(canvas->transform(), false);
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    rect->SetAnchoredPosition({0.f, 0.f});

    panel->missileInventory = Catalogue();
    panel->shuffleSpeedPerSec = kDeal.shuffleSpeedPerSec;
    panel->shuffleNum = kDeal.shuffleNum;
    panel->animCurve = ShufflePace;
    // Either lookup may find nothing, and the panel then holds null for that link.
    panel->joystick = GameObject::FindObjectOfType<VirtualJoystickCtrl>(true);
    panel->coolTime = GameObject::FindObjectOfType<CoolTime_UI>(true);
    // Runs once per scene: a second call would append four more cards to abilityButtons and hang a
    // second row and heart in the HUD.
    BuildCards(panel, rect);
    BuildHud(panel, canvas->transform());
    BuildPlanetParts(panel);
    BuildAbilityReleases(panel);
}

}  // namespace Scenes
