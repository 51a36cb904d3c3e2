/*
 * Builds the lobby's roulette board and the button that opens it, and wires them to the grid logic
 * without running a spin itself. The board is assembled inactive: the grid comes first, then the
 * spin button, the close button and the bubble that refer to it, and last the layer that blocks
 * touches. The grid receives its cell recipe, the catalogue, the step time and the slowing curve
 * as plain fields. Click handlers hold checked references to the objects they switch, so one that
 * has been destroyed is skipped. The catalogue is looked up while building, so it has to exist
 * before this runs.
 */
#include "content/scenes/AbilityRoulette.h"

#include <functional>
#include <string>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/art/PrizeArt.h"
#include "content/scenes/SceneKit.h"
#include "core/anim/SpriteChangeAnim.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/MissileInventory.h"
#include "lobby/shop/AbilityDescription.h"
#include "lobby/shop/AbilityGrid.h"
#include "lobby/shop/AbilityGridButton.h"
#include "lobby/shop/AbilityGridItem.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

// --- Tuning ----------------------------------------------------------------------------------------------

struct SpinTuning {
    int price = 20;                    // diamonds per spin
    float selectIntervalTime = 0.04f;  // seconds of the quickest highlight step
};
const SpinTuning kSpin{};

// The highlight runs quick and slows into the winner (the step time is the interval over this).
float SpinPace(float t) {
    // Dividing by the pace makes the steps longer: 0.04 s at t = 0, about 0.051 s at t = 0.5 (pace
    // 0.7875) and about 0.27 s at t = 1 (pace 0.15). The pace must stay above zero for t up to 1,
    // or that division breaks down.
    return 1.f - 0.85f * t * t;
}

// --- Look and layout (canvas units) ---------------------------------------------------------------------

struct Layout {
    // Under the hangar's button, on the same left edge.
    Placement open{
        .anchor = {0.f, 0.5f}, .position = {20.f, -170.f}, .size = {200.f, 110.f}, .pivot = {0.f, 0.5f}};
    Placement card{.size = {1010.f, 1560.f}};
    Placement title{.position = {0.f, 690.f}, .size = {900.f, 100.f}};
    Placement grid{.position = {0.f, 90.f}, .size = {920.f, 920.f}};
    // Five cells and four gaps come to 5 * 172 + 4 * 15 = 920, exactly the grid's width and also
    // its height for five rows. A change to the cell, the gap or AbilityGrid::kColumns needs the
    // other sizes worked out again.
    Vector2 cell{172.f, 172.f};
    Vector2 spacing{15.f, 15.f};
    Placement cellIcon{.position = {0.f, 12.f}, .size = {104.f, 104.f}};
    // Hung from the cell's bottom edge, the level text spans 4 to 44 units above it. The icon
    // begins at 46, so the two just clear each other.
    Placement cellLevel{.anchor = {0.5f, 0.f}, .position = {0.f, 24.f}, .size = {170.f, 40.f}};
    // Measured inward from the top right corner: a 56 unit lock centred 30 units in leaves a
    // margin of 2.
    Placement cellLock{.anchor = {1.f, 1.f}, .position = {-30.f, -30.f}, .size = {56.f, 56.f}};
    // The window's top edge lies 15 units below the point its holder marks (-140 + 125), so the
    // bubble hangs under that point without covering it.
    Placement bubbleWindow{.position = {0.f, -140.f}, .size = {540.f, 250.f}};
    Placement bubbleName{.position = {0.f, 80.f}, .size = {500.f, 60.f}};
    Placement bubbleText{.position = {0.f, -30.f}, .size = {500.f, 150.f}};
    Placement spin{.position = {0.f, -500.f}, .size = {420.f, 150.f}};
    Placement mark{.anchor = {1.f, 1.f}, .position = {-8.f, -8.f}, .size = {60.f, 60.f}};
    Placement close{.position = {0.f, -670.f}, .size = {320.f, 110.f}};
};
const Layout kLayout{};

struct Look {
    Color dim = Color(0.f, 0.f, 0.f, 0.78f);
    Color32 tier0 = Palette::Steel;
    Color32 tier1 = Palette::Blue;
    Color32 tier2 = Palette::Violet;
    Color32 rim = Palette::Mist;
    Color32 highlight = Palette::Gold;
    int burstFrames = 6;
};
const Look kLook{};

const Placement kFill{.size = {0.f, 0.f}, .stretch = true};

std::shared_ptr<Sprite> Plate(Color32 fill, Color32 rim) {
    return SceneKit::SpriteOf(PrizeArt::CellPlate(64, fill, rim));
}

UI::Button* MakeButton(const std::string& name, Transform* parent, const Placement& at, Color32 fill,
                       const std::string& label, const Component* owner, std::function<void()> onClick) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 64, fill)));
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    // An empty label gives a bare plate with no text child.
    if (!label.empty()) SceneKit::MakeText("Label", plate->transform(), kFill, label, 44, Palette::White);
    // An empty handler adds no listener, and the owner is then not used. A caller can so make the
    // button first and add a handler that names the button itself as owner, as
    // BuildAbilityRoulette does.
    if (onClick) button->onClick.Add(std::move(onClick), owner);
    return button;
}

Template CellTemplate() {
    struct Art {
        std::shared_ptr<Sprite> tiers[3];
        std::shared_ptr<Sprite> selected;
        std::shared_ptr<Sprite> padlock;
        SpriteGroup burst;
    };
    // The pictures are drawn once and held by a shared pointer that the build function captures.
    // Copies of the template, and the cells made from it, thus use the same sprites, which live as
    // long as any of them does.
    auto art = std::make_shared<Art>();
    art->tiers[0] = Plate(kLook.tier0, kLook.rim);
    art->tiers[1] = Plate(kLook.tier1, kLook.rim);
    art->tiers[2] = Plate(kLook.tier2, kLook.rim);
    art->selected = Plate(kLook.highlight, Palette::White);
    art->padlock = SceneKit::SpriteOf(PrizeArt::Padlock(48));
    // With the six frames asked for, at 0.05 s each, one burst lasts 0.3 s.
    art->burst.intervalTime = 0.05f;
    for (const auto& frame : PrizeArt::Burst(96, kLook.burstFrames))
        art->burst.sprites.push_back(SceneKit::SpriteOf(frame));
    return Template{
        .name = "AbilityGridItem", .build = [art](GameObject& go) {
            go.AddComponent<UI::RectTransform>();
            go.AddComponent<UI::Button>();
            Transform* t = go.transform();
            // The background is made first so that it lies under the rest. Of the cell's pictures
            // it is the one that keeps its raycast target, so a tap anywhere on the cell lands on
            // it and not on the icon, lock or effects.
            UI::Image* bg = SceneKit::MakeImage("Bg", t, kFill, Color::white(), art->tiers[0]);
            auto* cell = go.AddComponent<AbilityGridItem>();
            cell->bgImage = bg;
            cell->originSprite_tier0 = art->tiers[0];
            cell->originSprite_tier1 = art->tiers[1];
            cell->originSprite_tier2 = art->tiers[2];
            cell->selecteSprite = art->selected;
            cell->iconImage = SceneKit::MakeImage("Icon", t, kLayout.cellIcon, Color::white());
            cell->iconImage->raycastTarget = false;
            cell->levelText = SceneKit::MakeText("Level", t, kLayout.cellLevel, "", 30, Palette::White);
            UI::Image* lock = SceneKit::MakeImage("Lock", t, kLayout.cellLock, Color::white(), art->padlock);
            lock->raycastTarget = false;
            cell->lockObj = lock->gameObject();
            cell->effectImage = SceneKit::MakeImage("Effect", t, kFill, Color::clear());
            cell->effectImage->raycastTarget = false;
            // At 240 units the burst reaches 34 units past each side of a 172 unit cell. It stays
            // inactive until the cell's animation is wanted.
            UI::Image* burst = SceneKit::MakeImage("SelectAnim", t, {.size = {240.f, 240.f}}, Color::white());
            burst->raycastTarget = false;
            auto* anim = burst->gameObject()->AddComponent<SpriteChangeAnim>();
            anim->image = burst;
            anim->spriteGroups.push_back(art->burst);
            burst->gameObject()->SetActive(false);
            cell->selectAnim = anim;
        }};
}

AbilityDescription* BuildBubble(Transform* parent, AbilityGrid* grid) {
    // The holder has no size and serves as a movable point; the visible window is its child and
    // keeps its offset from it.
    UI::RectTransform* holder = SceneKit::MakeRect("AbilityDescription", parent, {.size = {0.f, 0.f}});
    UI::Image* window = SceneKit::MakeImage(
        "Window", holder, kLayout.bubbleWindow, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(135, 64, 12, Palette::Space, Palette::Gold, 3)));
    window->gameObject()->AddComponent<UI::Button>();
    auto* bubble = holder->gameObject()->AddComponent<AbilityDescription>();
    // The bubble and the grid know each other: the bubble gets the grid here, and BuildBoard
    // stores the returned bubble on the grid.
    bubble->ag = grid;
    bubble->descriptionWindowRt = window->rectTransform();
    bubble->nameText =
        SceneKit::MakeText("Name", window->transform(), kLayout.bubbleName, "", 38, Palette::Gold);
    bubble->descriptionText =
        SceneKit::MakeText("Description", window->transform(), kLayout.bubbleText, "", 28, Palette::White);
    return bubble;
}

AbilityGridButton* BuildSpinButton(Transform* parent, AbilityGrid* grid) {
    auto enabled = SceneKit::SpriteOf(PanelArt::Button(160, 64, Palette::Green));
    auto disabled = SceneKit::SpriteOf(PanelArt::Button(160, 64, Palette::Steel));
    UI::Image* plate = SceneKit::MakeImage("SpinButton", parent, kLayout.spin, Color::white(), enabled);
    plate->gameObject()->AddComponent<UI::Button>();
    Transform* t = plate->transform();
    // The button has two faces, the diamond price and the free spin, each under its own full-size
    // parent so that one switch shows or hides it whole. Both are built active; AbilityGridButton
    // receives them, along with the two plates, to choose between.
    UI::RectTransform* price = SceneKit::MakeRect("OriginContents", t, kFill);
    SceneKit::MakeText("Label", price, {.position = {-70.f, 0.f}, .size = {200.f, 100.f}}, "SPIN", 48,
                       Palette::White);
    UI::Image* gem =
        SceneKit::MakeImage("Diamond", price, {.position = {50.f, 0.f}, .size = {56.f, 56.f}}, Color::white(),
                            SceneKit::SpriteOf(IconArt::Icon(48, IconShape::Diamond, Palette::Cyan)));
    gem->raycastTarget = false;
    // Left empty because the number is handed over separately as the price field; writing it here
    // as well would give two places to keep in step.
    UI::Text* priceText = SceneKit::MakeText(
        "Price", price, {.position = {130.f, 0.f}, .size = {120.f, 100.f}}, "", 44, Palette::Cyan);
    UI::RectTransform* video = SceneKit::MakeRect("AdContents", t, kFill);
    SceneKit::MakeText("Label", video, kFill, "FREE SPIN", 48, Palette::White);
    UI::Image* mark =
        SceneKit::MakeImage("ExclamationMark", t, kLayout.mark, Color::white(),
                            SceneKit::SpriteOf(IconArt::Icon(32, IconShape::Circle, Palette::Red, "!")));
    mark->raycastTarget = false;
    auto* button = plate->gameObject()->AddComponent<AbilityGridButton>();
    button->grid = grid;
    button->price = kSpin.price;
    button->priceText = priceText;
    button->buttonImage = plate;
    button->defaultImage = enabled;
    button->disableImage = disabled;
    button->originContents = price->gameObject();
    button->adContents = video->gameObject();
    button->exclamationMark = mark->gameObject();
    return button;
}

GameObject* BuildBoard(Transform* canvas) {
    UI::Image* dim = SceneKit::MakeImage("AbilityRoulettePanel", canvas, kFill, kLook.dim);
    GameObject* root = dim->gameObject();
    // Switched off before anything is hung on it, so the board is never seen half built and its
    // parts are wired while it is inactive.
    root->SetActive(false);
    UI::Image* card = SceneKit::MakeImage(
        "Card", dim->transform(), kLayout.card, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(150, 232, 20, Palette::Night, Palette::Gold, 4)));
    Transform* t = card->transform();
    SceneKit::MakeText("Title", t, kLayout.title, "ABILITY ROULETTE", 68, Palette::Gold);

    UI::RectTransform* gridRect = SceneKit::MakeRect("AbilityGrid", t, kLayout.grid);
    auto* layout = gridRect->gameObject()->AddComponent<UI::GridLayoutGroup>();
    layout->cellSize = kLayout.cell;
    layout->spacing = kLayout.spacing;
    layout->constraint = UI::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = AbilityGrid::kColumns;
    layout->childAlignment = UI::TextAnchor::UpperCenter;
    auto* grid = gridRect->gameObject()->AddComponent<AbilityGrid>();
    grid->gridItemPref = CellTemplate();
    // Taken once, at this moment. If there is no inventory yet the grid is left with null, and
    // nothing here looks again later.
    grid->inventory = GameObject::FindObjectOfType<MissileInventory>(true);
    grid->selectIntervalTime = kSpin.selectIntervalTime;
    grid->animCurve = SpinPace;

    BuildSpinButton(t, grid);
    MakeButton("CloseButton", t, kLayout.close, Palette::Dusk, "CLOSE", grid,
               [panel = Ref<GameObject>(root)] {
                   if (panel) panel->SetActive(false);
               });
    // Made after the spin and close buttons so that the bubble draws over them when it hangs low
    // on the board.
    grid->description = BuildBubble(t, grid);
    // A child of the dim and not of the card, and made last, so when switched on it covers the
    // whole screen and holds back the cells, the spin button and CLOSE alike. It is invisible and
    // starts off.
    UI::Image* blocker = SceneKit::MakeImage("TouchLockPanel", dim->transform(), kFill, Color::clear());
    blocker->gameObject()->SetActive(false);
    grid->touchLockPanel = blocker->gameObject();
    return root;
}
}  // namespace

void BuildAbilityRoulette() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    // Without a canvas there is nothing to attach to, so neither the board nor its button is made.
    if (!canvas) return;
    Transform* ui = canvas->transform();
    GameObject* board = BuildBoard(ui);
    // The handler is left out here and added below, because its owner is this very button, which
    // does not exist until the call returns.
    UI::Button* open = MakeButton("AbilityButton", ui, kLayout.open, Palette::Violet, "ABILITY", nullptr, {});
    open->onClick.Add(
        [panel = Ref<GameObject>(board)] {
            if (panel) panel->SetActive(true);
        },
        open);
    // The board lies over the whole lobby; its button stays under the shop's panel.
    board->transform()->SetAsLastSibling();
    // Optional: without this component the roulette still works, but nothing hides its button when
    // play starts.
    if (ButtonClick_UI* buttons = GameObject::FindObjectOfType<ButtonClick_UI>(true)) {
        Ref<GameObject> button = open->gameObject();
        auto hide = [button] {
            if (button) button->SetActive(false);
        };
        // Both ways into play, the normal start and the infinity mode, need the handler; with one
        // left out the button would stay over the play field in that mode.
        buttons->OnStartButtonClickEvent.Add(hide, open);
        buttons->OnInfinityModeStartButtonClickEvent.Add(hide, open);
    }
}

}  // namespace Scenes
