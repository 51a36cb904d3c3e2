/*
 * Builds the in-play item row and links it to the objects that act on it. BuildPassivePanel finds
 * the canvas and the equipment hub, makes sure the hub has a passive holder, and has BuildPanel
 * create the purchase panel, the item buttons and the toggle. Those come back in a Built record,
 * from which WireHolder hands single buttons to the holder and, where there is one, the tutorial.
 * The kItems table drives this, its file names serving as keys for icons, items and wiring. The
 * HUD group, gauge and joystick are looked up, so they must exist beforehand.
 */
#include "content/scenes/PassivePanel.h"

#include <functional>
#include <string>

#include "content/art/EffectArt.h"
#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/CannonAim.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/passives/PassiveContentsButton_UI.h"
#include "lobby/passives/PassiveEquipment.h"
#include "lobby/passives/PassivePanelCover_UI.h"
#include "lobby/passives/PassivePanel_UI.h"
#include "weapons/abilities/Shield.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

struct Layout {
    Placement toggle{.anchor = {1.f, 0.f}, .position = {-110.f, 430.f}, .size = {170.f, 150.f}};
    Placement mark{.anchor = {0.f, 1.f}, .position = {10.f, -10.f}, .size = {56.f, 56.f}};
    // Clear above the player's planet.
    Placement panel{.anchor = {0.5f, 0.f}, .position = {0.f, 700.f}, .size = {1040.f, 190.f}};
    // The row is 1040 wide and six cells of 170 take 1020, so a seventh item or a wider cell needs
    // a wider panel.
    Vector2 itemSize{170.f, 190.f};
    Vector2 buttonSize{160.f, 180.f};
    Placement buyPanel{.size = {720.f, 620.f}};
    Placement notice{.position = {0.f, -120.f}, .size = {560.f, 120.f}};
};
const Layout kLayout{};

// Diamonds per item in play: the catalogue's upgrade price times this.
constexpr float kBuyPriceFactor = 1.5f;

// fileName is a key, not a caption: it names the item for PassiveContentsButton_UI, completes the
// icon's resource path and is matched by WireHolder. Only label is shown, so "x2 GOLD" can be
// reworded freely while DoubleReward cannot.
struct ItemLook {
    const char* fileName;
    const char* label;
    Color32 fill;
};
constexpr ItemLook kItems[] = {
    {"Shield", "SHIELD", Palette::Cyan},   {"DoubleReward", "x2 GOLD", Palette::Gold},
    {"PowerUp", "POWER UP", Palette::Red}, {"Booster", "BOOST", Palette::Lime},
    {"Meteor", "METEOR", Palette::Orange}, {"Recovery", "REPAIR", Palette::Pink}};

const Placement kFill{.size = {0.f, 0.f}, .stretch = true};

// Puts the click on the plate itself and adds a label only when there is text. owner should be the
// component the handler captures, as in the calls below, since it is registered along with the
// handler.
UI::Button* MakeButton(const std::string& name, Transform* parent, const Placement& at, Color32 fill,
                       const std::string& label, int fontSize, const Component* owner,
                       std::function<void()> onClick) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 64, fill)));
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    if (!label.empty())
        SceneKit::MakeText("Label", plate->transform(), kFill, label, fontSize, Palette::White);
    button->onClick.Add(std::move(onClick), owner);
    return button;
}

// Notices share one place on the screen, so two shown together cover each other. They start
// hidden, and whoever receives the object has to switch it on.
GameObject* Notice(const std::string& name, Transform* parent, Color32 fill, const std::string& text) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, kLayout.notice, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 48, fill)));
    plate->raycastTarget = false;
    SceneKit::MakeText("Label", plate->transform(), kFill, text, 60, Palette::White);
    plate->gameObject()->SetActive(false);
    return plate->gameObject();
}

// Icon and price are left blank because one panel serves all the items. It hangs on the canvas
// rather than the HUD group, and is returned hidden with its component already linked to the
// joystick.
PassiveBuyPanel_UI* BuildBuyPanel(Transform* canvas, VirtualJoystickCtrl* joystick) {
    UI::Image* panel = SceneKit::MakeImage(
        "PassiveBuyPanel", canvas, kLayout.buyPanel, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(180, 150, 20, Palette::Night, Palette::Gold, 4)));
    auto* buy = panel->gameObject()->AddComponent<PassiveBuyPanel_UI>();
    buy->increaseValue = kBuyPriceFactor;
    buy->joystick = joystick;
    SceneKit::MakeText("Title", panel->transform(), {.position = {0.f, 230.f}, .size = {680.f, 90.f}},
                       "BUY ONE ITEM", 56, Palette::Gold);
    buy->iconImage = SceneKit::MakeImage(
        "Icon", panel->transform(), {.position = {-120.f, 40.f}, .size = {180.f, 180.f}}, Color::white());
    buy->priceText =
        SceneKit::MakeText("Price", panel->transform(), {.position = {120.f, 40.f}, .size = {300.f, 100.f}},
                           "", 64, Palette::Cyan);
    SceneKit::MakeText("Currency", panel->transform(), {.position = {120.f, -30.f}, .size = {300.f, 50.f}},
                       "DIAMONDS", 30, Palette::Mist);
    buy->yesButton =
        MakeButton("YesButton", panel->transform(), {.position = {-150.f, -210.f}, .size = {260.f, 120.f}},
                   Palette::Green, "BUY", 48, buy, [buy] { buy->YesButtonClick(); });
    MakeButton("NoButton", panel->transform(), {.position = {150.f, -210.f}, .size = {260.f, 120.f}},
               Palette::Dusk, "NO", 48, buy, [buy] { buy->NoButtonClick(); });
    panel->gameObject()->SetActive(false);
    return buy;
}

struct Built {
    PassiveButton_UI* toggle;
    PassivePanel_UI* panel;
    PassiveBuyPanel_UI* buy;
    // Same index as kItems: buttons[4] is Meteor.
    PassiveContentsButton_UI* buttons[std::size(kItems)];
};

Built BuildPanel(Transform* hud, Transform* canvas, PassiveEquipment* holder, VirtualJoystickCtrl* joystick) {
    Built b{};
    // Comes first because the item buttons made below keep a pointer to this panel.
    b.buy = BuildBuyPanel(canvas, joystick);
    UI::RectTransform* panelRt = SceneKit::MakeRect("PassivePanel", hud, kLayout.panel);
    b.panel = panelRt->gameObject()->AddComponent<PassivePanel_UI>();
    b.panel->group = panelRt->gameObject()->AddComponent<UI::CanvasGroup>();
    auto* layout = panelRt->gameObject()->AddComponent<UI::HorizontalLayoutGroup>();
    // Without forced expansion the cells keep their 170 by 190 instead of sharing out the row's
    // spare width.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    b.panel->horizontalLayout = layout;
    for (size_t i = 0; i < std::size(kItems); ++i) {
        const ItemLook& look = kItems[i];
        // The layout group places the cells, which are direct children of the row; the button sits
        // one level down and keeps its own size.
        UI::RectTransform* cell =
            SceneKit::MakeRect(std::string(look.fileName) + "Cell", panelRt, {.size = kLayout.itemSize});
        UI::Image* plate =
            SceneKit::MakeImage(std::string(look.fileName) + "Button", cell, {.size = kLayout.buttonSize},
                                Color::white(), SceneKit::SpriteOf(PanelArt::Button(64, 72, Palette::Dusk)));
        auto* item = plate->gameObject()->AddComponent<PassiveContentsButton_UI>();
        item->passiveFileName = look.fileName;
        item->passiveEquipment = holder;
        item->passiveBuyPanel = b.buy;
        UI::Image* icon = SceneKit::MakeImage(
            "Icon", plate->transform(), {.position = {0.f, 25.f}, .size = {100.f, 100.f}}, Color::white(),
            Resources::LoadAsset<Sprite>(std::string("Sprites/Icon/Passive/") + look.fileName));
        icon->raycastTarget = false;
        // If no sprite loads from the path, a circle in the item's own colour stands in, so a new
        // item can be used before it has art.
        if (!icon->sprite) icon->sprite = SceneKit::SpriteOf(IconArt::Icon(64, IconShape::Circle, look.fill));
        SceneKit::MakeText("Label", plate->transform(),
                           {.anchor = {0.5f, 0.f}, .position = {0.f, 24.f}, .size = {160.f, 40.f}},
                           look.label, 26, Palette::White)
            ->raycastTarget = false;
        item->numText = SceneKit::MakeText(
            "Num", plate->transform(),
            {.anchor = {1.f, 1.f}, .position = {-24.f, -22.f}, .size = {60.f, 40.f}}, "", 34, Palette::Gold);
        item->numText->raycastTarget = false;
        // Darkens the button by fillAmount: 0.5 would shade half its height. At 0 nothing is
        // covered, so the item starts out looking ready.
        UI::Image* mask = SceneKit::MakeImage("Mask", plate->transform(), kFill, Color(0.f, 0.f, 0.f, 0.6f));
        mask->type = UI::Image::Type::Filled;
        mask->fillMethod = UI::Image::FillMethod::Vertical;
        mask->fillAmount = 0.f;
        mask->raycastTarget = false;
        item->maskImage = mask;
        auto* button = plate->gameObject()->AddComponent<UI::Button>();
        button->onClick.Add([item] { item->OnClick(); }, item);
        b.buttons[i] = item;
    }
    UI::Image* togglePlate =
        SceneKit::MakeImage("PassiveButton", hud, kLayout.toggle, Color::white(),
                            SceneKit::SpriteOf(PanelArt::Button(160, 64, Palette::Violet)));
    SceneKit::MakeText("Label", togglePlate->transform(), kFill, "ITEMS", 44, Palette::White);
    // The handler below copies the pointer t. b is a local returned by value, so a handler that
    // captured b by reference could dangle after the return.
    PassiveButton_UI* t = b.toggle = togglePlate->gameObject()->AddComponent<PassiveButton_UI>();
    UI::Button* toggle = togglePlate->gameObject()->AddComponent<UI::Button>();
    toggle->onClick.Add([t] { t->OnClick(); }, t);
    t->passivePanel = b.panel;
    t->joystick = joystick;
    UI::Image* mark =
        SceneKit::MakeImage("ExclamationMark", toggle->transform(), kLayout.mark, Color::white(),
                            SceneKit::SpriteOf(IconArt::Icon(64, IconShape::Circle, Palette::Red, "!")));
    mark->raycastTarget = false;
    t->exclamationMark = mark->gameObject();
    return b;
}

// Recovery is the one item the holder gets no button for here; it goes only to the tutorial.
void WireHolder(PassiveEquipment* holder, const Built& b, Transform* hud) {
    // Linear search by fileName: "Booster" passes three entries and returns buttons[3]. An unknown
    // name gives null, which leaves the field empty without a message.
    auto button = [&b](const char* name) -> PassiveContentsButton_UI* {
        for (size_t i = 0; i < std::size(kItems); ++i)
            if (std::string(kItems[i].fileName) == name) return b.buttons[i];
        return nullptr;
    };
    holder->shieldButton = button("Shield");
    holder->destroyFirstLayerButton = button("Meteor");
    holder->boosterButton = button("Booster");
    holder->powerUpButton = button("PowerUp");
    holder->doubleCoinButton = button("DoubleReward");
    holder->coolTime = GameObject::FindObjectOfType<CoolTime_UI>(true);
    holder->powerUpAnim = Notice("PowerUpAnim", hud, Palette::Red, "POWER UP!");
    holder->decreaseCoolTimeAnim = Notice("DecreaseCoolTimeAnim", hud, Palette::Lime, "BOOST!");
    if (Tutorial* tutorial = GameObject::FindObjectOfType<Tutorial>(true)) {
        tutorial->passivePanel = b.toggle;
        tutorial->powerUp = button("PowerUp");
        tutorial->recovery = button("Recovery");
        tutorial->fastCoolTime = button("Booster");
        tutorial->shield = button("Shield");
        // Set only when still empty, so a target chosen earlier is kept.
        if (!tutorial->passiveBuyButton) tutorial->passiveBuyButton = b.toggle->transform();
        // Dereferences the lookup at once, so Meteor must stay in kItems.
        if (!tutorial->detroyPassiveButton) tutorial->detroyPassiveButton = button("Meteor")->transform();
    }
}
}  // namespace

// A second call would keep the holder but add another row and purchase panel, so call it once per
// scene.
void BuildPassivePanel() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    EquipmentMgr* hub = GameObject::FindObjectOfType<EquipmentMgr>(true);
    // Leaves without a message when either is absent.
    if (!canvas || !hub) return;
    // An existing holder is kept; a new one becomes a child of the hub and shares its lifetime.
    if (!hub->passiveEquipment)
        hub->passiveEquipment =
            GameObject::Create("PassiveEquipment", hub->transform())->AddComponent<PassiveEquipment>();
    // This is the group BuildPlayHud makes and leaves inactive. With the canvas as fallback, the
    // row would no longer be hidden along with the HUD.
    Transform* hud = canvas->transform()->Find("StageDefaultUI");
    if (!hud) hud = canvas->transform();
    Built b = BuildPanel(hud, canvas->transform(), hub->passiveEquipment.get(),
                         GameObject::FindObjectOfType<VirtualJoystickCtrl>(true));
    WireHolder(hub->passiveEquipment.get(), b, hud);
    // The result panels open over the row: it goes when they come.
    if (StageMgr* stage = GameObject::FindObjectOfType<StageMgr>(true))
        for (GameObject* dialog : {stage->stageResultPanel.get(), stage->failResultPanel.get()})
            if (dialog) dialog->AddComponent<PassivePanelCover_UI>()->passivePanel = b.panel;
}

}  // namespace Scenes
