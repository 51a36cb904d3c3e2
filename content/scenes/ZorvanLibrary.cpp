/*
 * Wires the Zorvan client library into the scene. Settings are applied first, because the backend
 * check that follows decides whether anything beyond the tutorial hook gets built. With a backend,
 * a promotion controller is found or created, a session object with its loaders is made and
 * pointed at it, and the consent and update windows are laid on the canvas. The windows are built
 * hidden and handed to the controller as pointers, while their buttons call straight into the
 * window components. The controller must come before the session and the windows, which all
 * receive it.
 */
#include "content/scenes/ZorvanLibrary.h"

#include <functional>
#include <string>

#include "clientlib/consent/ForceUpdate.h"
#include "clientlib/consent/PrivacyPopup.h"
#include "clientlib/consent/TextLoader.h"
#include "clientlib/consent/TurnOnOffWindow.h"
#include "clientlib/http/Config.h"
#include "clientlib/promo/CP.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/promo/CrossPromotionUIEventHandler.h"
#include "clientlib/promo/Interstitial.h"
#include "clientlib/promo/TargetFrameControl.h"
#include "clientlib/promo/TextureLifeCycle.h"
#include "clientlib/session/AccessDataLoader.h"
#include "clientlib/session/AndroidReferrerRequester.h"
#include "clientlib/session/SessionLifeCycle.h"
#include "clientlib/session/UUIDLoader.h"
#include "clientlib/tracking/InHouseTracker.h"
#include "clientlib/tracking/TrackingEventBridge.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/PromotionTemplate.h"
#include "content/scenes/SceneKit.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

struct LibraryLook {
    const char* appVersion = "1.0";
    const char* storeIdentifier = "com.planetkeep.game";
    // Goes to the text loader as its zorvanDescription when the session is built; the popup's own
    // body text starts out empty.
    const char* defaultPolicy =
        "Planetkeep keeps your progress on this device. With your agreement it tells our server that the "
        "game was installed and opened, which purchases were made and which ads were watched, so that we "
        "can keep the game running. You can change your choice at any time in the settings.";
    Color dim{0.f, 0.f, 0.f, 0.6f};
    Placement frame{.size = {920.f, 1320.f}};
    Placement title{.anchor = {0.5f, 1.f}, .position = {0.f, -90.f}, .size = {820.f, 100.f}};
    // The pivot is at the top, so the box hangs down from its position: it runs from 170 to 1030
    // below the top edge of the 1320 high frame, which leaves the bottom 290 for the buttons.
    Placement text{
        .anchor = {0.5f, 1.f}, .position = {0.f, -170.f}, .size = {820.f, 860.f}, .pivot = {0.5f, 1.f}};
    // The centres of left and right are 440 apart and each button is 380 wide, so a gap of 60
    // stays between them and the pair spans 820, the width of the text box. A wider button needs a
    // larger offset.
    Placement left{.anchor = {0.5f, 0.f}, .position = {-220.f, 130.f}, .size = {380.f, 130.f}};
    Placement right{.anchor = {0.5f, 0.f}, .position = {220.f, 130.f}, .size = {380.f, 130.f}};
    Placement wide{.anchor = {0.5f, 0.f}, .position = {0.f, 300.f}, .size = {780.f, 130.f}};
    // Shared by the no-agreement panel, the TurnOnOffWindow panel and the update window, so a
    // change here resizes all three.
    Placement smallFrame{.size = {920.f, 900.f}};
    Placement smallText{
        .anchor = {0.5f, 1.f}, .position = {0.f, -170.f}, .size = {820.f, 360.f}, .pivot = {0.5f, 1.f}};
    Placement instruction{.anchor = {0.5f, 1.f}, .position = {0.f, -540.f}, .size = {820.f, 100.f}};
    Placement spinner{.anchor = {0.5f, 1.f}, .position = {0.f, -650.f}, .size = {60.f, 60.f}};
    int titleSize = 56, textSize = 32, buttonSize = 40;
};
const LibraryLook kLook{};

// Builds a plate, puts the button on it and stretches the label over it. The plate art is always
// drawn at 160 by 64 and takes the size of the placement, so a wide button stretches it more than
// a paired one. The button is returned for callers that need its GameObject later.
UI::Button* MakeChoice(const std::string& name, Transform* parent, const Placement& at, Color32 fill,
                       const std::string& label, const Component* owner, std::function<void()> onClick) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 64, fill)));
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    SceneKit::MakeText("Label", plate->transform(), {.size = {0.f, 0.f}, .stretch = true}, label,
                       kLook.buttonSize, Palette::White);
    // The owner given with the listener is the component the callback works on, not the new
    // button. The callbacks capture that component as a bare pointer.
    button->onClick.Add(std::move(onClick), owner);
    return button;
}

// A full-window layer: a dim backdrop that takes every tap, and a framed panel on it.
GameObject* MakeWindow(const std::string& name, Transform* parent, const Placement& frameAt,
                       GameObject*& frame) {
    // A zero size together with stretch makes the layer follow its parent's full area, whatever
    // the canvas measures.
    UI::RectTransform* root = SceneKit::MakeRect(name, parent, {.size = {0.f, 0.f}, .stretch = true});
    SceneKit::MakeImage("Background", root, {.size = {0.f, 0.f}, .stretch = true}, kLook.dim);
    // The frame goes back through the reference parameter and the root through the return value:
    // callers put panel content on the first and show or hide the whole layer with the second.
    frame = SceneKit::MakeImage("Frame", root, frameAt, Palette::Night)->gameObject();
    return root->gameObject();
}

UI::Text* MakeTitle(Transform* parent, const std::string& text) {
    return SceneKit::MakeText("Title", parent, kLook.title, text, kLook.titleSize, Palette::Gold);
}

UI::Text* MakeBody(const std::string& name, Transform* parent, const Placement& at, const std::string& text) {
    UI::Text* body =
        SceneKit::MakeText(name, parent, at, text, kLook.textSize, Palette::White, UI::TextAnchor::UpperLeft);
    // With rich text off, angle brackets in a text appear as written and are not read as markup.
    body->supportRichText = false;
    return body;
}

// Lays three panels under one root: the policy, the no-agreement notice and the TurnOnOffWindow
// guide. PrivacyPopup sits on the root, so switching a single panel off leaves its component's
// object alone.
void BuildConsentWindow(Transform* canvas, Zorvan::CrossPromotion* controller,
                        Zorvan::Http::TextLoader* loader) {
    using Zorvan::View::PrivacyPopup;
    using Zorvan::View::TurnOnOffWindow;
    GameObject* frame = nullptr;
    GameObject* root = MakeWindow("PrivacyPopup", canvas, kLook.frame, frame);
    auto* popup = root->AddComponent<PrivacyPopup>();
    popup->frame = frame;
    MakeTitle(frame->transform(), "Privacy Policy");
    UI::RectTransform* box = SceneKit::MakeRect("InnerTextBox", frame->transform(), kLook.text);
    // Anchor and pivot are both at the top, so when the content gets taller it grows downward and
    // the first line keeps its place. It starts at the size of the box, 820 by 860, which leaves
    // nothing to scroll.
    UI::RectTransform* content = SceneKit::MakeRect(
        "Content", box,
        {.anchor = {0.5f, 1.f}, .size = {kLook.text.size.x, kLook.text.size.y}, .pivot = {0.5f, 1.f}});
    auto* scroll = box->gameObject()->AddComponent<UI::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = UI::ScrollRect::MovementType::Clamped;
    popup->scroll = scroll;
    popup->scrollMe = content;
    popup->descriptionText =
        MakeBody("Description", content,
                 {.anchor = {0.5f, 1.f}, .size = {kLook.text.size.x, 0.f}, .pivot = {0.5f, 1.f}}, "");
    // Refusing takes two taps: this button calls showWaitWindow, and Continue on the second panel
    // calls confirmRefusal. Agree needs a single tap.
    MakeChoice("Disagree", frame->transform(), kLook.left, Palette::Steel, "Disagree", popup,
               [popup] { popup->showWaitWindow(); });
    MakeChoice("Agree", frame->transform(), kLook.right, Palette::Green, "Agree", popup,
               [popup] { popup->hideWindowWithAgreement(); });

    GameObject* wait =
        SceneKit::MakeImage("WaitPopup", root->transform(), kLook.smallFrame, Palette::Night)->gameObject();
    MakeTitle(wait->transform(), "No agreement");
    MakeBody("Description", wait->transform(), kLook.smallText,
             "Without your agreement the game sends no advertising id and ads are not personalised. You can "
             "agree later in the settings.");
    MakeChoice("Back", wait->transform(), kLook.left, Palette::Steel, "Back", popup,
               [popup] { popup->showFrameWindow(); });
    MakeChoice("Confirm", wait->transform(), kLook.right, Palette::Red, "Continue", popup,
               [popup] { popup->confirmRefusal(); });
    popup->waitPopupGO = wait;

    GameObject* guideGo =
        SceneKit::MakeImage("TurnOnOffWindow", root->transform(), kLook.smallFrame, Palette::Night)
            ->gameObject();
    // This component sits on the panel itself, unlike PrivacyPopup on the root. Its title,
    // description and instruction are created empty for it to fill in.
    auto* guide = guideGo->AddComponent<TurnOnOffWindow>();
    guide->title = MakeTitle(guideGo->transform(), "");
    guide->description = MakeBody("Description", guideGo->transform(), kLook.smallText, "");
    guide->instruction = SceneKit::MakeText("Instruction", guideGo->transform(), kLook.instruction, "",
                                            kLook.textSize, Palette::Cyan);
    guide->loading =
        SceneKit::MakeImage("Loading", guideGo->transform(), kLook.spinner, Palette::Mist)->gameObject();
    MakeChoice("Back", guideGo->transform(), kLook.left, Palette::Steel, "Back", guide,
               [guide] { guide->backToPreviousWindow(); });
    // The popup and the guide point at each other, and so do the popup and the loader, so both
    // directions of each pair must be set before any of them is used.
    guide->privatyPopup = popup;
    popup->turnOnOffWindow = guide;
    popup->textLoader = loader;
    loader->privacyPopup = popup;
    // The two panels are switched off on their own as well as through the root, so activating the
    // root alone does not bring them up.
    wait->SetActive(false);
    frame->SetActive(false);
    root->SetActive(false);
    controller->privacyPopup = popup;
}

// Runs when no controller exists yet. The helpers are components on the controller's object or
// children of it, so they live as long as it does, across scene loads.
Zorvan::CrossPromotion* BuildController() {
    GameObject* controllerGo = GameObject::Create("CrossPromotion");
    auto* controller = controllerGo->AddComponent<Zorvan::CrossPromotion>();
    auto* buttons = controllerGo->AddComponent<Zorvan::CrossPromotionUIEventHandler>();
    buttons->crossPromotion = controller;
    buttons->clickTracker = controllerGo->AddComponent<Zorvan::Event::ClickTracker>();
    GameObject* frames = GameObject::Create("TargetFrameControl", controllerGo->transform());
    frames->AddComponent<Zorvan::TargetFrameControl>()->crossPromotion = controller;
    controller->textureLifeCycle = GameObject::Create("TextureLifeCycle", controllerGo->transform())
                                       ->AddComponent<Zorvan::TextureLifeCycle>();
    controller->interstitial =
        GameObject::Create("Interstitial", controllerGo->transform())->AddComponent<Zorvan::Interstitial>();
    return controller;
}

// Uses two levels, a root carrying the component and a window layer below it. Both end up
// inactive, so both have to be switched on before anything shows.
void BuildForceUpdateWindow(Transform* canvas, Zorvan::CrossPromotion* controller) {
    GameObject* frame = nullptr;
    GameObject* root =
        SceneKit::MakeRect("ForceUpdate", canvas, {.size = {0.f, 0.f}, .stretch = true})->gameObject();
    GameObject* layer = MakeWindow("Window", root->transform(), kLook.smallFrame, frame);
    auto* window = root->AddComponent<Zorvan::View::ForceUpdate>();
    window->window = layer;
    layer->SetActive(false);
    MakeTitle(frame->transform(), "Update");
    window->message = MakeBody("Message", frame->transform(), kLook.smallText, "");
    window->updateButton = MakeChoice("UpdateButton", frame->transform(), kLook.wide, Palette::Green,
                                      "Update", window, [window] { window->OpenUpdateURL(); })
                               ->gameObject();
    // Has the same placement as the update button, so the two would overlap if both were active.
    // The window keeps each as a GameObject and can switch them separately.
    window->closeButton =
        MakeChoice("CloseButton", frame->transform(), kLook.wide, Palette::Steel, "Close", window, [window] {
            window->Close();
        })->gameObject();
    root->SetActive(false);
    controller->forceUpdatePopup = window;
}
}  // namespace

void BuildZorvanLibrary() {
    Zorvan::Settings settings = Zorvan::Config::FromEnvironment();
    // The version and the store identifier from kLook replace whatever the environment supplied
    // for these two fields; the other settings pass through unchanged.
    settings.appVersion = kLook.appVersion;
    settings.androidBundleIdentifier = kLook.storeIdentifier;
    Zorvan::Config::Apply(settings);

    auto* hook = GameObject::Create("CP")->AddComponent<Zorvan::CP>();
    // The lambda asks Tutorial on each call, so the answer follows the current state and is not
    // fixed at build time.
    hook->isTutorialRunning = [] { return Tutorial::IsTutorialFirst(); };
    // Past this point everything needs a backend; without one the scene gets no controller,
    // session or windows from here.
    if (!Zorvan::Config::hasBackend()) return;

    // The controller outlives the scene (with its image counter, pacing and frame-rate keeper); a later
    // load of "Main" builds only the scene's parts again and hands them to it.
    Zorvan::CrossPromotion* controller = Zorvan::CrossPromotion::instance.get();
    if (!controller) controller = BuildController();
    // Made anew on every run, with the loaders as its children, and then pointed at the
    // controller, which may be older than the scene.
    GameObject* sessionGo = GameObject::Create("SessionLifeCycle");
    auto* session = sessionGo->AddComponent<Zorvan::SessionLifeCycle>();
    session->crossPromotion = controller;
    session->uuidLoader =
        GameObject::Create("UUIDLoader", sessionGo->transform())->AddComponent<Zorvan::UUIDLoader>();
    session->accessDataLoader = GameObject::Create("AccessDataLoader", sessionGo->transform())
                                    ->AddComponent<Zorvan::AccessDataLoader>();
    session->referrerRequester = GameObject::Create("AndroidReferrerRequester", sessionGo->transform())
                                     ->AddComponent<Zorvan::AndroidReferrerRequester>();
    auto* loader =
        GameObject::Create("TextLoader", sessionGo->transform())->AddComponent<Zorvan::Http::TextLoader>();
    loader->zorvanDescription = kLook.defaultPolicy;
    GameObject::Create("TrackingEventBridge")->AddComponent<Zorvan::Event::TrackingEventBridge>();

    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    // Without a canvas the session and the controller remain, but no window is built and the
    // loader's privacyPopup is not set here.
    if (!canvas) return;
    BuildConsentWindow(canvas->transform(), controller, loader);
    // Built after the consent window on the same canvas, so it draws over that window if both are
    // showing.
    BuildForceUpdateWindow(canvas->transform(), controller);
    BuildLobbyBadge(canvas->transform());
    // The texture life cycle is read from the controller, so a reload passes on the one made with
    // the first controller.
    BuildPromotionTemplate(controller, controller->textureLifeCycle, session);
}

}  // namespace Scenes
