/*
 * Adds ad and service objects to a canvas that already stands: a hidden offer dialog, a watcher
 * over the result panels' exit buttons and two buttons on the credits panel. BuildAdsServices
 * finds the canvas and passes its transform to three builders, which look up their targets by type
 * or by path and leave out the wiring for what they do not find. The panels and the UserHelpReward
 * therefore have to exist before the call, as nothing here looks for them again.
 */
#include "content/scenes/AdsServices.h"

#include <functional>
#include <string>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/ads/StageExitInterstitial.h"
#include "lobby/ads/SupplyWindow.h"
#include "lobby/ads/UserHelpReward.h"
#include "lobby/services/EnterUserInfo.h"
#include "lobby/services/PrivacyButton.h"
#include "lobby/services/RedirectToSettings.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

// Zero size with stretch on, so the extent comes from the parent; used for the dimming sheet and
// for the button labels.
const Placement kFill{.size = {0.f, 0.f}, .stretch = true};

struct SupplyLook {
    Color dim = Color(0.f, 0.f, 0.f, 0.6f);
    Placement frame{.size = {860.f, 900.f}};
    Placement title{.position = {0.f, 340.f}, .size = {780.f, 100.f}};
    Placement text{.position = {0.f, 240.f}, .size = {780.f, 70.f}};
    Placement icon{.position = {0.f, 60.f}, .size = {220.f, 220.f}};
    Placement name{.position = {0.f, -120.f}, .size = {780.f, 80.f}};
    // The two answers mirror each other about the panel's middle: their centres are 400 apart and
    // each is 340 wide, which leaves a gap of 60.
    Placement yes{.position = {-200.f, -320.f}, .size = {340.f, 130.f}};
    Placement no{.position = {200.f, -320.f}, .size = {340.f, 130.f}};
    int titleSize = 64, textSize = 36, nameSize = 48, buttonSize = 40;
};
const SupplyLook kSupply{};

// On the credits panel, under its text.
struct CreditLinks {
    Placement privacy{.position = {-200.f, -210.f}, .size = {340.f, 110.f}};
    Placement adsSettings{.position = {200.f, -210.f}, .size = {340.f, 110.f}};
    int labelSize = 32;
};
const CreditLinks kLinks{};

// Returns the button without a handler, so the caller decides whether to add a click or hand it to
// a component.
UI::Button* MakeButton(const std::string& name, Transform* parent, const Placement& at, Color32 fill,
                       const std::string& label, int labelSize) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 64, fill)));
    SceneKit::MakeText("Label", plate->transform(), kFill, label, labelSize, Palette::White);
    return plate->gameObject()->AddComponent<UI::Button>();
}

void BuildSupplyDialog(Transform* ui) {
    auto* helper = GameObject::FindObjectOfType<UserHelpReward>(true);
    // The dialog is reached through the helper, so without one nothing is built.
    if (!helper) return;
    UI::Image* dim = SceneKit::MakeImage("SupplyWindow", ui, kFill, kSupply.dim);
    GameObject* dialog = dim->gameObject();
    // Switched off before the children and SupplyWindow are added, so a half-built dialog is not
    // shown; nothing in this builder switches it on.
    dialog->SetActive(false);
    UI::Image* frame = SceneKit::MakeImage(
        "Panel", dim->transform(), kSupply.frame, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(180, 200, 24, Palette::Night, Palette::Steel, 4)));
    Transform* panel = frame->transform();
    SceneKit::MakeText("Title", panel, kSupply.title, "FREE SUPPLY", kSupply.titleSize, Palette::Gold);
    SceneKit::MakeText("Text", panel, kSupply.text, "Watch an ad to take this item", kSupply.textSize,
                       Palette::Mist);
    UI::Image* icon =
        SceneKit::MakeImage("Icon", panel, kSupply.icon, Color::white(),
                            SceneKit::SpriteOf(IconArt::Icon(64, IconShape::Hexagon, Palette::Violet, "?")));
    // The icon lets the pointer through.
    icon->raycastTarget = false;
    UI::Text* name =
        SceneKit::MakeText("ItemName", panel, kSupply.name, "", kSupply.nameSize, Palette::White);

    auto* window = dialog->AddComponent<SupplyWindow>();
    window->panel = dialog;
    window->iconImage = icon;
    window->itemName = name;
    // The lambda holds the window as a raw pointer, so the handler must not outlive it.
    MakeButton("YesButton", panel, kSupply.yes, Palette::Violet, "WATCH AD", kSupply.buttonSize)
        ->onClick.Add([window] { window->YesButtonClicked(); }, window);
    MakeButton("NoButton", panel, kSupply.no, Palette::Dusk, "NO THANKS", kSupply.buttonSize)
        ->onClick.Add([window] { window->NoButtonClicked(); }, window);
    // Handed over last, when the window already has its panel, icon, name and both buttons.
    helper->supplyWindow = window;
}

// The ways out of a finished stage that do not go straight back into play.
void BuildExitInterstitial(Transform* ui) {
    auto* exits = GameObject::Create("StageExitInterstitial")->AddComponent<StageExitInterstitial>();
    // Paths are relative to the canvas, so renaming a panel or button in its own builder silently
    // drops that exit from the watch: a path that is not found is skipped and the others still
    // count.
    for (const char* path :
         {"StageResultPanel/Panel/RestartButton", "StageResultPanel/Panel/BackButton",
          "FailResultPanel/Panel/RestartButton", "FailResultPanel/Panel/BackButton",
          "ResultPanel_Infinit/Panel/RestartButton", "ResultPanel_Infinit/Panel/BackButton"})
        if (Transform* exit = ui->Find(path)) exits->Watch(exit->gameObject()->GetComponent<UI::Button>());
}

void BuildCreditLinks(Transform* ui) {
    Transform* panel = ui->Find("CreditPanel/Panel");
    if (!panel) return;
    UI::Button* privacy =
        MakeButton("PrivacyButton", panel, kLinks.privacy, Palette::Steel, "PRIVACY", kLinks.labelSize);
    privacy->gameObject()->AddComponent<PrivacyButton>()->button = privacy;
    UI::Button* settings = MakeButton("AdsSettingsButton", panel, kLinks.adsSettings, Palette::Steel,
                                      "AD SETTINGS", kLinks.labelSize);
    settings->gameObject()->AddComponent<RedirectToSettings>()->button = settings;
}
}  // namespace

void BuildAdsServices() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) return;
    Transform* ui = canvas->transform();
    BuildSupplyDialog(ui);
    BuildExitInterstitial(ui);
    BuildCreditLinks(ui);
    // The result is dropped, as the call only makes sure the instance has been asked for. It is
    // not reached when there is no canvas.
    EnterUserInfo::Instance();
}

}  // namespace Scenes
