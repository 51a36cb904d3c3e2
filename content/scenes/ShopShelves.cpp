/*
 * Builds the shop's second page, a dimmed overlay of item tiles, and the button that opens it.
 * BuildShopShelves needs the package panel and the PayMgr object on the canvas already; it lays
 * out the skin, VIP and dragon tiles at once and leaves the overlay hidden. The passive tiles come
 * later, when PassiveShelf is enabled with the item database ready. Skin, VIP and dragon taps send
 * a product number to PayMgr, while passive tiles give their item to MissileSlot2 and BuyButton.
 */
#include "content/scenes/ShopShelves.h"

#include <functional>
#include <memory>
#include <string>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "core/catalogue/ItemDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot2.h"
#include "lobby/shop/BuyButton.h"
#include "lobby/shop/Package_UI.h"
#include "lobby/shop/PayMgr.h"
#include "lobby/shop/Roulette.h"

namespace Scenes {
namespace {
using SceneKit::Placement;

// Heights are measured from the panel's centre. Passive rows start at 380 and step down 245, so
// two rows (380 and 135) fit above the skins at -125. Tiles 250 wide on a step of 270 leave a gap
// of 20. Change these numbers together.
struct ShelfLayout {
    Placement panel{.size = {900.f, 1240.f}};
    Placement title{.anchor = {0.5f, 1.f}, .position = {0.f, -70.f}, .size = {600.f, 90.f}};
    float passiveTop = 380.f;  // the first row of passive tiles, from the panel's centre
    float rowStep = 245.f;
    float columnStep = 270.f;
    Vector2 tile{250.f, 230.f};
    float skinRowY = -125.f;
    float ownedRowY = -370.f;
    Placement close{.anchor = {0.5f, 0.f}, .position = {0.f, 70.f}, .size = {300.f, 100.f}};
    int textSize = 30;
};
const ShelfLayout kShelf{};

// A tile paid through the store; product is an index into kShopProducts, which supplies the price
// text and the icon name.
struct CashTile {
    const char* title;
    int product;
};
// The order counts: BuildShopShelves walks these three by column and numbers the tile names from 8
// by position.
constexpr CashTile kSkins[] = {{"SKIN 8", kSkin8}, {"SKIN 9", kSkin9}, {"SKIN 10", kSkin10}};

std::shared_ptr<Sprite> Plate(Color32 fill) {
    return SceneKit::SpriteOf(PanelArt::Button(160, 64, fill));
}

// The y is taken from the parent's centre and the width is a full tile's, so the parent should be
// a tile plate.
UI::Text* Line(const std::string& name, Transform* parent, float y, const std::string& text, Color32 colour) {
    return SceneKit::MakeText(name, parent, {.position = {0.f, y}, .size = {kShelf.tile.x, 44.f}}, text,
                              kShelf.textSize, colour);
}

// A tile: its plate, its title on top and a button along its foot.
UI::Image* MakeTile(const std::string& name, Transform* parent, Vector2 at, const std::string& title,
                    UI::Image** buttonOut, const std::string& buttonText) {
    // The plate is returned and the button's image goes out through buttonOut, which must not be
    // null. The button is only a picture with a label so far: callers add the component that
    // handles the tap.
    UI::Image* plate = SceneKit::MakeImage(
        name, parent, {.position = at, .size = kShelf.tile}, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(120, 110, 8, Palette::Dusk, Palette::Steel, 2)));
    Line("Title", plate->transform(), 80.f, title, Palette::White);
    UI::Image* button = SceneKit::MakeImage("BuyButton", plate->transform(),
                                            {.position = {0.f, -72.f}, .size = {200.f, 70.f}}, Color::white(),
                                            Plate(Palette::Green));
    SceneKit::MakeText("Label", button->transform(), {.size = {0.f, 0.f}, .stretch = true}, buttonText,
                       kShelf.textSize, Palette::White);
    *buttonOut = button;
    return plate;
}

// Columns run from 0 to 2 around the panel's centre: 0 gives x = -270, 1 gives 0 and 2 gives 270.
Vector2 Cell(int column, float y) {
    return {(static_cast<float>(column) - 1.f) * kShelf.columnStep, y};
}

// The passive rows are the catalogue's, read once the hangar has built it: the shelf fills itself the
// first time it shows.
class PassiveShelf : public Component {
  public:
    // The parent of the new tiles. It is set after the component is added, so it can still be null
    // on an early OnEnable.
    Ref<Transform> content;
    void OnEnable() override {
        // Returning before filled_ is set means that a showing without content, hangar or database
        // costs nothing: the next showing tries again.
        if (filled_ || !content) return;
        EquipmentMgr* hub = EquipmentMgr::Instance();
        if (!hub || !hub->database) return;
        filled_ = true;
        int i = 0;
        for (const std::shared_ptr<ShooterInfo>& item : hub->database->passiveList) {
            // A null entry is skipped before i advances, so it leaves no hole in the grid.
            if (!item) continue;
            const Price& price = item->price;
            // The currency decides which field holds the cost: upgradePrice for diamonds, buyPrice
            // for every other mode, which is labelled as gold.
            const bool diamonds = price.buyMode == PriceMode::DIAMOND;
            const float cost = diamonds ? price.upgradePrice : price.buyPrice;
            UI::Image* plate = nullptr;
            UI::Image* button = nullptr;
            // Tiles fill three to a row. With i = 4 the column is 1 and the row is 1, so the tile
            // sits at x = 0, y = 380 - 245 = 135.
            plate = MakeTile(item->fileName + "Tile", content.get(),
                             Cell(i % 3, kShelf.passiveTop - static_cast<float>(i / 3) * kShelf.rowStep),
                             item->name, &button, FormatNumber(cost) + (diamonds ? " GEMS" : " GOLD"));
            if (!item->imagePath.empty()) {
                UI::Image* icon = SceneKit::MakeImage(
                    "Icon", plate->transform(), {.position = {-60.f, 10.f}, .size = {70.f, 70.f}},
                    Color::white(), Resources::LoadAsset<Sprite>(item->imagePath));
                icon->preserveAspect = true;
                icon->raycastTarget = false;
            }
            auto* row = plate->gameObject()->AddComponent<MissileSlot2>();
            row->missileInfo = item;
            GameObject* go = button->gameObject();
            // The button sleeps while BuyButton gets its fields, so that it wakes with its slot,
            // both plates and the count text in place.
            go->SetActive(false);
            auto* buy = go->AddComponent<BuyButton>();
            buy->missileSlot2 = row;
            buy->buttonImage = button;
            buy->defaultButton = Plate(Palette::Green);
            buy->disableButton = Plate(Palette::Steel);
            buy->numberText =
                SceneKit::MakeText("Count", plate->transform(),
                                   {.position = {50.f, 10.f}, .size = {110.f, 60.f}}, "", 40, Palette::Gold);
            go->SetActive(true);
            ++i;
        }
    }

  private:
    // Stops later showings from adding a second set of tiles. Items that join the passive list
    // after the fill do not appear.
    bool filled_ = false;
};

// PayMgr is looked up at each tap instead of being captured, so the handler keeps no pointer to it
// and does nothing when there is no instance.
void CashButton(UI::Image* button, int product) {
    auto* tap = button->gameObject()->AddComponent<UI::Button>();
    tap->onClick.Add(
        [product] {
            if (PayMgr* shop = PayMgr::Instance()) shop->BuyProduct(product);
        },
        tap);
}

// Tile must offer buttonImage, disableButton and soldOutObj. The product indexes kShopProducts
// directly and must be in range. The OWNED line starts hidden and is handed to the tile as
// soldOutObj.
template <class Tile>
Tile* OwnedTile(Transform* parent, Vector2 at, const std::string& name, const std::string& title,
                int product) {
    UI::Image* button = nullptr;
    UI::Image* plate = MakeTile(name, parent, at, title, &button, kShopProducts[product].price);
    CashButton(button, product);
    auto* tile = plate->gameObject()->AddComponent<Tile>();
    tile->buttonImage = button;
    tile->disableButton = Plate(Palette::Steel);
    UI::Text* soldOut = Line("SoldOut", plate->transform(), 25.f, "OWNED", Palette::Lime);
    soldOut->gameObject()->SetActive(false);
    tile->soldOutObj = soldOut->gameObject();
    return tile;
}

}  // namespace

void BuildShopShelves() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    Transform* ui = canvas ? canvas->transform() : nullptr;
    Transform* shopPanel = ui ? ui->Find("StorePackagePanel") : nullptr;
    Transform* host = ui ? ui->Find("PayMgr") : nullptr;
    // Both objects are found by name, so renaming either one in its builder would leave the shop
    // without this page.
    if (!shopPanel || !host) return;

    // Under the shop's waiting panel, over everything else.
    UI::Image* dim = SceneKit::MakeImage("ShopShelves", ui, {.size = {0.f, 0.f}, .stretch = true},
                                         Color(0.f, 0.f, 0.f, 0.6f));
    // The overlay is created as the last sibling, which would draw it above the waiting panel
    // under PayMgr. Taking PayMgr's index pushes that object one place later: with PayMgr at 7,
    // the overlay gets 7 and PayMgr moves to 8.
    dim->transform()->SetSiblingIndex(host->GetSiblingIndex());
    UI::Image* panel = SceneKit::MakeImage(
        "ShelfPanel", dim->transform(), kShelf.panel, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(180, 248, 24, Palette::Night, Palette::Steel, 4)));
    Transform* t = panel->transform();
    SceneKit::MakeText("Title", t, kShelf.title, "ITEMS", 64, Palette::Gold);
    auto* shelf = dim->gameObject()->AddComponent<PassiveShelf>();
    shelf->content = t;

    for (int i = 0; i < 3; ++i) {
        UI::Image* button = nullptr;
        UI::Image* tile =
            MakeTile(std::string("Skin") + std::to_string(8 + i) + "Tile", t, Cell(i, kShelf.skinRowY),
                     kSkins[i].title, &button, kShopProducts[kSkins[i].product].price);
        CashButton(button, kSkins[i].product);
        // The icon path ends in the product's target, so a skin's target must match the name of
        // its sprite under this folder.
        UI::Image* icon = SceneKit::MakeImage(
            "Icon", tile->transform(), {.position = {0.f, 10.f}, .size = {80.f, 80.f}}, Color::white(),
            Resources::LoadAsset<Sprite>(std::string("Sprites/Icon/Skin/") +
                                         kShopProducts[kSkins[i].product].target));
        icon->preserveAspect = true;
        icon->raycastTarget = false;
    }
    // VIP and dragon take columns 0 and 2, leaving the middle of the row free.
    auto* vip = OwnedTile<Package_UI>(t, Cell(0, kShelf.ownedRowY), "VIPTile", "VIP", kVIPPack);
    // At y = -15 this line sits below the OWNED line at 25, so the two can show together.
    UI::Text* moon = Line("Moon", vip->transform(), -15.f, "NO ADS", Palette::Cyan);
    moon->gameObject()->SetActive(false);
    vip->moon = moon->gameObject();
    OwnedTile<SuperPowerDragon_UI>(t, Cell(2, kShelf.ownedRowY), "DragonTile", "DRAGON", kSuperPowerDragon);

    // Both the CLOSE and ITEMS handlers capture this Ref and test it before they touch the
    // overlay.
    Ref<GameObject> shown = dim->gameObject();
    UI::Image* close =
        SceneKit::MakeImage("CloseButton", t, kShelf.close, Color::white(), Plate(Palette::Dusk));
    SceneKit::MakeText("Label", close->transform(), {.size = {0.f, 0.f}, .stretch = true}, "CLOSE", 40,
                       Palette::White);
    close->gameObject()->AddComponent<UI::Button>()->onClick.Add(
        [shown] {
            if (shown) shown->SetActive(false);
        },
        dim);

    // Parented to the shop panel, outside the overlay it opens, so it can be tapped while the
    // overlay is hidden. Its lower edge at 400 - 38 = 362 clears the gold tiles, whose tops reach
    // 230 + 85 = 315.
    UI::Image* open =
        SceneKit::MakeImage("ItemsButton", shopPanel, {.position = {250.f, 400.f}, .size = {170.f, 76.f}},
                            Color::white(), Plate(Palette::Violet));
    SceneKit::MakeText("Label", open->transform(), {.size = {0.f, 0.f}, .stretch = true}, "ITEMS", 36,
                       Palette::White);
    open->gameObject()->AddComponent<UI::Button>()->onClick.Add(
        [shown] {
            if (shown) shown->SetActive(true);
        },
        open);
    // Hidden only once everything is built. The ITEMS button switches it on again, and that
    // enabling is what lets PassiveShelf fill its rows.
    dim->gameObject()->SetActive(false);
}

}  // namespace Scenes
