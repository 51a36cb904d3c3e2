/*
 * Builds small scenes through the fixture, captures them with CaptureFrame() or DrawNow(), and
 * compares single pixels with values worked out by hand. The frame is 100 × 200 pixels and one
 * world unit is 100 pixels, so the world origin lands on pixel (50, 100) and y grows upwards.
 * Sprites, materials, sorting layers and overlay passes are set up first and then read at capture
 * time, so a change shows only in a capture taken after it. Where output alone can't settle a
 * rule, the tests also read the frame counter, the draw count and the log.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/OverlayList.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
// Full-strength opaque colours come through drawing unchanged, so most checks can demand exact
// equality. Half-blended results need Near() instead.
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255},
    kYellow{255, 255, 0, 255}, kBlack{0, 0, 0, 255};

// The known scene is built by one helper and checked by another, so a direct capture, a DrawNow()
// frame and a PNG read back from disk all face the same expectations.
class RenderSystemTest : public RenderFixture {
  protected:
    // Columns [0, split) `left`, the rest `right`; uploaded.
    static std::shared_ptr<Texture> TwoTone(int w, int h, int split, Color32 left, Color32 right) {
        // The whole texture starts as `left`, so only the columns from `split` on need writing. A
        // split at or beyond `w` leaves a single colour.
        auto tex = Texture::Create(w, h, left);
        for (int y = 0; y < h; ++y)
            for (int x = split; x < w; ++x) tex->SetPixel(x, y, right);
        // SetPixel() changes only the texture's editable pixels. Without this upload the sprite
        // would be drawn entirely in `left`.
        tex->Apply();
        return tex;
    }

    // Layers and orders the pixel checks below know by heart (screen x = 50 + 100 × world x):
    //   A red,    Default 0,     20 × 20 at (0, 0):      pixels [40, 60) × [90, 110), texel (5, 5) cleared
    //   B green,  Default 1,     20 × 20 at (0.15, 0):   pixels [55, 75) × [90, 110)
    //   C yellow, Background 10, 20 × 20 at (-0.15, 0):  pixels [25, 45) × [90, 110)
    //   D white,  Default 1,     20 × 20 at (0.15, 0.15), made after B: pixels [55, 75) × [105, 125)
    void BuildKnownScene() {
        // The layer's number places it against Default: -1 draws before it and, in a later test, 5
        // draws after it.
        SortingLayers::Add("Background", -1);
        auto* a = MakeSprite("A", kRed, 20, 20, {0, 0});
        // With A's lower left corner at pixel (40, 90), texel (5, 5) lands on pixel (45, 95). That
        // is the first column right of C, so the hole shows the background and not yellow.
        a->sprite->texture()->SetPixel(5, 5, Color32{});
        a->sprite->texture()->Apply();
        auto* b = MakeSprite("B", kGreen, 20, 20, {0.15f, 0});
        b->sortingOrder = 1;
        auto* c = MakeSprite("C", kYellow, 20, 20, {-0.15f, 0});
        c->sortingLayerName = "Background";
        c->sortingOrder = 10;
        auto* d = MakeSprite("D", kWhite, 20, 20, {0.15f, 0.15f});
        d->sortingOrder = 1;
    }
    // A failed ASSERT returns from this helper only, not from the calling test. The size is
    // checked first because the coordinates below mean something only in a 100 × 200 frame.
    void ExpectKnownScene(const Image& f) {
        ASSERT_EQ(f.width(), 100);
        ASSERT_EQ(f.height(), 200);
        EXPECT_EQ(At(f, 5, 5), kBackground);
        EXPECT_EQ(At(f, 50, 100), kRed);    // A alone
        EXPECT_EQ(At(f, 57, 100), kGreen);  // B over A: higher order
        EXPECT_EQ(At(f, 42, 100), kRed);    // A over C: C's layer draws first, whatever its order
        EXPECT_EQ(At(f, 30, 100), kYellow);
        EXPECT_EQ(At(f, 65, 107), kWhite);  // D over B: same layer and order, made later
        EXPECT_EQ(At(f, 65, 100), kGreen);
        EXPECT_EQ(At(f, 45, 95), kBackground);  // A's cleared texel shows what is behind
        EXPECT_EQ(At(f, 46, 95), kRed);
        EXPECT_EQ(At(f, 40, 90), kRed);  // edges: first pixel in, last pixel out
        EXPECT_EQ(At(f, 39, 90), kYellow);
        EXPECT_EQ(At(f, 45, 89), kBackground);
        // This is B's last column, and row 104 is the last one below D, which starts at 105. One
        // row higher the pixel would be white.
        EXPECT_EQ(At(f, 74, 104), kGreen);
        EXPECT_EQ(At(f, 75, 100), kBackground);
    }
};
}  // namespace

TEST_F(RenderSystemTest, KnownSceneHasKnownPixels) {
    BuildKnownScene();
    ExpectKnownScene(rs().CaptureFrame());
}

TEST_F(RenderSystemTest, DrawNowDrawsTheSceneIntoTheFrameItself) {
    BuildKnownScene();
    // The counter is compared with its earlier value, so the check holds however many frames were
    // drawn during setup.
    const uint64_t before = rs().framesDrawn();
    const Image& f = rs().DrawNow();
    EXPECT_EQ(rs().framesDrawn(), before + 1);
    ExpectKnownScene(f);
}

TEST_F(RenderSystemTest, HeadlessDrawsOnlyForADueScreenshotAndWritesIt) {
    BuildKnownScene();
    std::string path = dataDir() + "/shots/known.png";
    // The delay of 0.1 is measured in advanced time: after 0.05 the shot is still waiting, and
    // after 0.15 in total it is due. The test itself never creates the "shots" folder, so writing
    // the file has to cope with a missing parent.
    rs().ScheduleScreenshot(path, 0.1f);
    Advance(0.05f);
    EXPECT_EQ(rs().framesDrawn(), 0u);
    EXPECT_FALSE(std::filesystem::exists(path));
    Advance(0.1f);
    EXPECT_EQ(rs().framesDrawn(), 1u);
    EXPECT_TRUE(rs().pendingScreenshots().empty());
    std::string error;
    auto png = Image::Load(path, &error);
    ASSERT_TRUE(png) << error;
    ExpectKnownScene(*png);
    // A screenshot fires once. With nothing pending, more time passes without another frame being
    // drawn.
    Advance(0.1f);
    EXPECT_EQ(rs().framesDrawn(), 1u);
}

TEST_F(RenderSystemTest, UnwritableScreenshotIsLoggedNotFatal) {
    // A regular file stands where the path needs a folder, so the image can't be created whatever
    // the user's permissions are.
    std::string blocker = dataDir() + "/file";
    { std::ofstream(blocker) << "x"; }
    // A delay of zero makes the shot due at the very next step. It must leave the pending list
    // even though writing fails, or it would be tried again on later steps.
    rs().ScheduleScreenshot(blocker + "/shot.png", 0.f);
    Step();
    EXPECT_TRUE(Logged("not written"));
    EXPECT_TRUE(rs().pendingScreenshots().empty());
}

TEST_F(RenderSystemTest, TransformMovesScalesAndTurnsTheSprite) {
    // 40 × 10 texels, the last 10 columns green; turned a quarter counter-clockwise its +x end points up.
    auto* sr = MakeWith<SpriteRenderer>("Bar");
    // The two colours make direction visible. A turn the wrong way would cover the same pixels but
    // put green at the bottom.
    sr->sprite = Sprite::Create(TwoTone(40, 10, 30, kRed, kGreen));
    // World (0.2, 0.3) is pixel (70, 130). The 40 × 10 bar turned upright reaches 5 pixels to each
    // side and 20 up and down, and its 10 green columns become rows 140 to 149.
    sr->transform()->SetPosition({0.2f, 0.3f, 0});
    sr->transform()->SetRotation(90.f);
    Image f = rs().CaptureFrame();
    // Covers x [65, 75), y [110, 150).
    EXPECT_EQ(At(f, 70, 145), kGreen);
    EXPECT_EQ(At(f, 70, 115), kRed);
    EXPECT_EQ(At(f, 65, 110), kRed);
    EXPECT_EQ(At(f, 64, 130), kBackground);
    EXPECT_EQ(At(f, 75, 130), kBackground);
    EXPECT_EQ(At(f, 70, 150), kBackground);

    sr->transform()->SetRotation(0.f);
    // The scale applies along the sprite's own axes: 40 × 0.5 and 10 × 2 give 20 × 20. Green
    // starts at texel column 30, which is now pixel 60 + 15 = 75, so column 79 is green.
    sr->transform()->SetLocalScale({0.5f, 2.f, 1});
    f = rs().CaptureFrame();
    // 20 × 20 pixels around (70, 130).
    EXPECT_EQ(At(f, 60, 120), kRed);
    EXPECT_EQ(At(f, 79, 139), kGreen);
    EXPECT_EQ(At(f, 80, 130), kBackground);
    EXPECT_EQ(At(f, 70, 119), kBackground);
}

TEST_F(RenderSystemTest, FlipMirrorsAboutThePivot) {
    auto* sr = MakeWith<SpriteRenderer>("Half");
    // With the pivot on the left edge the sprite's rectangle itself has to move when flipped. A
    // centred pivot would hide a flip that only mirrored the texels in place.
    sr->sprite = Sprite::Create(TwoTone(20, 20, 10, kRed, kWhite), Rect{0, 0, 20, 20}, {0.f, 0.5f});
    Image f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 52, 100), kRed);  // pivot at the left edge: [50, 70)
    EXPECT_EQ(At(f, 68, 100), kWhite);
    EXPECT_EQ(At(f, 45, 100), kBackground);
    sr->flipX = true;
    f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 48, 100), kRed);  // mirrored about the pivot: [30, 50), red nearest the pivot
    EXPECT_EQ(At(f, 32, 100), kWhite);
    EXPECT_EQ(At(f, 55, 100), kBackground);
    sr->flipX = false;
    // The pivot is at mid-height and the columns are uniform from top to bottom, so a vertical
    // flip must leave this picture as it was. It also shows that flipX was really undone.
    sr->flipY = true;
    f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 52, 100), kRed);
    EXPECT_EQ(At(f, 68, 100), kWhite);
}

TEST_F(RenderSystemTest, MaterialColoursCombineAsDocumented) {
    // One row of the table: a texel, the colours applied to it and the pixel expected. `origin`
    // counts only when `setOrigin` is true, which keeps "never set" apart from any colour value.
    struct Case {
        const char* what;
        Color32 texel;
        Color rendererColor;
        MaterialMode mode;
        Color materialColor;
        bool setOrigin;
        Color origin;
        Color32 want;
    };
    // clang-format off
    const Case cases[] = {
        {"renderer colour tints", kWhite, Color::red(), MaterialMode::Tint, Color::white(), false, {}, kRed},
        {"tint multiplies", kWhite, {1, 1, 0, 1}, MaterialMode::Tint, Color::green(), false, {}, kGreen},
        {"tint alpha blends", kRed, Color::white(), MaterialMode::Tint, {1, 1, 1, 0.5f}, false, {}, {128, 0, 127, 255}},
        {"clear tint hides", kRed, Color::white(), MaterialMode::Tint, Color::clear(), false, {}, kBackground},
        {"white flash", kBlack, Color::white(), MaterialMode::Flash, Color::white(), false, {}, kWhite},
        {"no flash", kBlack, Color::white(), MaterialMode::Flash, Color::clear(), false, {}, kBlack},
        {"flash scaled by its alpha", kBlack, Color::white(), MaterialMode::Flash, {1, 0, 0, 0.5f}, false, {},
         {128, 0, 0, 255}},
        {"flash keeps transparency", Color32{}, Color::white(), MaterialMode::Flash, Color::white(), false, {},
         kBackground},
        {"origin colour replaces the renderer's", kWhite, Color::red(), MaterialMode::Tint, Color::white(), true,
         Color::green(), kGreen},
        {"origin colour with a flash", kBlack, Color::red(), MaterialMode::Flash, {0, 0, 1, 1}, true, Color::white(),
         {0, 0, 255, 255}},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto* sr = MakeSprite(c.what, c.texel, 20, 20, {0, 0});
        sr->color = c.rendererColor;
        sr->SetSharedMaterial(Material::Create(c.mode));
        // material() gives the renderer its own instance. The origin colour below goes through a
        // second call, which must return that same instance for both colours to take effect.
        sr->material()->SetColor(c.materialColor);
        if (c.setOrigin) sr->material()->SetColor("_OriginColor", c.origin);
        // Near() allows for the rounding of half values such as 127.5.
        EXPECT_TRUE(Near(At(rs().CaptureFrame(), 50, 100), c.want)) << c.what;
        // Every case draws at the same spot. A sprite left enabled would show through the later
        // cases that expect the background.
        sr->SetEnabled(false);
    }
}

TEST_F(RenderSystemTest, MaterialInstanceIsPrivateToItsRenderer) {
    auto shared = Material::Create();
    auto* a = MakeSprite("A", kWhite, 10, 10, {-0.2f, 0});
    auto* b = MakeSprite("B", kWhite, 10, 10, {0.2f, 0});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for material() is what separates A from the shared material. B never asks, so it
    // still points at `shared` and stays white.
    a->material()->SetColor(Color::red());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(b->sharedMaterial(), shared.get());
    Image f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 30, 100), kRed);
    EXPECT_EQ(At(f, 70, 100), kWhite);
    // Unknown names read as white and are kept for whoever set them.
    EXPECT_EQ(shared->GetColor("_Glow"), Color::white());
    // Setting a colour under a name the material does not know creates the property, after which
    // it reads back as set and no longer as white.
    shared->SetColor("_Glow", Color::blue());
    EXPECT_TRUE(shared->HasProperty("_Glow"));
    EXPECT_EQ(shared->GetColor("_Glow"), Color::blue());
}

TEST_F(RenderSystemTest, TextureOffsetScrollsAndRepeats) {
    auto tex = Texture::Create(2, 1, kRed);
    tex->SetPixel(1, 0, kGreen);
    tex->Apply();
    auto* sr = MakeWith<SpriteRenderer>("Scroll");
    sr->sprite = Sprite::Create(tex);
    // Two texels scaled by 10 cover x [40, 60): red on [40, 50) and green on [50, 60).
    sr->transform()->SetLocalScale({10, 10, 1});  // 20 × 10 pixels around (50, 100)
    Image f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 45, 100), kRed);
    EXPECT_EQ(At(f, 55, 100), kGreen);
    // The offset is a fraction of the texture, so 0.5 of two texels shifts by one and swaps the
    // colours. What runs off one side has to come back on the other.
    sr->material()->mainTextureOffset = {0.5f, 0};
    f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 45, 100), kGreen);
    EXPECT_EQ(At(f, 55, 100), kRed);
    // Whole turns change nothing.
    sr->material()->mainTextureOffset = {7.5f, 3};
    f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 45, 100), kGreen);
}

TEST_F(RenderSystemTest, OnlyUploadedPixelsAreDrawn) {
    auto* sr = MakeSprite("Piece", kRed, 20, 20, {0, 0});
    Texture& tex = *sr->sprite->texture();
    // Texel (10, 10) of a 20 × 20 sprite centred on the origin is pixel (50, 100). The first
    // capture must still show the old texel, since drawing uses the uploaded pixels.
    tex.SetPixel(10, 10, Color32{});
    EXPECT_EQ(At(rs().CaptureFrame(), 50, 100), kRed);
    tex.Apply();
    EXPECT_EQ(At(rs().CaptureFrame(), 50, 100), kBackground);
}

TEST_F(RenderSystemTest, OverlayPassesDrawOverTheWorldInOrderAndClip) {
    MakeSprite("World", kRed, 100, 200, {0, 0});
    // The order number decides, not the order of adding: this pass is added before the one with
    // order 5 yet draws over it. The returned id is what removes it later.
    int late = rs().AddOverlayPass(10, [](OverlayList& list) {
        list.AddRect({0, 0, 50, 50}, Color::green());
    });
    rs().AddOverlayPass(5, [](OverlayList& list) { list.AddRect({0, 0, 50, 100}, Color::white()); });
    rs().AddOverlayPass(20, [](OverlayList& list) {
        // Rectangles are x, y, width, height in frame pixels. This clip keeps x [0, 25), so of the
        // 50 wide black rectangle column 10 is drawn and column 30 is not.
        list.PushClip({0, 150, 25, 50});
        list.AddRect({0, 150, 50, 50}, Color::black());
        list.PushClip({50, 0, 10, 10});  // no overlap with the outer clip: hides everything
        // If an empty clip were taken to mean "no clip", this rectangle would cover the whole
        // frame and turn pixel (70, 70) green.
        list.AddRect({0, 0, 100, 200}, Color::green());
        list.PopClip();
        // Left pushed: the next pass must not inherit it.
    });
    auto tex = Texture::Create(1, 1, kYellow);
    rs().AddOverlayPass(30, [&](OverlayList& list) {
        // The image lies outside the clip left by the previous pass and would vanish if that clip
        // carried over. The pass holds `tex` by reference, so `tex` must outlive each capture that
        // runs it.
        list.AddImage(tex.get(), {0, 0, 1, 1}, {80, 180, 10, 10});
    });
    Image f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 10, 10), kGreen);  // order 10 over order 5
    EXPECT_EQ(At(f, 10, 70), kWhite);
    EXPECT_EQ(At(f, 70, 70), kRed);  // the world below
    EXPECT_EQ(At(f, 10, 160), kBlack);
    EXPECT_EQ(At(f, 30, 160), kRed);  // clipped away
    EXPECT_EQ(At(f, 85, 185), kYellow);
    rs().RemoveOverlayPass(late);
    // The remaining passes run again for each capture, so removing order 10 uncovers the white of
    // order 5.
    EXPECT_EQ(At(rs().CaptureFrame(), 10, 10), kWhite);
}

TEST_F(RenderSystemTest, InactiveDisabledAndOffScreenRenderersAreNotDrawn) {
    auto* a = MakeSprite("A", kRed, 20, 20, {0, 0});
    auto* b = MakeSprite("B", kGreen, 20, 20, {0, 0.5f});
    // World x = 30 is about pixel 3050, far outside the 100 columns. It must not count as a draw,
    // which is why the count below is 2 and not 3.
    MakeSprite("Far", kWhite, 20, 20, {30, 0});
    rs().CaptureFrame();
    EXPECT_EQ(rs().lastDrawCount(), 2);
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    Image f = rs().CaptureFrame();
    EXPECT_EQ(rs().lastDrawCount(), 0);
    EXPECT_EQ(At(f, 50, 100), kBackground);
    EXPECT_EQ(At(f, 50, 150), kBackground);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(At(rs().CaptureFrame(), 50, 150), kGreen);
    Destroy(b->gameObject());
    // The check waits for a step after Destroy(), so it does not demand that the sprite vanish at
    // the call itself.
    Step();
    EXPECT_EQ(At(rs().CaptureFrame(), 50, 150), kBackground);
}

TEST_F(RenderSystemTest, UnknownSortingLayerDrawsAsDefaultAndIsLoggedOnce) {
    auto* a = MakeSprite("A", kRed, 20, 20, {0, 0});
    auto* b = MakeSprite("B", kGreen, 20, 20, {0, 0});
    // B was made later and would win a tie. A shows only if the unknown layer counts as Default
    // and A's order 1 still applies there.
    a->sortingLayerName = "Nowhere";
    a->sortingOrder = 1;
    // The first of two captures exists to show that the message is not repeated for each frame.
    rs().CaptureFrame();
    Image f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 50, 100), kRed);
    EXPECT_EQ(log().CountContaining("Nowhere"), 1u);
    SortingLayers::Add("Front", 5);
    b->sortingLayerName = "Front";
    EXPECT_EQ(At(rs().CaptureFrame(), 50, 100), kGreen);
    // Using an unknown name must not register it: "Nowhere" is absent here.
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "Front"}));
}

TEST_F(RenderSystemTest, SpriteBoundsFollowTheTransform) {
    auto* sr = MakeSprite("A", kRed, 40, 20, {1, 2});
    sr->transform()->SetLocalScale({2, 1, 1});
    // At 100 texels per unit, 40 × 20 texels are 0.4 × 0.2 units, and the x scale of 2 makes that
    // 0.8 × 0.2. The box stays aligned to the world axes, so a quarter turn swaps the two sizes.
    Bounds b = sr->bounds();
    EXPECT_NEAR(b.size().x, 0.8f, 1e-5f);
    EXPECT_NEAR(b.size().y, 0.2f, 1e-5f);
    EXPECT_NEAR(b.center.x, 1.f, 1e-5f);
    sr->transform()->SetRotation(90.f);
    b = sr->bounds();
    EXPECT_NEAR(b.size().x, 0.2f, 1e-5f);
    EXPECT_NEAR(b.size().y, 0.8f, 1e-5f);
    // A renderer without a sprite has bounds of zero size, so callers can ask without checking for
    // one first.
    sr->sprite = nullptr;
    EXPECT_EQ(sr->bounds().size(), Vector3{});
}

TEST_F(RenderSystemTest, NoCameraDrawsBlackWithOverlaysAndWarnsOnce) {
    Destroy(camera->gameObject());
    // The step lets the camera's destruction take effect before the first capture.
    Step();
    MakeSprite("A", kRed, 20, 20, {0, 0});
    rs().AddOverlayPass(0, [](OverlayList& list) { list.AddRect({0, 0, 10, 10}, Color::white()); });
    rs().CaptureFrame();
    Image f = rs().CaptureFrame();
    EXPECT_EQ(At(f, 50, 100), kBlack);
    EXPECT_EQ(At(f, 5, 5), kWhite);
    EXPECT_EQ(log().CountContaining("No camera"), 1u);
}
