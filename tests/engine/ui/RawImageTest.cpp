/*
 * Checks that a raw image stretches the part of its texture chosen by uvRect over its rectangle,
 * capturing again after each change.
 */
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

class RawImageTest : public UiFixture {};
}  // namespace

TEST_F(RawImageTest, ShowsThePartOfItsTextureItsUvRectPicks) {
    // 2 × 2: red, green along the bottom row; blue, white above.
    auto tex = Texture::Create(2, 2);
    tex->SetPixels(std::vector<Color32>{kRed, kGreen, kBlue, kWhite});
    tex->Apply();
    auto* raw = MakeGraphic<UI::RawImage>("Raw", {0, 0, 200, 200});
    raw->texture = tex;
    ::Image f = Capture();
    // Each texel covers 100 × 100 pixels, so the samples at 50 and 150 fall on texel centres, away
    // from the borders.
    EXPECT_EQ(f.GetPixel(50, 50), kRed);
    EXPECT_EQ(f.GetPixel(150, 150), kWhite);
    raw->uvRect = {0.5f, 0.f, 0.5f, 1.f};  // the right column, stretched over the whole rectangle
    f = Capture();
    EXPECT_EQ(f.GetPixel(50, 50), kGreen);
    EXPECT_EQ(f.GetPixel(50, 150), kWhite);
    raw->color = Color(1, 1, 1, 0);
    EXPECT_EQ(Capture().GetPixel(50, 50), (Color32{0, 0, 0, 255}));
    // uvRect still picks one column, but the expected size is the whole texture's.
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), (Vector2{2, 2}));
}
