/*
 * Checks how presses, clicks and drags are routed between the UI and the play field. Recorder
 * components write the events they receive to one shared log, prefixed with their object's name,
 * and the tests compare that log in order. A scripted pointer is set between frames, and the next
 * step turns its state into events. FieldWatcher stands for the game behind the UI and counts the
 * presses that the UI leaves to it.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UI;

namespace {
// Points at the log of the running test. Outside a test it is null and Note drops the event.
std::vector<std::string>* g_log = nullptr;

void Note(const Component* c, const std::string& what) {
    if (g_log) g_log->push_back(c->name() + "." + what);
}

struct PressRecorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    bool deactivateOnDown = false;
    Ref<GameObject> lastPressRaycast;
    void OnPointerDown(PointerEventData& e) override {
        Note(this, "down");
        // Keeps the object that was actually hit. It can be a child without a handler, whose
        // events bubbled up to this one.
        lastPressRaycast = e.pointerPressRaycast;
        // The event is noted before the object goes inactive, so the log still shows the press
        // that caused it.
        if (deactivateOnDown) gameObject()->SetActive(false);
    }
    void OnPointerUp(PointerEventData&) override { Note(this, "up"); }
    void OnPointerClick(PointerEventData& e) override {
        Note(this, "click");
        lastPressRaycast = e.pointerPressRaycast;
    }
};

struct DragRecorder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<Vector2> positions;
    void OnBeginDrag(PointerEventData& e) override {
        Note(this, "begin");
        positions.push_back(e.position);
    }
    void OnDrag(PointerEventData& e) override {
        Note(this, "drag");
        positions.push_back(e.position);
    }
    void OnEndDrag(PointerEventData& e) override {
        Note(this, "end");
        positions.push_back(e.position);
    }
};

// What the play field sees in Update.
struct FieldWatcher : Component {
    int downs = 0, ups = 0;
    void Update() override {
        downs += Input::GetPointerDown();
        ups += Input::GetPointerUp();
    }
};

class EventSystemTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Set after the base fixture is ready and cleared before it is torn down, so handlers that
        // run during teardown cannot write to the log, and the pointer does not outlive the
        // vector.
        g_log = &events;
    }
    void TearDown() override {
        g_log = nullptr;
        UiFixture::TearDown();
    }
    std::vector<std::string> events;
};

using Log_ = std::vector<std::string>;
}  // namespace

TEST_F(EventSystemTest, TheUiTakesPressesOverRaycastTargetsAndLeavesTheRestToTheField) {
    struct Case {
        const char* what;
        void (*setup)(UI::Image* strip);
        bool taken;
    };
    // Visibility does not decide: an image with alpha 0, or under a group with alpha 0, still
    // takes the press. Turning off raycastTarget or blocksRaycasts, or switching off the object or
    // the component, lets it through.
    const Case cases[] = {
        {"opaque image", [](UI::Image*) {}, true},
        {"invisible image still catches", [](UI::Image* i) { i->color.a = 0.f; }, true},
        {"not a raycast target", [](UI::Image* i) { i->raycastTarget = false; }, false},
        {"group lets presses through",
         [](UI::Image* i) { i->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, false},
        {"group faded out still blocks",
         [](UI::Image* i) { i->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.f; }, true},
        {"inactive object", [](UI::Image* i) { i->gameObject()->SetActive(false); }, false},
        {"disabled component", [](UI::Image* i) { i->SetEnabled(false); }, false},
    };
    auto* field = MakeWith<FieldWatcher>("Field");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UI::Image* strip = MakeImage("Strip", {0, 0, 1080, 300}, Color::gray());
        c.setup(strip);
        // The watcher is shared by the cases, so its counts start again for each of them.
        field->downs = field->ups = 0;
        pointer->Down({540, 150});
        Step();
        EXPECT_EQ(EventSystem::IsPointerOverUI(), c.taken);
        EXPECT_EQ(EventSystem::pointerTaken(), c.taken);
        EXPECT_EQ(EventSystem::pointerTakenThisFrame(), c.taken);
        EXPECT_EQ(Input::pointerCaptured(), c.taken);
        pointer->Up({540, 150});
        Step();
        // The press belongs to the UI up to and including the frame of its release. If it were
        // given up earlier, the field would see a pointer up without the matching down.
        EXPECT_EQ(EventSystem::pointerTaken(), c.taken);  // still, in the release frame
        EXPECT_EQ(field->downs, c.taken ? 0 : 1);
        EXPECT_EQ(field->ups, c.taken ? 0 : 1);
        Step();
        EXPECT_FALSE(EventSystem::pointerTaken());
        Destroy(strip->gameObject());
        // Destroy takes effect at the end of a frame; this step removes the strip before the next
        // case adds its own.
        Step();
    }
    // Away from any UI the field always gets the press.
    MakeImage("Strip", {0, 0, 1080, 300}, Color::gray());
    field->downs = 0;
    Tap({540, 1500});
    EXPECT_EQ(field->downs, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, AClickGoesToTheChildPressedNotToItsBackdrop) {
    UI::Image* backdrop = MakeImage("Backdrop", {0, 0, 1080, 1920}, Color::black());
    backdrop->gameObject()->AddComponent<PressRecorder>();
    UI::Image* button = MakeImage("Button", {400, 800, 280, 120}, Color::white(), backdrop->transform());
    auto* rec = button->gameObject()->AddComponent<PressRecorder>();
    // A label on the button, with no handler of its own: its events bubble up to the button.
    MakeImage("Label", {20, 20, 100, 40}, Color::red(), button->transform());

    // The button covers x 400 to 680 and its label x 420 to 520, so this point hits the button
    // itself.
    Tap({540, 860});
    EXPECT_EQ(events, (Log_{"Button.down", "Button.up", "Button.click"}));
    events.clear();
    Tap({430, 830});  // on the label
    EXPECT_EQ(events, (Log_{"Button.down", "Button.up", "Button.click"}));
    EXPECT_EQ(rec->lastPressRaycast.get()->name, "Label");
    events.clear();
    Tap({100, 100});  // beside the button
    EXPECT_EQ(events, (Log_{"Backdrop.down", "Backdrop.up", "Backdrop.click"}));
    events.clear();

    // Released elsewhere: the press object hears the release, nobody clicks.
    pointer->Down({540, 860});
    Step();
    pointer->Move({540, 865});
    // The move and the release fall into one frame. The release happens over the backdrop, which
    // hears nothing, because the events stay with the object that took the press.
    pointer->Up({100, 100});
    Step();
    Step();
    EXPECT_EQ(events, (Log_{"Button.down", "Button.up"}));
}

TEST_F(EventSystemTest, DragEventsStartPastTheThresholdAndGoToTheNearestDragHandler) {
    UI::Image* panel = MakeImage("Panel", {0, 0, 1080, 1000}, Color::gray());
    auto* drag = panel->gameObject()->AddComponent<DragRecorder>();
    UI::Image* item = MakeImage("Item", {100, 100, 300, 300}, Color::white(), panel->transform());
    item->gameObject()->AddComponent<PressRecorder>();

    pointer->Down({200, 200});
    Step();
    pointer->Move({205, 200});  // under the threshold of 10 pixels
    Step();
    EXPECT_EQ(events, (Log_{"Item.down"}));
    // 30 pixels from the press point, past the threshold. The first drag event comes in the same
    // frame as the begin event.
    pointer->Move({230, 200});
    Step();
    // The drag goes to the panel, so the item's press is over: it hears the release now and never clicks.
    EXPECT_EQ(events, (Log_{"Item.down", "Panel.begin", "Item.up", "Panel.drag"}));
    pointer->Move({260, 180});
    Step();
    Step();  // no movement, no drag event
    pointer->Up({260, 180});
    Step();
    EXPECT_EQ(events, (Log_{"Item.down", "Panel.begin", "Item.up", "Panel.drag", "Panel.drag", "Panel.end"}));
    // Begin and the first drag share the position (230, 200), not the press point, and the end
    // repeats the last position.
    EXPECT_EQ(drag->positions, (std::vector<Vector2>{{230, 200}, {230, 200}, {260, 180}, {260, 180}}));
}

TEST_F(EventSystemTest, AnObjectTakingBothPressAndDragStillClicksAfterADrag) {
    UI::Image* knob = MakeImage("Knob", {0, 0, 500, 500}, Color::gray());
    knob->gameObject()->AddComponent<PressRecorder>();
    knob->gameObject()->AddComponent<DragRecorder>();
    pointer->Down({100, 100});
    Step();
    pointer->Move({200, 100});
    Step();
    pointer->Up({200, 100});
    Step();
    // The press is not handed to another object here, so it lives on through the drag; up and
    // click come before the end of the drag.
    EXPECT_EQ(events, (Log_{"Knob.down", "Knob.begin", "Knob.drag", "Knob.up", "Knob.click", "Knob.end"}));
}

TEST_F(EventSystemTest, TheTopmostTargetWinsBySiblingOrderAndCanvasOrder) {
    MakeImage("Under", {0, 0, 600, 600}, Color::gray())->gameObject()->AddComponent<PressRecorder>();
    MakeImage("Over", {300, 300, 600, 600}, Color::white())->gameObject()->AddComponent<PressRecorder>();
    // This point lies in both images; the one added later is drawn above and wins.
    Tap({400, 400});
    EXPECT_EQ(events, (Log_{"Over.down", "Over.up", "Over.click"}));
    events.clear();

    Canvas* front = Canvas::Create("Front");
    front->sortingOrder = 5;
    GameObject* go = GameObject::Create("Popup", front->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({200, 200});  // centred on the screen
    go->AddComponent<UI::Image>();
    go->AddComponent<PressRecorder>();
    // The popup spans x 440 to 640 and y 860 to 1060. Over ends at y 900, so this tap reaches the
    // popup alone.
    Tap({540, 960});
    EXPECT_EQ(events, (Log_{"Popup.down", "Popup.up", "Popup.click"}));
    events.clear();
    front->sortingOrder = -5;  // now under the first canvas, whose "Over" covers this point
    Tap({540, 860});
    EXPECT_EQ(events, (Log_{"Over.down", "Over.up", "Over.click"}));
}

TEST_F(EventSystemTest, AHandlerThatHidesItsObjectEndsThePressQuietly) {
    UI::Image* b = MakeImage("Hide", {0, 0, 500, 500}, Color::gray());
    b->gameObject()->AddComponent<PressRecorder>()->deactivateOnDown = true;
    // The object is inactive when the release comes, so neither up nor click is delivered, and
    // losing the pressed object raises no error.
    Tap({100, 100});
    EXPECT_EQ(events, (Log_{"Hide.down"}));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractable) {
    UI::Image* img = MakeImage("Button", {0, 0, 400, 200}, Color::white());
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    // The button's own flag is on again, so the missing click below can come only from the group.
    img->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    // Tap stops in the release frame, where the press still counts as taken.
    EXPECT_TRUE(EventSystem::pointerTaken());  // a refused button still keeps the press from the field
}

TEST_F(EventSystemTest, AButtonShowsItsStateOnItsTargetGraphic) {
    UI::Image* img = MakeImage("Button", {0, 0, 400, 200}, Color::white());
    auto* button = img->gameObject()->AddComponent<Button>();
    auto& ui = UiSystem::Current();
    OverlayList scratch;
    // Drawing comes first because that is when the button puts its state colour on the graphic;
    // the tint alone could be one state behind.
    auto look = [&] {
        ui.Draw(scratch);
        return img->transitionTint();
    };
    EXPECT_EQ(look(), button->colors.normalColor);
    pointer->Down({100, 100});
    Step();
    EXPECT_EQ(look(), button->colors.pressedColor);
    pointer->Move({900, 900});  // slid off: normal while away
    Step();
    EXPECT_EQ(look(), button->colors.normalColor);
    // The press is still held, so coming back over the button brings the pressed colour back.
    pointer->Move({110, 100});
    Step();
    EXPECT_EQ(look(), button->colors.pressedColor);
    pointer->Up({110, 100});
    Step();
    EXPECT_EQ(look(), button->colors.normalColor);
    button->interactable = false;
    // No step is needed for this change: the next draw picks up the disabled state.
    EXPECT_EQ(look(), button->colors.disabledColor);
    button->SetEnabled(false);
    // Read without drawing first: disabling the component must reset the tint itself, or the
    // graphic would keep the disabled colour.
    EXPECT_EQ(img->transitionTint(), Color::white());
}

TEST_F(EventSystemTest, AModalOnTopKeepsPressesFromTheUiAndTheField) {
    UI::Image* img = MakeImage("Button", {0, 0, 400, 200}, Color::white());
    auto* button = img->gameObject()->AddComponent<Button>();
    auto* field = MakeWith<FieldWatcher>("Field");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    auto& input = engine->System<InputSystem>();
    input.PushModal();
    // The two halves work together: the modal keeps the press from the button, and capturing the
    // pointer keeps it from the field's Update.
    input.sampled().Add([&] { input.CapturePointer(); });  // what the modal's own handler does
    Tap({100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(field->downs, 0);
    input.PopModal();
    // The handler is still registered for this tap, and the button clicks all the same, so the
    // modal was what held it back.
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

// A still pointer over a UI that changes under it: what lies under the pointer follows the UI.
TEST_F(EventSystemTest, WhatLiesUnderAStillPointerFollowsTheUi) {
    UI::Image* strip = MakeImage("Strip", {0, 0, 1080, 300}, Color::gray());
    pointer->Move({540, 1000});
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    // The strip is 300 high, so it now spans y 900 to 1200 and covers the pointer at y 1000. The
    // pointer itself has not moved, so the result changes only if the hit is looked up again in a
    // frame without movement.
    strip->rectTransform()->SetAnchoredPosition({0, 900});
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI()) << "moved under the pointer";
    EXPECT_EQ(UI::UiSystem::Current().events().data().pointerCurrentRaycast.get(), strip->gameObject());

    strip->gameObject()->SetActive(false);
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI()) << "hidden";
    strip->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI()) << "shown again";
    strip->raycastTarget = false;
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI()) << "no longer a raycast target";

    // A press where the pointer already was goes to what is there now.
    strip->raycastTarget = true;
    auto* field = MakeWith<FieldWatcher>("Field");
    // The tap lands on the very spot where the pointer rests, with no step since raycastTarget was
    // turned on. The press must use a fresh lookup; the result of the last frame would give it to
    // the field.
    Tap({540, 1000});
    EXPECT_EQ(field->downs, 0);
}
