#include "content/scenes/ShopScreen.h"

#include <functional>
#include <memory>
#include <string>

#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "core/anim/Animation_UI.h"
#include "core/catalogue/JsonParser.h"
#include "core/catalogue/PackageInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/shop/PackageGrant.h"
#include "lobby/shop/PayMgr.h"
#include "lobby/shop/Roulette.h"
#include "lobby/shop/ShopItem.h"

namespace Scenes {
namespace {

struct Tile {
    const char* name;   // the drawn title, what a player reads on the tile
    const char* entry;  // the shop entry
    float x;
};

// The panel stops with its left edge off screen: the tiles keep to its visible part.
constexpr float kTileW = 180.f;
constexpr float kTileH = 170.f;
constexpr float kCentreX = 55.f;
constexpr float kGoldRowY = 230.f;
constexpr float kGemRowY = 30.f;
constexpr Tile kGoldTiles[] = {{"GOLD S", "Gold_WoodBox", -140.f},
                               {"GOLD M", "Gold_SilverBox", 55.f},
                               {"GOLD L", "Gold_GoldBox", 250.f}};
constexpr Tile kGemTiles[] = {{"GEMS S", "Diamond_WoodBox", -140.f},
                              {"GEMS M", "Diamond_SilverBox", 55.f},
                              {"GEMS L", "Diamond_GoldBox", 250.f}};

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

// One box tile: its title, what it gives and its price; a tap asks the shop.
void MakeBoxTile(Transform* panel, const Tile& tile, float y, Color32 fill, Color32 valueColour,
                 std::function<void(PayMgr*)> buy) {
    UI::Button* button = MakeTileButton(std::string(tile.entry) + "Tile", panel,
                                        {.position = {tile.x, y}, .size = {kTileW, kTileH}}, fill, "");
    Transform* t = button->transform();
    SceneKit::MakeText("Title", t, {.position = {0.f, 50.f}, .size = {kTileW, 50.f}}, tile.name, 36,
                       Palette::White);
    auto* item = button->gameObject()->AddComponent<ShopItem>();
    item->fileName = tile.entry;
    item->button = button;
    item->valueText =
        SceneKit::MakeText("Value", t, {.position = {0.f, 0.f}, .size = {kTileW, 50.f}}, "", 34, valueColour);
    item->priceText = SceneKit::MakeText("Price", t, {.position = {0.f, -50.f}, .size = {kTileW, 50.f}}, "",
                                         34, Palette::Cyan);
    button->onClick.Add(
        [buy = std::move(buy)] {
            if (PayMgr* shop = PayMgr::Instance()) buy(shop);
        },
        button);
}

std::vector<std::shared_ptr<PackageInfo>> Packages() {
    JsonParser* parser = JsonParser::Instance();
    return parser ? parser->GetPackageInfo("ShopPackage") : std::vector<std::shared_ptr<PackageInfo>>{};
}

// The offer of the first package not bought yet; "SOLD OUT" once all are.
void MakePackageTile(Transform* panel, PayMgr* shop) {
    UI::Button* button = MakeTileButton(
        "PackageTile", panel, {.position = {kCentreX, -170.f}, .size = {570.f, 150.f}}, Palette::Violet, "");
    UI::Text* label = SceneKit::MakeText("Label", button->transform(), {.size = {0.f, 0.f}, .stretch = true},
                                         "", 36, Palette::White);
    Ref<UI::Text> text = label;
    Ref<UI::Button> ref = button;
    auto refresh = [text, ref] {
        std::shared_ptr<PackageInfo> package = PackageGrant::FirstUnboughtGeneral(Packages());
        if (text)
            text->text =
                package ? package->description + "  " + FormatNumber(package->price) + "$" : "SOLD OUT";
        if (ref) ref->interactable = package != nullptr;
    };
    // The catalogue reader wakes with the lobby: the offer is read when the shop opens and after a purchase.
    shop->PurchaseGranted.Add([refresh](int) { refresh(); }, button);
    if (Transform* open = panel->parent() ? panel->parent()->Find("ShopButton") : nullptr)
        if (auto* shopButton = open->gameObject()->GetComponent<UI::Button>())
            shopButton->onClick.Add(refresh, button);
    button->onClick.Add(
        [] {
            PayMgr* pay = PayMgr::Instance();
            std::shared_ptr<PackageInfo> package = PackageGrant::FirstUnboughtGeneral(Packages());
            if (pay && package) pay->BuyPackageNamed(package->packageName);
        },
        button);
}

// The hangar's button sits where the shop's tiles are: it steps aside while the shop is open and comes
// back once the panel has slid away.
class StepAside : public Component {
  public:
    Ref<GameObject> button;
    void Open() {
        if (!button || !button->activeSelf()) return;
        button->SetActive(false);
        hidden_ = true;
        restoreAt_ = -1.f;
    }
    void Close() {
        if (hidden_) restoreAt_ = Time::unscaledTime() + Animation_UI::kSlideTime;
    }
    void Update() override {
        if (!hidden_ || restoreAt_ < 0.f || Time::unscaledTime() < restoreAt_) return;
        hidden_ = false;
        if (button) button->SetActive(true);
    }

  private:
    bool hidden_ = false;
    float restoreAt_ = -1.f;
};

void HideHangarButtonWhileOpen(Transform* ui, Transform* panel, GameObject* host) {
    Transform* hangar = ui->Find("HangarButton");
    Transform* open = ui->Find("ShopButton");
    Transform* close = panel->Find("CloseButton");
    if (!hangar || !open || !close) return;
    auto* aside = host->AddComponent<StepAside>();
    aside->button = hangar->gameObject();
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
    HideHangarButtonWhileOpen(ui, panel, host);
    for (const Tile& tile : kGoldTiles)
        MakeBoxTile(panel, tile, kGoldRowY, Palette::Gold, Palette::Gold,
                    [entry = std::string(tile.entry)](PayMgr* pay) { pay->BuyGoldBox(entry); });
    for (size_t i = 0; i < std::size(kGemTiles); ++i)
        MakeBoxTile(panel, kGemTiles[i], kGemRowY, Palette::Teal, Palette::Cyan,
                    [index = kDiamondWoodBox + static_cast<int>(i)](PayMgr* pay) { pay->BuyProduct(index); });
    MakePackageTile(panel, shop);
    UI::Text* message =
        SceneKit::MakeText("ShopMessage", panel, {.position = {kCentreX, -295.f}, .size = {570.f, 80.f}}, "",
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
    host->SetActive(true);
}

}  // namespace Scenes
