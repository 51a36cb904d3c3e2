#include "content/scenes/ShopScreen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/ShopShelves.h"
#include "core/anim/Animation_UI.h"
#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "lobby/shop/BestPackageItem_UI.h"
#include "lobby/shop/BestPackage_UI.h"
#include "lobby/shop/PayMgr.h"
#include "lobby/shop/ShopButtonClick.h"
#include "lobby/shop/ShopItem.h"

namespace Scenes {
namespace {

struct Tile {
    const char* name;   // the drawn title, what a player reads on the tile
    const char* entry;  // the shop entry
    float x;
};

// The tiles and the package window make one column down the middle of the panel, clear of its border.
constexpr float kTileW = 180.f;
constexpr float kTileH = 170.f;
constexpr float kCentreX = 0.f;
constexpr float kTileStep = 195.f;
constexpr float kGoldRowY = 230.f;
constexpr float kGemRowY = 30.f;
constexpr int kPackageRows = 4;  // the most contents a catalogue package has
constexpr float kPackageRowH = 28.f;
constexpr Tile kGoldTiles[] = {{"GOLD S", "Gold_WoodBox", kCentreX - kTileStep},
                               {"GOLD M", "Gold_SilverBox", kCentreX},
                               {"GOLD L", "Gold_GoldBox", kCentreX + kTileStep}};
constexpr Tile kGemTiles[] = {{"GEMS S", "Diamond_WoodBox", kCentreX - kTileStep},
                              {"GEMS M", "Diamond_SilverBox", kCentreX},
                              {"GEMS L", "Diamond_GoldBox", kCentreX + kTileStep}};

// How a row of box tiles is drawn. A price in the diamonds' cyan does not read on the bright gold face: the
// gold boxes lay a dark plate under it. Cyan on the gem boxes' teal does not read either: they write in ink.
struct TileLook {
    Color32 fill;
    Color32 value;
    Color32 price;
    Color32 open;
    bool pricePlate = false;
};
constexpr TileLook kGoldLook{Palette::Gold, Palette::Ink, Palette::Cyan, Palette::Gold, true};
constexpr TileLook kGemLook{Palette::Teal, Palette::Ink, Palette::Ink, Palette::Cyan};
constexpr float kPricePlateW = 130.f;
constexpr float kPricePlateH = 42.f;

UI::Button* MakeTileButton(const std::string& name, Transform* parent, SceneKit::Placement at, Color32 fill,
                           const std::string& label) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 64, fill)));
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    if (!label.empty())
        SceneKit::MakeText("Label", plate->transform(), {.size = {0.f, 0.f}, .stretch = true}, label, 36,
                           Palette::White);
    return button;
}

// The flash of a box that opens: every showing fades it out from half-bright.
class Glint : public Component {
  public:
    static constexpr float kFadeTime = 0.6f;
    Ref<UI::Image> image;
    void OnEnable() override {
        if (!image) return;
        image->color = Color(1.f, 1.f, 1.f, 0.5f);
        UI::DOFade(image.get(), 0.f, kFadeTime);
    }
};

// A bought box's opening over its tile: the lid bursts (a flip book hidden at its end) and a glint that
// fades on its own.
void MakeOpening(ShopItem* item, Transform* tile, Color32 colour) {
    auto frame = [](IconShape shape, Color32 fill) {
        return SceneKit::SpriteOf(IconArt::Icon(48, shape, fill));
    };
    UI::Image* burst = SceneKit::MakeImage("OpenAnim", tile, {.size = {150.f, 150.f}}, Color::white());
    burst->raycastTarget = false;
    auto* flip = burst->gameObject()->AddComponent<SpriteChangeAnim>();
    flip->image = burst;
    flip->spriteGroups = {
        SpriteGroup{.intervalTime = 0.08f,
                    .waitTime = 0.2f,
                    .sprites = {frame(IconShape::Square, colour), frame(IconShape::Hexagon, colour),
                                frame(IconShape::Star, colour), frame(IconShape::Star, Palette::White)}}};
    burst->gameObject()->SetActive(false);
    item->anim = flip;
    UI::Image* glint = SceneKit::MakeImage("Particle", tile, {.size = {170.f, 160.f}}, Color::white(),
                                           frame(IconShape::Circle, Palette::White));
    glint->raycastTarget = false;
    glint->gameObject()->AddComponent<Glint>()->image = glint;
    glint->gameObject()->SetActive(false);
    item->particle = glint->gameObject();
}

// One box tile: its title, what it gives and its price; a tap asks the shop. The opening flashes in the
// box's own colour.
ShopItem* MakeBoxTile(Transform* panel, const Tile& tile, float y, const TileLook& look,
                      std::function<void(PayMgr*)> buy) {
    UI::Button* button = MakeTileButton(std::string(tile.entry) + "Tile", panel,
                                        {.position = {tile.x, y}, .size = {kTileW, kTileH}}, look.fill, "");
    Transform* t = button->transform();
    SceneKit::MakeText("Title", t, {.position = {0.f, 50.f}, .size = {kTileW, 50.f}}, tile.name, 36,
                       Palette::White);
    auto* item = button->gameObject()->AddComponent<ShopItem>();
    item->fileName = tile.entry;
    item->button = button;
    button->gameObject()->AddComponent<ShopButtonClick>()->button = button;
    item->valueText =
        SceneKit::MakeText("Value", t, {.position = {0.f, 0.f}, .size = {kTileW, 50.f}}, "", 34, look.value);
    if (look.pricePlate) {
        UI::Image* plate = SceneKit::MakeImage(
            "PricePlate", t, {.position = {0.f, -50.f}, .size = {kPricePlateW, kPricePlateH}}, Color::white(),
            SceneKit::SpriteOf(PanelArt::Panel(65, 21, 8, Palette::Night, Palette::Night, 1)));
        plate->raycastTarget = false;
    }
    item->priceText = SceneKit::MakeText("Price", t, {.position = {0.f, -50.f}, .size = {kTileW, 50.f}}, "",
                                         34, look.price);
    button->onClick.Add(
        [buy = std::move(buy)] {
            if (PayMgr* shop = PayMgr::Instance()) buy(shop);
        },
        button);
    MakeOpening(item, t, look.open);
    return item;
}

// One content row of the package window: icon, name, and how much at the right.
BestPackageItem_UI* MakePackageRow(Transform* slots, int index) {
    UI::RectTransform* rect =
        SceneKit::MakeRect("Row" + std::to_string(index), slots,
                           {.position = {0.f, -kPackageRowH * index}, .size = {540.f, 28.f}});
    auto* row = rect->gameObject()->AddComponent<BestPackageItem_UI>();
    row->icon =
        SceneKit::MakeImage("Icon", rect, {.position = {-180.f, 0.f}, .size = {26.f, 26.f}}, Color::white());
    row->icon->raycastTarget = false;
    row->itemName = SceneKit::MakeText("Name", rect, {.position = {-5.f, 0.f}, .size = {310.f, 28.f}}, "", 22,
                                       Palette::White, UI::TextAnchor::MiddleLeft);
    row->description = SceneKit::MakeText("Amount", rect, {.position = {180.f, 0.f}, .size = {160.f, 28.f}},
                                          "", 22, Palette::White, UI::TextAnchor::MiddleRight);
    return row;
}

// The package window: the offer's title, what the package holds (one row per content), then a line with
// the notice, the countdown while a world offer runs, the value badge and the buy button with the price;
// the sold-out face once every package is bought.
void MakePackageWindow(Transform* panel) {
    UI::Image* plate = SceneKit::MakeImage(
        "BestPackage", panel, {.position = {kCentreX, -200.f}, .size = {570.f, 230.f}}, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(160, 64, 8, Palette::Violet, Palette::Gold, 2)));
    Transform* t = plate->transform();
    plate->gameObject()->SetActive(false);  // authored: its parts are set before it wakes
    auto* window = plate->gameObject()->AddComponent<BestPackage_UI>();
    window->goldColor = Palette::Gold;
    window->diamondColor = Palette::Cyan;
    window->numColor = Palette::White;
    window->titleText = SceneKit::MakeText("Title", t, {.position = {0.f, 92.f}, .size = {540.f, 40.f}}, "",
                                           34, Palette::White);
    UI::RectTransform* slots =
        SceneKit::MakeRect("Contents", t, {.position = {0.f, 52.f}, .size = {540.f, 28.f}});
    window->slotObj = slots->gameObject();
    for (int i = 0; i < kPackageRows; ++i) window->bestPackageItemList.emplace_back(MakePackageRow(slots, i));
    UI::Text* notice = SceneKit::MakeText("Notice", t, {.position = {-170.f, -82.f}, .size = {80.f, 40.f}},
                                          "NEW!", 26, Palette::Lime);
    window->notiIcon = notice->gameObject();
    UI::RectTransform* clock =
        SceneKit::MakeRect("Timer", t, {.position = {-50.f, -82.f}, .size = {150.f, 40.f}});
    window->timer =
        SceneKit::MakeText("Text", clock, {.size = {0.f, 0.f}, .stretch = true}, "", 28, Palette::Gold);
    window->timerParent = clock->gameObject();
    window->valueText = SceneKit::MakeText("Value", t, {.position = {60.f, -82.f}, .size = {60.f, 40.f}}, "",
                                           28, Palette::Gold);
    window->valueObj = window->valueText->gameObject();
    UI::Button* buy = MakeTileButton("PackageBuyButton", t,
                                     {.position = {185.f, -82.f}, .size = {180.f, 52.f}}, Palette::Green, "");
    window->priceText = SceneKit::MakeText("Price", buy->transform(), {.size = {0.f, 0.f}, .stretch = true},
                                           "", 30, Palette::White);
    buy->onClick.Add([window] { window->PackageBuyButtonClicked(); }, window);
    window->buyButtonObj = buy->gameObject();
    UI::Text* soldOut = SceneKit::MakeText("SoldOut", t, {.position = {0.f, -20.f}, .size = {540.f, 60.f}},
                                           "ALL BOUGHT", 34, Palette::Mist);
    window->soldOutPanel = soldOut->gameObject();
    plate->gameObject()->SetActive(true);
}

// The hangar's and the ability board's buttons sit where the shop's tiles are: they step aside while the
// shop is open and come back once the panel has slid away (only those it hid).
class StepAside : public Component {
  public:
    std::vector<Ref<GameObject>> buttons;
    void Open() {
        hidden_.clear();
        for (const Ref<GameObject>& button : buttons) {
            if (!button || !button->activeSelf()) continue;
            button->SetActive(false);
            hidden_.push_back(button);
        }
        restoreAt_ = -1.f;
    }
    void Close() {
        if (!hidden_.empty()) restoreAt_ = Time::unscaledTime() + Animation_UI::kSlideTime;
    }
    void Update() override {
        if (hidden_.empty() || restoreAt_ < 0.f || Time::unscaledTime() < restoreAt_) return;
        for (const Ref<GameObject>& button : hidden_)
            if (button) button->SetActive(true);
        hidden_.clear();
    }

  private:
    std::vector<Ref<GameObject>> hidden_;
    float restoreAt_ = -1.f;
};

void HideLeftButtonsWhileOpen(Transform* ui, Transform* panel, GameObject* host) {
    Transform* open = ui->Find("ShopButton");
    Transform* close = panel->Find("CloseButton");
    if (!open || !close) return;
    auto* aside = host->AddComponent<StepAside>();
    for (const char* name : {"HangarButton", "AbilityButton"})
        if (Transform* button = ui->Find(name)) aside->buttons.emplace_back(button->gameObject());
    if (auto* b = open->gameObject()->GetComponent<UI::Button>())
        b->onClick.Add([aside] { aside->Open(); }, aside);
    if (auto* b = close->gameObject()->GetComponent<UI::Button>())
        b->onClick.Add([aside] { aside->Close(); }, aside);
}

}  // namespace

void BuildShopScreen() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) return;
    Transform* ui = canvas->transform();
    Transform* panel = ui->Find("StorePackagePanel");
    if (!panel) return;
    panel->SetAsLastSibling();
    if (Transform* title = panel->Find("Title"))
        if (auto* text = title->gameObject()->GetComponent<UI::Text>()) text->text = "SHOP";

    GameObject* host = SceneKit::MakeRect("PayMgr", ui, {.size = {0.f, 0.f}, .stretch = true})->gameObject();
    host->SetActive(false);  // authored: its panels are set before it wakes
    auto* shop = host->AddComponent<PayMgr>();
    HideLeftButtonsWhileOpen(ui, panel, host);
    Ref<ShopItem>* goldTiles[] = {&shop->woodBox_gold, &shop->silverBox_gold, &shop->goldBox_gold};
    Ref<ShopItem>* gemTiles[] = {&shop->woodBox_diamond, &shop->silverBox_diamond, &shop->goldBox_diamond};
    for (size_t i = 0; i < std::size(kGoldTiles); ++i)
        *goldTiles[i] =
            MakeBoxTile(panel, kGoldTiles[i], kGoldRowY, kGoldLook,
                        [entry = std::string(kGoldTiles[i].entry)](PayMgr* pay) { pay->BuyGoldBox(entry); });
    for (size_t i = 0; i < std::size(kGemTiles); ++i)
        *gemTiles[i] = MakeBoxTile(
            panel, kGemTiles[i], kGemRowY, kGemLook,
            [index = kDiamondWoodBox + static_cast<int>(i)](PayMgr* pay) { pay->BuyProduct(index); });
    MakePackageWindow(panel);
    UI::Text* message =
        SceneKit::MakeText("ShopMessage", panel, {.position = {kCentreX, -360.f}, .size = {570.f, 80.f}}, "",
                           30, Palette::White);
    shop->messagePanel = message->gameObject();
    shop->messageText = message;
    message->gameObject()->SetActive(false);

    UI::Image* waiting =
        SceneKit::MakeImage("StoreWaitPanel", host->transform(), {.size = {0.f, 0.f}, .stretch = true},
                            Color(0.f, 0.f, 0.f, 0.55f));
    SceneKit::MakeText("Label", waiting->transform(), {.size = {800.f, 120.f}}, "WAITING FOR THE STORE", 48,
                       Palette::White);
    shop->loadingPanel = waiting->gameObject();
    if (auto* close = panel->Find("CloseButton"))
        static_cast<UI::RectTransform*>(close)->SetAnchoredPosition({kCentreX, -470.f});
    host->SetActive(true);
    BuildShopShelves();
}

}  // namespace Scenes
