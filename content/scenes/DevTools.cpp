/*
 * Builds the developer's frame-rate read-out and test panel, and returns at once from either
 * builder when DevSwitch::on is false. The test panel's buttons go through one template helper
 * that binds a click to a member function of either Test or AdsTest. Test lives on an object of
 * its own and is given the panel to open and close, while AdsTest sits on the panel itself.
 */
#include "content/scenes/DevTools.h"

#include <functional>
#include <string>

#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "core/dev/DevSwitch.h"
#include "core/dev/FPSDisplay.h"
#include "core/dev/Test.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/ads/AdsTest.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

struct TestPanelLayout {
    Placement open{.anchor = {0.f, 0.f}, .position = {95.f, 60.f}, .size = {150.f, 70.f}};
    Placement panel{.size = {640.f, 900.f}};
    // The four tool buttons step down by 150 and are 120 high, so 30 units stay free between
    // neighbours; a new one has to keep that step.
    Placement addGold{.position = {0.f, 320.f}, .size = {480.f, 120.f}};
    Placement deleteAll{.position = {0.f, 170.f}, .size = {480.f, 120.f}};
    Placement testVideo{.position = {0.f, 20.f}, .size = {480.f, 120.f}};
    Placement testInterstitial{.position = {0.f, -130.f}, .size = {480.f, 120.f}};
    Placement close{.position = {0.f, -320.f}, .size = {340.f, 110.f}};
    int labelSize = 36;
};
const TestPanelLayout kLayout{};

// T is deduced from both the target and the member pointer, so the two must name the same class.
// The target is captured raw and has to live as long as the button can be clicked.
template <class T>
void MakeButton(const std::string& name, Transform* parent, const Placement& at, Color32 fill,
                const std::string& label, T* target, void (T::*click)()) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 64, fill)));
    SceneKit::MakeText("Label", plate->transform(), {.size = {0.f, 0.f}, .stretch = true}, label,
                       kLayout.labelSize, Palette::White);
    plate->gameObject()->AddComponent<UI::Button>()->onClick.Add([target, click] { (target->*click)(); },
                                                                 target);
}
}  // namespace

void BuildFrameRateReadout() {
    // A read-out that already exists also ends the call, so calling this from several scenes still
    // leaves one.
    if (!DevSwitch::on || !GameObject::FindObjectsOfType<FPSDisplay>(true).empty()) return;
    GameObject::Create("FPSDisplay")->AddComponent<FPSDisplay>();
}

void BuildTestPanel() {
    if (!DevSwitch::on) return;
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) return;
    Transform* ui = canvas->transform();
    // Kept off the panel because the panel starts inactive, and the TEST button needs a target
    // that is there while it is closed.
    auto* test = GameObject::Create("Test")->AddComponent<Test>();
    MakeButton("TestButton", ui, kLayout.open, Palette::Dusk, "TEST", test, &Test::OpenTestPanel);
    UI::Image* panel = SceneKit::MakeImage(
        "TestPanel", ui, kLayout.panel, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(180, 180, 24, Palette::Night, Palette::Steel, 4)));
    MakeButton("AddGoldButton", panel->transform(), kLayout.addGold, Palette::Gold, "ADD GOLD", test,
               &Test::AddGold);
    MakeButton("DeleteAllDataButton", panel->transform(), kLayout.deleteAll, Palette::Red, "DELETE ALL DATA",
               test, &Test::DeleteAllData);
    auto* ads = panel->gameObject()->AddComponent<AdsTest>();
    MakeButton("TestVideoButton", panel->transform(), kLayout.testVideo, Palette::Violet, "TEST VIDEO", ads,
               &AdsTest::ShowRewardVideo);
    MakeButton("TestInterstitialButton", panel->transform(), kLayout.testInterstitial, Palette::Violet,
               "TEST INTERSTITIAL", ads, &AdsTest::ShowInterstitial);
    MakeButton("CloseButton", panel->transform(), kLayout.close, Palette::Steel, "CLOSE", test,
               &Test::CloseTestPanel);
    // The panel is hidden only after its buttons are in place; Test then gets the object so that
    // its open and close handlers have something to act on.
    panel->gameObject()->SetActive(false);
    test->testPanel = panel->gameObject();
}

}  // namespace Scenes
