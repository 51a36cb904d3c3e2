#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UI;

namespace {
constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

// A 400 × 400 view at (100, 100) scrolling a 400 × 1000 column whose top starts at the view's top.
class ScrollRectTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = MakeImage("View", {100, 100, 400, 400}, Color(0, 0, 0, 0));
        content = MakeRect("Content", {0, 0, 400, 1000}, view->transform());
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.Add([this](Vector2 v) { changes.push_back(v); });
    }
    float y() const { return content->anchoredPosition().y; }
    void Drag(Vector2 from, Vector2 to, int frames) {
        pointer->Down(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            pointer->Move(from + (to - from) * (static_cast<float>(i) / frames));
            Step();
        }
    }

    UI::Image* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
};
}  // namespace

TEST_F(ScrollRectTest, NormalisedPositionsMapTheContentOntoTheView) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);    // the top shows
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);  // fits: 0 or 1
    const struct {
        float v, y;
    } cases[] = {{0.f, 600.f}, {0.25f, 450.f}, {0.5f, 300.f}, {1.f, 0.f}, {1.2f, -120.f}};
    for (auto c : cases) {
        scroll->SetVerticalNormalizedPosition(c.v);
        EXPECT_NEAR(y(), c.y, 1e-3f) << c.v;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.v, 1e-5f);
    }
    scroll->SetNormalizedPosition({0.3f, 0.5f});
    EXPECT_NEAR(y(), 300, 1e-3f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndReleasingLetsItCoast) {
    Drag({300, 300}, {300, 500}, 10);  // up by 200; the drag starts once past 10 pixels
    EXPECT_TRUE(scroll->dragging());
    EXPECT_NEAR(y(), 180, 1e-3f);
    EXPECT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 1.f - 180.f / 600.f, 1e-4f);
    pointer->Up({300, 500});
    Step();
    EXPECT_FALSE(scroll->dragging());
    EXPECT_GT(scroll->velocity().y, 0.f);
    const float released = y();
    Advance(0.2f);
    EXPECT_GT(y(), released);  // coasting
    Advance(5.f);
    EXPECT_EQ(scroll->velocity(), Vector2{});
    const float rest = y();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(y(), rest);
}

TEST_F(ScrollRectTest, ElasticContentResistsPastTheEdgeAndSpringsBack) {
    Drag({300, 400}, {300, 200}, 10);  // pull the top down by 180 past the edge
    EXPECT_LT(y(), 0.f);
    EXPECT_GT(y(), -180.f);  // rubber: less than the pointer moved
    pointer->Up({300, 200});
    Step();
    Advance(1.f);
    EXPECT_NEAR(y(), 0.f, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({300, 400}, {300, 200}, 10);
    EXPECT_NEAR(y(), 0.f, 1e-3f);
    pointer->Up({300, 200});
    Step();
}

TEST_F(ScrollRectTest, TheViewportClipsDrawingAndPresses) {
    view->rectTransform()->SetAnchoredPosition(
        {100, 600});  // the view covers y 600..1000, the content 0..1000
    // An item in the content's lower part, at y 300..500: below the view until scrolled to.
    UI::Image* item = MakeImage("Item", {0, 300, 400, 200}, Color::white(), content);
    item->gameObject()->AddComponent<Button>();
    ::Image f = Capture();
    EXPECT_EQ(f.GetPixel(300, 400), kBlack);  // the item lies here, outside the view
    EXPECT_EQ(f.GetPixel(300, 800), kBlack);  // the view shows the top of the content, empty
    pointer->Down({300, 400});
    Step();
    EXPECT_TRUE(Input::GetPointerDown());  // clipped away: the press reaches the field
    pointer->Up({300, 400});
    Step();

    scroll->SetVerticalNormalizedPosition(0.f);  // the bottom shows: the item moves up to y 900..1100
    f = Capture();
    EXPECT_EQ(f.GetPixel(300, 950), kWhite);
    EXPECT_EQ(f.GetPixel(300, 1050), kBlack);  // above the view
    pointer->Down({300, 950});
    Step();
    EXPECT_FALSE(Input::GetPointerDown());
    pointer->Up({300, 950});
    Step();
}

TEST_F(ScrollRectTest, AButtonInTheViewClicksOnATapAndScrollsOnADrag) {
    UI::Image* item = MakeImage("Item", {0, 700, 400, 200}, Color::white(), content);  // screen y 200..400
    auto* button = item->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    Drag({300, 300}, {300, 380}, 4);
    pointer->Up({300, 380});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(y(), 0.f);
}

TEST_F(ScrollRectTest, AScrollbarShowsTheVisibleShareAndDrivesThePosition) {
    RectTransform* track = MakeRect("Track", {520, 100, 20, 400});
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    MakeImage("TrackImage", {0, 0, 20, 400}, Color::gray(), track);
    RectTransform* handle = MakeRect("Handle", {0, 0, 0, 0}, track);
    handle->gameObject()->AddComponent<UI::Image>();
    bar->handleRect = handle;
    bar->direction = Scrollbar::Direction::BottomToTop;
    scroll->SetVerticalScrollbar(bar);
    Step();
    EXPECT_NEAR(bar->size(), 0.4f, 1e-5f);
    EXPECT_NEAR(bar->value(), 1.f, 1e-5f);
    EXPECT_NEAR(handle->anchorMin().y, 0.6f, 1e-5f);
    EXPECT_NEAR(handle->anchorMax().y, 1.f, 1e-5f);

    bar->SetValue(0.5f);  // as a drag of the bar would
    EXPECT_NEAR(y(), 300, 1e-3f);
    // Dragging the handle from its middle down by 120 of the 240 pixels it can travel: value 0.5.
    scroll->SetVerticalNormalizedPosition(1.f);
    Step();
    Drag({530, 420}, {530, 300}, 6);
    pointer->Up({530, 300});
    Step();
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
    EXPECT_NEAR(y(), 300, 0.5f);
}
