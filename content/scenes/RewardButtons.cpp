/*
 * Builds the lobby's two ad reward buttons, one for gold and one for gems, in a column on the
 * canvas it finds, and adds a small component that decides at every update whether the column
 * shows. The column starts hidden and its buttons are fully wired before they can wake. On the
 * tutorial's first run the function stops there, so the column stays hidden. Otherwise the store
 * panel, the hangar panel and the start button events are looked up once, so they must exist
 * before this runs.
 */
#include "content/scenes/RewardButtons.h"

#include <string>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "core/anim/Animation_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/ads/AdsRewardButton_UI.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

struct RewardTuning {
    float goldHours = 1.f;
    float diamondHours = 4.f;
    int diamonds = 5;
};
const RewardTuning kReward{};

// The left column, under the infinity, ranking, hangar and ability buttons, clear of the start button.
struct RewardLayout {
    // The column is 270 high and holds two buttons of 120, one centred 60 below its top and one 60
    // above its bottom, which leaves a gap of 30 between them.
    Placement column{
        .anchor = {0.f, 0.5f}, .position = {20.f, -390.f}, .size = {200.f, 270.f}, .pivot = {0.f, 0.5f}};
    Placement gold{.anchor = {0.5f, 1.f}, .position = {0.f, -60.f}, .size = {200.f, 120.f}};
    Placement diamond{.anchor = {0.5f, 0.f}, .position = {0.f, 60.f}, .size = {200.f, 120.f}};
    Placement caption{.anchor = {0.5f, 1.f}, .position = {0.f, -28.f}, .size = {190.f, 40.f}};
    Placement icon{.anchor = {0.f, 0.f}, .position = {40.f, 36.f}, .size = {48.f, 48.f}};
    Placement price{.anchor = {0.f, 0.f}, .position = {128.f, 36.f}, .size = {130.f, 48.f}};
    int captionSize = 28;
    int priceSize = 32;
    int timerSize = 34;
    Color cover = Color(0.f, 0.f, 0.f, 0.65f);
};
const RewardLayout kLayout{};

// The buttons are the lobby's own: they show while the lobby does, and step aside while the shop (sliding
// in from the left) or the hangar sheet lies over them.
class InLobby : public Component {
  public:
    Ref<GameObject> group;
    Ref<UI::RectTransform> store;
    Ref<GameObject> hangar;

    // This is a one-way switch: nothing sets the flag back, so the column stays hidden for the
    // rest of this component's life. Calling Update at once hides the buttons within the same
    // click instead of at the next update.
    void Leave() {
        inPlay_ = true;
        Update();
    }
    void Update() override {
        // The margin of 1 absorbs rounding at the end of the slide. With a hidden x of -1000, for
        // example, -999 still counts as away and -998 as out. A panel that was not found counts as
        // not covering the buttons.
        const bool storeOut =
            store && store->anchoredPosition().x > Animation_UI::kSlides.storePackage.hidden + 1.f;
        const bool hangarOpen = hangar && hangar->activeSelf();
        const bool shown = !inPlay_ && !storeOut && !hangarOpen;
        // The state is set only when it differs, so the buttons are not switched again at every
        // update.
        if (group && group->activeSelf() != shown) group->SetActive(shown);
    }

  private:
    bool inPlay_ = false;
};

AdsRewardButton_UI* MakeRewardButton(const std::string& name, Transform* parent, const Placement& at,
                                     bool isCoin) {
    UI::Image* plate = SceneKit::MakeImage(
        name, parent, at, Color::white(),
        SceneKit::SpriteOf(PanelArt::Button(160, 96, isCoin ? Palette::Orange : Palette::Teal)));
    plate->gameObject()->SetActive(false);  // its state is set before it first wakes
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    SceneKit::MakeText("Caption", plate->transform(), kLayout.caption, isCoin ? "FREE GOLD" : "FREE GEMS",
                       kLayout.captionSize, Palette::White);
    SceneKit::MakeImage("Icon", plate->transform(), kLayout.icon, Color::white(),
                        SceneKit::SpriteOf(isCoin ? IconArt::Icon(64, IconShape::Circle, Palette::Gold, "G")
                                                  : IconArt::Icon(64, IconShape::Diamond, Palette::Cyan)))
        ->raycastTarget = false;
    UI::Text* price = SceneKit::MakeText("Price", plate->transform(), kLayout.price, "", kLayout.priceSize,
                                         isCoin ? Palette::Gold : Palette::Cyan);
    // The cover is made after the caption, icon and price so that it lies over them. The timer is
    // its child and so appears and disappears with it.
    UI::Image* cover = SceneKit::MakeImage("DisablePanel", plate->transform(),
                                           {.size = {0.f, 0.f}, .stretch = true}, kLayout.cover);
    UI::Text* timer = SceneKit::MakeText("Timer", cover->transform(), {.size = {0.f, 0.f}, .stretch = true},
                                         "", kLayout.timerSize, Palette::White);
    cover->gameObject()->SetActive(false);

    auto* reward = plate->gameObject()->AddComponent<AdsRewardButton_UI>();
    reward->isCoin = isCoin;
    reward->value = isCoin ? 0 : kReward.diamonds;
    reward->intervalHours = isCoin ? kReward.goldHours : kReward.diamondHours;
    reward->button = button;
    reward->price = price;
    reward->timer = timer;
    reward->disablePanel = cover->gameObject();
    // The plate is now active in itself, but its column is still switched off, so the button wakes
    // when the column is first shown.
    plate->gameObject()->SetActive(true);
    return reward;
}
}  // namespace

void BuildRewardButtons() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) return;
    Transform* ui = canvas->transform();
    UI::RectTransform* column = SceneKit::MakeRect("RewardButtons", ui, kLayout.column);
    GameObject* group = column->gameObject();
    group->SetActive(false);
    MakeRewardButton("AdsGoldButton", column, kLayout.gold, true);
    MakeRewardButton("AdsDiamondButton", column, kLayout.diamond, false);
    if (Tutorial::IsTutorialFirst()) return;

    // The component needs an object of its own: on the column it would stop updating as soon as it
    // hid the column, and could not show it again.
    auto* lobby = GameObject::Create("RewardButtonsInLobby")->AddComponent<InLobby>();
    lobby->group = group;
    // If the panel has no RectTransform the cast gives null, and the store check is then skipped.
    if (Transform* store = ui->Find("StorePackagePanel"))
        lobby->store = dynamic_cast<UI::RectTransform*>(store);
    if (Transform* hangar = ui->Find("HangarPanel")) lobby->hangar = hangar->gameObject();
    // Sets the right state immediately, without waiting for the first update.
    lobby->Update();
    ButtonClick_UI* buttons = GameObject::FindObjectOfType<ButtonClick_UI>(true);
    if (!buttons) return;
    // Both ways of starting play, stages and infinity mode, hide the column.
    buttons->OnStartButtonClickEvent.Add([lobby] { lobby->Leave(); }, lobby);
    buttons->OnInfinityModeStartButtonClickEvent.Add([lobby] { lobby->Leave(); }, lobby);
}

}  // namespace Scenes
