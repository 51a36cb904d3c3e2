// The hangar's screens of "Main": the sheet over the lower part of the lobby, its cards, the HANGAR
// button, the endless loadout buttons and the unlock pop-up.
#include "content/scenes/HangarScreens.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/turn/CannonAim.h"
#include "core/turn/Focus.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/CategoryButtonGroup2.h"
#include "lobby/hangar/EquipmentMgr_UI.h"
#include "lobby/hangar/EquipmentMountingPanel_UI.h"
#include "lobby/hangar/EquipmentSelect_Infinity.h"
#include "lobby/hangar/MissileInventory.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/hangar/PreviewMgr.h"
#include "lobby/hangar/ShooterUpgrade.h"
#include "lobby/hangar/StatWindow_UI.h"
#include "lobby/hangar/UnlockPopUp_UI.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

// Measurements for the hangar sheet, in canvas units. The sheet is 1080 by 720, and both the tab
// column and the lists hang inside it: the column takes the left 240 units, and a list starts at
// 250 and ends at 250 + 812 = 1062. A change to one width has to be checked against the other. The
// collection screen borrows the title, close and list places too, so moving them here moves them
// there.
struct SheetLayout {
    Placement sheet{.anchor = {0.5f, 0.f}, .size = {1080.f, 720.f}, .pivot = {0.5f, 0.f}};
    Placement title{.anchor = {0.5f, 1.f}, .position = {0.f, -48.f}, .size = {420.f, 70.f}};
    int titleSize = 50;
    Placement close{.anchor = {1.f, 1.f}, .position = {-100.f, -48.f}, .size = {170.f, 74.f}};
    Placement tabs{
        .anchor = {0.f, 1.f}, .position = {0.f, -100.f}, .size = {240.f, 600.f}, .pivot = {0.f, 1.f}};
    Vector2 tab{220.f, 100.f};
    float tabTop = -56.f;
    // The step is the 100-unit tab height plus a gap of 12. With the first tab at -56, the fifth
    // lands at -56 - 4 * 112 = -504, which still fits the 600-unit column; a sixth at -616 would
    // not.
    float tabStep = 112.f;
    int tabTextSize = 30;
    Placement list{
        .anchor = {0.f, 0.f}, .position = {250.f, 18.f}, .size = {812.f, 590.f}, .pivot = {0.f, 0.f}};
    float cardSpacing = 12.f;
};
const SheetLayout kSheet{};

// Measurements for one item card, also partly reused by the collection's cards and texts. At 800
// wide it fits the 812-unit list, and its parts share that width from left to right: icon, texts,
// then the buy button.
struct CardLayout {
    Vector2 size{800.f, 170.f};
    Placement icon{.anchor = {0.f, 0.5f}, .position = {88.f, 0.f}, .size = {128.f, 128.f}};
    Placement name{
        .anchor = {0.f, 1.f}, .position = {168.f, -14.f}, .size = {380.f, 48.f}, .pivot = {0.f, 1.f}};
    int nameSize = 32;
    Placement level{
        .anchor = {0.f, 1.f}, .position = {168.f, -64.f}, .size = {150.f, 36.f}, .pivot = {0.f, 1.f}};
    Placement equipped{
        .anchor = {0.f, 1.f}, .position = {330.f, -64.f}, .size = {200.f, 36.f}, .pivot = {0.f, 1.f}};
    int smallSize = 26;
    Placement stats{
        .anchor = {0.f, 0.f}, .position = {168.f, 14.f}, .size = {380.f, 44.f}, .pivot = {0.f, 0.f}};
    // Two entries side by side take 2 * 180 = 360 of the 380 units the stats row has. A third
    // would run past the row and towards the buy button.
    Vector2 statEntry{180.f, 44.f};
    // The cover for items held by another loadout stops at 556, while the buy button's left edge
    // is at 800 - 14 - 226 = 560. The button therefore stays visible and tappable beside the
    // cover; widening either one makes them overlap.
    Placement used{.anchor = {0.f, 0.5f}, .size = {556.f, 170.f}, .pivot = {0.f, 0.5f}};
    // The try-out button sits over the foot of the icon.
    Placement tryOut{.anchor = {0.f, 0.f}, .position = {88.f, 26.f}, .size = {118.f, 44.f}};
    Color tryPress = Color(0.7f, 0.7f, 0.7f, 1.f);
    Placement buy{
        .anchor = {1.f, 0.5f}, .position = {-14.f, 0.f}, .size = {226.f, 112.f}, .pivot = {1.f, 0.5f}};
    Placement priceIcon{.anchor = {0.f, 0.5f}, .position = {40.f, 0.f}, .size = {46.f, 46.f}};
    Placement priceText{.position = {24.f, 0.f}, .size = {150.f, 60.f}};
    int priceSize = 34;
    Color defaultColor = Color(0.24f, 0.29f, 0.45f, 1.f);
    Color pressColor = Color(0.16f, 0.52f, 0.50f, 1.f);
    Color defaultInfinity = Color(0.33f, 0.22f, 0.46f, 1.f);
    Color pressInfinity = Color(0.62f, 0.30f, 0.58f, 1.f);
};
const CardLayout kCard{};

// The endless loadout buttons around the planet as the hangar frames it, a quarter turn apart: a turn of
// +90 degrees brings the next higher number to the place of the current one.
struct SelectorLayout {
    Vector2 centre{0.f, 211.f};  // the planet as Focus::kMissileInfinity frames it
    // Applied to both axes, so each button's middle is 170 across and 170 up or down from the
    // centre.
    float offset = 170.f;
    Vector2 button{96.f, 96.f};
    int textSize = 44;
};
const SelectorLayout kSelector{};

struct PopUpLayout {
    Placement card{.size = {640.f, 560.f}};
    Placement title{.anchor = {0.5f, 1.f}, .position = {0.f, -60.f}, .size = {600.f, 70.f}};
    Placement icon{.position = {0.f, 40.f}, .size = {200.f, 200.f}};
    Placement name{.position = {0.f, -110.f}, .size = {600.f, 60.f}};
    Placement ok{.anchor = {0.5f, 0.f}, .position = {0.f, 80.f}, .size = {240.f, 96.f}};
};
const PopUpLayout kPopUp{};

struct HangarButtonLayout {
    // Under the endless and ranking buttons, clear of the settings column on the right.
    Placement at{
        .anchor = {0.f, 0.5f}, .position = {20.f, -30.f}, .size = {200.f, 110.f}, .pivot = {0.f, 0.5f}};
};
const HangarButtonLayout kHangarButton{};

// The collection covers the sheet: its cards where the sheet's lists are, the tapped item's details in the
// column where the tabs are (so nothing is drawn over the list).
struct CollectionLayout {
    // Shares the sheet's top row with the title and CLOSE. It is the only way into the collection,
    // and it is itself hidden while the collection is open.
    Placement open{.anchor = {0.f, 1.f}, .position = {130.f, -48.f}, .size = {240.f, 74.f}};
    Vector2 card{800.f, 96.f};
    Placement cardName{.position = {-60.f, 0.f}, .size = {640.f, 60.f}};
    Placement cardTier{.anchor = {1.f, 0.5f}, .position = {-80.f, 0.f}, .size = {130.f, 50.f}};
    // Uses the same bottom offset (18) and height (590) as the lists, and ends at 12 + 226 = 238,
    // short of the lists' left edge at 250.
    Placement info{
        .anchor = {0.f, 0.f}, .position = {12.f, 18.f}, .size = {226.f, 590.f}, .pivot = {0.f, 0.f}};
    Placement infoName{.anchor = {0.5f, 1.f}, .position = {0.f, -70.f}, .size = {206.f, 110.f}};
    Placement infoTier{.anchor = {0.5f, 1.f}, .position = {0.f, -160.f}, .size = {206.f, 44.f}};
    Placement infoText{
        .anchor = {0.5f, 1.f}, .position = {0.f, -190.f}, .size = {206.f, 380.f}, .pivot = {0.5f, 1.f}};
};
const CollectionLayout kCollection{};

std::shared_ptr<Sprite> Plate(Color32 fill) {
    return SceneKit::SpriteOf(PanelArt::Button(110, 52, fill));
}

std::shared_ptr<Sprite> Icon(IconShape shape, Color32 fill, std::string_view letters = {}) {
    return SceneKit::SpriteOf(IconArt::Icon(48, shape, fill, letters));
}

// Builds a plate with an optional label and an optional click handler. An empty label makes no
// text child, and an empty onClick adds no listener, so a caller can pass nullptr and wire the
// button later, as the sheet's CLOSE button does.
UI::Button* MakeButton(const std::string& name, Transform* parent, const Placement& at, Color32 fill,
                       const std::string& label, int textSize, const Component* owner,
                       std::function<void()> onClick) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(), Plate(fill));
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    if (!label.empty())
        SceneKit::MakeText("Label", plate->transform(), {.size = {-16.f, 0.f}, .stretch = true}, label,
                           textSize, Palette::White);
    if (onClick) button->onClick.Add(std::move(onClick), owner);
    return button;
}

// A flat coloured rectangle laid over a card. With blocks true it takes the taps that land on it,
// so what lies beneath cannot be pressed; with false it only tints and the taps pass through.
UI::Image* Overlay(const std::string& name, Transform* parent, const Placement& at, Color color,
                   bool blocks) {
    UI::Image* image = SceneKit::MakeImage(name, parent, at, color);
    image->raycastTarget = blocks;
    return image;
}

// One stat entry of a card: its icon and its number, in a rectangle of their own (hidden as one).
UI::Text* StatEntry(const std::string& name, Transform* parent, float x, std::shared_ptr<Sprite> icon,
                    UI::Image** iconOut) {
    // The entry is the parent of both icon and number, so switching off this one object hides the
    // pair. The number starts at 48 and is 126 wide, ending at 174 inside the 180-unit entry,
    // which keeps neighbouring entries from touching. iconOut is written without a check, so it
    // must not be null.
    UI::RectTransform* entry = SceneKit::MakeRect(
        name, parent,
        {.anchor = {0.f, 0.5f}, .position = {x, 0.f}, .size = kCard.statEntry, .pivot = {0.f, 0.5f}});
    UI::Image* image = SceneKit::MakeImage(
        "Icon", entry, {.anchor = {0.f, 0.5f}, .position = {20.f, 0.f}, .size = {36.f, 36.f}}, Color::white(),
        std::move(icon));
    image->raycastTarget = false;
    *iconOut = image;
    return SceneKit::MakeText(
        "Value", entry,
        {.anchor = {0.f, 0.5f}, .position = {48.f, 0.f}, .size = {126.f, 40.f}, .pivot = {0.f, 0.5f}}, "",
        kCard.smallSize, Palette::Mist, UI::TextAnchor::MiddleLeft);
}

// Builds a whole item card on the empty object it is given, and links its components. The order in
// which children are made matters: later ones are drawn over earlier ones and get the taps first,
// so the tinting covers come after the icon and texts, and the TRY and upgrade buttons come after
// the covers.
void BuildCard(GameObject& go) {
    auto* rect = go.AddComponent<UI::RectTransform>();
    rect->SetSizeDelta(kCard.size);
    auto* panel = go.AddComponent<UI::Image>();
    panel->sprite = SceneKit::SpriteOf(PanelArt::Panel(160, 34, 6, Palette::White, Palette::Mist, 2));
    // The slot, the click toggle and the upgrade component are all added before any link is set,
    // because they point at one another: the slot holds the other two, and both of them hold the
    // slot.
    auto* slot = go.AddComponent<MissileSlot>();
    auto* toggle = go.AddComponent<MissileSlotClick>();
    auto* growth = go.AddComponent<ShooterUpgrade>();
    go.AddComponent<UI::Button>()->onClick.Add([toggle] { toggle->OnClick(); }, toggle);
    slot->missileSlotClick = toggle;
    slot->upgrade = growth;
    slot->panelImage = panel;
    // The colour in use starts equal to the default one, and the endless pair is stored beside it.
    // The panel's sprite is white, so these colours tint it directly; the panel is given the same
    // default a few lines down so that it matches the slot from the start.
    slot->defaultColor = slot->defaultColor_default = kCard.defaultColor;
    slot->pressColor = slot->pressColor_default = kCard.pressColor;
    slot->defaultColor_infinity = kCard.defaultInfinity;
    slot->pressColor_infinity = kCard.pressInfinity;
    panel->color = kCard.defaultColor;
    toggle->missileSlot = slot;
    toggle->bgImage = panel;
    growth->missileSlot = slot;
    Transform* t = go.transform();

    slot->missileImage = SceneKit::MakeImage("Icon", t, kCard.icon, Color::white());
    // The card's Button sits on the root, so the icon is taken out of tap handling to let a tap on
    // it count as a tap on the card.
    slot->missileImage->raycastTarget = false;
    slot->missileName = SceneKit::MakeText("Name", t, kCard.name, "", kCard.nameSize, Palette::White,
                                           UI::TextAnchor::MiddleLeft);
    UI::Text* level = SceneKit::MakeText("Level", t, kCard.level, "Lv. 0", kCard.smallSize, Palette::Gold,
                                         UI::TextAnchor::MiddleLeft);
    UI::Text* equipped = SceneKit::MakeText("EquipedLine", t, kCard.equipped, "EQUIPPED", kCard.smallSize,
                                            Palette::Lime, UI::TextAnchor::MiddleLeft);
    // Cards start unequipped. The toggle is given the object rather than the text, so the line is
    // shown or hidden as a whole.
    equipped->gameObject()->SetActive(false);
    toggle->equipedLine = equipped->gameObject();

    UI::RectTransform* stats = SceneKit::MakeRect("StatWindow", t, kCard.stats);
    auto* window = stats->gameObject()->AddComponent<StatWindow_UI>();
    window->statIconWindow = stats->gameObject();
    // StatEntry returns the number's text and hands the icon back through a raw pointer, so the
    // icons are caught in locals first and then given to the window.
    UI::Image* coolIcon = nullptr;
    UI::Image* solidIcon = nullptr;
    window->coolTimeText =
        StatEntry("CoolTime", stats, 0.f, Icon(IconShape::Circle, Palette::Cyan, "T"), &coolIcon);
    window->solidityText =
        StatEntry("Solidity", stats, kCard.statEntry.x, Icon(IconShape::Star, Palette::Orange), &solidIcon);
    window->coolTimeIcon = coolIcon;
    window->solidityIcon = solidIcon;
    window->shieldSprite = Icon(IconShape::Shield, Palette::Sand);
    window->originColor = Palette::Mist;
    // Takes exactly the same place as the two stat entries, so only one of the two should be
    // visible at a time. It is a child of the card and not of StatWindow, so hiding the stats does
    // not hide the description with them. It starts hidden, leaving the stats in view.
    UI::Text* description = SceneKit::MakeText("Description", t, kCard.stats, "", kCard.smallSize,
                                               Palette::Mist, UI::TextAnchor::MiddleLeft);
    description->gameObject()->SetActive(false);
    window->descriptionWindow = description->gameObject();
    window->descriptionText = description;
    slot->statWindow = window;

    // A frame only: the fill is fully transparent and the border lime, stretched over the card. It
    // must not catch taps, or a highlighted card could no longer be pressed.
    UI::Image* edge = SceneKit::MakeImage(
        "Edge", t, {.size = {0.f, 0.f}, .stretch = true}, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(160, 34, 6, Color32{0, 0, 0, 0}, Palette::Lime, 2)));
    edge->raycastTarget = false;
    edge->gameObject()->SetActive(false);
    toggle->edge = edge->gameObject();
    // Tints without blocking, so the card underneath still gets its taps. Unlike the edge and the
    // used cover, it is left active here.
    UI::Image* disable =
        Overlay("DisablePanel", t, {.size = {0.f, 0.f}, .stretch = true}, Color(0.f, 0.f, 0.f, 0.45f), false);
    slot->disablePanel = disable->gameObject();
    // Over the toggle, so an item of another endless loadout cannot be tapped onto this one.
    UI::Image* used = Overlay("IsUsedPanel", t, kCard.used, Color(0.f, 0.f, 0.f, 0.62f), true);
    SceneKit::MakeText("Label", used->transform(), {.size = {0.f, 0.f}, .stretch = true},
                       "IN ANOTHER LOADOUT", kCard.smallSize, Palette::Mist);
    used->gameObject()->SetActive(false);
    slot->isUsedPanel = used->gameObject();

    // Made after the used cover, which spans the icon, so TRY stays tappable on an item that
    // belongs to another loadout. No UI::Button is added: PreviewButton is given the image and the
    // press colour itself.
    UI::Image* tryOut =
        SceneKit::MakeImage("PreviewButton", t, kCard.tryOut, Color::white(), Plate(Palette::Pink));
    SceneKit::MakeText("Label", tryOut->transform(), {.size = {0.f, 0.f}, .stretch = true}, "TRY",
                       kCard.smallSize, Palette::White);
    auto* preview = tryOut->gameObject()->AddComponent<PreviewButton>();
    preview->mSlot = slot;
    preview->image = tryOut;
    preview->pressColor = kCard.tryPress;

    UI::Image* plate =
        SceneKit::MakeImage("UpgradeButton", t, kCard.buy, Color::white(), Plate(Palette::Green));
    // The button that buys or upgrades the item. It receives a plate for each of its states and an
    // icon for each currency, so it can change its look by swapping sprites without building
    // anything new. The green plate it is created with is the same look as buyButton.
    auto* button = plate->gameObject()->AddComponent<UpgradeButton>();
    plate->gameObject()->AddComponent<UI::Button>()->onClick.Add([button] { button->OnClick(); }, button);
    button->missileSlot = slot;
    button->buttonImage = plate;
    button->buyButton = Plate(Palette::Green);
    button->upgradeButton = Plate(Palette::Orange);
    button->pressButton = Plate(Palette::Orange);
    button->disableButton = Plate(Palette::Steel);
    button->coin = Icon(IconShape::Circle, Palette::Gold, "G");
    button->diamond = Icon(IconShape::Diamond, Palette::Cyan);
    button->cash = Icon(IconShape::Circle, Palette::Lime, "$");
    button->lvText = level;
    button->priceIcon = SceneKit::MakeImage("PriceIcon", plate->transform(), kCard.priceIcon, Color::white());
    button->priceIcon->raycastTarget = false;
    button->priceText = SceneKit::MakeText("PriceText", plate->transform(), kCard.priceText, "",
                                           kCard.priceSize, Palette::White);
    // Groups the LOCKED line and the text beneath it under one object, so both appear and vanish
    // together. It is hidden until the item proves to be locked, and the second text starts empty.
    UI::RectTransform* lock =
        SceneKit::MakeRect("UnlockObj", plate->transform(), {.size = {0.f, 0.f}, .stretch = true});
    SceneKit::MakeText("Locked", lock,
                       {.anchor = {0.5f, 1.f}, .position = {0.f, -30.f}, .size = {200.f, 36.f}}, "LOCKED",
                       kCard.smallSize, Palette::Gold);
    button->unlockText = SceneKit::MakeText(
        "World", lock, {.anchor = {0.5f, 0.f}, .position = {0.f, 30.f}, .size = {210.f, 34.f}}, "", 22,
        Palette::Mist);
    lock->gameObject()->SetActive(false);
    button->unlockObj = lock->gameObject();
    slot->upgradeButton = button;
}

// A scrolling list of cards: its content is where the hangar builder puts the slots.
UI::RectTransform* MakeList(const std::string& name, Transform* sheet, GameObject** listOut) {
    UI::RectTransform* view = SceneKit::MakeRect(name, sheet, kSheet.list);
    // The content hangs from the top of the view and has no height of its own: the column and the
    // size fitter give it one from its cards, and it grows downwards. Three cards need 3 * 170 + 2
    // * 12 = 534 units and fit the 590-unit view; four need 716 and have to scroll.
    UI::RectTransform* content = SceneKit::MakeRect(
        "Content", view, {.anchor = {0.5f, 1.f}, .size = {kSheet.list.size.x, 0.f}, .pivot = {0.5f, 1.f}});
    auto* column = content->gameObject()->AddComponent<UI::VerticalLayoutGroup>();
    column->spacing = kSheet.cardSpacing;
    column->childAlignment = UI::TextAnchor::UpperCenter;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    content->gameObject()->AddComponent<UI::ContentSizeFitter>()->verticalFit =
        UI::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->gameObject()->AddComponent<UI::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = UI::ScrollRect::MovementType::Clamped;
    *listOut = view->gameObject();
    // Two different objects leave this function. listOut gets the view, the one to switch on and
    // off, while the returned content is the parent for cards. Mixing them up would put cards
    // outside the scrolling column.
    return content;
}

struct Tab {
    const char* name;
    const char* label;
};
// The order is part of the contract: BuildHangarSheet hands the lists to MissileInventory by index
// (0 main, 1 side, 2 side bottom, 3 bottom, 4 skins), and the first tab is the one that starts
// open. A new entry also needs a larger contents array there, which is fixed at five.
constexpr Tab kTabs[] = {{"MainTab", "MAIN"},
                         {"SideTab", "SIDE"},
                         {"SideBottomTab", "S-BOTTOM"},
                         {"BottomTab", "BOTTOM"},
                         {"SkinTab", "SKINS"}};
}  // namespace

// Wraps BuildCard as a template, so a card is assembled by code when one is made from it, with no
// finished card kept around as a model.
Template HangarCard() {
    return Template{.name = "MissileSlot", .build = BuildCard};
}

// Builds the sheet, its tabs and their lists, then gives the list contents and the card template
// to the inventory. BuildHangar calls it while the inventory's object is still inactive, so these
// links are in place before it wakes. Without a canvas or an inventory it returns early and sets
// none of them. The sheet is left hidden; RaiseHangarScreens later finds it by its name,
// HangarPanel.
void BuildHangarSheet(MissileInventory* inventory) {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas || !inventory) return;
    UI::Image* sheet = SceneKit::MakeImage(
        "HangarPanel", canvas->transform(), kSheet.sheet, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(216, 144, 12, Palette::Night, Palette::Steel, 3)));
    GameObject* sheetObject = sheet->gameObject();
    sheetObject->AddComponent<EquipmentMountingPanel_UI>();
    Transform* t = sheet->transform();
    SceneKit::MakeText("Title", t, kSheet.title, "HANGAR", kSheet.titleSize, Palette::Gold);
    // Its click is wired with the HANGAR button's (RaiseHangarScreens).
    MakeButton("CloseButton", t, kSheet.close, Palette::Dusk, "CLOSE", 34, sheet, nullptr);

    UI::RectTransform* column = SceneKit::MakeRect("Tabs", t, kSheet.tabs);
    auto* group = column->gameObject()->AddComponent<CategoryButtonGroup2>();
    Transform* contents[5] = {};
    int i = 0;
    for (const Tab& tab : kTabs) {
        GameObject* list = nullptr;
        // The list is a child of the sheet and not of the tab column, and takes its name from the
        // tab: SideTab gets SideTabList.
        contents[i] = MakeList(std::string(tab.name) + "List", t, &list);
        UI::Image* plate = SceneKit::MakeImage(
            tab.name, column,
            {.anchor = {0.f, 1.f},
             .position = {CategoryButton2::kReleasedX, kSheet.tabTop - i * kSheet.tabStep},
             .size = kSheet.tab},
            Color::white(), Plate(Palette::Steel));
        auto* button = plate->gameObject()->AddComponent<CategoryButton2>();
        button->buttonGroup = group;
        button->image = plate;
        button->originImage_default = Plate(Palette::Steel);
        button->pressImage_default = Plate(Palette::Orange);
        button->originImage_infinity = Plate(Palette::Dusk);
        button->pressImage_infinity = Plate(Palette::Violet);
        button->text =
            SceneKit::MakeText("Label", plate->transform(), {.size = {-16.f, 0.f}, .stretch = true},
                               tab.label, kSheet.tabTextSize, Palette::White);
        button->slot = list;
        // Must agree with the SetActive call below: the one tab marked as clicked is the one whose
        // list is visible. Both pick index 0, so MAIN starts open and the other four lists are
        // hidden.
        button->isClick = i == 0;
        plate->gameObject()->AddComponent<UI::Button>()->onClick.Add([button] { button->OnClick(); }, button);
        group->categoryButtons.push_back(button);
        list->SetActive(i == 0);
        ++i;
    }
    inventory->mainShooterTr = contents[0];
    inventory->sideShooterTr = contents[1];
    inventory->sideBottomShooterTr = contents[2];
    inventory->bottomShooterTr = contents[3];
    inventory->skinTr = contents[4];
    inventory->missileSlotPref = HangarCard();
    if (InfinityModeMgr* mode = GameObject::FindObjectOfType<InfinityModeMgr>(true)) {
        mode->buttonGroup = group;
        // The main tab, since the tabs were pushed in table order. Reading the front is valid
        // because the loop above has always filled the group by now.
        mode->button = group->categoryButtons.front();
    }
    sheetObject->SetActive(false);
}

namespace {
// Builds the four numbered loadout buttons and links them to the endless mode. Without an
// InfinityModeMgr there is nothing to select for, so nothing is built. The ring has no size: it is
// only the centre point that the buttons are placed around.
void BuildSelector(Transform* canvas) {
    InfinityModeMgr* mode = GameObject::FindObjectOfType<InfinityModeMgr>(true);
    if (!mode) return;
    UI::RectTransform* ring = SceneKit::MakeRect("EquipmentSelect_Infinity", canvas,
                                                 {.position = kSelector.centre, .size = {0.f, 0.f}});
    GameObject* go = ring->gameObject();
    auto* selector = go->AddComponent<EquipmentSelect_Infinity>();
    // The selector turns the player's planet (the aim's object).
    if (!mode->myPlanet)
        if (CannonAim* aim = GameObject::FindObjectOfType<CannonAim>(true)) mode->myPlanet = aim->transform();
    // Copied only after the fallback above, so the selector and the mode turn the same planet. If
    // there is no CannonAim either, both stay unset.
    selector->myPlanet = mode->myPlanet;
    const float d = kSelector.offset;
    // Clockwise from the upper right. A turn of +90 degrees takes (x, y) to (-y, x), so loadout 2
    // at (170, -170) moves to (170, 170), where loadout 1 was. Reordering the places would break
    // the match between numbers and turns.
    const Vector2 places[] = {{d, d}, {d, -d}, {-d, -d}, {-d, d}};
    for (int n = 0; n < 4; ++n) {
        UI::Image* plate = SceneKit::MakeImage(
            "Loadout" + std::to_string(n + 1), ring, {.position = places[n], .size = kSelector.button},
            Color::white(), SceneKit::SpriteOf(IconArt::Icon(48, IconShape::Circle, Palette::Violet)));
        auto* item = plate->gameObject()->AddComponent<EquipmentSelectItem_Infinity>();
        // Counted from 0, while the object's name and the label count from 1: the button that
        // reads 3 has num 2.
        item->num = n;
        item->selectCtrl = selector;
        item->text = SceneKit::MakeText("Number", plate->transform(), {.size = {0.f, 0.f}, .stretch = true},
                                        std::to_string(n + 1), kSelector.textSize, Palette::White);
        plate->gameObject()->AddComponent<UI::Button>()->onClick.Add([item] { item->OnClick(); }, item);
        selector->items.push_back(item);
    }
    mode->select_Infinity = selector;
    go->SetActive(false);
}

// Gives the existing UnlockPopUp_UI its visuals: a dimmed full-screen panel, a parent for the
// cards, a flash layer and the card template. BuildHangar creates that component, so it has to run
// first; otherwise this returns without building anything.
void BuildPopUp(Transform* canvas) {
    UnlockPopUp_UI* popUp = GameObject::FindObjectOfType<UnlockPopUp_UI>(true);
    if (!popUp) return;
    UI::Image* dim = SceneKit::MakeImage("UnlockPanel", canvas, {.size = {0.f, 0.f}, .stretch = true},
                                         Color(0.f, 0.f, 0.f, 0.7f));
    popUp->unlockPanel = dim->gameObject();
    popUp->slotParent = SceneKit::MakeRect("Cards", dim->transform(), {.size = {0.f, 0.f}, .stretch = true});
    // Made after the cards' parent, so the flash is drawn over them. It starts fully clear, and it
    // ignores taps because it would otherwise cover the OK button even when invisible.
    UI::Image* flash =
        SceneKit::MakeImage("Flash", dim->transform(), {.size = {0.f, 0.f}, .stretch = true}, Color::clear());
    flash->raycastTarget = false;
    popUp->maskImage = flash;
    popUp->unlockSlotPref =
        Template{.name = "UnlockSlot", .build = [](GameObject& go) {
                     // The root is a bare rectangle and the visible card is its child. The slot
                     // component lives on the root, and the OK button calls back into that slot.
                     go.AddComponent<UI::RectTransform>();
                     UI::Image* card = SceneKit::MakeImage(
                         "Card", go.transform(), kPopUp.card, Color::white(),
                         SceneKit::SpriteOf(PanelArt::Panel(160, 140, 12, Palette::Dusk, Palette::Gold, 3)));
                     auto* slot = go.AddComponent<UnlockSlot_UI>();
                     Transform* t = card->transform();
                     SceneKit::MakeText("Title", t, kPopUp.title, "NEW ITEM UNLOCKED", 44, Palette::Gold);
                     slot->iconImage = SceneKit::MakeImage("Icon", t, kPopUp.icon, Color::white());
                     slot->iconImage->raycastTarget = false;
                     slot->name = SceneKit::MakeText("Name", t, kPopUp.name, "", 40, Palette::White);
                     MakeButton("OkButton", t, kPopUp.ok, Palette::Green, "OK", 40, slot,
                                [slot] { slot->ButtonClicked(); });
                 }};
    dim->gameObject()->SetActive(false);
}

// Opening and closing the sheet: the lobby furniture it would lie over (the settings column, the start
// buttons) steps aside while it is open and comes back as it was.
struct SheetToggle {
    Ref<GameObject> sheet;
    std::vector<Ref<GameObject>> covered;
    // Runs parallel to covered: shown[i] is whether covered[i] was active when the sheet was last
    // opened. It is rebuilt by Open and only read by Close.
    std::vector<bool> shown;

    void Open() {
        // The check for an already open sheet protects the saved state. A second pass would find
        // everything already hidden, record false for it all, and the next Close would bring
        // nothing back.
        if (!sheet || sheet->activeSelf()) return;
        shown.assign(covered.size(), false);
        for (size_t i = 0; i < covered.size(); ++i)
            if (covered[i]) {
                shown[i] = covered[i]->activeSelf();
                covered[i]->SetActive(false);
            }
        sheet->SetActive(true);
        // Moves the view to the hangar's framing. The scene may have no Focus, and the sheet still
        // opens then.
        if (Focus* focus = Focus::Instance()) focus->MissileFocus();
    }
    void Close() {
        if (!sheet || !sheet->activeSelf()) return;
        sheet->SetActive(false);
        // Restores only what was visible before: if InfinityStartButton was already hidden when
        // the sheet opened, it stays hidden. The second bound covers entries added to covered
        // after the last Open, which have no saved state.
        for (size_t i = 0; i < covered.size() && i < shown.size(); ++i)
            if (covered[i] && shown[i]) covered[i]->SetActive(true);
    }
};

// Handles to the details column's three texts. One instance is shared by all the cards' click
// handlers, so whichever card was tapped last decides what the column shows.
struct CollectionInfo {
    Ref<UI::Text> name;
    Ref<UI::Text> tier;
    Ref<UI::Text> description;
};

// Adds one catalogue item to the collection list. The click handler captures the name, tier and
// description by value and not a reference to the item, so it does not depend on the item record
// when the tap comes.
void CollectionCard(Transform* list, const ShooterInfo& item, const std::shared_ptr<CollectionInfo>& info) {
    UI::Image* panel = SceneKit::MakeImage(
        item.fileName, list, {.size = kCollection.card}, kCard.defaultColor,
        SceneKit::SpriteOf(PanelArt::Panel(160, 34, 6, Palette::White, Palette::Mist, 2)));
    GameObject* go = panel->gameObject();
    go->AddComponent<EquipmentItem_UI>();
    const std::string tier = "TIER " + std::to_string(item.tier);
    SceneKit::MakeText("Name", panel->transform(), kCollection.cardName, item.name, kCard.nameSize,
                       Palette::White, UI::TextAnchor::MiddleLeft);
    SceneKit::MakeText("Tier", panel->transform(), kCollection.cardTier, tier, kCard.smallSize,
                       Palette::Gold);
    // The card's pop opens the panel; this fills it with the card's item.
    go->AddComponent<UI::Button>()->onClick.Add(
        [info, name = item.name, tier, text = item.description] {
            if (info->name) info->name->text = name;
            if (info->tier) info->tier->text = tier;
            if (info->description) info->description->text = text;
        },
        panel);
}

// The collection screen: the catalogue's items as cards (built when first opened, once the catalogue is
// read); a card shows its item in the info panel, a tap beside the panel's content closes it. Nothing
// grants collection items yet, so no get button is offered.
void BuildCollection(GameObject* sheet) {
    MissileInventory* inventory = GameObject::FindObjectOfType<MissileInventory>(true);
    // Shared ownership, because the button handlers keep using the toggle long after this function
    // has returned. They all hold the same instance, so additions made to covered later are seen
    // by each of them.
    auto toggle = std::make_shared<SheetToggle>();
    // Takes the sheet's children as they stand now, before the collection screen exists, so the
    // screen is not in its own covered list. The tab lists are among them: with SIDE open, only
    // SideTabList is saved as shown, and closing the collection brings back that list and not the
    // other four.
    for (auto& child : sheet->transform()->children()) toggle->covered.push_back(child->gameObject());
    UI::Image* screen = SceneKit::MakeImage(
        "CollectionPanel", sheet->transform(), {.size = {0.f, 0.f}, .stretch = true}, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(216, 144, 12, Palette::Night, Palette::Steel, 3)));
    toggle->sheet = screen->gameObject();
    auto* mgr = screen->gameObject()->AddComponent<EquipmentMgr_UI>();
    Transform* t = screen->transform();
    SceneKit::MakeText("Title", t, kSheet.title, "COLLECTION", kSheet.titleSize, Palette::Gold);
    // Sits exactly where the sheet's CLOSE button is, which the toggle hides while this screen is
    // open, so the two are never shown together.
    MakeButton("DoneButton", t, kSheet.close, Palette::Dusk, "DONE", 34, screen,
               [toggle] { toggle->Close(); });
    GameObject* view = nullptr;
    Ref<Transform> cards = MakeList("CollectionList", t, &view);

    // Over the whole screen and clear: a tap anywhere but on the details closes them.
    UI::Image* backdrop =
        SceneKit::MakeImage("EquipmentInfoPanel", t, {.size = {0.f, 0.f}, .stretch = true}, Color::clear());
    auto* panel = backdrop->gameObject()->AddComponent<EquipmentInfoPanel_UI>();
    // The manager on the screen gets the details panel, which starts hidden so that the list is
    // free to take taps.
    mgr->infoPanel = panel;
    UI::Image* content = SceneKit::MakeImage(
        "Content", backdrop->transform(), kCollection.info, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(160, 140, 12, Palette::Dusk, Palette::Gold, 3)));
    auto info = std::make_shared<CollectionInfo>();
    Transform* c = content->transform();
    info->name = SceneKit::MakeText("Name", c, kCollection.infoName, "", 30, Palette::White);
    info->tier = SceneKit::MakeText("Tier", c, kCollection.infoTier, "", kCard.smallSize, Palette::Gold);
    info->description = SceneKit::MakeText("Description", c, kCollection.infoText, "", 22, Palette::Mist,
                                           UI::TextAnchor::UpperCenter);
    backdrop->gameObject()->SetActive(false);
    screen->gameObject()->SetActive(false);

    // Without an inventory this is an empty handle. The button then still opens the screen, but
    // the list stays empty.
    Ref<ItemDatabase> database = inventory ? inventory->itemDatabase : Ref<ItemDatabase>();
    UI::Button* open = MakeButton(
        "CollectionButton", sheet->transform(), kCollection.open, Palette::Violet, "COLLECTION", 30, screen,
        [toggle, database, cards, info] {
            // An empty list is the sign that the cards were not built yet, so later openings reuse
            // them and do not add duplicates. If the catalogue had nothing to give, the next tap
            // tries again. Cards follow the order main, side, side bottom, bottom, and null
            // entries are skipped.
            if (cards && database && cards->childCount() == 0)
                for (const auto* shooters : {&database->mainShooter, &database->sideShooter,
                                             &database->sideBottomShooter, &database->bottomShooter})
                    for (const auto& item : *shooters)
                        if (item) CollectionCard(cards.get(), *item, info);
            toggle->Open();
        });
    // This button is created after the screen and would be drawn over it, so it has to be added by
    // hand to what the screen hides.
    toggle->covered.push_back(open->gameObject());
}

// Makes the lobby's HANGAR button and wires everything that opens or closes the sheet. The button
// and the sheet's CLOSE share one toggle, so whichever closes the sheet restores the same saved
// state.
void BuildHangarButton(Transform* canvas, GameObject* sheet) {
    ButtonClick_UI* buttons = GameObject::FindObjectOfType<ButtonClick_UI>(true);
    auto toggle = std::make_shared<SheetToggle>();
    toggle->sheet = sheet;
    // Paths below the canvas, matched by object name. One that is not found is simply left out, so
    // renaming any of these objects means it will no longer step aside for the sheet.
    for (const char* path : {"SettingPanel", "StageSelect/StartButton", "InfinityStartButton"})
        if (Transform* found = canvas->Find(path)) toggle->covered.push_back(found->gameObject());
    UI::Button* open = MakeButton("HangarButton", canvas, kHangarButton.at, Palette::Teal, "HANGAR", 40,
                                  sheet->transform(), [toggle] {
                                      // Decides from the sheet's own state and not from a separate
                                      // flag, so the button stays right after CLOSE or a stage
                                      // start has hidden the sheet.
                                      if (toggle->sheet && toggle->sheet->activeSelf())
                                          toggle->Close();
                                      else
                                          toggle->Open();
                                  });
    // Completes the button that BuildHangarSheet made without a handler. The name must match the
    // one used there, or CLOSE does nothing.
    if (Transform* close = sheet->transform()->Find("CloseButton"))
        if (auto* button = close->gameObject()->GetComponent<UI::Button>())
            button->onClick.Add([toggle] { toggle->Close(); }, button);
    if (!buttons) return;
    Ref<GameObject> button = open->gameObject();
    auto hide = [button, toggle] {
        if (button) button->SetActive(false);
        // Switches the sheet off directly instead of calling Close, which would turn the settings
        // column and start buttons back on just as play begins.
        if (toggle->sheet) toggle->sheet->SetActive(false);
    };
    buttons->OnStartButtonClickEvent.Add(hide, open);
    buttons->OnInfinityModeStartButtonClickEvent.Add(hide, open);
}
}  // namespace

// Second half of the hangar's screens, to be called after BuildHangar: it needs the HangarPanel
// and the UnlockPopUp_UI made there, and without a canvas or the panel it builds nothing.
void RaiseHangarScreens() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) return;
    Transform* ui = canvas->transform();
    Transform* sheet = ui->Find("HangarPanel");
    if (!sheet) return;
    // Lifts the sheet over what the canvas holds so far. The HANGAR button, the loadout buttons
    // and the pop-up are created afterwards and so lie over the sheet, with the pop-up last and
    // therefore on top of them all.
    sheet->SetAsLastSibling();
    BuildCollection(sheet->gameObject());
    BuildHangarButton(ui, sheet->gameObject());
    BuildSelector(ui);
    BuildPopUp(ui);
}

}  // namespace Scenes
