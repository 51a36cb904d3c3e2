/*
 * Checks that a texture keeps two sets of pixels: the editable ones, which GetPixel() reads, and
 * the drawn ones, which change on upload. Writes collect in one dirty rectangle, and Apply()
 * copies that rectangle across and empties it. Cloning, refused input and image loading are
 * checked against the same split.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/image/Image.h"
#include "tests/support/HeadlessFixture.h"

namespace {
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Reads the uploaded pixels, stored row by row: in a texture 16 wide, (3, 4) is index 3 + 4 × 16 =
// 67. Coordinates are not checked and must lie inside.
Color32 Drawn(const Texture& t, int x, int y) {
    return t.drawnPixels()[x + y * t.width()];
}

class TextureTest : public HeadlessFixture {};
}  // namespace

TEST_F(TextureTest, WritesGrowTheDirtyRectangle) {
    struct Case {
        const char* what;
        std::function<void(Texture&)> write;
        RectInt dirty;
    };
    // Boxes are x, y, width, height. Writes at (3, 4) and (10, 2) span x 3 to 10 and y 2 to 4, so
    // {3, 2, 8, 3}. A 4 × 4 block at (14, 6) keeps only its 2 × 2 corner inside 16 × 8.
    const std::vector<Case> cases = {
        {"one pixel", [](Texture& t) { t.SetPixel(3, 4, kRed); }, {3, 4, 1, 1}},
        {"two pixels span their box",
         [](Texture& t) {
             t.SetPixel(3, 4, kRed);
             t.SetPixel(10, 2, kRed);
         },
         {3, 2, 8, 3}},
        {"outside the texture is ignored",
         [](Texture& t) {
             t.SetPixel(-1, 0, kRed);
             t.SetPixel(16, 3, kRed);
             t.SetPixel(2, 8, kRed);
         },
         {}},
        {"whole array marks only what differs",
         [](Texture& t) {
             auto px = t.GetPixels();
             px[5 + 1 * 16] = kRed;
             px[7 + 6 * 16] = kBlue;
             t.SetPixels(px);
         },
         {5, 1, 3, 6}},
        {"an identical array marks nothing", [](Texture& t) { t.SetPixels(t.GetPixels()); }, {}},
        {"a block is clipped to the texture",
         [](Texture& t) { t.SetPixels(14, 6, 4, 4, std::vector<Color32>(16, kRed)); },
         {14, 6, 2, 2}},
    };
    for (const Case& c : cases) {
        // Each case needs a new texture, because dirty boxes add up until Apply().
        Texture t(16, 8);
        c.write(t);
        EXPECT_EQ(t.dirtyRect(), c.dirty) << c.what;
        EXPECT_EQ(t.dirty(), !c.dirty.empty()) << c.what;
    }
}

TEST_F(TextureTest, ApplyUploadsTheDirtyRectangleOnly) {
    Texture t(16, 8, kBlue);
    t.SetPixel(3, 4, kRed);
    t.SetPixel(10, 2, kRed);
    // Not drawn before the upload.
    EXPECT_EQ(t.GetPixel(3, 4), kRed);
    EXPECT_EQ(Drawn(t, 3, 4), kBlue);
    const uint64_t before = t.uploadCount();
    t.Apply();
    EXPECT_EQ(t.lastUpload(), (RectInt{3, 2, 8, 3}));
    EXPECT_EQ(t.uploadCount(), before + 1);
    EXPECT_FALSE(t.dirty());
    EXPECT_EQ(Drawn(t, 3, 4), kRed);
    EXPECT_EQ(Drawn(t, 10, 2), kRed);
    // Pixel (4, 3) lies inside the uploaded box but was never written, so copying the box must
    // leave its colour alone.
    EXPECT_EQ(Drawn(t, 4, 3), kBlue);
    // Nothing dirty: nothing uploaded.
    t.Apply();
    EXPECT_EQ(t.uploadCount(), before + 1);
}

TEST_F(TextureTest, HolesPublishedAsAWholeArrayUploadTheirBox) {
    Texture t(64, 64, kRed);
    auto live = t.GetPixels();
    // Columns 30 to 33 and rows 20 to 24 give a box of 4 × 5, found by comparing the new array
    // with the old.
    for (int y = 20; y <= 24; ++y)
        for (int x = 30; x <= 33; ++x) live[x + y * 64] = Color32{};
    ASSERT_TRUE(t.SetPixels(live));
    t.Apply();
    EXPECT_EQ(t.lastUpload(), (RectInt{30, 20, 4, 5}));
    EXPECT_EQ(Drawn(t, 31, 22), Color32{});
    EXPECT_EQ(Drawn(t, 29, 22), kRed);
}

TEST_F(TextureTest, WrongSizedArrayIsRefusedAndLogged) {
    Texture t(4, 4, kBlue);
    t.name = "Piece";
    // A 4 × 4 texture needs 16 pixels. With 15 nothing is written, not even the part that would
    // fit.
    EXPECT_FALSE(t.SetPixels(std::vector<Color32>(15, kRed)));
    EXPECT_TRUE(Logged("Piece"));
    EXPECT_FALSE(t.dirty());
    EXPECT_EQ(t.GetPixel(0, 0), kBlue);
}

TEST_F(TextureTest, CloneIsPrivate) {
    auto shared = Texture::Create(4, 4, kBlue);
    auto mine = shared->Clone();
    mine->SetPixel(1, 1, Color32{});
    // Uploading the clone must not reach the original's drawn pixels either.
    mine->Apply();
    EXPECT_EQ(shared->GetPixel(1, 1), kBlue);
    EXPECT_EQ(Drawn(*shared, 1, 1), kBlue);
    EXPECT_EQ(mine->GetPixel(1, 1), Color32{});
}

TEST_F(TextureTest, LoadImageTakesTheImageSizeOrChangesNothing) {
    Image img(3, 5, kRed);
    img.SetPixel(2, 4, kBlue);
    Texture t(2, 2);
    // Loading uploads by itself: the drawn pixel is checked without a call to Apply().
    ASSERT_TRUE(t.LoadImage(img.EncodePng()));
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.height(), 5);
    EXPECT_EQ(Drawn(t, 2, 4), kBlue);

    const uint8_t junk[] = {0, 1, 2, 3};
    // Decoding has to succeed before the size or any pixel is touched.
    EXPECT_FALSE(t.LoadImage(junk));
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.GetPixel(2, 4), kBlue);
}
