// The lobby's skin row (four slots; the last two start locked) and the relay strip of play ("1st" ...
// "4th"), with the skin holder of the hub wired to the player's planet.
#include "content/scenes/SkinRow.h"

#include <functional>
#include <string>

#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "core/hud/EmptyRowPlate_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/turn/CannonAim.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "lobby/skins/SkinEquipment.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

// Four slots of 165 at a step of 180 leave 15 between neighbours and span 3 * 180 + 165 = 705 of
// the 760 wide plate, so a fifth slot needs a wider row or a smaller step.
struct RowLayout {
    // Under the lobby's stage label.
    Placement row{.anchor = {0.5f, 1.f}, .position = {0.f, -420.f}, .size = {760.f, 210.f}};
    Placement title{.anchor = {0.5f, 1.f}, .position = {0.f, -20.f}, .size = {760.f, 50.f}};
    Vector2 slotSize{165.f, 145.f};
    float slotStep = 180.f;
    float slotsY = -25.f;
    int slots = 4;
    int firstLocked = 2;  // slots from here on start locked
};
const RowLayout kRow{};

// A step of 130 between items 330 wide takes a layout spacing of -200, so itemSize.x and
// RelayGroup_UI::kShownSpacing have to change together.
struct StripLayout {
    // Under the stage label, above the reload row.
    Placement strip{.anchor = {0.5f, 1.f}, .position = {0.f, -380.f}, .size = {560.f, 150.f}};
    // Wide transparent items so the strip's negative spacing lays the icons 130 apart.
    Vector2 itemSize{330.f, 150.f};
    float iconSize = 100.f;
    int items = 4;
};
const StripLayout kStrip{};

// With stretch set, size is added to the parent's size, so zero means exactly as large as the
// parent.
const Placement kFill{.size = {0.f, 0.f}, .stretch = true};

// Puts the button on the plate's own object, so the plate's image receives the press. Pass as
// owner the component that the handler points to, because the handlers here do not test their raw
// pointers.
UI::Button* AsButton(UI::Image* plate, const Component* owner, std::function<void()> onClick) {
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    button->onClick.Add(std::move(onClick), owner);
    return button;
}

// The scene is still being built: nothing is awake yet, so the planet is reached through the aim.
Transform* PlayerSkin() {
    // Climbs from the aim to the root of its hierarchy and looks for "Skin" below it. The result
    // is null without an aim or without that child, and the callers test for it.
    auto* aim = GameObject::FindObjectOfType<CannonAim>(true);
    return aim ? aim->transform()->root()->Find("Skin") : nullptr;
}

// Finds or creates the hub's SkinEquipment and fills in the planet references that are still
// empty, so links set earlier survive a second call. Without an EquipmentMgr it returns null and
// nothing is wired, so the hub has to be built first.
SkinEquipment* WireHolder() {
    EquipmentMgr* hub = GameObject::FindObjectOfType<EquipmentMgr>(true);
    if (!hub) return nullptr;
    if (!hub->skinEquipment)
        hub->skinEquipment =
            GameObject::Create("SkinEquipment", hub->transform())->AddComponent<SkinEquipment>();
    SkinEquipment* holder = hub->skinEquipment.get();
    Transform* skin = PlayerSkin();
    Transform* core = skin ? skin->Find("Core") : nullptr;
    if (skin && !holder->myPlanet) holder->myPlanet = skin->GetComponent<Destructible>();
    if (core && !holder->myPlanet2) holder->myPlanet2 = core->GetComponent<Destructible>();
    if (skin && !holder->myPlanetSpriteRenderer)
        holder->myPlanetSpriteRenderer = skin->GetComponent<SpriteRenderer>();
    return holder;
}

// Fills skinSettingItems from left to right, then ties the row to the start buttons. With buttons
// null the row is still complete, but nothing here hides it when play begins.
void BuildLobbyRow(Transform* canvas, ButtonClick_UI* buttons) {
    UI::Image* rowPlate = SceneKit::MakeImage(
        "SkinSetting", canvas, kRow.row, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(160, 40, 12, Palette::Night, Palette::Steel, 3)));
    // The plate is a backdrop: with raycasts off, presses in the gaps between slots pass through
    // it.
    rowPlate->raycastTarget = false;
    auto* row = rowPlate->gameObject()->AddComponent<SkinSetting_UI>();
    SceneKit::MakeText("Title", rowPlate->transform(), kRow.title, "PLANET + RELAY PLANETS", 36,
                       Palette::Mist);
    // Painted once and shared by the slots. A slot gets both pairs, but its plate starts on the
    // plain origin look.
    auto origin = SceneKit::SpriteOf(PanelArt::Button(64, 48, Palette::Dusk));
    auto selected = SceneKit::SpriteOf(PanelArt::Button(64, 48, Palette::Blue));
    auto originEndless = SceneKit::SpriteOf(PanelArt::Button(64, 48, Palette::Ink));
    auto selectedEndless = SceneKit::SpriteOf(PanelArt::Button(64, 48, Palette::Violet));
    // Centres the row: -180 * 3 / 2 = -270, so the slots stand at -270, -90, 90 and 270.
    float left = -kRow.slotStep * static_cast<float>(kRow.slots - 1) / 2.f;
    for (int i = 0; i < kRow.slots; ++i) {
        Placement at{.position = {left + kRow.slotStep * static_cast<float>(i), kRow.slotsY},
                     .size = kRow.slotSize};
        UI::Image* bg = SceneKit::MakeImage("SkinSlot_" + std::to_string(i + 1), rowPlate->transform(), at,
                                            Color::white(), origin);
        auto* slot = bg->gameObject()->AddComponent<SkinSettingItem_UI>();
        slot->imageBG = bg;
        slot->originBGImage_default = origin;
        slot->selectBGImage_default = selected;
        slot->originBGImage_infinity = originEndless;
        slot->selectBGImage_infinity = selectedEndless;
        slot->isFristSlot = i == 0;
        // With firstLocked at 2, slots 0 and 1 are open and slots 2 and 3 get the LOCKED shade. An
        // open slot's lockObj is never set here.
        slot->isLock = i >= kRow.firstLocked;
        // Shown once the slot holds a skin.
        UI::Image* icon = SceneKit::MakeImage(
            "Icon", bg->transform(), {.position = {0.f, 14.f}, .size = {90.f, 90.f}}, Color::white());
        // Leaves the tap to the slot's button underneath.
        icon->raycastTarget = false;
        icon->gameObject()->SetActive(false);
        slot->image = icon;
        SceneKit::MakeText("Place", bg->transform(),
                           {.anchor = {0.5f, 0.f}, .position = {0.f, 14.f}, .size = {160.f, 26.f}},
                           i == 0 ? "PLANET" : "RELAY " + std::to_string(i), 24, Palette::White);
        if (slot->isLock) {
            UI::Image* lock = SceneKit::MakeImage("Lock", bg->transform(), kFill, Color(0.f, 0.f, 0.f, 0.7f));
            // The shade does not take the press, so a locked slot's button can still run OnClick.
            lock->raycastTarget = false;
            SceneKit::MakeText("Label", lock->transform(), kFill, "LOCKED", 30, Palette::Gold);
            slot->lockObj = lock->gameObject();
        }
        AsButton(bg, slot, [slot] { slot->OnClick(); });
        row->skinSettingItems.push_back(slot);
    }
    // The row is the lobby's: play takes it away.
    if (!buttons) return;
    // A Ref can be tested, so the handler does nothing if the row is already gone when a start
    // button is pressed.
    Ref<GameObject> rowObject = rowPlate->gameObject();
    auto hide = [rowObject] {
        if (rowObject) rowObject->SetActive(false);
    };
    // Play can begin in either mode, so the handler goes on both events; with one left out, the
    // row would stay on screen in that mode.
    buttons->OnStartButtonClickEvent.Add(hide, row);
    buttons->OnInfinityModeStartButtonClickEvent.Add(hide, row);
}

// RelayGroup_UI sits on the outer rect and the visible plate is its child, so hiding the plate
// leaves the component's own object active.
RelayGroup_UI* BuildStrip(Transform* canvas) {
    UI::RectTransform* stripRt = SceneKit::MakeRect("RelayGroup", canvas, kStrip.strip);
    auto* relay = stripRt->gameObject()->AddComponent<RelayGroup_UI>();
    // The strip's visible row: a plate the tutorial's relay hint points at, tapped to go on.
    UI::Image* plate = SceneKit::MakeImage(
        "RelayItems", stripRt, kFill, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(120, 24, 10, Palette::Night, Palette::Steel, 3)));
    AsButton(plate, relay, [relay] { relay->OnClick(); });
    auto* layout = plate->gameObject()->AddComponent<UI::HorizontalLayoutGroup>();
    // Forced expansion would spread spare width and break the 130 step: two items take 330 + 130 =
    // 460 of the 560 wide strip.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->spacing = RelayGroup_UI::kShownSpacing;
    relay->horizontalLayoutGroup = layout;
    relay->row = plate->gameObject();
    for (int i = 0; i < kStrip.items; ++i) {
        UI::RectTransform* itemRt = SceneKit::MakeRect("RelayItem_" + std::to_string(i + 1),
                                                       plate->transform(), {.size = kStrip.itemSize});
        auto* item = itemRt->gameObject()->AddComponent<RelayItem_UI>();
        item->cGroup = itemRt->gameObject()->AddComponent<UI::CanvasGroup>();
        // The wide items overlap and cover the plate, so they let presses fall through to the
        // plate's button.
        item->cGroup->blocksRaycasts = false;
        // The icon sits at the item's left, where the overlapping layout leaves it in view.
        UI::Image* icon = SceneKit::MakeImage(
            "Icon", itemRt,
            {.anchor = {0.f, 0.5f}, .position = {65.f, 12.f}, .size = {kStrip.iconSize, kStrip.iconSize}},
            Color::white());
        icon->raycastTarget = false;
        item->image = icon;
        item->numText = SceneKit::MakeText(
            "Num", itemRt, {.anchor = {0.f, 0.f}, .position = {65.f, 22.f}, .size = {130.f, 40.f}}, "", 32,
            Palette::White);
        itemRt->gameObject()->SetActive(false);
        relay->relayItems.push_back(item);
    }
    plate->gameObject()->AddComponent<EmptyRowPlate_UI>()->plate = plate;
    plate->gameObject()->SetActive(false);
    return relay;
}

// The player's death asks the relay; the tutorial points at the strip during its relay step.
void WireRelay(RelayGroup_UI* relay) {
    // A missing planet or DestroyPlanet leaves this link unset without any report.
    if (Transform* skin = PlayerSkin())
        if (auto* death = skin->GetComponent<DestroyPlanet>()) death->relay = relay;
    if (Tutorial* tutorial = GameObject::FindObjectOfType<Tutorial>(true)) {
        tutorial->relay = relay;
        // A target that was chosen earlier is kept, while the relay link above is overwritten.
        if (!tutorial->relayTr) tutorial->relayTr = relay->transform();
    }
}
}  // namespace

// The hub, the start buttons and the tutorial are looked up, not created, so the managers must
// exist before this runs. The strip is built after the row and so stacks above it on the canvas.
void BuildSkinRow() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) canvas = SceneKit::MakeCanvas();
    WireHolder();
    BuildLobbyRow(canvas->transform(), GameObject::FindObjectOfType<ButtonClick_UI>(true));
    WireRelay(BuildStrip(canvas->transform()));
}

}  // namespace Scenes
