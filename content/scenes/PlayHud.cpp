// The player's turn and the play HUD of "Main". Components whose routines must run from the start event
// on (the gauge, the joystick, the score) sit on objects that are always active; their pictures live in
// the in-stage HUD group, which the lobby's panel animation shows when play starts.
#include "content/scenes/PlayHud.h"

#include <string>

#include "content/art/EffectArt.h"
#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/prefabs/Prefabs.h"
#include "content/scenes/SceneKit.h"
#include "core/endless/InfinityModeResult.h"
#include "core/endless/ScoreMgr_Infinity.h"
#include "core/hud/CoolTime_UI.h"
#include "core/hud/DamageIndicatorMgr_UI.h"
#include "core/hud/ReloadEffectColorChanger_UI.h"
#include "core/hud/ReloadSlotsShown_UI.h"
#include "core/hud/Reloading_UI.h"
#include "core/stage/StageMgr.h"
#include "core/stage/StagePanel_UI.h"
#include "core/stage/StageProgress_UI.h"
#include "core/turn/CannonAim.h"
#include "core/turn/Focus.h"
#include "core/turn/GuidLine.h"
#include "core/turn/Move.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

// --- Tuning ----------------------------------------------------------------------------------------------

// Camera size per framing; the player's planet point is laid out for the default framing.
struct Framing {
    // Far uses 1.3 times the default size (6.5 / 5), VeryFar 1.6 times and InfinityMode 1.4 times.
    // A new mode needs a larger array and its own record; BuildFraming copies them whole.
    PlanetSpawnPointSetting records[4] = {
        {.cameraMode = CameraMode::Default, .cameraSize = 5.f},
        {.cameraMode = CameraMode::Far, .cameraSize = 6.5f},
        {.cameraMode = CameraMode::VeryFar, .cameraSize = 8.f},
        {.cameraMode = CameraMode::InfinityMode, .cameraSize = 7.f},
    };
    // World units. With a camera size of 5 as half the view's height, -3.2 lies 1.8 above the
    // bottom edge when the camera is centred on the origin.
    Vector2 myPlanetPos{0.f, -3.2f};
};
const Framing kFraming{};

struct GaugeTuning {
    float coolTime = 5.f;  // seconds to fill at speed 1
    // Ten segments over 5 seconds make half a second each at speed 1. BuildGauge works out the
    // widths from this count, so it can change without touching the layout.
    int segments = 10;
    Color32 filled = Palette::Cyan;
    Color32 next = Palette::Teal;
    Color fullColor = Palette::Gold;
};
const GaugeTuning kGauge{};

struct JoystickTuning {
    float rootScale = 0.0035f;  // dead zone 0.35 world units at the default framing
    // Counted in dead zones, not world units: the full radius is 2.2 x 100 = 220 body units, which
    // rootScale turns into 0.77 world units.
    float maxLength = 2.2f;
    Color color = Palette::Cyan;
    // Must equal the size passed to EffectArt::Shockwave for the ring in BuildJoystick, or the
    // ring no longer matches the full radius.
    float bodyTexels = 128.f;  // ring texture size; drawn over the full radius
};
const JoystickTuning kJoystick{};

struct GuideTuning {
    int dots = 12;
    int defaultGuideDotsNum = 6;
    // Spread so the six plain dots reach well past the planet's rim.
    float dotSeparation = 10.f;  // physics steps
    float dotShift = 6.f;
    float dotSize = 0.3f;  // world units
};
const GuideTuning kGuide{};

// Values for the endless mode, copied one by one in BuildScore; a field added here has no effect
// until it is copied there too.
struct ScoreTuning {
    int scorePerNumOfPlane = 10;
    int scorePerNumOfObstacle = 30;
    int scorePerNumOfBoss = 500;
    int rewardPerNumOfPlane = 5;
    int rewardPerNumOfObstacle = 10;
    int rewardPerNumOfBoss = 200;
    float levelIntervalTime = 20.f;
};
const ScoreTuning kScore{};

// --- Layout (canvas units) -----------------------------------------------------------------------------

struct Layout {
    // Low enough that the player's planet stands wholly above it.
    Placement turnTimePanel{.anchor = {0.5f, 0.f}, .position = {0.f, 70.f}, .size = {900.f, 70.f}};
    float segmentGap = 8.f;
    Placement myTurnPanel{.position = {0.f, -300.f}, .size = {560.f, 130.f}};
    Placement iceTurnPanel{.anchor = {0.5f, 0.f}, .position = {0.f, 240.f}, .size = {320.f, 70.f}};
    // Where the lobby's stage progress rests, which has slid away by then; clear of the pause button.
    Placement progress{.anchor = {0.5f, 1.f}, .position = {0.f, -100.f}, .size = {700.f, 24.f}};
    Placement stagePanel{.position = {0.f, 300.f}, .size = {900.f, 150.f}};
    // Rests above the screen until play slides it down. Shifted left so the row ends short of the shop
    // button, which stays on the right at the row's height.
    Placement reloadPanel{.position = {-85.f, 1200.f}, .size = {800.f, 120.f}};
    // Slots of 100 at a step of 112 leave 12 between them. Seven span 6 x 112 + 100 = 772, which
    // fits the panel's 800.
    float reloadSlotStep = 112.f;
    float reloadSlotSize = 100.f;
    // Endless only: under the slot row, clear of the reload column on the left.
    Placement scorePanel{.anchor = {0.5f, 1.f}, .position = {0.f, -475.f}, .size = {560.f, 90.f}};
};
const Layout kLayout{};

const Placement kFill{.size = {0.f, 0.f}, .stretch = true};

std::shared_ptr<Sprite> IconSprite(IconShape shape, Color32 fill, std::string_view letters = {}) {
    return SceneKit::SpriteOf(IconArt::Icon(64, shape, fill, letters));
}

std::shared_ptr<Sprite> BarSprite(Color32 fill) {
    return SceneKit::SpriteOf(PanelArt::Bar(64, 16, fill));
}

UI::Text* Label(const std::string& name, Transform* parent, const Placement& at, const std::string& text,
                int size, Color color = Palette::White) {
    return SceneKit::MakeText(name, parent, at, text, size, color);
}

// A hidden banner: a plate with a label.
GameObject* Banner(const std::string& name, Transform* parent, const Placement& at, Color32 fill,
                   const std::string& text) {
    UI::Image* plate = SceneKit::MakeImage(name, parent, at, Color::white(),
                                           SceneKit::SpriteOf(PanelArt::Button(160, 48, fill)));
    plate->raycastTarget = false;
    Label("Label", plate->transform(), kFill, text, 56);
    plate->gameObject()->SetActive(false);
    return plate->gameObject();
}

// Holds the objects the builders share, without owning them. Widgets under hud show only while
// that group is active; those put straight under canvas do not depend on it. A const Scene still
// lets builders change what it points to, as BuildGauge does with aim.
struct Scene {
    Transform* canvas;
    Transform* hud;  // the in-stage HUD group
    CannonAim* aim;
};

// --- Builders ----------------------------------------------------------------------------------------------

void BuildFraming(Transform* planet) {
    auto* points = GameObject::Create("PlanetSpawnPoint")->AddComponent<PlanetSpawnPoint>();
    points->spawnPoints.assign(std::begin(kFraming.records), std::end(kFraming.records));
    points->myPlanetPos = kFraming.myPlanetPos;
    if (Focus* focus = GameObject::FindObjectOfType<Focus>(true)) {
        focus->spawnPoint = points;
        focus->planetTr = planet;
    }
}

// Links the turn gauge and CannonAim in both directions and gives both the same Move. The gauge's
// jc field stays empty until BuildJoystick fills it, so that builder has to follow.
CoolTime_UI* BuildGauge(const Scene& s) {
    auto* move = GameObject::Create("Move")->AddComponent<Move>();
    // A root object: the scene wakes root by root, and the canvas's subtree wakes before the managers the
    // gauge subscribes to.
    GameObject* gaugeObject = GameObject::Create("CoolTime");
    auto* gauge = gaugeObject->AddComponent<CoolTime_UI>();
    gauge->coolTime = kGauge.coolTime;
    gauge->move = move;
    gauge->aim = s.aim;

    UI::RectTransform* panel = SceneKit::MakeRect("TurnTimePanel", s.hud, kLayout.turnTimePanel);
    SceneKit::MakeImage("Frame", panel, {.size = {20.f, 20.f}, .stretch = true}, Color(0.f, 0.f, 0.f, 0.45f));
    auto filled = BarSprite(kGauge.filled);
    auto next = BarSprite(kGauge.next);
    // Ten segments and eleven gaps, one at either end, fill the panel: (900 - 8 x 11) / 10 = 81.2
    // wide.
    float width =
        (kLayout.turnTimePanel.size.x - kLayout.segmentGap * static_cast<float>(kGauge.segments + 1)) /
        static_cast<float>(kGauge.segments);
    // Centre of the first segment, measured from the panel's middle: -450 + 8 + 40.6 = -401.4.
    // Adding 81.2 + 8 nine times puts the last centre at 401.4, so the row is symmetric.
    float left = -kLayout.turnTimePanel.size.x / 2.f + kLayout.segmentGap + width / 2.f;
    for (int i = 0; i < kGauge.segments; ++i) {
        Placement at{.position = {left + (width + kLayout.segmentGap) * static_cast<float>(i), 0.f},
                     .size = {width, kLayout.turnTimePanel.size.y - 2.f * kLayout.segmentGap}};
        // Starts fully transparent; CoolTimeImage_UI is given the image, its full colour and both
        // sprites to make it visible.
        UI::Image* image =
            SceneKit::MakeImage("Segment_" + std::to_string(i), panel, at, Color::clear(), filled);
        image->type = UI::Image::Type::Filled;
        image->fillMethod = UI::Image::FillMethod::Horizontal;
        image->raycastTarget = false;
        auto* segment = image->gameObject()->AddComponent<CoolTimeImage_UI>();
        segment->image = image;
        segment->color = kGauge.fullColor;
        segment->sprites = {filled, next};
        // Appended left to right, so a list index is also a position in the bar.
        gauge->coolTimeImages.push_back(segment);
    }
    // Parented to the canvas, unlike the ice banner, so it can show while the HUD group is off.
    gauge->myTurnPanel = Banner("MyTurnPanel", s.canvas, kLayout.myTurnPanel, Palette::Orange, "MY TURN");
    move->iceTurnPanel = Banner("IceTurnPanel", s.hud, kLayout.iceTurnPanel, Palette::Blue, "ICE");
    s.aim->move = move;
    s.aim->coolTime = gauge;
    return gauge;
}

// Builds a world-space joystick from three sprites: the outer ring, the dead-zone ring and the
// handle. Sizes are in body units, with 100 for the dead zone's radius, and the root's scale
// shrinks the whole to world size. At the end, gauge and aim get the finished joystick, completing
// the links BuildGauge began.
VirtualJoystickCtrl* BuildJoystick(const Scene& s, CoolTime_UI* gauge) {
    GameObject* rootObject = GameObject::Create("VirtualJoystick");
    // Kept off while the parts are built, so VirtualJoystickCtrl wakes at SetActive(true) below
    // with its fields already set.
    rootObject->SetActive(false);
    rootObject->transform()->SetLocalScale({kJoystick.rootScale, kJoystick.rootScale, 1.f});
    GameObject* body = GameObject::Create("Joystick", rootObject->transform());
    // The ring spans the full radius; body units are the joystick's own (dead zone = 100).
    float fullUnits = 2.f * VirtualJoystickCtrl::kDeadZoneUnits * kJoystick.maxLength;
    auto* ring = body->AddComponent<SpriteRenderer>();
    // Pixels per unit is texels over wanted width: 128 / 440 gives a ring 440 units across, which
    // is 1.54 in the world after scaling.
    ring->sprite =
        Sprite::Create(EffectArt::Shockwave(128, Palette::White), kJoystick.bodyTexels / fullUnits);
    ring->sortingOrder = 60;
    GameObject* dead = GameObject::Create("DeadZone", body->transform());
    auto* deadRing = dead->AddComponent<SpriteRenderer>();
    // 64 texels over 200 units, so the ring's edge marks the dead zone's radius of 100.
    deadRing->sprite = Sprite::Create(EffectArt::Shockwave(64, Palette::Mist),
                                      64.f / (2.f * VirtualJoystickCtrl::kDeadZoneUnits));
    deadRing->color = Color(1.f, 1.f, 1.f, 0.5f);
    deadRing->sortingOrder = 61;
    GameObject* handle = GameObject::Create("Handle", body->transform());
    // Starts on the dead zone's left edge, 100 units from the centre.
    handle->transform()->SetLocalPosition({-VirtualJoystickCtrl::kDeadZoneUnits, 0.f, 0.f});
    auto* knob = handle->AddComponent<SpriteRenderer>();
    knob->sprite = Sprite::Create(EffectArt::Dot(64, Palette::White), 64.f / 90.f);
    // 60, 61 and 62 stack ring, dead zone and handle in that order, above the guide dots at 55.
    knob->sortingOrder = 62;

    auto* joystick = rootObject->AddComponent<VirtualJoystickCtrl>();
    joystick->root = rootObject->transform();
    joystick->color = kJoystick.color;
    joystick->maxLength = kJoystick.maxLength;
    joystick->cooltime = gauge;
    joystick->joystick = body;
    joystick->joystickHandle = handle->transform();
    joystick->sr = ring;
    rootObject->SetActive(true);
    gauge->jc = joystick;
    s.aim->joystickCtrl = joystick;
    return joystick;
}

void BuildGuideLine(CoolTime_UI* gauge) {
    GameObject* object = GameObject::Create("GuidLine");
    object->SetActive(false);
    GameObject* root = GameObject::Create("Dots", object->transform());
    // 32 texels over 0.3 units is about 107 pixels per unit. One sprite serves the twelve dots.
    auto dot = Sprite::Create(EffectArt::Dot(32, Palette::White), 32.f / kGuide.dotSize);
    for (int i = 0; i < kGuide.dots; ++i) {
        auto* sr =
            GameObject::Create("Dot_" + std::to_string(i), root->transform())->AddComponent<SpriteRenderer>();
        sr->sprite = dot;
        sr->sortingOrder = 55;
    }
    auto* guide = object->AddComponent<GuidLine>();
    guide->coolTime = gauge;
    guide->dotRoot = root->transform();
    guide->dotSeparation = kGuide.dotSeparation;
    guide->dotShift = kGuide.dotShift;
    guide->defaultGuideDotsNum = kGuide.defaultGuideDotsNum;
    // Read from the missile prefab rather than typed in here, so the preview follows when the
    // missile's mass or gravity is retuned.
    guide->missileMass = Prefabs::SingleMissileMass();
    guide->missileGravityScale = Prefabs::SingleMissileGravityScale();
    object->SetActive(true);
    // Comes after the object is switched on, so the component has had its chance to wake before
    // its own SetActive runs.
    guide->SetActive(false);
}

// Creates the bar, its fill, the indicator and the node looks, but no nodes:
// CurrentStageProgress_UI gets a recipe for them in nodePref and an empty parent in nodeTr.
void BuildPlayProgress(const Scene& s) {
    UI::Image* bar = SceneKit::MakeImage("CurrentStageProgress", s.hud, kLayout.progress, Color::white(),
                                         BarSprite(Palette::Steel));
    UI::Image* fill =
        SceneKit::MakeImage("Fill", bar->transform(), kFill, Color::white(), BarSprite(Palette::Lime));
    fill->type = UI::Image::Type::Filled;
    fill->fillMethod = UI::Image::FillMethod::Horizontal;
    fill->fillAmount = 0.f;
    UI::RectTransform* nodes = SceneKit::MakeRect("Nodes", bar->transform(), kFill);
    UI::Image* indicator =
        SceneKit::MakeImage("Indicator", bar->transform(), {.size = {44.f, 44.f}}, Color::white(),
                            IconSprite(IconShape::Diamond, Palette::White));
    auto* progress = bar->gameObject()->AddComponent<CurrentStageProgress_UI>();
    progress->nodeTr = nodes;
    progress->progressBar = bar->rectTransform();
    progress->barImage = fill;
    progress->indicatorTr = indicator->transform();
    progress->number =
        Label("Number", bar->transform(), {.position = {0.f, -50.f}, .size = {300.f, 60.f}}, "", 40);
    // The lambda sets up an object made from the template. It assigns no sprite, because a node's
    // look depends on its kind; the four node sprites below are kept on the component for that.
    progress->nodePref = Template{.name = "ProgressNode", .build = [](GameObject& go) {
                                      go.AddComponent<UI::RectTransform>();
                                      go.AddComponent<UI::Image>()->raycastTarget = false;
                                  }};
    progress->starteNodeSprite = IconSprite(IconShape::Circle, Palette::Green);
    progress->slotNodeSprite = IconSprite(IconShape::Circle, Palette::Steel);
    progress->boseNodeSprite = IconSprite(IconShape::Star, Palette::Red);
    progress->endNodeSprite = IconSprite(IconShape::Hexagon, Palette::Gold);
}

void BuildStageTitle(const Scene& s) {
    UI::Image* plate =
        SceneKit::MakeImage("StagePanel", s.hud, kLayout.stagePanel, Color(0.f, 0.f, 0.f, 0.5f));
    plate->raycastTarget = false;
    UI::Text* text = Label("StageText", plate->transform(), kFill, "", 72);
    // Shown from the stage's first frame, not faded in with the rest of the HUD: it lies clear of the
    // lobby's panels as they leave.
    plate->gameObject()->AddComponent<UI::CanvasGroup>()->ignoreParentGroups = true;
    // Switched off while StagePanel_UI is added, so stageText is set before the component can
    // wake.
    plate->gameObject()->SetActive(false);
    plate->gameObject()->AddComponent<StagePanel_UI>()->stageText = text;
    plate->gameObject()->SetActive(true);
}

// One slot per mount: the item icon, its reload mask, the loaded effect and the reloading mark.
void BuildReloadSlots(Transform* panel, ShooterEquipmentMgr* loadout, bool endless, Reloading_UI* reload) {
    // Runs once for the row and once for the endless column; endless picks the layout and which of
    // the mount's two sets of widgets is filled.
    auto* shown = panel->gameObject()->AddComponent<ReloadSlotsShown_UI>();
    // The order here decides which mount gets which slot: main is slot 0, leftmost in the row and
    // top in the column. Without a loadout the seven entries are null, and the slots are built but
    // linked to no mount.
    ShooterEquipment* mounts[] = {loadout ? loadout->main.get() : nullptr,
                                  loadout ? loadout->side_left.get() : nullptr,
                                  loadout ? loadout->side_right.get() : nullptr,
                                  loadout ? loadout->sideBottom_left.get() : nullptr,
                                  loadout ? loadout->sideBottom_right.get() : nullptr,
                                  loadout ? loadout->bottom_left.get() : nullptr,
                                  loadout ? loadout->bottom_right.get() : nullptr};
    auto frame = IconSprite(IconShape::Square, Palette::Dusk);
    auto empty = IconSprite(IconShape::Circle, Palette::Steel);
    float step = endless ? 0.f : kLayout.reloadSlotStep;
    for (int i = 0; i < 7; ++i) {
        // The row centres slot 3: x runs from -336 to 336 in steps of 112. The column goes down
        // from y 390 to -390 in steps of 130, which with slots of 100 takes 880 of its 920.
        Placement at{.position = endless ? Vector2{0.f, 390.f - 130.f * static_cast<float>(i)}
                                         : Vector2{step * (static_cast<float>(i) - 3.f), 0.f},
                     .size = {kLayout.reloadSlotSize, kLayout.reloadSlotSize}};
        UI::Image* slot = SceneKit::MakeImage("Slot_" + std::to_string(i), panel, at, Color::white(), frame);
        // Hidden until a mounted shooter puts its icon in: an empty slot shows only its frame.
        UI::Image* item =
            SceneKit::MakeImage("Item", slot->transform(), {.size = {72.f, 72.f}}, Color::white());
        item->gameObject()->SetActive(false);
        UI::Image* mask = SceneKit::MakeImage("Mask", slot->transform(), kFill, Color(0.f, 0.f, 0.f, 0.6f));
        mask->type = UI::Image::Type::Filled;
        mask->fillMethod = UI::Image::FillMethod::Vertical;
        mask->fillAmount = 0.f;
        UI::Image* effect =
            SceneKit::MakeImage("Loaded", slot->transform(), {.size = {120.f, 120.f}}, Color::white(),
                                SceneKit::SpriteOf(EffectArt::Shockwave(64, Palette::Gold)));
        effect->gameObject()->AddComponent<ReloadEffectColorChanger_UI>()->image = effect;
        effect->gameObject()->SetActive(false);
        UI::Image* mark = SceneKit::MakeImage("Reloading", slot->transform(),
                                              {.position = {35.f, 35.f}, .size = {30.f, 30.f}},
                                              Color::white(), IconSprite(IconShape::Circle, Palette::Red));
        mark->gameObject()->SetActive(false);
        for (UI::Image* image : {slot, item, mask, effect, mark}) image->raycastTarget = false;
        // One entry per slot in mount order, pairing the frame with its mask, whether or not a
        // mount is present.
        shown->slots.push_back({slot->gameObject(), mask});
        // Only the default row has a Reloading_UI; the endless call passes null.
        if (reload) {
            reload->maskImages.push_back(mask);
            reload->reloadImages.push_back(mark);
        }
        // A mount keeps separate fields for the two modes. The conditional yields the field
        // itself, so the assignment writes into either the _infinity or the _default one and
        // leaves the other call's links alone.
        if (ShooterEquipment* mount = mounts[i]) {
            (endless ? mount->itemImage_infinity : mount->itemImage_default) = item;
            (endless ? mount->maskImage_infinity : mount->maskImage_default) = mask;
            (endless ? mount->activationEffect_infinity : mount->activationEffect_default) =
                effect->gameObject();
        }
    }
}

// Both panels are built from the same loadout, so a mount is linked to a row slot and to a column
// slot at the same index.
void BuildReloadPanels(const Scene& s) {
    auto* loadout = GameObject::FindObjectOfType<ShooterEquipmentMgr>(true);
    UI::RectTransform* panel = SceneKit::MakeRect("ReloadPanel", s.hud, kLayout.reloadPanel);
    auto* reload = panel->gameObject()->AddComponent<Reloading_UI>();
    BuildReloadSlots(panel, loadout, false, reload);
    // The endless column slides in from the left edge (the lobby animation moves it).
    UI::RectTransform* endless = SceneKit::MakeRect(
        "ReloadPanel_Infinity", s.hud,
        {.anchor = {0.f, 0.5f}, .position = {-400.f, 0.f}, .size = {130.f, 920.f}, .pivot = {0.f, 0.5f}});
    BuildReloadSlots(endless, loadout, true, nullptr);
}

void BuildDamageNumbers() {
    GameObject* object = GameObject::Create("DamageIndicatorMgr_UI");
    object->SetActive(false);
    auto* numbers = object->AddComponent<DamageIndicatorMgr_UI>();
    // Recipe for one damage number: the text and DamageIndicator_UI sit on the same object, and
    // order 80 draws it over the joystick's 60 to 62.
    numbers->damageIndicatorPref = Template{.name = "DamageIndicator", .build = [](GameObject& go) {
                                                auto* text = go.AddComponent<UI::WorldText>();
                                                text->fontSize = 0.35f;
                                                text->sortingOrder = 80;
                                                go.AddComponent<DamageIndicator_UI>()->damageText = text;
                                            }};
    object->SetActive(true);
}

// The score keeper is a root object of its own, while its plate hangs on the canvas and starts
// hidden, so the keeper stays active whether or not the plate is visible.
void BuildScore(const Scene& s) {
    GameObject* object = GameObject::Create("ScoreMgr_Infinity");
    object->SetActive(false);
    auto* score = object->AddComponent<ScoreMgr_Infinity>();
    score->scorePerNumOfPlane = kScore.scorePerNumOfPlane;
    score->scorePerNumOfObstacle = kScore.scorePerNumOfObstacle;
    score->scorePerNumOfBoss = kScore.scorePerNumOfBoss;
    score->rewardPerNumOfPlane = kScore.rewardPerNumOfPlane;
    score->rewardPerNumOfObstacle = kScore.rewardPerNumOfObstacle;
    score->rewardPerNumOfBoss = kScore.rewardPerNumOfBoss;
    score->levelIntervalTime = kScore.levelIntervalTime;
    UI::Image* panel =
        SceneKit::MakeImage("ScorePanel", s.canvas, kLayout.scorePanel, Color(0.f, 0.f, 0.f, 0.4f));
    panel->raycastTarget = false;
    // scorePanel is the number's text; the plate to show or hide is scorePanelObj.
    score->scorePanel = Label("Score", panel->transform(), kFill, "0", 64, Palette::Gold);
    score->scorePanelObj = panel->gameObject();
    panel->gameObject()->SetActive(false);
    object->SetActive(true);
}

// The endless result rows, on the spine's endless result panel, above its records.
void BuildEndlessResult() {
    // Adds rows to a panel that already exists, so the stage manager and its endless result panel
    // must be built before this. Without them, or without a child called Panel, it leaves quietly
    // and no rows are made.
    StageMgr* stage = GameObject::FindObjectOfType<StageMgr>(true);
    GameObject* dim = stage ? stage->resultPanel_Infinit.get() : nullptr;
    Transform* panel = dim ? dim->transform()->Find("Panel") : nullptr;
    if (!panel) return;
    auto* result = dim->AddComponent<InfinityModeResult>();
    // Pointers to the component's own fields, so one loop can create the widgets of three rows and
    // store each in the right place. They are used only inside this function.
    struct RowTexts {
        Ref<GameObject>* row;
        Ref<UI::Text>* count;
        Ref<UI::Text>* score;
        Ref<UI::Text>* reward;
        const char* name;
        std::shared_ptr<Sprite> icon;
    };
    RowTexts rows[] = {
        {&result->airplanePanel, &result->airplaneNum, &result->airPlaneScore, &result->airPlaneReward,
         "Airplane", IconSprite(IconShape::Diamond, Palette::Red)},
        {&result->obstaclePanel, &result->obstacleNum, &result->obstacleScore, &result->obstacleReward,
         "Obstacle", IconSprite(IconShape::Hexagon, Palette::Rock)},
        {&result->bossPanel, &result->bossNum, &result->bossScore, &result->bossReward, "Boss",
         IconSprite(IconShape::Star, Palette::Red)},
    };
    // Counts down by 85 for rows of 80, leaving 5 between: 420, 335 and 250 for the kinds, 165 for
    // the time bonus, 80 for the totals. A fourth kind would push the last two down by 85, towards
    // the records at -250.
    float y = 420.f;
    for (const RowTexts& r : rows) {
        UI::RectTransform* row =
            SceneKit::MakeRect(r.name, panel, {.position = {0.f, y}, .size = {820.f, 80.f}});
        SceneKit::MakeImage("Icon", row, {.position = {-360.f, 0.f}, .size = {64.f, 64.f}}, Color::white(),
                            r.icon);
        *r.count = Label("Count", row, {.position = {-220.f, 0.f}, .size = {180.f, 80.f}}, "x0", 40);
        *r.score = Label("Score", row, {.position = {20.f, 0.f}, .size = {240.f, 80.f}}, "0", 40);
        *r.reward =
            Label("Reward", row, {.position = {270.f, 0.f}, .size = {220.f, 80.f}}, "0", 40, Palette::Gold);
        *r.row = row->gameObject();
        row->gameObject()->SetActive(false);
        y -= 85.f;
    }
    UI::RectTransform* bonus =
        SceneKit::MakeRect("TimeBonus", panel, {.position = {0.f, y}, .size = {820.f, 80.f}});
    Label("Label", bonus, {.position = {-250.f, 0.f}, .size = {300.f, 80.f}}, "TIME BONUS", 40);
    result->timeBonus = Label("Bonus", bonus, {.position = {20.f, 0.f}, .size = {200.f, 80.f}}, "x1", 40);
    result->timeBonusDia =
        Label("Diamond", bonus, {.position = {270.f, 0.f}, .size = {220.f, 80.f}}, "0", 40, Palette::Cyan);
    result->timeBonusPanel = bonus->gameObject();
    bonus->gameObject()->SetActive(false);
    y -= 85.f;
    UI::RectTransform* totals =
        SceneKit::MakeRect("Totals", panel, {.position = {0.f, y}, .size = {820.f, 80.f}});
    result->totalScore =
        Label("TotalScore", totals, {.position = {-220.f, 0.f}, .size = {300.f, 80.f}}, "0", 48);
    result->totalGold =
        Label("TotalGold", totals, {.position = {90.f, 0.f}, .size = {200.f, 80.f}}, "0", 48, Palette::Gold);
    result->totalDia =
        Label("TotalDia", totals, {.position = {300.f, 0.f}, .size = {200.f, 80.f}}, "0", 48, Palette::Cyan);
    result->bestMark =
        Banner("BestMark", panel, {.position = {300.f, 520.f}, .size = {200.f, 80.f}}, Palette::Pink, "BEST");
    UI::Image* particle =
        SceneKit::MakeImage("BestParticle", panel, {.position = {300.f, 520.f}, .size = {300.f, 300.f}},
                            Color::white(), SceneKit::SpriteOf(EffectArt::Shockwave(128, Palette::Gold)));
    particle->raycastTarget = false;
    particle->gameObject()->SetActive(false);
    result->bestParticle = particle->gameObject();
    // The records list moves below the rows.
    if (Transform* records = panel->Find("Records")) {
        // Scaled to 0.6 to take less room under the totals; a panel without Records is left as it
        // is.
        records->SetLocalPosition({0.f, -250.f, 0.f});
        records->SetLocalScale({0.6f, 0.6f, 1.f});
    }
}
}  // namespace

// Runs its builders in dependency order: the gauge comes before the joystick and the guide line,
// which take it as an argument. Canvas and aim are reused when found, but the HUD group is new on
// each call, so a second call would duplicate it and its widgets.
void BuildPlayHud() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) canvas = SceneKit::MakeCanvas();
    auto* aim = GameObject::FindObjectOfType<CannonAim>(true);
    if (!aim) aim = GameObject::Create("CannonAim")->AddComponent<CannonAim>();
    // The topmost ancestor counts as the planet. For an aim found somewhere below the planet, that
    // is the planet; a newly made one stands alone and is its own root.
    aim->planet = aim->transform()->root();
    // Hidden until play starts; its widgets wake when it is first shown.
    UI::RectTransform* hud = SceneKit::MakeRect("StageDefaultUI", canvas->transform(), kFill);
    // Switched off before any widget is added, so nothing under it wakes while being built.
    hud->gameObject()->SetActive(false);
    Scene s{canvas->transform(), hud, aim};

    BuildFraming(aim->transform()->root());
    CoolTime_UI* gauge = BuildGauge(s);
    BuildJoystick(s, gauge);
    BuildGuideLine(gauge);
    BuildPlayProgress(s);
    BuildStageTitle(s);
    BuildReloadPanels(s);
    BuildDamageNumbers();
    BuildScore(s);
    BuildEndlessResult();
}

}  // namespace Scenes
