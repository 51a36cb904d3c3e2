// The stage spine of "Main": managers first, in the order their creation code looks each other up (the
// button hub before the stage manager, the worlds and the tutorial before the labels), then the lobby's
// stage selector, the HUD and the panels, wired to the managers.
#include "content/scenes/StageSpine.h"

#include <cmath>
#include <string>

#include "clientlib/tracking/ZorvanTracker.h"
#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/art/PrizeArt.h"
#include "content/scenes/AdRevive.h"
#include "content/scenes/PointerEvents.h"
#include "content/scenes/SceneKit.h"
#include "core/anim/Animation_UI.h"
#include "core/anim/NumberAnim_UI.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/ContinueButton_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageDataLoader.h"
#include "core/stage/StageMgr.h"
#include "core/stage/WorldMgr.h"
#include "core/turn/Focus.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/ads/AdsCommunicator.h"
#include "lobby/ads/UserHelpReward.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/PreviewMgr.h"
#include "lobby/services/AnalyticsMgr.h"
#include "lobby/services/Credit_UI.h"
#include "lobby/services/Ranking.h"
#include "lobby/services/RankingBoard_UI.h"
#include "lobby/services/RateUs_UI.h"
#include "lobby/shop/Roulette.h"
#include "weapons/abilities/AbilityEquipment.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "world/spawn/EnemyMgr.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

// --- Tuning ----------------------------------------------------------------------------------------------

struct StageTuning {
    int Life = 0;
    float initEnemyMissileSolidity = 10.f;
    float increaseEnemyMissileSolidity = 0.03f;
    // Plane waves: one plane every 17.5 s in the first stage (a new player shoots it down between
    // turns), two from stage 15, three from stage 30, four from stage 45; the wait shrinks to its floor
    // of 5 s by the last stage.
    float planeIntervalTime = 16.f;
    float minPlaneIntervalTime = 5.f;
    // Going from 16 down to 5 takes 62 steps of 0.18: after 61 the value is 5.02, still just above
    // the floor.
    float decreasePlaneIntervalTime = 0.18f;
    int SpawnNumberOfPlanesAtOnce = 1;
    int maxSpawnNumberOfPlanesAtOnce = 4;
    // Slightly more than 1/15, so that fifteen steps add 1.005, a whole plane. With 0.066 they
    // would add 0.99 and the whole plane would come a step later.
    float IncreaseSpawnNumberOfPlanesAtOnce = 0.067f;
};
const StageTuning kStage{};

struct WalletTuning {
    int baseGold_Stage = 100;
    int increaseGold_Stage = 25;
    int firstClearDiamond = 10;
};
const WalletTuning kWallet{};

struct ReviveTuning {
    // Feeds both ContinueButton_UI::price and the number printed on the button, so the two agree
    // when this value is changed.
    int price = 30;  // diamonds
};
const ReviveTuning kRevive{};

// --- Look --------------------------------------------------------------------------------------------------

struct Look {
    Color dim = Color(0.f, 0.f, 0.f, 0.6f);
    // The Color32 entries are painted into plate and panel art, while the Color entries tint
    // images and text.
    Color32 panel = Palette::Night;
    Color32 panelBorder = Palette::Steel;
    Color32 start = Palette::Orange;
    Color32 next = Palette::Green;
    Color32 neutral = Palette::Dusk;
    Color32 reward = Palette::Violet;
    Color label = Palette::White;
    Color gold = Palette::Gold;
    Color diamond = Palette::Cyan;
    int titleSize = 72;
    int labelSize = 48;
    int walletSize = 44;
    int rowSize = 44;
    int buttonSize = 44;
    int firstClearSize = 34;
};
const Look kLook{};

// From the top down: the wallet row above the lobby's stage progress (which rests 78 below the top), the
// stage selector under that progress and above the play HUD's reload row (the slots slide to 460 below the
// top, 360 in the endless mode). The arrows sit inside the lobby's back button column.
struct Layout {
    // Anchor y = 1 ties the wallet row and the pause button to the top edge whatever the screen
    // height. The entries below that give no anchor are offsets from their parent's centre.
    Placement goldIcon{.anchor = {0.5f, 1.f}, .position = {-380.f, -40.f}, .size = {56.f, 56.f}};
    Placement goldText{.anchor = {0.5f, 1.f}, .position = {-220.f, -40.f}, .size = {220.f, 60.f}};
    Placement diamondIcon{.anchor = {0.5f, 1.f}, .position = {40.f, -40.f}, .size = {56.f, 56.f}};
    Placement diamondText{.anchor = {0.5f, 1.f}, .position = {200.f, -40.f}, .size = {220.f, 60.f}};
    Placement pauseButton{.anchor = {1.f, 1.f}, .position = {-80.f, -80.f}, .size = {100.f, 100.f}};
    // The label reaches 300 to either side and the arrows begin at 350 - 45 = 305, so a wider
    // label would run under them.
    Placement stageText{.position = {0.f, 715.f}, .size = {600.f, 100.f}};
    Placement leftArrow{.position = {-350.f, 715.f}, .size = {90.f, 90.f}};
    Placement rightArrow{.position = {350.f, 715.f}, .size = {90.f, 90.f}};
    Placement startButton{.position = {0.f, -550.f}, .size = {440.f, 160.f}};
    Placement dialog{.size = {900.f, 1300.f}};
    // The clear panel stands above the player's planet: raised, and as tall as its rows need.
    Placement clearDialog{.position = {0.f, 240.f}, .size = {900.f, 1060.f}};
    // Its shade leaves the planet's strip at the bottom of the screen undimmed.
    Placement clearShade{.position = {0.f, 320.f}, .size = {0.f, -640.f}, .stretch = true};
    Placement smallDialog{.size = {860.f, 700.f}};
    Placement title{.position = {0.f, 520.f}, .size = {820.f, 110.f}};
    // The clear panel's stars sit inside its top, the title under them.
    Placement clearTitle{.position = {0.f, 380.f}, .size = {820.f, 110.f}};
    // Measured on the canvas, because the stars are not children of the panel: 720 here is 720 -
    // 240 = 480 inside the clear panel, 100 above the title's centre. Moving clearDialog means
    // moving this too.
    Placement clearStars{.position = {0.f, 720.f}, .size = {600.f, 120.f}};
    float clearStarStep = 200.f;
    float clearStarSize = 100.f;
    float firstRowY = 250.f;
    float rowStep = 110.f;
    // Result rows 0 to 2 stand at 250, 140 and 30, so the totals at -90 follow a full set of
    // three.
    Placement totals{.position = {0.f, -90.f}, .size = {820.f, 110.f}};
    Placement adsInfo{.position = {0.f, -195.f}, .size = {820.f, 90.f}};
    Placement doubleReward{.position = {0.f, -310.f}, .size = {460.f, 130.f}};
    Placement balloon{.position = {250.f, -245.f}, .size = {150.f, 70.f}};
    // The pair spans -370 to -30 and 30 to 370, with a gap of 60. Its lower edge is at -445 - 65 =
    // -510, just inside the clear panel's half height of 530, so that panel can hardly get
    // shorter.
    Placement leftButton{.position = {-200.f, -445.f}, .size = {340.f, 130.f}};
    Placement rightButton{.position = {200.f, -445.f}, .size = {340.f, 130.f}};
    Placement continueButton{.position = {0.f, -230.f}, .size = {480.f, 150.f}};
    Placement wheelBoard{.position = {0.f, 40.f}, .size = {760.f, 760.f}};
    // Distance from the wheel's centre to a cell's centre. A cell 110 high then covers 215 to 325,
    // inside the board's radius of 380.
    float wheelRadius = 270.f;
    Placement wheelSector{.size = {150.f, 110.f}};
    // The board's top is at 40 + 380 = 420 and the pointer spans 405 to 495, so it overlaps the
    // rim by 15. The two have to be moved together.
    Placement wheelPointer{.position = {0.f, 450.f}, .size = {90.f, 90.f}};
};
const Layout kLayout{};

// --- Small builders ----------------------------------------------------------------------------------------

// Covers its parent.
const Placement kFill{.size = {0.f, 0.f}, .stretch = true};

// Letters are optional and are left out for plain shapes. Icons that several panels need are made
// once in Sprites instead of being requested for each image.
std::shared_ptr<Sprite> Icon(IconShape shape, Color32 fill, std::string_view letters = {}) {
    return SceneKit::SpriteOf(IconArt::Icon(64, shape, fill, letters));
}

// One art size serves dialogs from 860 by 700 up to 900 by 1300, since the Placement sets the size
// on screen.
std::shared_ptr<Sprite> PanelSprite() {
    return SceneKit::SpriteOf(PanelArt::Panel(180, 260, 24, kLook.panel, kLook.panelBorder, 4));
}

UI::Text* Label(const std::string& name, Transform* parent, const Placement& at, const std::string& text,
                int size, Color color = kLook.label) {
    return SceneKit::MakeText(name, parent, at, text, size, color);
}

// A button: a coloured plate with a label; `owner` is the component the click belongs to (the handler is
// dropped when it goes).
template <class F>
UI::Button* MakeButton(const std::string& name, Transform* parent, const Placement& at, Color32 fill,
                       const std::string& label, const Component* owner, F&& onClick) {
    // White is the neutral tint: the fill is already painted into the sprite, and another colour
    // here would be multiplied into it.
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 64, fill)));
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    // An empty label creates no text object, so such a button has no "Label" child to look up.
    if (!label.empty()) Label("Label", plate->transform(), kFill, label, kLook.buttonSize);
    // std::function needs a copyable callable, so a handler with a move-only capture will not
    // compile. A handler that holds a raw component pointer should name that component as owner,
    // as the leave buttons do.
    button->onClick.Add(std::function<void()>(std::forward<F>(onClick)), owner);
    return button;
}

// A full-screen dimmer holding a panel; hidden until the flow shows it. With `shade`, the dimmer only takes
// the presses and the shade, a part of the screen, is what darkens.
UI::RectTransform* MakeDialog(const std::string& name, Transform* canvas, const Placement& at,
                              const Placement* shade = nullptr) {
    // With a shade the dimmer turns fully transparent but stays a raycast target, which is how it
    // still takes the presses over the undimmed part.
    UI::Image* dim = SceneKit::MakeImage(name, canvas, kFill, shade ? Color::clear() : kLook.dim);
    // Made before the panel so that it lies beneath it. The clear panel's shade is 640 shorter
    // than the screen and centred 320 higher, so the top edges meet and the lowest 640 stays
    // clear.
    if (shade) SceneKit::MakeImage("Shade", dim->transform(), *shade, kLook.dim)->raycastTarget = false;
    UI::Image* panel = SceneKit::MakeImage("Panel", dim->transform(), at, Color::white(), PanelSprite());
    // Hiding the dimmer hides the shade and the panel with it. The function returns the panel, for
    // adding children, so callers reach the object to show or hide through panel->parent().
    dim->gameObject()->SetActive(false);
    return panel->rectTransform();
}

// The two buttons along the bottom of a panel that leave it: `left` reloads "Main", BACK goes to "Title".
void MakeLeaveButtons(Transform* panel, ButtonClick_UI* buttons, const std::string& left) {
    // The text in `left` changes just the label: RESTART on the fail panel and LOBBY on the
    // endless one both call RestartButtonClicked.
    MakeButton("RestartButton", panel, kLayout.leftButton, kLook.neutral, left, buttons,
               [buttons] { buttons->RestartButtonClicked(); });
    MakeButton("BackButton", panel, kLayout.rightButton, kLook.neutral, "BACK", buttons,
               [buttons] { buttons->BackButtonClicked(); });
}

// Counts rows from the top of a panel: y = 250 - 110 * index gives 250, 140 and 30 for rows 0, 1
// and 2. No limit is checked, so a high index runs into the buttons below.
Placement Row(int index, float x = 0.f, Vector2 size = {820.f, 110.f}) {
    return {.position = {x, kLayout.firstRowY - kLayout.rowStep * static_cast<float>(index)}, .size = size};
}

// A row of a result panel: an icon, a count ("x7") and a value; hidden until the count-up shows it.
struct ResultRow {
    // Plain pointers into the scene, which the panel builders copy into StageMgr's fields; the
    // struct owns nothing.
    GameObject* row;
    UI::Text* count;
    UI::Text* value;
};
// From left to right: the icon at -330, the count over -265 to 35, the value icon at 90 and the
// value over 130 to 390, within the row's half width of 410. Both texts start empty, and a caller
// may put a fixed caption into the count.
ResultRow MakeRow(const std::string& name, Transform* panel, int index, std::shared_ptr<Sprite> icon,
                  std::shared_ptr<Sprite> valueIcon) {
    UI::RectTransform* row = SceneKit::MakeRect(name, panel, Row(index));
    SceneKit::MakeImage("Icon", row, {.position = {-330.f, 0.f}, .size = {90.f, 90.f}}, Color::white(), icon);
    UI::Text* count =
        Label("Count", row, {.position = {-115.f, 0.f}, .size = {300.f, 90.f}}, "", kLook.rowSize);
    SceneKit::MakeImage("ValueIcon", row, {.position = {90.f, 0.f}, .size = {70.f, 70.f}}, Color::white(),
                        valueIcon);
    UI::Text* value =
        Label("Value", row, {.position = {260.f, 0.f}, .size = {260.f, 90.f}}, "", kLook.rowSize);
    // The two icons and the two texts are children of the row, so the flow has a single object to
    // switch on.
    row->gameObject()->SetActive(false);
    return {row->gameObject(), count, value};
}

// The animator sits on the same object as the text it drives, and the "0" stands there until a
// total is written.
NumberAnim_UI* MakeCounter(const std::string& name, Transform* parent, const Placement& at, Color color) {
    UI::Text* text = Label(name, parent, at, "0", kLook.labelSize, color);
    auto* counter = text->gameObject()->AddComponent<NumberAnim_UI>();
    counter->text = text;
    return counter;
}

// Made once in BuildStageSpine and passed by reference to the builders that need it. It is a local
// there, so no handler or component may keep a reference to the struct.
struct Sprites {
    std::shared_ptr<Sprite> gold = Icon(IconShape::Circle, Palette::Gold, "G");
    std::shared_ptr<Sprite> diamond = Icon(IconShape::Diamond, Palette::Cyan);
    std::shared_ptr<Sprite> planet = Icon(IconShape::Circle, Palette::Rock);
    std::shared_ptr<Sprite> bonus = Icon(IconShape::Circle, Palette::Violet, "B");
    std::shared_ptr<Sprite> star = Icon(IconShape::Star, Palette::Gold);
    std::shared_ptr<Sprite> arrow = Icon(IconShape::Circle, Palette::Steel);
    std::shared_ptr<Sprite> pause = Icon(IconShape::Square, Palette::Steel);
};

// --- Managers ----------------------------------------------------------------------------------------------

struct Managers {
    // Non-owning pointers that carry the manager components to the panel builders. The builders
    // store their widgets through them without testing most of them, so BuildManagers has to run
    // first.
    Tutorial* tutorial;
    WorldMgr* worlds;
    Animation_UI* animation;
    EquipmentMgr* equipment;
    GoldMgr* wallet;
    ButtonClick_UI* buttons;
    StageMgr* stage;
    PreviewMgr* preview;
};

// Creates the managers, loads the stage data into them and links them to one another; their
// widgets are attached later by the panel builders. An object is made before the ones that take a
// pointer to it, as with Animation_UI ahead of PreviewMgr, ButtonClick_UI and StageMgr. Keep that
// order when adding a manager.
Managers BuildManagers() {
    // Value initialisation makes the pointers null until they are assigned below.
    Managers m{};
    TutorialData tutorialData = StageDataLoader::LoadTutorial();
    m.tutorial = GameObject::Create("Tutorial")->AddComponent<Tutorial>();
    m.tutorial->tutorialWorld = tutorialData.world;
    m.tutorial->planetStageGroup = tutorialData.stage;

    GameObject::Create("InfinityModeMgr")->AddComponent<InfinityModeMgr>();
    GameObject::Create("Focus")->AddComponent<Focus>();

    WorldData worldData = StageDataLoader::LoadWorlds();
    m.worlds = GameObject::Create("WorldMgr")->AddComponent<WorldMgr>();
    m.worlds->worldInterval = worldData.worldInterval;
    m.worlds->backgroundColorChangeTime = worldData.backgroundColorChangeTime;
    // The list is moved, not copied, so later code must read it from m.worlds and not from
    // worldData.
    m.worlds->worlds = std::move(worldData.worlds);

    GameObject::Create("AnalyticsMgr")->AddComponent<AnalyticsMgr>();
    GameObject* adMgr = GameObject::Create("AdMgr");
    // The right side of an assignment is evaluated first, so the tracker component is added to the
    // object before AdMgr is.
    adMgr->AddComponent<AdMgr>()->tracker = adMgr->AddComponent<Zorvan::Event::ZorvanTracker>();
    // The ads wrapper lives for the process: the first "Main" makes it.
    if (GameObject::FindObjectsOfType<AdsCommunicator>(true).empty())
        GameObject::Create("AdsCommunicator")->AddComponent<AdsCommunicator>();
    BuildProcessServices();
    GameObject::Create("UserHelpReward")->AddComponent<UserHelpReward>();

    // The in-run ability registry; its card panel is laid out by the abilities themselves.
    GameObject* abilityPanel = GameObject::Create("AbilitySelectPanel");
    auto* abilitySelect = abilityPanel->AddComponent<AbilitySelect_UI>();
    // Switched off once its component is in place. The panel is then reached from two sides:
    // AbilityEquipment keeps the component and StageMgr keeps the object as abilitySelectPanel.
    abilityPanel->SetActive(false);
    // Created before AbilityEquipment, which is parented to it. BuildSkinRow later hangs its
    // SkinEquipment under the same hub.
    m.equipment = GameObject::Create("EquipmentMgr")->AddComponent<EquipmentMgr>();
    auto* abilityEquipment =
        GameObject::Create("AbilityEquipment", m.equipment->transform())->AddComponent<AbilityEquipment>();
    abilityEquipment->abilitySelect = abilitySelect;
    m.equipment->abilityEquipment = abilityEquipment;

    GameObject::Create("EnemyMgr")->AddComponent<EnemyMgr>();
    m.animation = GameObject::Create("Animation_UI")->AddComponent<Animation_UI>();
    m.preview = GameObject::Create("PreviewMgr")->AddComponent<PreviewMgr>();
    m.preview->uiAnimation = m.animation;

    m.wallet = GameObject::Create("GoldMgr")->AddComponent<GoldMgr>();
    // GoldMgr has its amounts from here on, but its two text fields stay unset until BuildHud
    // makes the labels.
    m.wallet->baseGold_Stage = kWallet.baseGold_Stage;
    m.wallet->increaseGold_Stage = kWallet.increaseGold_Stage;
    m.wallet->firstClearDiamond = kWallet.firstClearDiamond;

    // Its panel fields are filled in by the builders that make those panels: pausePanel,
    // failResultPanel and creditPanel.
    m.buttons = GameObject::Create("ButtonClick_UI")->AddComponent<ButtonClick_UI>();
    m.buttons->animation = m.animation;

    m.stage = GameObject::Create("StageMgr")->AddComponent<StageMgr>();
    StageMgr& s = *m.stage;
    // The stage list comes from the loader and the numbers below from kStage. Since kStage is
    // constant, a value that has to change during play must change in StageMgr's own fields.
    s.stagePlanet = StageDataLoader::LoadStages();
    s.Life = kStage.Life;
    s.initEnemyMissileSolidity = kStage.initEnemyMissileSolidity;
    s.increaseEnemyMissileSolidity = kStage.increaseEnemyMissileSolidity;
    s.planeIntervalTime = kStage.planeIntervalTime;
    s.minPlaneIntervalTime = kStage.minPlaneIntervalTime;
    s.decreasePlaneIntervalTime = kStage.decreasePlaneIntervalTime;
    s.SpawnNumberOfPlanesAtOnce = kStage.SpawnNumberOfPlanesAtOnce;
    s.maxSpawnNumberOfPlanesAtOnce = kStage.maxSpawnNumberOfPlanesAtOnce;
    s.IncreaseSpawnNumberOfPlanesAtOnce = kStage.IncreaseSpawnNumberOfPlanesAtOnce;
    s.abilitySelectPanel = abilityPanel;
    s.animation_UI = m.animation;
    return m;
}

// --- UI
// ------------------------------------------------------------------------------------------------------

void BuildHud(Transform* canvas, const Managers& m, const Sprites& sprites) {
    SceneKit::MakeImage("GoldIcon", canvas, kLayout.goldIcon, Color::white(), sprites.gold);
    // The label goes to GoldMgr, which needs it to show the balance; the "0" is a placeholder
    // until then.
    m.wallet->goldText = Label("GoldText", canvas, kLayout.goldText, "0", kLook.walletSize, kLook.gold);
    SceneKit::MakeImage("DiamondIcon", canvas, kLayout.diamondIcon, Color::white(), sprites.diamond);
    m.wallet->diamondText =
        Label("DiamondText", canvas, kLayout.diamondText, "0", kLook.walletSize, kLook.diamond);
    ButtonClick_UI* buttons = m.buttons;
    UI::Button* pause = MakeButton("PauseButton", canvas, kLayout.pauseButton, Palette::Steel, "II", buttons,
                                   [buttons] { buttons->PauseButtonClicked(); });
    // Replaces the plate that MakeButton painted. The "II" label is a child object and stays on
    // top of the new sprite.
    pause->GetComponent<UI::Image>()->sprite = sprites.pause;
}

// Groups the stage label, the arrows and START under one rect that fills the canvas. The arrows
// talk to StageMgr, START talks to ButtonClick_UI, and the start events finally take the arrows
// away.
void BuildStageSelector(Transform* canvas, const Managers& m, const Sprites& sprites) {
    StageMgr* stage = m.stage;
    ButtonClick_UI* buttons = m.buttons;
    UI::RectTransform* lobby = SceneKit::MakeRect("StageSelect", canvas, kFill);
    stage->stageText = Label("StageText", lobby, kLayout.stageText, "", kLook.labelSize);

    // The outer lambda may capture by reference because it runs only inside this function. The
    // handlers it creates outlive the call, so they copy stage and isLeft.
    auto arrow = [&](const char* name, const Placement& at, const char* label, bool isLeft) {
        // A finished click calls DownStage or UpStage, while the pointer events below report the
        // press and the release of the same arrow. An ordinary tap therefore reaches StageMgr by
        // both ways.
        UI::Button* button = MakeButton(name, lobby, at, Palette::Steel, label, stage, [stage, isLeft] {
            if (isLeft)
                stage->DownStage();
            else
                stage->UpStage();
        });
        button->GetComponent<UI::Image>()->sprite = sprites.arrow;
        auto* pointer = button->gameObject()->AddComponent<PointerEvents>();
        // The left or right call has to come before PressStageButton, which takes no argument and
        // so is not told the side.
        pointer->down.Add(
            [stage, isLeft] {
                if (isLeft)
                    stage->Prees_Left();
                else
                    stage->Press_Right();
                stage->PressStageButton();
            },
            stage);
        // The release goes to the same call for both arrows, without a side. It is the counterpart
        // of PressStageButton, so an arrow wired for one needs the other.
        pointer->up.Add([stage] { stage->PointerUpStageButton(); }, stage);
        return button->gameObject();
    };
    // StageMgr keeps the arrow objects, and hideArrows below takes its references from these two
    // fields, so they must be set before it is created.
    stage->stageSelectLeftButton = arrow("LeftArrow", kLayout.leftArrow, "<", true);
    stage->stageSelectrightButton = arrow("RightArrow", kLayout.rightArrow, ">", false);
    MakeButton("StartButton", lobby, kLayout.startButton, kLook.start, "START", buttons,
               [buttons] { buttons->StartButtonClicked(); });
    // The selection is the lobby's: a run keeps the stage it started with, and the lobby is built afresh
    // (arrows and all) when the player comes back.
    if (!buttons) return;
    // Holds its own copies of the two references and tests each before use. The stage label and
    // START share the same parent rect, and this handler leaves them alone.
    auto hideArrows = [left = stage->stageSelectLeftButton, right = stage->stageSelectrightButton] {
        for (const Ref<GameObject>& button : {left, right})
            if (button) button->SetActive(false);
    };
    // Both modes leave the lobby, so both events need the handler. StageMgr is the owner, which
    // ties the handler to its lifetime.
    buttons->OnStartButtonClickEvent.Add(hideArrows, stage);
    buttons->OnInfinityModeStartButtonClickEvent.Add(hideArrows, stage);
}

void BuildPausePanel(Transform* canvas, const Managers& m) {
    ButtonClick_UI* buttons = m.buttons;
    UI::RectTransform* panel = MakeDialog("PausePanel", canvas, kLayout.smallDialog);
    // The dimmer is stored, not the panel, so closing the pause also removes the darkening and
    // frees the presses behind it.
    buttons->pausePanel = panel->parent()->gameObject();
    Label("Title", panel, {.position = {0.f, 250.f}, .size = {760.f, 100.f}}, "PAUSE", kLook.titleSize);
    // This label belongs to ButtonClick_UI; StageMgr has a stageText of its own in the lobby's
    // selector.
    buttons->stageText =
        Label("StageText", panel, {.position = {0.f, 130.f}, .size = {760.f, 90.f}}, "", kLook.labelSize);
    MakeButton("PlayButton", panel, {.position = {0.f, -20.f}, .size = {420.f, 120.f}}, kLook.next, "RESUME",
               buttons, [buttons] { buttons->PlayButtonClicked(); });
    // Kept in a field, unlike RESUME and BACK, so that it can be switched without touching them.
    buttons->restartButton =
        MakeButton("RestartButton", panel, {.position = {-200.f, -200.f}, .size = {340.f, 120.f}},
                   kLook.neutral, "RESTART", buttons, [buttons] { buttons->RestartButtonClicked(); })
            ->gameObject();
    MakeButton("BackButton", panel, {.position = {200.f, -200.f}, .size = {340.f, 120.f}}, kLook.neutral,
               "BACK", buttons, [buttons] { buttons->BackButtonClicked(); });
}

// Builds the clear panel and hands its parts to StageMgr, which has to reveal them: the rows, the
// ads line and the stars start hidden, while the totals start at 0. It is the one dialog here that
// passes a shade to MakeDialog.
void BuildResultPanel(Transform* canvas, const Managers& m, const Sprites& sprites) {
    StageMgr* stage = m.stage;
    ButtonClick_UI* buttons = m.buttons;
    UI::RectTransform* panel =
        MakeDialog("StageResultPanel", canvas, kLayout.clearDialog, &kLayout.clearShade);
    stage->stageResultPanel = panel->parent()->gameObject();
    Label("Title", panel, kLayout.clearTitle, "STAGE CLEAR", kLook.titleSize, kLook.gold);

    // Each row has a fixed place by its index, so leaving the bonus row hidden leaves a gap and
    // does not move the first-clear row up.
    ResultRow planets = MakeRow("DestroyPlanetInfo", panel, 0, sprites.planet, sprites.gold);
    stage->destroyPlanetInfo = planets.row;
    stage->destroyPlanetText = planets.count;
    stage->planetGoldText = planets.value;
    ResultRow bonus = MakeRow("BonusPlanetInfo", panel, 1, sprites.bonus, sprites.diamond);
    stage->bonusPlanetInfo = bonus.row;
    stage->bonusPlanetText = bonus.count;
    stage->bonusPlanetDiamondText = bonus.value;
    ResultRow first = MakeRow("FirstClearInfo", panel, 2, sprites.star, sprites.diamond);
    stage->firstClearInfo = first.row;
    // This row has nothing to count, so the count text carries a fixed caption, and StageMgr is
    // given just the row and its value.
    first.count->text = "FIRST CLEAR";
    first.count->fontSize = kLook.firstClearSize;  // the row's only word, kept on one line
    stage->firstClearDiamondText = first.value;

    UI::RectTransform* totals = SceneKit::MakeRect("Totals", panel, kLayout.totals);
    SceneKit::MakeImage("GoldIcon", totals, {.position = {-330.f, 0.f}, .size = {80.f, 80.f}}, Color::white(),
                        sprites.gold);
    // StageMgr gets the NumberAnim_UI component here and not the text, as the total is meant to be
    // run up to its value.
    stage->goldTextAnim =
        MakeCounter("GoldTotal", totals, {.position = {-150.f, 0.f}, .size = {260.f, 100.f}}, kLook.gold);
    SceneKit::MakeImage("DiamondIcon", totals, {.position = {90.f, 0.f}, .size = {80.f, 80.f}},
                        Color::white(), sprites.diamond);
    stage->diamondTextAnim = MakeCounter("DiamondTotal", totals,
                                         {.position = {270.f, 0.f}, .size = {260.f, 100.f}}, kLook.diamond);

    UI::RectTransform* ads = SceneKit::MakeRect("AdsInfo", panel, kLayout.adsInfo);
    stage->adsInfo = ads->gameObject();
    // The gold and diamond icons share one spot at -80, so showing both would draw one over the
    // other. They are stored separately to let StageMgr pick one.
    stage->adsGoldIcon =
        SceneKit::MakeImage("AdsGoldIcon", ads, {.position = {-80.f, 0.f}, .size = {70.f, 70.f}},
                            Color::white(), sprites.gold)
            ->gameObject();
    stage->adsDiamondIcon =
        SceneKit::MakeImage("AdsDiamondIcon", ads, {.position = {-80.f, 0.f}, .size = {70.f, 70.f}},
                            Color::white(), sprites.diamond)
            ->gameObject();
    stage->adsRatioText = Label("AdsRatio", ads, {.position = {80.f, 0.f}, .size = {220.f, 90.f}}, "",
                                kLook.labelSize, kLook.gold);
    // Hides the icons and the ratio text together, but an icon's own active state stays on
    // underneath, so the unwanted one must be switched off before the line is shown.
    ads->gameObject()->SetActive(false);

    // Owned by StageMgr, unlike the two leave buttons below, because its press goes to
    // StageMgr::RewardVideoClicked.
    stage->doubleRewardButton = MakeButton("DoubleRewardButton", panel, kLayout.doubleReward, kLook.reward,
                                           "BONUS SPIN", stage, [stage] { stage->RewardVideoClicked(); });
    // Overlaps the upper right corner of the bonus button but is its sibling, not its child.
    // Hiding the button does not hide the balloon, so iconBalloon has to be switched as well.
    UI::Image* balloon = SceneKit::MakeImage("IconBalloon", panel, kLayout.balloon, Color::white(),
                                             SceneKit::SpriteOf(PanelArt::Button(80, 40, Palette::Pink)));
    Label("Label", balloon->transform(), kFill, "AD", 36);
    stage->iconBalloon = balloon->gameObject();

    // Built directly because MakeLeaveButtons would put BACK in the place where this panel has
    // NEXT.
    MakeButton("RestartButton", panel, kLayout.leftButton, kLook.neutral, "LOBBY", buttons,
               [buttons] { buttons->RestartButtonClicked(); });
    MakeButton("NextButton", panel, kLayout.rightButton, kLook.next, "NEXT", buttons,
               [buttons] { buttons->NextStageButtonClicked(); });

    // A child of the canvas, made after the panel, so the stars draw over it and can be shown by
    // themselves. Closing the result panel does not hide them; stageClearParticle has to be
    // switched off separately.
    GameObject* burst = SceneKit::MakeRect("StageClearParticle", canvas, kLayout.clearStars)->gameObject();
    // The stars stand at x = -200, 0 and 200, the middle one raised by 15 to form a slight arch.
    for (int i = 0; i < 3; ++i)
        SceneKit::MakeImage(
            "Star", burst->transform(),
            {.position = {kLayout.clearStarStep * static_cast<float>(i - 1), i == 1 ? 15.f : 0.f},
             .size = {kLayout.clearStarSize, kLayout.clearStarSize}},
            Color::white(), sprites.star);
    burst->SetActive(false);
    stage->stageClearParticle = burst;
}

void BuildFailPanel(Transform* canvas, const Managers& m, const Sprites& sprites) {
    StageMgr* stage = m.stage;
    ButtonClick_UI* buttons = m.buttons;
    UI::RectTransform* panel = MakeDialog("FailResultPanel", canvas, kLayout.dialog);
    GameObject* failPanel = panel->parent()->gameObject();
    // StageMgr and ButtonClick_UI both hold this same dimmer, so both fields have to follow if the
    // panel's root object ever changes.
    stage->failResultPanel = failPanel;
    buttons->failResultPanel = failPanel;
    Label("Title", panel, kLayout.title, "STAGE FAILED", kLook.titleSize, Palette::Red);

    ResultRow planets = MakeRow("FailPlanetInfo", panel, 0, sprites.planet, sprites.gold);
    stage->failPlanetInfo = planets.row;
    stage->failPlanetKillNum = planets.count;
    stage->failPlanetValueNum = planets.value;
    ResultRow bonus = MakeRow("FailBonusDiaPlanetInfo", panel, 1, sprites.bonus, sprites.diamond);
    stage->failBonusDiaPlanetInfo = bonus.row;
    stage->failBonusDiaPlanetKillNum = bonus.count;
    stage->failBonusDiaPlanetValueNum = bonus.value;

    // This panel has two rows, so the totals take the third row's place at y = 30. That leaves the
    // space below for the revive button at -230 and the leave buttons at -445.
    UI::RectTransform* totals = SceneKit::MakeRect("Totals", panel, Row(2));
    SceneKit::MakeImage("GoldIcon", totals, {.position = {-330.f, 0.f}, .size = {80.f, 80.f}}, Color::white(),
                        sprites.gold);
    stage->failTotalGoldNum =
        MakeCounter("GoldTotal", totals, {.position = {-150.f, 0.f}, .size = {260.f, 100.f}}, kLook.gold);
    SceneKit::MakeImage("DiamondIcon", totals, {.position = {90.f, 0.f}, .size = {80.f, 80.f}},
                        Color::white(), sprites.diamond);
    stage->failTotalDiaNum = MakeCounter("DiamondTotal", totals,
                                         {.position = {270.f, 0.f}, .size = {260.f, 100.f}}, kLook.diamond);

    // Built without MakeButton because its face is two interchangeable looks and not a single
    // label. The button is handed to both ButtonClick_UI and ContinueButton_UI, and no click
    // handler is added here.
    UI::Image* plate = SceneKit::MakeImage("ContinueButton", panel, kLayout.continueButton, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 64, kLook.next)));
    auto* button = plate->gameObject()->AddComponent<UI::Button>();
    buttons->continueButton = button;
    auto* revive = plate->gameObject()->AddComponent<ContinueButton_UI>();
    revive->price = kRevive.price;
    revive->button = button;
    // The free and the diamond look fill the same plate, so just one may be visible at a time. The
    // scene starts with the diamond look showing and this one hidden.
    UI::RectTransform* freeLook = SceneKit::MakeRect("FreeRevive", plate->transform(), kFill);
    Label("Label", freeLook, {.position = {-50.f, 0.f}, .size = {300.f, 100.f}}, "REVIVE", kLook.buttonSize);
    revive->freeReviveNumText = Label("FreeNum", freeLook, {.position = {150.f, 0.f}, .size = {120.f, 100.f}},
                                      "x0", kLook.buttonSize);
    revive->freeRevive = freeLook->gameObject();
    UI::RectTransform* diamondLook = SceneKit::MakeRect("DiamondRevive", plate->transform(), kFill);
    Label("Label", diamondLook, {.position = {-60.f, 0.f}, .size = {300.f, 100.f}}, "REVIVE",
          kLook.buttonSize);
    SceneKit::MakeImage("DiamondIcon", diamondLook, {.position = {120.f, 0.f}, .size = {60.f, 60.f}},
                        Color::white(), sprites.diamond);
    // Written once at build time, so changing revive->price later would not change this text.
    Label("Price", diamondLook, {.position = {190.f, 0.f}, .size = {100.f, 100.f}},
          std::to_string(kRevive.price), kLook.buttonSize, kLook.diamond);
    revive->diamondRevive = diamondLook->gameObject();
    freeLook->gameObject()->SetActive(false);
    // A sibling of the revive button that overlaps its upper right corner. It does not disappear
    // with the button, which is why ButtonClick_UI gets it as continueBalloon.
    UI::Image* balloon =
        SceneKit::MakeImage("ContinueBalloon", panel, {.position = {260.f, -150.f}, .size = {200.f, 70.f}},
                            Color::white(), SceneKit::SpriteOf(PanelArt::Button(80, 40, Palette::Pink)));
    Label("Label", balloon->transform(), kFill, "ONCE", 36);
    buttons->continueBalloon = balloon->gameObject();

    BuildAdReviveButton(panel);
    MakeLeaveButtons(panel, buttons, "RESTART");
}

// The lobby's board of the five best endless scores, opened by RANK, closed by a tap on CLOSE.
void BuildRankingBoard(Transform* canvas, Ranking* ranking) {
    // The board component goes on the dimmer, which MakeDialog has already hidden, and the score
    // labels go on the panel inside it.
    UI::RectTransform* panel = MakeDialog("RankingPanel", canvas, kLayout.dialog);
    GameObject* dim = panel->parent()->gameObject();
    Label("Title", panel, kLayout.title, "BEST RUNS", kLook.titleSize, kLook.diamond);
    auto* board = dim->AddComponent<RankingBoard_UI>();
    // Records step down by 120 from 300, so five end at -180, well above the CLOSE button's top
    // edge at -380. A sixth at -300 would still fit, but a seventh at -420 would overlap the
    // button.
    for (int i = 0; i < Ranking::kRecordCount; ++i)
        board->records[static_cast<size_t>(i)] =
            Label("BestRun_" + std::to_string(i), panel,
                  {.position = {0.f, 300.f - 120.f * static_cast<float>(i)}, .size = {600.f, 100.f}}, "0",
                  kLook.rowSize);
    // The handler keeps a tested Ref to the dimmer and is owned by the board component on that
    // same dimmer.
    MakeButton("CloseButton", panel, {.position = {0.f, -445.f}, .size = {340.f, 130.f}}, kLook.neutral,
               "CLOSE", board, [close = Ref<GameObject>(dim)] {
                   if (close) close->SetActive(false);
               });
    // Ranking receives the dimmer, so showing that object brings up the whole board.
    ranking->rankingPanel = dim;
}

void BuildEndlessResultPanel(Transform* canvas, const Managers& m) {
    ButtonClick_UI* buttons = m.buttons;
    UI::RectTransform* panel = MakeDialog("ResultPanel_Infinit", canvas, kLayout.dialog);
    m.stage->resultPanel_Infinit = panel->parent()->gameObject();
    Label("Title", panel, kLayout.title, "INFINITY", kLook.titleSize, kLook.diamond);

    // Ranking gets an object of its own, outside the hidden panel, so it is not switched off with
    // it. The one instance serves this panel's records and the lobby's board.
    auto* ranking = GameObject::Create("Ranking")->AddComponent<Ranking>();
    UI::RectTransform* list =
        SceneKit::MakeRect("Records", panel, {.position = {0.f, 60.f}, .size = {600.f, 600.f}});
    // Positions are relative to the list, which is centred at 60: the first record at 240 comes to
    // 300 in the panel, the same height as on the ranking board.
    for (int i = 0; i < Ranking::kRecordCount; ++i)
        ranking->records[static_cast<size_t>(i)] =
            Label("Record_" + std::to_string(i), list,
                  {.position = {0.f, 240.f - 120.f * static_cast<float>(i)}, .size = {600.f, 100.f}}, "0",
                  kLook.rowSize);

    MakeLeaveButtons(panel, buttons, "LOBBY");
    BuildRankingBoard(canvas, ranking);
}

// Builds the bonus wheel with one cell per loaded sector and gives it to StageMgr. The board
// carries the cells and turns, while the pointer, the effect and the white panel hang on the
// dimmer and stay still.
void BuildRoulette(Transform* canvas, const Managers& m) {
    UI::Image* dim = SceneKit::MakeImage("Roulette", canvas, kFill, kLook.dim);
    // Roulette and its exit panel both sit on the dimmer, so both go inactive with it.
    auto* wheel = dim->gameObject()->AddComponent<Roulette>();
    auto* exit = dim->gameObject()->AddComponent<RouletteExitPanel>();
    exit->panel = dim->gameObject();
    wheel->exitPanel = exit;

    // The painted wheel, the angle between cells and rouletteItems all follow the length of this
    // list, so a sector added to the data needs no change here.
    std::vector<RouletteSector> sectors = Roulette::LoadSectors();
    UI::Image* board =
        SceneKit::MakeImage("Board", dim->transform(), kLayout.wheelBoard, Color::white(),
                            SceneKit::SpriteOf(PrizeArt::Wheel(256, static_cast<int>(sectors.size()))));
    // Presses on the board pass through it towards the dimmer, which carries the exit panel.
    board->raycastTarget = false;
    wheel->board = board->transform();
    // This builder is not given Sprites, so it makes its two prize icons here, once for the whole
    // wheel.
    auto gold = Icon(IconShape::Circle, Palette::Gold, "G");
    auto diamond = Icon(IconShape::Diamond, Palette::Cyan);
    for (size_t i = 0; i < sectors.size(); ++i) {
        // Sector i sits i steps clockwise from the top, so turning the board by i steps brings it up.
        float angle = 360.f / static_cast<float>(sectors.size()) * static_cast<float>(i);
        float rad = angle * Mathf::Deg2Rad;
        Placement at = kLayout.wheelSector;
        // Sine for x and cosine for y measure the angle clockwise from the top: with eight
        // sectors, i = 2 gives 90 degrees and the cell lands at (270, 0), on the right.
        at.position = {kLayout.wheelRadius * std::sin(rad), kLayout.wheelRadius * std::cos(rad)};
        UI::RectTransform* cell = SceneKit::MakeRect("Sector_" + std::to_string(i), board->transform(), at);
        // A negative angle turns clockwise, so the cell's top faces outward. Its icon at +30 is
        // then nearer the rim and its text at -30 nearer the centre, and the cell is upright when
        // it reaches the top.
        cell->SetLocalRotation(-angle);
        auto* item = cell->gameObject()->AddComponent<RouletItem>();
        item->goldAndDiamond = sectors[i].kind;
        item->value = sectors[i].value;
        // Both prize pictures are made in the same spot, and the kind stored in goldAndDiamond
        // tells which one applies.
        item->gold = SceneKit::MakeImage("Gold", cell, {.position = {0.f, 30.f}, .size = {60.f, 60.f}},
                                         Color::white(), gold)
                         ->gameObject();
        item->diamond = SceneKit::MakeImage("Diamond", cell, {.position = {0.f, 30.f}, .size = {60.f, 60.f}},
                                            Color::white(), diamond)
                            ->gameObject();
        item->text = Label("Text", cell, {.position = {0.f, -30.f}, .size = {150.f, 60.f}}, "", 40);
        // Added in sector order, so an item's index is also the number of steps that bring it
        // under the pointer.
        wheel->rouletteItems.push_back(item);
    }
    UI::Image* pointer = SceneKit::MakeImage("Indicator", dim->transform(), kLayout.wheelPointer,
                                             Color::white(), Icon(IconShape::Heart, Palette::Red));
    pointer->raycastTarget = false;
    wheel->indicator = pointer->transform();
    // Starts fully transparent above the wheel. Raycasts are off here and on the white panel,
    // since an invisible image would otherwise still swallow presses.
    wheel->effect = SceneKit::MakeImage("Effect", dim->transform(), kLayout.wheelBoard, Color::clear());
    wheel->effect->raycastTarget = false;
    wheel->whitePanel = SceneKit::MakeImage("WhitePanel", dim->transform(), kFill, Color::clear());
    wheel->whitePanel->raycastTarget = false;
    dim->gameObject()->SetActive(false);
    // StageMgr keeps the Roulette component and not the dimmer, though both are on the same
    // object.
    m.stage->roulette = wheel;
}

void BuildRateUs(Transform* canvas, const Managers& m) {
    UI::RectTransform* panel = MakeDialog("RateUs", canvas, kLayout.smallDialog);
    GameObject* prompt = panel->parent()->gameObject();
    auto* rateUs = prompt->AddComponent<RateUs_UI>();
    // The component closes the very object it sits on, and StageMgr holds the same object in its
    // rateUs field to open it.
    rateUs->rateUsPanel = prompt;
    Label("Title", panel, {.position = {0.f, 200.f}, .size = {760.f, 100.f}}, "ENJOYING THE FIGHT?",
          kLook.labelSize);
    Label("Text", panel, {.position = {0.f, 70.f}, .size = {760.f, 100.f}}, "Rate us on the store!",
          kLook.rowSize);
    MakeButton("YesButton", panel, {.position = {-190.f, -150.f}, .size = {320.f, 120.f}}, kLook.next, "RATE",
               rateUs, [rateUs] { rateUs->YesButtonClicked(); });
    MakeButton("NoButton", panel, {.position = {190.f, -150.f}, .size = {320.f, 120.f}}, kLook.neutral,
               "LATER", rateUs, [rateUs] { rateUs->NoButtonClicked(); });
    m.stage->rateUs = prompt;
}

// Credit_UI sits on the full-screen dimmer, and ButtonClick_UI keeps that dimmer as creditPanel,
// so opening it activates the component too.
void BuildCredits(Transform* canvas, const Managers& m) {
    UI::RectTransform* panel = MakeDialog("CreditPanel", canvas, kLayout.smallDialog);
    Label("Title", panel, {.position = {0.f, 200.f}, .size = {760.f, 100.f}}, "CREDITS", kLook.titleSize);
    Label("Text", panel, {.position = {0.f, 0.f}, .size = {760.f, 200.f}}, "Made by the Planetkeep team",
          kLook.rowSize);
    GameObject* dim = panel->parent()->gameObject();
    m.buttons->creditPanel = dim;
    dim->AddComponent<Credit_UI>();
}
}  // namespace

// Managers come before widgets, because the builders write into the fields of the managers. The
// order of the builder calls is also the stacking order on the canvas: the selector and the HUD
// lie lowest, and each later dialog covers the earlier ones.
void BuildStageSpine() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    // Whichever scene builder runs first makes the canvas, and the others find it, so the stage
    // panels and the skin row share one.
    if (!canvas) canvas = SceneKit::MakeCanvas();
    Transform* ui = canvas->transform();
    const Sprites sprites;
    Managers m = BuildManagers();
    BuildStageSelector(ui, m, sprites);
    BuildHud(ui, m, sprites);
    BuildResultPanel(ui, m, sprites);
    BuildFailPanel(ui, m, sprites);
    BuildEndlessResultPanel(ui, m);
    BuildPausePanel(ui, m);
    BuildRoulette(ui, m);
    BuildRateUs(ui, m);
    BuildCredits(ui, m);
}

// Moves the dialogs above whatever was added to the canvas after BuildStageSpine, so call it once
// that other UI is built. Each one found goes to the end in turn, which leaves CreditPanel on top.
// The names must match those given when the dialogs were made: one that is not found is skipped
// without notice. A new dialog needs an entry here at its place in the build order.
void RaiseStageDialogs() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) return;
    // In build order, which is the order they stack in among themselves.
    for (const char* name :
         {"StageResultPanel", "StageClearParticle", "FailResultPanel", "ResultPanel_Infinit", "RankingPanel",
          "PausePanel", "Roulette", "RateUs", "CreditPanel"})
        if (Transform* dialog = canvas->transform()->Find(name)) dialog->SetAsLastSibling();
}

}  // namespace Scenes
