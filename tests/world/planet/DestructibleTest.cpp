// The pixel side of the damage model: holes and their pixel counts, coalesced uploads, the solid-pixel
// tests, regrowth and erosion, invincibility, and the solidity of the player's pieces.
#include "world/planet/Destructible.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/stage/StageMgr.h"
#include "engine/core/Core.h"
#include "lobby/hangar/BaseEquipmentMgr.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/PreviewMgr.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/world/fixtures/PieceFactory.h"
#include "weapons/abilities/AbilityEquipment.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/HitEffect.h"

namespace {

using TestPieces::MakePiece;
using TestPieces::PieceSpec;
using TestPieces::SolidCount;

// The hole as written out loop by loop: columns i = 0..r, rows j = 0..round(√(r² − i²)), four mirrored
// pixels each, kept inside the texture.
std::set<std::pair<int, int>> ReferenceDisc(int cx, int cy, int r, int w, int h) {
    // A set, because the mirrored pixels coincide on the axes: for i = 0 and j = 0 all four are
    // the centre.
    std::set<std::pair<int, int>> out;
    for (int i = 0; i <= r; ++i) {
        // Rounding the column height can take in pixels slightly outside the true circle. For r =
        // 8 and i = 7, √15 ≈ 3.87 becomes 4, so (7, 4) is cleared although it lies about 8.06 from
        // the centre.
        int top = static_cast<int>(
            std::nearbyint(std::sqrt(static_cast<double>(r) * r - static_cast<double>(i) * i)));
        for (int j = 0; j <= top; ++j)
            for (auto [x, y] :
                 {std::pair{cx + i, cy + j}, {cx - i, cy + j}, {cx + i, cy - j}, {cx - i, cy - j}})
                if (x >= 0 && x < w && y >= 0 && y < h) out.insert({x, y});
    }
    return out;
}

std::set<std::pair<int, int>> ClearedPixels(Destructible& piece) {
    // Equals the hole only on a piece that started fully solid; on a painted disc the clear
    // corners would be listed too.
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < piece.HeightPixel(); ++y)
        for (int x = 0; x < piece.WidthPixel(); ++x)
            if (!piece.IsSolidPixel(x, y)) out.insert({x, y});
    return out;
}

class DestructibleTest : public HeadlessFixture {};

// --- Holes
// ---------------------------------------------------------------------------------------------------

struct HoleCase {
    const char* name;
    Vector2 offset;  // world units from the piece's centre
    float range;     // world units (100 texels each)
    int cx, cy, r;   // the pixel centre and radius the hole must have
};

TEST_F(DestructibleTest, HolesClearTheDiscOfTheRuleAndNothingElse) {
    // A 64-pixel piece has its centre at pixel 32 and 100 texels per unit. Offset (0.1, -0.05)
    // thus gives 32 + 10 = 42 and 32 - 5 = 27, and range 0.2 gives radius 20. A centre may lie
    // outside the texture: at column 72 with radius 15 the hole still reaches columns 57 to 63.
    const HoleCase cases[] = {
        {"range 0 clears one pixel", {0.f, 0.f}, 0.f, 32, 32, 0},
        {"radius 1", {0.f, 0.f}, 0.01f, 32, 32, 1},
        {"radius 8", {0.f, 0.f}, 0.08f, 32, 32, 8},
        {"radius 20 off centre", {0.1f, -0.05f}, 0.2f, 42, 27, 20},
        {"at the rim only the inside part", {0.3f, 0.3f}, 0.1f, 62, 62, 10},
        {"centred outside the texture", {0.4f, 0.f}, 0.15f, 72, 32, 15},
        {"larger than the piece clears it all", {0.f, 0.f}, 5.f, 32, 32, 500},
    };
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Destructible* piece = MakePiece({.size = 64});
        // Lifted by hand instead of waiting out the activation window, so the hole lands at once.
        piece->invincibility = false;
        // The centre is checked apart from the disc, so a failure shows whether the mapping or the
        // clearing went wrong.
        PixelPoint p = piece->PixelAt(c.offset);
        EXPECT_EQ(p, (PixelPoint{c.cx, c.cy}));
        piece->MakeAHole(c.offset, c.range);
        EXPECT_EQ(ClearedPixels(*piece), ReferenceDisc(c.cx, c.cy, c.r, 64, 64));
        // Each case gets its own untouched piece; the old one is removed and a frame is run before
        // the next is made.
        Destroy(piece->gameObject());
        Step();
    }
}

TEST_F(DestructibleTest, PixelsRoundHalvesToTheEvenNeighbour) {
    Destructible* piece = MakePiece({.size = 64});
    piece->widthWorld = piece->heightWorld = 1.f;  // 64 texels per unit: halves are exact
    const float texel = 1.f / 64.f;
    // The centre is 32, so these are 32.5 and 33.5, which go to 32 and 34. Rounding halves up
    // would give 33 for the first.
    EXPECT_EQ(piece->World2Pixel({0.5f * texel, 1.5f * texel}), (PixelPoint{32, 34}));
    // Below the centre they are 31.5 and 30.5, which go to 32 and 30.
    EXPECT_EQ(piece->World2Pixel({-0.5f * texel, -1.5f * texel}), (PixelPoint{32, 30}));
    piece->invincibility = false;
    // Rounding the half up would give radius 5 and a visibly larger disc.
    piece->MakeAHole({0.f, 0.f}, 4.5f * texel);  // radius 4.5 texels: 4
    EXPECT_EQ(ClearedPixels(*piece), ReferenceDisc(32, 32, 4, 64, 64));
}

TEST_F(DestructibleTest, HoleRaisesHitPlaysAndUploadsOnlyWhenAPixelChanged) {
    // Painted as a disc so that the corners are clear from the start and a hole can fall where
    // there is nothing to remove.
    Destructible* piece = MakePiece({.size = 64, .paint = TestPieces::DiscOf(64)}, {}, "EnemyDestructible");
    piece->invincibility = false;
    int hits = 0;
    piece->Hit.Add([&](Destructible* p) {
        EXPECT_EQ(p, piece);
        ++hits;
    });
    // Entirely over clear texels (the corner outside the disc): nothing happens.
    piece->MakeAHole({-0.3f, -0.3f}, 0.02f);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(piece->applierIsRunning);
    // The same call over solid pixels raises Hit once, whatever the number of pixels cleared, and
    // leaves an upload pending, which applierIsRunning reports.
    piece->MakeAHole({0.f, 0.f}, 0.05f);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(piece->applierIsRunning);
}

TEST_F(DestructibleTest, HolesWithinAnUploadDelayReachTheTextureInOneUploadEvenWhilePaused) {
    Destructible* piece = MakePiece({.size = 64});
    Step();
    // Lets the activation window pass while time still runs, before the clock is paused and the
    // uploads are counted.
    Advance(0.2f);
    // Only the difference from this count matters, so uploads made while the piece was set up play
    // no part.
    const uint64_t before = piece->cloneTexture->uploadCount();
    // With scaled time stopped, the upload below can come only if its delay runs in real time.
    Time::SetTimeScale(0.f);
    piece->MakeAHole({-0.1f, 0.f}, 0.05f);
    Step(0.03f);
    piece->MakeAHole({0.1f, 0.f}, 0.05f);
    Step(0.03f);
    // 0.06 s after the first hole nothing has been sent yet; the next step, at 0.09 s, brings the
    // upload.
    EXPECT_EQ(piece->cloneTexture->uploadCount(), before);
    EXPECT_FALSE(piece->cloneTexture->GetPixel(32, 32).IsClear());  // the texture still shows the piece whole
    Step(0.03f);
    // One upload carries both holes, centred on columns 22 and 42. The second hole joins the
    // pending upload instead of queueing its own.
    EXPECT_EQ(piece->cloneTexture->uploadCount(), before + 1);
    EXPECT_TRUE(piece->cloneTexture->GetPixel(22, 32).IsClear());
    EXPECT_TRUE(piece->cloneTexture->GetPixel(42, 32).IsClear());
    EXPECT_FALSE(piece->applierIsRunning);
}

TEST_F(DestructibleTest, DeactivatingAPieceWithAPendingUploadShowsItsHolesAtOnce) {
    Destructible* piece = MakePiece({.size = 64});
    Advance(0.2f);
    piece->MakeAHole({0.f, 0.f}, 0.1f);
    // Done in the same frame as the hole, so the upload is still waiting. Deactivating must send
    // it and clear the flag rather than drop the change.
    piece->gameObject()->SetActive(false);
    EXPECT_FALSE(piece->applierIsRunning);
    EXPECT_TRUE(piece->cloneTexture->GetPixel(32, 32).IsClear());
    piece->gameObject()->SetActive(true);
    // Coming back is another activation and opens a new 0.1 s window, so the next hole has to wait
    // again.
    Advance(0.2f);
    piece->MakeAHole({0.2f, 0.f}, 0.05f);
    EXPECT_TRUE(piece->applierIsRunning);  // uploads go on after the piece came back
}

TEST_F(DestructibleTest, HolesNeverReachTheSharedTexture) {
    Destructible* a = MakePiece({.size = 32});
    std::shared_ptr<Texture> shared = TestPieces::SpriteOf(32, TestPieces::Solid)->texture();
    Advance(0.2f);
    // Range 1 is a radius of 100 texels, far beyond the corners of a 32-pixel piece, so nothing
    // solid is left.
    a->MakeAHole({0.f, 0.f}, 1.f);
    Advance(0.2f);
    EXPECT_EQ(SolidCount(*a), 0);
    EXPECT_NE(a->sr->sprite->texture(), shared);
    // The renderer's sprite must point at the piece's own clone, or the uploaded holes would never
    // show. The pivot stays in the middle so the piece does not shift.
    EXPECT_EQ(a->sr->sprite->texture(), a->cloneTexture);
    EXPECT_EQ(a->sr->sprite->pivot(), (Vector2{0.5f, 0.5f}));
}

TEST_F(DestructibleTest, InvincibilityBlocksHolesAndTheHitFlash) {
    GameObject* planetObject = MakeObject("Planet");
    auto* planet = planetObject->AddComponent<Planet>();
    auto* hit = planetObject->AddComponent<HitEffect>();
    hit->planet = planet;
    Destructible* piece = MakePiece({.size = 32});
    // The planet and its flash are wired by hand, because MakePiece alone builds a piece without
    // them.
    planet->destructibles.push_back(piece);
    piece->hitEffect = hit;
    // Every activation opens a 0.1 s window.
    EXPECT_TRUE(piece->invincibility);
    // Inside the window the hit must leave no trace at all: neither a cleared pixel nor a flash.
    piece->MakeAHole({0.f, 0.f}, 0.1f);
    EXPECT_EQ(SolidCount(*piece), 32 * 32);
    EXPECT_FALSE(hit->isExcute);
    Advance(0.12f);
    EXPECT_FALSE(piece->invincibility);
    piece->MakeAHole({0.f, 0.f}, 0.1f);
    EXPECT_LT(SolidCount(*piece), 32 * 32);
    EXPECT_TRUE(hit->isExcute);
}

TEST_F(DestructibleTest, WindowsAreNotMergedTheFirstToEndClearsTheFlag) {
    Destructible* piece = MakePiece({.size = 16});
    // The activation window has to end first, or its own end would clear the flag in the middle of
    // the windows under test.
    Advance(0.2f);
    piece->StartRoutine(piece->SetInvincibility(1.f));
    Advance(0.5f);
    piece->StartRoutine(piece->SetInvincibility(1.f));
    // 1.1 s after the first window opened. The second would run until 1.5 s, but the first one's
    // end has already cleared the flag, so overlapping windows do not extend the protection.
    Advance(0.6f);
    EXPECT_FALSE(piece->invincibility);
}

TEST_F(DestructibleTest, AHoleInACoreKillsItsPlanetButNotDuringTheTryOut) {
    // The same two holes are made in both modes, so only isPreview can account for the difference.
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "try-out" : "play");
        auto* previewMgr = MakeWith<PreviewMgr>("PreviewMgr");
        previewMgr->isPreview = preview;
        TestPieces::TestPlanet p = TestPieces::MakePlanet({{.name = "Core", .size = 32, .isCenter = true}});
        int deaths = 0;
        p.death->EnemyPlanetDieEvent.Add([&] { ++deaths; });
        Advance(0.2f);
        p.pieces[0]->MakeAHole({0.f, 0.f}, 0.05f);
        // A second hole in a core that is already dying must not raise the event again.
        p.pieces[0]->MakeAHole({0.1f, 0.f}, 0.05f);
        EXPECT_EQ(deaths, preview ? 0 : 1);
        EXPECT_EQ(p.death->isDestroy, !preview);
        Destroy(p.root);
        // The manager goes too, so the next pass does not find one with the wrong preview state.
        Destroy(previewMgr->gameObject());
        Step();
    }
}

// --- Solid-pixel tests -----------------------------------------------------------------------------------

TEST_F(DestructibleTest, PointTestsReadThePixelUnderThePointInThePiecesFrame) {
    // Solid in the upper half only; the piece turned a quarter turn counter-clockwise puts that half on
    // the world's left.
    auto upperHalf = [](int, int y) { return y >= 32 ? TestPieces::Solid(0, 0) : Color32{}; };
    // Centred on (1, 1), so the piece covers about 0.68 to 1.32 on both axes, and y = 1 divides
    // the clear half from the solid one.
    Destructible* upright = MakePiece({.size = 64, .paint = upperHalf}, {1.f, 1.f, 0.f});
    Destructible* turned =
        MakePiece({.size = 64, .paint = upperHalf}, {-1.f, 1.f, 0.f}, "EnemyDestructible", 90.f);
    struct Case {
        Destructible* piece;
        Vector3 point;
        bool solid;
    };
    // A point maps to a pixel by its offset from the centre: x = 1.31 gives 32 + 31 = 63, the last
    // column. For the turned piece the world offset (-0.2, 0) becomes (0, 0.2) in its own frame,
    // row 52, which is solid.
    const Case cases[] = {
        {upright, {1.f, 1.2f, 5.f}, true},                                          // z plays no part
        {upright, {1.f, 0.8f, 0.f}, false},   {upright, {1.31f, 1.1f, 0.f}, true},  // column 63, the last one
        {upright, {1.33f, 1.1f, 0.f}, false},                                       // column 65, outside
        {upright, {0.68f, 1.1f, 0.f}, true},                                        // column 0
        {upright, {0.67f, 1.1f, 0.f}, false},                                       // column -1
        {turned, {-1.2f, 1.f, 0.f}, true},    {turned, {-0.8f, 1.f, 0.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(c.piece->IsNotDestroyPoint(c.point), c.solid);
    }
    const Vector2 none[] = {{1.f, 0.8f}, {1.f, 0.7f}};
    // Only the second point is solid: one is enough, and the test must go on past a clear first
    // point.
    const Vector2 last[] = {{1.f, 0.8f}, {1.f, 1.2f}};
    // With no points there is nothing solid to find, so the answer is false.
    EXPECT_FALSE(upright->IsNotDestroyPoints({}));
    EXPECT_FALSE(upright->IsNotDestroyPoints(none));
    EXPECT_TRUE(upright->IsNotDestroyPoints(last));
}

TEST_F(DestructibleTest, AreaTestsSampleTheirGridAndStopAtTheFirstSolidPixel) {
    // One solid pixel, placed where each sampling grid does or does not look.
    struct Case {
        const char* name;
        int px, py;    // the solid pixel
        float radius;  // world units: the collider's radius, or the range (the disc is half of it)
        bool collider;
        bool found;
    };
    // Both kinds test a disc of 5 texels: radius 0.05 directly, and range 0.1 halved. The collider
    // form looks at each row of the columns it samples, while the range form skips rows as well.
    // Pixel (32, 38) is 6 rows away, inside the full range of 10 texels but outside the halved
    // one.
    const Case cases[] = {
        {"collider: every row of column 0", 32, 33, 0.05f, true, true},
        {"collider: column 1 is skipped", 33, 32, 0.05f, true, false},
        {"collider: column 3", 35, 32, 0.05f, true, true},
        {"collider: outside its disc", 32, 40, 0.05f, true, false},
        {"range: row 1 is skipped", 32, 33, 0.1f, false, false},
        {"range: rows 3 and columns 3", 35, 29, 0.1f, false, true},
        {"range: beyond half the range", 32, 38, 0.1f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto one = [&c](int x, int y) {
            return x == c.px && y == c.py ? TestPieces::Solid(x, y) : Color32{};
        };
        // With a single solid pixel on an otherwise clear piece, the answer shows exactly whether
        // the grid looks at that spot.
        Destructible* piece = MakePiece({.size = 64, .paint = one});
        bool found;
        if (c.collider) {
            GameObject* probe = MakeObject("Probe");
            auto* circle = probe->AddComponent<CircleCollider2D>();
            circle->radius = c.radius;
            found = piece->IsNotDestroyArea(circle);
            Destroy(probe);
        } else {
            found = piece->IsNotDestroyArea(Vector3{0.f, 0.f, 0.f}, c.radius);
        }
        EXPECT_EQ(found, c.found);
        Destroy(piece->gameObject());
        Step();
    }
}

TEST_F(DestructibleTest, TestsFarOutsideThePieceAnswerFalseWithoutWalkingTheDisc) {
    Destructible* piece = MakePiece({.size = 64});
    // At 100 texels per unit this is about 1e11 texels, beyond the range of an int, and the answer
    // must still be false.
    EXPECT_FALSE(piece->IsNotDestroyPoint({1e9f, -1e9f, 0.f}));
    EXPECT_FALSE(piece->IsNotDestroyArea(Vector3{50.f, 50.f, 0.f}, 1.f));
    // Half of range 200 is 100 units and the piece lies about 71 units away, so the disc covers
    // it. A bounds check on the disc's centre alone would wrongly answer false here.
    EXPECT_TRUE(piece->IsNotDestroyArea(Vector3{50.f, 50.f, 0.f}, 200.f));
    // NaN fails every ordered comparison, so a bounds test has to be written so that it ends in
    // false and not in a pixel lookup.
    EXPECT_FALSE(piece->IsNotDestroyPoint({NAN, 0.f, 0.f}));
}

// --- Regrowth and erosion ----------------------------------------------------------------------------------

TEST_F(DestructibleTest, RecoverPaintsTheFirstMissingPixelOfAGapAndTheOneClosingIt) {
    Destructible* piece = MakePiece({.size = 8});
    EXPECT_FALSE(piece->Recover());  // whole: nothing to paint
    EXPECT_EQ(SolidCount(*piece), 64);

    // Row 2: a one-pixel gap at column 6, on the walk from the middle (column 4) to the right.
    piece->ColorArr()[6 + 2 * 8] = Color32{};
    // The walk passes solid columns 4 and 5, paints the gap at 6, and also repaints the solid
    // column 7 that closes it. Two pixels change colour but only one is regained, so the count
    // returns to 64.
    EXPECT_TRUE(piece->Recover());
    Color32 paint = piece->recoverColor;
    EXPECT_EQ(piece->ColorArr()[6 + 2 * 8], paint);
    EXPECT_EQ(piece->ColorArr()[7 + 2 * 8], paint);
    EXPECT_EQ(SolidCount(*piece), 64);
    // Read with no time advanced: regrowth does not wait for the delayed upload that holes use.
    EXPECT_EQ(piece->cloneTexture->GetPixel(6, 2), paint);  // uploaded at once
}

TEST_F(DestructibleTest, RecoverOnlyRestoresPixelsThePristinePieceHad) {
    Destructible* piece = MakePiece({.size = 16, .paint = TestPieces::DiscOf(16)});
    // Counted before any damage, since a disc has fewer than 16 × 16 solid pixels.
    const int whole = SolidCount(*piece);
    Advance(0.2f);
    // Right of the middle, where the walks outward meet solid pixels before the hole (a hole over the
    // middle itself has no solid pixel before it on any walk and does not grow back).
    piece->MakeAHole({0.04f, 0.f}, 0.03f);
    int holed = SolidCount(*piece);
    // An assertion, because with nothing missing the regrowth below would prove nothing.
    ASSERT_LT(holed, whole);
    // Caps the loop so that regrowth which never reports completion fails the test instead of
    // hanging it.
    int steps = 0;
    while (piece->Recover() && steps < 20) ++steps;
    EXPECT_EQ(SolidCount(*piece), whole);
    // The total alone could hide a pixel grown outside the disc in place of a missing one, so each
    // pixel that was clear at first is checked on its own.
    for (size_t i = 0; i < piece->colorArr.size(); ++i)
        if (piece->originColorArr[i].IsClear()) {
            EXPECT_TRUE(piece->colorArr[i].IsClear());
        }
}

TEST_F(DestructibleTest, CuttingErodesTheEdgesUntilNothingIsLeft) {
    Destructible* piece = MakePiece({.size = 16, .paint = TestPieces::DiscOf(16)});
    int before = SolidCount(*piece);
    // Called inside the activation window on purpose or not, it still removes pixels:
    // invincibility does not hold back erosion.
    EXPECT_TRUE(piece->Cutting());
    int after = SolidCount(*piece);
    EXPECT_LT(after, before);
    // One call takes only part of the piece, which is why clearing it needs the loop below.
    EXPECT_GT(after, 0);
    int steps = 0;
    while (piece->Cutting() && steps < 40) ++steps;
    EXPECT_EQ(SolidCount(*piece), 0);
    EXPECT_FALSE(piece->Cutting());  // a clear piece has nothing to cut
}

TEST_F(DestructibleTest, RestoreColorHealsAndActivatesThePiece) {
    Destructible* piece = MakePiece({.size = 16});
    piece->MakeAHole({0.f, 0.f}, 1.f);
    piece->gameObject()->SetActive(false);
    // Called while the object is inactive: it has to switch the piece on itself and leave the
    // texture current, with no upload pending.
    piece->RestoreColor();
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    EXPECT_EQ(SolidCount(*piece), 256);
    EXPECT_FALSE(piece->cloneTexture->GetPixel(8, 8).IsClear());
    EXPECT_FALSE(piece->applierIsRunning);
}

TEST_F(DestructibleTest, ALaterCloneOfAnotherSizeKeepsTheCachedSizesAndStaysInBounds) {
    Destructible* piece = MakePiece({.size = 32});
    ASSERT_EQ(piece->WidthPixel(), 32);
    piece->sr->sprite = TestPieces::SpriteOf(16, TestPieces::Solid);
    piece->SetClone();
    // The cached width stays 32 while the new array has 16 × 16 = 256 entries. Indexed as x + y *
    // 32, only rows 0 to 7 fall inside it, so every access needs a check against the array's size
    // as well as the cached width.
    EXPECT_EQ(piece->WidthPixel(), 32);
    EXPECT_EQ(piece->colorArr.size(), 256u);
    Advance(0.2f);
    piece->MakeAHole({0.f, 0.f}, 0.2f);  // indices beyond the new array are skipped
    // Its index, 31 + 31 * 32 = 1023, is far past the array's end; such a pixel counts as not
    // solid.
    EXPECT_FALSE(piece->IsSolidPixel(31, 31));
    // The walks cover the cached size; what lies beyond the new array is skipped (the sanitizers watch).
    piece->Recover();
    piece->Cutting();
}

// --- Solidity
// ------------------------------------------------------------------------------------------------

class HeldAbilities : public AbilitySelect_UI {
  public:
    // Null means the ability is not held; a case sets it midway through the table.
    std::shared_ptr<AbilityInfo> extraLife;
    std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName a) override {
        return a == AbilityFileName::ExtraLife ? extraLife : nullptr;
    }
};

TEST_F(DestructibleTest, ThePlayersPiecesTakeTheSkinWithItsPlantsAndTheExtraLifeRule) {
    auto* hub = MakeWith<EquipmentMgr>("EquipmentMgr");
    auto* holder = MakeWith<AbilityEquipment>("AbilityEquipment");
    auto* abilities = MakeWith<HeldAbilities>("Abilities");
    holder->abilitySelect = abilities;
    hub->abilityEquipment = holder;
    auto* plants = MakeWith<BaseEquipmentMgr>("Bases");
    hub->baseEquipmentMgr = plants;
    // Adds one more mount to the shared list and returns it, so a case can alter it afterwards.
    // The value is a percentage of the base solidity, and -1 stands for a plant without that stat.
    auto plant = [&](PlantType type, float planet) {
        auto* mount = MakeWith<BaseEquipment>("Base");
        mount->isSet = true;
        mount->currentInfo =
            std::make_shared<PlantInfo>("Plant", "", "", type, Price{}, PlantStat(planet, -1.f, -1.f, -1.f));
        plants->baseEquipments.push_back(mount);
        return mount;
    };
    auto* stage = MakeWith<StageMgr>("StageMgr");
    // Starts with a life left, so that holding ExtraLife changes nothing until a later case takes
    // the life away.
    stage->Life = 1;

    Destructible* ally = MakePiece({.size = 16, .solidity = 3.f}, {}, "AllyDestructible");
    Destructible* enemy = MakePiece({.size = 16, .solidity = 3.f}, {}, "EnemyDestructible");
    ally->info = std::make_shared<ShooterInfo>("Skin_1", "Skin", 0, Info(-1, -1, 20, -1, 2));
    // Both pieces carry the same skin and stored value, so only the tag can make their solidity
    // differ.
    enemy->info = ally->info;

    struct Case {
        const char* name;
        std::function<void()> setUp;
        float expected;
    };
    // The cases build on each other and must stay in this order. Plant shares are summed before
    // they are applied: 10 and 20 give 20 × 1.3 = 26, where compounding would give 26.4. With
    // ExtraLife held and no life left, level 0 halves that to 13 and level 5 gives the full 26.
    const Case cases[] = {
        {"the skin's solidity", [] {}, 20.f},
        {"a plant of any type adds its share", [&] { plant(PlantType::Third, 10.f); }, 22.f},
        {"plants add up on the base", [&] { plant(PlantType::All, 20.f); }, 26.f},
        {"a plant without the stat adds nothing", [&] { plant(PlantType::All, -1.f); }, 26.f},
        {"an unset mount adds nothing", [&] { plant(PlantType::All, 50.f)->isSet = false; }, 26.f},
        {"ExtraLife held but a life left",
         [&] {
             abilities->extraLife = std::make_shared<AbilityInfo>("ExtraLife", "", "", 10, 0, false, false,
                                                                  0.f, 0.f, 0.f, 0.f, Price{});
         },
         26.f},
        {"ExtraLife at level 0 with no life left halves it", [&] { stage->Life = 0; }, 13.f},
        {"ExtraLife at level 5", [&] { abilities->extraLife->level = 5; }, 26.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        EXPECT_FLOAT_EQ(ally->Solidity(), c.expected);
        EXPECT_FLOAT_EQ(enemy->Solidity(), 3.f);  // other pieces keep their stored value
    }
    // Both lines come from the ExtraLife rule: the value before its reduction and the one after
    // it.
    EXPECT_TRUE(Logged("ExtraLife Planet Origin Solidity : 26"));
    EXPECT_TRUE(Logged("ExtraLife Planet Solidity : 13"));
    // Changes only the stored value, which is not read while a skin's info is set.
    ally->SetSolidity(99.f);
    EXPECT_FLOAT_EQ(ally->Solidity(), 26.f);
    ally->info = nullptr;  // no skin dressed yet: the stored value is the base
    // The plants' 30 percent still applies to the stored base, and ExtraLife at level 5 takes
    // nothing off, so the result is 128.7.
    EXPECT_FLOAT_EQ(ally->Solidity(), 99.f * 1.3f);
}

}  // namespace
