/*
 * Checks how UI images are filled, shaped to their sprite and sized. The two ImageFillTest tests
 * call static functions without a scene, giving them regions and points in a 0 to 1 square whose y
 * runs upwards. The ImageTest tests build images through the fixture, render them with Capture and
 * read single pixels, or query the geometry directly. A captured frame is a snapshot, so after a
 * change to an image or texture the test captures again before reading pixels.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using Fill = UI::Image::FillMethod;

namespace {
constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255},
    kGreen{0, 255, 0, 255};

class ImageTest : public UiFixture {
  protected:
    // The meaning of origin depends on the method: a linear fill takes 0 for left or bottom and 1
    // for right or top, a radial one 0 to 3 as in the sweep table. The white tint leaves a
    // sprite's texel colours unchanged.
    UI::Image* MakeFilled(Rect r, Fill method, int origin, float amount) {
        UI::Image* img = MakeImage("Fill", r, Color::white());
        img->type = UI::Image::Type::Filled;
        img->fillMethod = method;
        img->fillOrigin = origin;
        img->fillAmount = amount;
        return img;
    }
};
}  // namespace

TEST(ImageFillTest, LinearFillKeepsThePartFromItsOrigin) {
    struct Case {
        Fill method;
        int origin;
        float amount;
        Rect want;
    };
    // A fill from the far end starts at 1 - amount: 0.3 from the right begins at x 0.7 and is 0.3
    // wide. Amounts outside 0 to 1 are clamped, so 1.7 gives the whole square and -1 an empty
    // region at zero.
    const Case cases[] = {
        {Fill::Horizontal, 0, 0.3f, {0, 0, 0.3f, 1}}, {Fill::Horizontal, 1, 0.3f, {0.7f, 0, 0.3f, 1}},
        {Fill::Vertical, 0, 0.25f, {0, 0, 1, 0.25f}}, {Fill::Vertical, 1, 0.25f, {0, 0.75f, 1, 0.25f}},
        {Fill::Horizontal, 0, 1.7f, {0, 0, 1, 1}},    {Fill::Horizontal, 0, -1.f, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rect r = UI::Image::LinearFillRegion(c.method, c.origin, c.amount);
        EXPECT_NEAR(r.x, c.want.x, 1e-6f);
        EXPECT_NEAR(r.y, c.want.y, 1e-6f);
        EXPECT_NEAR(r.width, c.want.width, 1e-6f);
        EXPECT_NEAR(r.height, c.want.height, 1e-6f);
    }
}

TEST(ImageFillTest, RadialFillSweepsFromItsOriginInItsDirection) {
    struct Case {
        const char* what;
        int origin;  // 0 bottom, 1 right, 2 top, 3 left
        bool clockwise;
        float amount;
        Vector2 uv;
        bool inside;
    };
    // Angles are taken about the centre (0.5, 0.5). An eighth clockwise from the top ends on the
    // line to the corner: (0.94, 0.95) is offset by (0.44, 0.45), just before it, and (0.95, 0.94)
    // just past it. The "empty" point lies exactly on the start line, which an amount of 0 must
    // leave out too.
    const Case cases[] = {
        {"top, quarter clockwise: upper right", 2, true, 0.25f, {0.8f, 0.8f}, true},
        {"top, quarter clockwise: not upper left", 2, true, 0.25f, {0.2f, 0.8f}, false},
        {"top, quarter clockwise: not lower right", 2, true, 0.25f, {0.8f, 0.2f}, false},
        {"top, quarter counter-clockwise: upper left", 2, false, 0.25f, {0.2f, 0.8f}, true},
        {"top, quarter counter-clockwise: not upper right", 2, false, 0.25f, {0.8f, 0.8f}, false},
        {"bottom, half clockwise: left half", 0, true, 0.5f, {0.2f, 0.5f}, true},
        {"bottom, half clockwise: not right half", 0, true, 0.5f, {0.8f, 0.5f}, false},
        {"left, half clockwise: top half", 3, true, 0.5f, {0.5f, 0.8f}, true},
        {"left, half clockwise: not bottom half", 3, true, 0.5f, {0.5f, 0.2f}, false},
        {"right, three quarters: all but the upper right", 1, true, 0.75f, {0.2f, 0.8f}, true},
        {"right, three quarters: not the upper right", 1, true, 0.75f, {0.8f, 0.8f}, false},
        {"an eighth reaches the corner diagonal", 2, true, 0.125f, {0.94f, 0.95f}, true},
        {"an eighth stops at the corner diagonal", 2, true, 0.125f, {0.95f, 0.94f}, false},
        {"full", 0, true, 1.f, {0.9f, 0.1f}, true},
        {"empty", 0, true, 0.f, {0.5f, 0.1f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI::Image::RadialFillContains(c.uv, c.origin, c.clockwise, c.amount), c.inside) << c.what;
}

TEST_F(ImageTest, FilledImagesDrawOnlyTheirFilledPart) {
    MakeFilled({100, 100, 100, 20}, Fill::Horizontal, 1, 0.3f);  // from the right: x 170..200
    MakeFilled({300, 100, 20, 100}, Fill::Vertical, 1, 0.5f);    // from the top: y 150..200
    // A wide solid radial: an eighth from the top reaches the top-right corner, not 45 degrees.
    MakeFilled({500, 100, 200, 100}, Fill::Radial360, 2, 0.125f);
    const ::Image f = Capture();
    // 30% of 100 pixels from the right edge at 200 starts at 170, so 169 is the last background
    // pixel and 170 the first filled one.
    EXPECT_EQ(f.GetPixel(169, 110), kBlack);
    EXPECT_EQ(f.GetPixel(170, 110), kWhite);
    EXPECT_EQ(f.GetPixel(199, 110), kWhite);
    EXPECT_EQ(f.GetPixel(310, 149), kBlack);
    EXPECT_EQ(f.GetPixel(310, 150), kWhite);
    // The centre is (600, 150) and the corner (700, 200), so the fill's edge rises one pixel for
    // every two across. At x 690 it is at y 195, between the two samples 198 and 170.
    EXPECT_EQ(f.GetPixel(690, 198), kWhite);  // near the top-right corner, above the diagonal
    EXPECT_EQ(f.GetPixel(690, 170), kBlack);  // below it
    EXPECT_EQ(f.GetPixel(590, 190), kBlack);  // left of the start line
    EXPECT_EQ(f.GetPixel(660, 190), kWhite);  // past 45 degrees on screen, inside the fill
}

TEST_F(ImageTest, ASpriteFillShowsTheTexelsOfItsPart) {
    auto tex = Texture::Create(4, 2, kRed);
    tex->SetPixels(2, 0, 2, 2, std::vector<Color32>(4, kGreen));  // right half green
    tex->Apply();
    UI::Image* h = MakeFilled({0, 0, 400, 200}, Fill::Horizontal, 0, 0.5f);
    h->sprite = Sprite::Create(tex);
    UI::Image* r = MakeFilled({500, 0, 400, 200}, Fill::Radial360, 0, 0.5f);  // left half, texels kept
    r->sprite = Sprite::Create(tex);
    ::Image f = Capture();
    // Each texel is 100 pixels wide, and the half fill shows the two red ones. Were the whole
    // sprite squeezed into the filled part, x 100 would already be green.
    EXPECT_EQ(f.GetPixel(100, 100), kRed);
    EXPECT_EQ(f.GetPixel(250, 100), kBlack);
    EXPECT_EQ(f.GetPixel(600, 150), kRed);
    EXPECT_EQ(f.GetPixel(800, 150), kBlack);

    // The mask follows the amount and the sprite's pixels.
    r->fillAmount = 1.f;
    f = Capture();
    EXPECT_EQ(f.GetPixel(800, 150), kGreen);
    // Three quarters clockwise from the bottom cover the left half and the upper right. The centre
    // is (700, 100), so (800, 150) stays filled.
    r->fillAmount = 0.75f;
    // Only the left texels of a texture already drawn are rewritten, so the same sprite must turn
    // white there and stay green on the right.
    tex->SetPixels(0, 0, 2, 2, std::vector<Color32>(4, kWhite));
    tex->Apply();
    f = Capture();
    EXPECT_EQ(f.GetPixel(600, 150), kWhite);
    EXPECT_EQ(f.GetPixel(800, 150), kGreen);
    EXPECT_EQ(f.GetPixel(800, 50), kBlack);  // the last quarter, lower right, is empty
}

TEST_F(ImageTest, AspectAndNativeSizeFollowTheSprite) {
    UI::Image* img = MakeImage("Pic", {0, 0, 100, 100}, Color::white());
    img->sprite = Sprite::Create(Texture::Create(100, 50, kWhite), 50.f);
    img->rectTransform()->SetPivot({0.5f, 0.5f});
    img->preserveAspect = true;
    // The sprite is twice as wide as tall, so in a 100 × 100 rectangle the width limits it and the
    // height drops to 50. Local y then runs from -25 to 25 around the pivot.
    const Rect d = img->DrawnRect();
    EXPECT_FLOAT_EQ(d.width, 100);
    EXPECT_FLOAT_EQ(d.height, 50);
    EXPECT_FLOAT_EQ(d.y, -25);  // centred about the pivot
    img->SetNativeSize();       // 100 × 50 texels at 50 per unit: 200 × 100 canvas units
    EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vector2{200, 100}));
}
