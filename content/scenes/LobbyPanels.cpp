// The lobby furniture of "Main" that the panel animation slides, at the resting places of the 1080 × 1920
// canvas from which the first frame's OpenSettings brings the lobby in.
#include "content/scenes/LobbyPanels.h"

#include <functional>
#include <string>

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/art/SettingIcons.h"
#include "content/scenes/SceneKit.h"
#include "core/anim/Animation_UI.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageProgress_UI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/PreviewMgr.h"
#include "lobby/services/Ranking.h"

namespace Scenes {

namespace {
using SceneKit::Placement;
// The layout takes its hidden and shown coordinates from the animation's own table, so an element
// starts exactly where its slide begins. Change the numbers there and both follow.
constexpr const LobbySlides& kSlides = Animation_UI::kSlides;

// Resting places: hidden where the first frame slides an element in, shown where it stays.
struct Layout {
    // Only x is the slid coordinate here; the height of -150 is the layout's own. The progress bar
    // below is the opposite case, with its y taken from the slides.
    Placement setting{.position = {kSlides.setting.hidden, -150.f}, .size = {150.f, 600.f}};
    // Each setting: an icon with its word under it.
    Vector2 settingIcon{90.f, 90.f};
    Placement settingWord{.anchor = {0.5f, 0.f}, .position = {0.f, -22.f}, .size = {150.f, 34.f}};
    int settingWordSize = 22;
    // The first icon's height and the gap to the next. Four entries land at 210, 70, -70 and -210,
    // evenly about the column's middle; another entry needs a new top value and a taller panel.
    float settingTop = 210.f;
    float settingStep = 140.f;
    Placement progress{.anchor = {0.5f, 1.f},
                       .position = {0.f, kSlides.progress.hidden},
                       .size = {760.f, 40.f},
                       .pivot = {0.5f, 1.f}};
    // Anchor and pivot both sit on the left edge, so x is the distance from the canvas's left side
    // to the button's left side, whatever its width.
    Placement rankingButton{.anchor = {0.f, 0.5f},
                            .position = {kSlides.rankingButton.hidden, 120.f},
                            .size = {200.f, 110.f},
                            .pivot = {0.f, 0.5f}};
    Placement infinityModeButton{.anchor = {0.f, 0.5f},
                                 .position = {kSlides.infinityModeButton.shown, 260.f},
                                 .size = {200.f, 110.f},
                                 .pivot = {0.f, 0.5f}};
    // Hung from the top right corner by its right edge: x = -20 leaves a margin of 20.
    Placement shopButton{.anchor = {1.f, 1.f},
                         .position = {-20.f, kSlides.shopButtonStage},
                         .size = {200.f, 110.f},
                         .pivot = {1.f, 0.5f}};
    // Under the skin row and left of the settings column, which stay while it is open.
    Placement storePackage{.position = {kSlides.storePackage.hidden, -80.f}, .size = {700.f, 1000.f}};
    // Uses the play button's shown height, because this button replaces the stage start in endless
    // mode.
    Placement infinityStart{.position = {0.f, kSlides.playButton.shown}, .size = {440.f, 160.f}};
    // Above the stage selector's left arrow, left of the stage progress.
    Placement backButton{.anchor = {0.f, 1.f}, .position = {85.f, -150.f}, .size = {140.f, 80.f}};
    Placement backPreview{.anchor = {0.f, 1.f}, .position = {120.f, -320.f}, .size = {200.f, 110.f}};
    int stageNodes = 10;
};
const Layout kLayout{};

// Makes a plate image with a Button on it. An empty label adds no text child, and an empty handler
// adds no listener. `owner` is registered together with the handler, so pass the component the
// handler works on.
UI::Button* MakeButton(const std::string& name, Transform* parent, const Placement& at, Color32 fill,
                       const std::string& label, const Component* owner, std::function<void()> onClick) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 64, fill)));
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    if (!label.empty())
        SceneKit::MakeText("Label", plate->transform(), {.size = {0.f, 0.f}, .stretch = true}, label, 40,
                           Palette::White);
    // Buttons whose click is wired after they are made pass no handler here.
    if (onClick) button->onClick.Add(std::move(onClick), owner);
    return button;
}

// The cast is unchecked and relies on MakeButton's plates being UI images, which sit on a
// RectTransform. Use FindRect for objects found by path.
UI::RectTransform* Rect(const UI::Button* button) {
    return static_cast<UI::RectTransform*>(button->transform());
}

// Gives null both when the path leads nowhere and when the object there has no RectTransform, so
// callers have one case to handle.
UI::RectTransform* FindRect(Transform* canvas, std::string_view path) {
    Transform* t = canvas->Find(path);
    return t ? dynamic_cast<UI::RectTransform*>(t) : nullptr;
}

void BuildSettings(Transform* canvas, Animation_UI* animation, ButtonClick_UI* buttons) {
    UI::Image* panel =
        SceneKit::MakeImage("SettingPanel", canvas, kLayout.setting, Color(0.f, 0.f, 0.f, 0.35f));
    struct Entry {
        const char* name;
        const char* word;
        SettingGlyph glyph;
        Color32 plate;
        // A pointer to member lets the table name each row's handler, so one loop can build and
        // wire all the rows.
        void (ButtonClick_UI::*click)();
    };
    const Entry entries[] = {
        {"BgmButton", "MUSIC", SettingGlyph::Music, Palette::Violet, &ButtonClick_UI::BgmButtonClicked},
        {"EffectButton", "EFFECTS", SettingGlyph::Effects, Palette::Teal,
         &ButtonClick_UI::EffectButtonClicked},
        {"VibrationButton", "VIBRATION", SettingGlyph::Vibration, Palette::Orange,
         &ButtonClick_UI::VibrationButtonClicked},
        {"CreditButton", "CREDITS", SettingGlyph::Credits, Palette::Steel,
         &ButtonClick_UI::CreditButtonClicked}};
    float y = kLayout.settingTop;
    for (const Entry& e : entries) {
        // Copied out of the row because the table is a local array: the lambda runs on a later
        // tap, when the table is gone.
        auto click = e.click;
        UI::Image* icon = SceneKit::MakeImage(
            e.name, panel->transform(), {.position = {0.f, y}, .size = kLayout.settingIcon}, Color::white(),
            SceneKit::SpriteOf(SettingIcons::Icon(64, e.glyph, e.plate)));
        icon->gameObject()->AddComponent<UI::Button>()->onClick.Add([buttons, click] { (buttons->*click)(); },
                                                                    buttons);
        SceneKit::MakeText("Word", icon->transform(), kLayout.settingWord, e.word, kLayout.settingWordSize,
                           Palette::Mist);
        y -= kLayout.settingStep;
    }
    animation->settingRt = panel->rectTransform();
}

void BuildProgress(Transform* canvas, Animation_UI* animation) {
    UI::Image* bar = SceneKit::MakeImage("StageProgress", canvas, kLayout.progress, Color::white(),
                                         SceneKit::SpriteOf(PanelArt::Bar(64, 16, Palette::Steel)));
    // The bar is off while StageProgress_UI is added and its references are filled in, and goes on
    // again at the end. Whatever the component does on being enabled then finds its fields set, so
    // new fields belong between the two calls.
    bar->gameObject()->SetActive(false);
    UI::Image* fill =
        SceneKit::MakeImage("Fill", bar->transform(), {.size = {0.f, 0.f}, .stretch = true}, Color::white(),
                            SceneKit::SpriteOf(PanelArt::Bar(64, 16, Palette::Lime)));
    fill->type = UI::Image::Type::Filled;
    fill->fillMethod = UI::Image::FillMethod::Horizontal;
    // Starts empty; the default for a filled image need not be zero.
    fill->fillAmount = 0.f;
    UI::RectTransform* nodes =
        SceneKit::MakeRect("Nodes", bar->transform(), {.size = {0.f, 0.f}, .stretch = true});
    UI::Image* indicator =
        SceneKit::MakeImage("Indicator", bar->transform(), {.size = {50.f, 50.f}}, Color::white(),
                            SceneKit::SpriteOf(IconArt::Icon(64, IconShape::Heart, Palette::Pink)));
    auto* progress = bar->gameObject()->AddComponent<StageProgress_UI>();
    progress->nodeTr = nodes;
    progress->progressBar = bar->rectTransform();
    progress->barImage = fill;
    progress->indicatorTr = indicator->transform();
    progress->number =
        SceneKit::MakeText("Number", bar->transform(), {.position = {0.f, -55.f}, .size = {300.f, 60.f}}, "",
                           40, Palette::White);
    // A recipe and not an object: no node is made here. Nodes ignore taps, as they are only
    // markers.
    progress->nodePref = Template{.name = "StageNode", .build = [](GameObject& go) {
                                      go.AddComponent<UI::RectTransform>();
                                      go.AddComponent<UI::Image>()->raycastTarget = false;
                                  }};
    // With ten nodes, indices 0 to 8 get the pale circle and index 9 the red star, so the last
    // stage of the row stands out. The size of this list follows stageNodes.
    for (int i = 0; i < kLayout.stageNodes; ++i)
        progress->stageSprites.push_back(SceneKit::SpriteOf(
            IconArt::Icon(32, i + 1 == kLayout.stageNodes ? IconShape::Star : IconShape::Circle,
                          i + 1 == kLayout.stageNodes ? Palette::Red : Palette::Mist)));
    bar->gameObject()->SetActive(true);
    animation->progressRt = bar->rectTransform();
}

// Makes the endless mode and ranking buttons and wires the swap between the two start buttons. The
// mode manager and the ranking are searched among inactive objects too, and either may be absent:
// their buttons are still built, but the part of the tap that needs them does nothing.
void BuildModeButtons(Transform* canvas, Animation_UI* animation, ButtonClick_UI* buttons) {
    InfinityModeMgr* mode = GameObject::FindObjectOfType<InfinityModeMgr>(true);
    // No handler yet, because the click also needs the InfinityModeButton component, which can
    // only be added once the button exists.
    UI::Button* infinity = MakeButton("InfinityModeButton", canvas, kLayout.infinityModeButton,
                                      Palette::Violet, "INFINITY", animation, nullptr);
    auto* reveal = infinity->gameObject()->AddComponent<InfinityModeButton>();
    UI::Image* mark = SceneKit::MakeImage(
        "ExclamationMark", infinity->transform(), {.anchor = {1.f, 1.f}, .size = {50.f, 50.f}},
        Color::white(), SceneKit::SpriteOf(IconArt::Icon(32, IconShape::Circle, Palette::Red, "!")));
    mark->raycastTarget = false;
    reveal->exclamationMark = mark->gameObject();
    infinity->onClick.Add(
        [mode, reveal] {
            // The button's own reaction runs first, then the mode change, and it runs even without
            // a mode manager.
            reveal->OnPointerClick();
            if (mode) mode->InfinityModeButtonClick();
        },
        reveal);
    animation->infinityModeRt = Rect(infinity);

    Ranking* ranking = GameObject::FindObjectOfType<Ranking>(true);
    UI::Button* rank = MakeButton("RankingButton", canvas, kLayout.rankingButton, Palette::Gold, "RANK",
                                  animation, [ranking] {
                                      if (ranking) ranking->OnClickRankingButton();
                                  });
    animation->rankingButtonRt = Rect(rank);

    // The play button group: the spine's stage start, and the endless start in its place in endless mode.
    UI::RectTransform* start = FindRect(canvas, "StageSelect/StartButton");
    animation->playButtonRt = start;
    UI::Button* infinityStart =
        MakeButton("InfinityStartButton", canvas, kLayout.infinityStart, Palette::Violet, "START", animation,
                   [animation] { animation->InfinityModeStart(); });
    GameObject* endlessStart = infinityStart->gameObject();
    // The lobby opens with the stage start showing, so the endless one begins hidden.
    endlessStart->SetActive(false);
    if (mode) {
        Ref<GameObject> stageStart = start ? start->gameObject() : nullptr;
        Ref<GameObject> endless = endlessStart;
        // Shows one start button and hides the other: show(true) turns the stage start off and the
        // endless start on. Both references are tested on each call, so a missing button is
        // skipped.
        auto show = [stageStart, endless](bool infinityMode) {
            if (stageStart) stageStart->SetActive(!infinityMode);
            if (endless) endless->SetActive(infinityMode);
        };
        mode->InfinityModeAct.Add([show] { show(true); }, animation);
        mode->DefaultModeAct.Add([show] { show(false); }, animation);
    }
    // Starting an endless run takes its start button away. The stage start is left as it was, so
    // this is not the same as returning to the default mode.
    if (buttons)
        buttons->OnInfinityModeStartButtonClickEvent.Add(
            [endless = Ref<GameObject>(endlessStart)] {
                if (endless) endless->SetActive(false);
            },
            animation);
}

// The shop button opens the package panel and the panel's own CLOSE button hides it, both through
// the animation. The panel is never deactivated here: it is out of sight only because its resting
// x is the slide's hidden value.
void BuildShop(Transform* canvas, Animation_UI* animation) {
    UI::Button* shop = MakeButton("ShopButton", canvas, kLayout.shopButton, Palette::Orange, "SHOP",
                                  animation, [animation] { animation->OpenStorePackage(); });
    animation->shopRt = Rect(shop);
    UI::Image* panel = SceneKit::MakeImage(
        "StorePackagePanel", canvas, kLayout.storePackage, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(180, 240, 24, Palette::Night, Palette::Steel, 4)));
    SceneKit::MakeText("Title", panel->transform(), {.position = {0.f, 400.f}, .size = {700.f, 100.f}},
                       "PACKAGES", 72, Palette::Gold);
    MakeButton("CloseButton", panel->transform(), {.position = {0.f, -400.f}, .size = {340.f, 120.f}},
               Palette::Dusk, "CLOSE", animation, [animation] { animation->HideStorePackage(); });
    animation->storePackageRt = panel->rectTransform();
}

// Makes two buttons both labelled BACK: one for the stage selector, handled by ButtonClick_UI, and
// one for the try-out, whose visibility depends on the group around it.
void BuildBackButtons(Transform* canvas, Animation_UI* animation, ButtonClick_UI* buttons) {
    UI::Button* back = MakeButton("BackButton", canvas, kLayout.backButton, Palette::Steel, "BACK", buttons,
                                  [buttons] { buttons->BackButtonClicked(); });
    animation->backButton = back->gameObject();
    PreviewMgr* preview = GameObject::FindObjectOfType<PreviewMgr>(true);
    // The group stretches over the whole canvas, so the button's top left anchor means the same
    // corner as it would directly under the canvas.
    UI::RectTransform* group =
        SceneKit::MakeRect("BackPreviewButtonGroup", canvas, {.size = {0.f, 0.f}, .stretch = true});
    // Its tap is the try-out's own (BackPreviewButton, added with the range).
    UI::Button* backPreview = MakeButton("BackPreviewButton", group, kLayout.backPreview, Palette::Pink,
                                         "BACK", animation, nullptr);
    animation->backPreviewButtonRt = Rect(backPreview);
    // The group is switched off and the button inside stays active. The preview manager receives
    // the group to show or hide, while the animation receives the button's rectangle, so the two
    // do not act on the same object.
    group->gameObject()->SetActive(false);
    if (preview) preview->previewButtonGroup = group->gameObject();
}
}  // namespace

// Needs the canvas, Animation_UI and the screens looked up by path to exist already; without a
// canvas or an Animation_UI it builds nothing. Besides making the furniture, it gives the
// animation its references, including those to panels built elsewhere.
void BuildLobbyPanels() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    auto* animation = GameObject::FindObjectOfType<Animation_UI>(true);
    if (!canvas || !animation) return;
    Transform* ui = canvas->transform();
    ButtonClick_UI* buttons = GameObject::FindObjectOfType<ButtonClick_UI>(true);
    BuildSettings(ui, animation, buttons);
    BuildProgress(ui, animation);
    BuildModeButtons(ui, animation, buttons);
    BuildShop(ui, animation);
    BuildBackButtons(ui, animation, buttons);
    // A path that is not found leaves null in the field, so renaming one of these objects breaks
    // the link without a compile error.
    animation->stageDefaultUI =
        ui->Find("StageDefaultUI") ? ui->Find("StageDefaultUI")->gameObject() : nullptr;
    // FindRect serves as the test here: the panel is taken only if it exists and has a
    // RectTransform, though the field stores its GameObject.
    animation->turnTimePanel = FindRect(ui, "StageDefaultUI/TurnTimePanel")
                                   ? ui->Find("StageDefaultUI/TurnTimePanel")->gameObject()
                                   : nullptr;
    animation->reloadPanel = FindRect(ui, "StageDefaultUI/ReloadPanel");
    animation->reloadRt_infinity = FindRect(ui, "StageDefaultUI/ReloadPanel_Infinity");
    // The pause button has no use in the lobby, so it is handed to the animation and then hidden.
    // If it is absent the field keeps its earlier value.
    if (Transform* pause = ui->Find("PauseButton")) {
        animation->pauseButton = pause->gameObject();
        pause->gameObject()->SetActive(false);
    }
}

}  // namespace Scenes
