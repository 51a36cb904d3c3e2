#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UI;

namespace {
constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255},
    kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};
constexpr const char* kBlock = "\xe2\x96\x88";

bool Near(Color32 a, Color32 b) {
    auto close = [](int x, int y) { return x - y <= 1 && y - x <= 1; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

class UiSystemTest : public UiFixture {};
}  // namespace

TEST_F(UiSystemTest, LaterSiblingsAndChildrenDrawOverAndGroupsFade) {
    UI::Image* a = MakeImage("A", {0, 0, 200, 200}, Color::red());
    MakeImage("B", {100, 0, 200, 200}, Color::green());
    MakeImage("AChild", {150, 150, 100, 100}, Color::blue(), a->transform());  // under B: B is later
    ::Image f = Capture();
    EXPECT_EQ(f.GetPixel(50, 50), kRed);
    EXPECT_EQ(f.GetPixel(150, 50), kGreen);
    EXPECT_EQ(f.GetPixel(170, 170), kGreen);

    a->transform()->SetAsLastSibling();
    f = Capture();
    EXPECT_EQ(f.GetPixel(150, 50), kRed);
    EXPECT_EQ(f.GetPixel(170, 170), kBlue);

    // Groups multiply down the tree: 0.5 × 0.5 over black.
    a->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    a->transform()->GetChild(0)->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    f = Capture();
    EXPECT_TRUE(Near(f.GetPixel(50, 50), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(f.GetPixel(230, 230), {0, 0, 64, 255}));
    // A group that ignores its parents starts afresh.
    a->transform()->GetChild(0)->gameObject()->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    f = Capture();
    EXPECT_TRUE(Near(f.GetPixel(230, 230), {0, 0, 128, 255}));

    Canvas* over = Canvas::Create("Over");
    over->sortingOrder = 1;
    GameObject* go = GameObject::Create("Top", over->transform());
    go->AddComponent<RectTransform>()->SetSizeDelta({1080, 1920});
    go->AddComponent<UI::Image>()->color = Color::white();
    EXPECT_EQ(Capture().GetPixel(50, 50), kWhite);
    over->sortingOrder = -1;
    EXPECT_TRUE(Near(Capture().GetPixel(50, 50), {255, 128, 128, 255}));  // A's half red over white
}

// A sample panel (backdrop, icon, filled bar, a pressed button and a disabled one, rich text) written
// as a headless screenshot and read back at known pixels.
TEST_F(UiSystemTest, HeadlessScreenshotOfASamplePanel) {
    ASSERT_TRUE(Font::available());
    UI::Image* panel = MakeImage("Panel", {140, 460, 800, 1000}, Color::Hex(0x1a3366));
    UI::Image* icon = MakeImage("Icon", {60, 740, 160, 160}, Color::white(), panel->transform());
    auto tex = Texture::Create(16, 16, Color32{255, 160, 0, 255});
    tex->SetPixel(0, 0, Color32{});  // a clear texel shows the panel through
    tex->Apply();
    icon->sprite = Sprite::Create(tex);
    MakeImage("BarBack", {60, 540, 680, 60}, Color::gray(), panel->transform());
    UI::Image* fill = MakeImage("BarFill", {60, 540, 680, 60}, Color::green(), panel->transform());
    fill->type = UI::Image::Type::Filled;
    fill->fillMethod = UI::Image::FillMethod::Horizontal;
    fill->fillAmount = 0.6f;  // x 200..608 on screen

    UI::Image* ok = MakeImage("Ok", {200, 140, 400, 150}, Color::white(), panel->transform());
    ok->gameObject()->AddComponent<Button>();
    Text* label = MakeGraphic<Text>("Label", {0, 0, 400, 150}, ok->transform());
    label->text = kBlock;
    label->fontSize = 60;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::blue();
    UI::Image* no = MakeImage("No", {200, 20, 400, 100}, Color::white(), panel->transform());
    no->gameObject()->AddComponent<Button>()->interactable = false;

    Text* rich = MakeGraphic<Text>("Stage", {60, 340, 680, 100}, panel->transform());
    rich->text = std::string("Stage <color=yellow>") + kBlock + kBlock + "</color>";
    rich->fontSize = 60;
    rich->color = Color::red();
    rich->alignment = TextAnchor::MiddleLeft;

    pointer->Down({360, 620});  // hold the button down: it shows its pressed tint
    Step();
    const std::string path = (std::filesystem::path(dataDir()) / "shots" / "panel.png").string();
    engine->System<RenderSystem>().ScheduleScreenshot(path, 0.f);
    Step();
    auto shot = ::Image::Load(path);
    ASSERT_TRUE(shot.has_value());
    const ::Image& f = *shot;
    ASSERT_EQ(f.width(), 1080);
    ASSERT_EQ(f.height(), 1920);

    EXPECT_EQ(f.GetPixel(50, 50), kBlack);                            // outside the panel
    EXPECT_EQ(f.GetPixel(150, 470), Color32(Color::Hex(0x1a3366)));   // the panel
    EXPECT_EQ(f.GetPixel(300, 1300), (Color32{255, 160, 0, 255}));    // the icon
    EXPECT_EQ(f.GetPixel(205, 1205), Color32(Color::Hex(0x1a3366)));  // its clear texel
    EXPECT_EQ(f.GetPixel(201, 1030), kGreen);                         // bar: filled part
    EXPECT_EQ(f.GetPixel(607, 1030), kGreen);
    EXPECT_EQ(f.GetPixel(609, 1030), Color32(Color::gray()));        // bar: the rest
    EXPECT_EQ(f.GetPixel(350, 610), (Color32{200, 200, 200, 255}));  // pressed button, off its label
    EXPECT_EQ(f.GetPixel(540, 675), kBlue);                          // its label, untinted
    EXPECT_TRUE(
        Near(f.GetPixel(360, 510), {113, 126, 151, 255}));  // disabled: grey at half alpha on the panel
    const float stageW = Font::Measure("Stage ", 60, FontStyle::Normal);
    const float blockW = Font::Measure(kBlock, 60, FontStyle::Normal);
    EXPECT_EQ(f.GetPixel(200 + static_cast<int>(stageW + blockW / 2), 850), kYellow);  // the tagged part
    int red = 0;  // the untagged part is drawn in the text's colour
    for (int x = 200; x < 200 + static_cast<int>(stageW); ++x)
        for (int y = 830; y < 870; ++y) red += f.GetPixel(x, y) == kRed;
    EXPECT_GT(red, 20);
    pointer->Up({360, 620});
    Step();
}
