// Planet death: an enemy planet's die event and destroy sequence, the player's planet spending a life, a
// relay planet or dying for good, and the hit feedback's flash rules.
#include "world/planet/DestroyPlanet.h"

#include <gtest/gtest.h>

#include "core/stage/StageMgr.h"
#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/PreviewMgr.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/world/fixtures/PieceFactory.h"
#include "weapons/abilities/AbilityEquipment.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "world/planet/HitEffect.h"

namespace {

using TestPieces::PieceSpec;
using TestPieces::SolidCount;
using TestPieces::TestPlanet;

// Builds small two-piece planets and drives them through their death by holing the core or calling
// PlanetDestroy directly. The clock moves only when a test calls Advance or Step, so each check
// reads the state at a known time after the hit. The explosions counter and ringWhole are the
// fixture's own probes; the other checks read the planet's components and the managers a test has
// made.
class DestroyPlanetTest : public HeadlessFixture {
  protected:
    // A planet of an outer ring piece and a core piece, 0.64 and 0.32 units wide.
    TestPlanet Planet(const std::string& tag) {
        // The order matters: the tests reach the ring as pieces[0] and the core as pieces[1].
        std::vector<PieceSpec> layers{{.name = "Ring", .size = 64, .paint = TestPieces::DiscOf(64)},
                                      {.name = "Core", .size = 32, .isCenter = true}};
        TestPlanet p = tag == "AllyDestructible" ? TestPieces::MakePlayerPlanet(layers)
                                                 : TestPieces::MakePlanet(layers, {}, tag);
        // The template builds nothing visible; its build callback only counts, so explosions tells
        // how often the destroy sequence spawned its particle.
        p.death->DestroyParticle = Template{.name = "Boom", .build = [this](GameObject&) { ++explosions; }};
        return p;
    }
    // Holes the core once the activation windows are over.
    void HoleCore(TestPlanet& p) { p.pieces[1]->MakeAHole({0.f, 0.f}, 0.05f); }
    bool AllInvincible(const TestPlanet& p) const {
        // One vulnerable piece is enough for false, so EXPECT_FALSE on this does not prove that
        // every piece has lost its protection.
        for (Destructible* piece : p.pieces)
            if (!piece->invincibility) return false;
        return true;
    }
    bool Whole(const TestPlanet& p) const {
        // The core is a full square, 1024 pixels. The ring is painted as a disc, so its count is
        // compared with an undamaged twin, and ringWhole must be set before this is called.
        return SolidCount(*p.pieces[1]) == 32 * 32 && SolidCount(*p.pieces[0]) == SolidCount(*ringWhole);
    }

    int explosions = 0;
    // Null until a test that calls Whole makes the twin piece.
    Destructible* ringWhole = nullptr;
};

TEST_F(DestroyPlanetTest, AnEnemyPlanetRaisesItsDieEventOnceAndGoesAfterItsSequence) {
    TestPlanet p = Planet("EnemyDestructible");
    // Held as a Ref because it tests false once the object is destroyed, which the checks below
    // rely on.
    Ref<GameObject> root = p.root;
    int deaths = 0;
    p.death->EnemyPlanetDieEvent.Add([&] { ++deaths; });
    // Outlasts the 0.1 s invincibility window opened by activation; a hole made sooner would be
    // ignored.
    Advance(0.2f);
    HoleCore(p);
    // Centred 10 texels right of the first hole with radius 5, so it clears fresh core pixels
    // while the planet is already dying. The event must still count 1.
    p.pieces[1]->MakeAHole({0.1f, 0.f}, 0.05f);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(p.death->isDestroy);
    // The two waits bracket the end of the sequence: the planet still exists 0.75 s after the hit
    // and is gone by 0.85 s.
    Advance(0.75f);
    EXPECT_TRUE(root);
    EXPECT_EQ(explosions, 1);  // the explosion shows 0.1 s before the planet goes
    EXPECT_TRUE(p.hit->isDie);
    Advance(0.1f);
    EXPECT_FALSE(root);
    EXPECT_EQ(deaths, 1);
}

TEST_F(DestroyPlanetTest, DuringTheTryOutNoPlanetDies) {
    MakeWith<PreviewMgr>("PreviewMgr")->isPreview = true;
    TestPlanet p = Planet("EnemyDestructible");
    int deaths = 0;
    p.death->EnemyPlanetDieEvent.Add([&] { ++deaths; });
    // Called directly instead of through a hole, so the refusal is tested in PlanetDestroy itself
    // and no invincibility window has to pass first.
    p.death->PlanetDestroy(p.pieces[1]);
    Advance(1.f);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(p.root->activeSelf());
    EXPECT_EQ(explosions, 0);
}

TEST_F(DestroyPlanetTest, APieceOfAnotherSideRunsTheSequenceWithoutAnEvent) {
    TestPlanet p = Planet("Obstacle");
    Ref<GameObject> root = p.root;
    int deaths = 0;
    p.death->EnemyPlanetDieEvent.Add([&] { ++deaths; });
    p.death->PlanetDestroy(p.pieces[1]);
    // For this tag the flag stays down even though the sequence runs, so isDestroy cannot be used
    // to tell that such a planet is going.
    EXPECT_FALSE(p.death->isDestroy);
    Advance(0.9f);
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(root);
}

TEST_F(DestroyPlanetTest, ThePlayersPlanetSpendsALifeThenComesBackWhole) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    // One life, so this hit spends the last one and the heart icon must go out with it.
    stage->Life = 1;
    auto* hub = MakeWith<EquipmentMgr>("EquipmentMgr");
    hub->abilityEquipment = MakeWith<AbilityEquipment>("AbilityEquipment");
    hub->abilityEquipment->abilitySelect = MakeWith<AbilitySelect_UI>("Abilities");
    GameObject* heart = MakeObject("Heart");
    hub->abilityEquipment->abilitySelect->heart = heart;
    TestPlanet p = Planet("AllyDestructible");
    // Same size and paint as the planet's ring, but never hit.
    ringWhole = TestPieces::MakePiece({.size = 64, .paint = TestPieces::DiscOf(64)});
    Advance(0.2f);
    HoleCore(p);
    EXPECT_FALSE(p.death->isDestroy);
    EXPECT_TRUE(AllInvincible(p));
    EXPECT_EQ(stage->Life, 1);  // spent at the end of the sequence
    EXPECT_TRUE(heart->activeSelf());
    Advance(0.85f);
    EXPECT_EQ(stage->Life, 0);
    EXPECT_FALSE(heart->activeSelf());
    EXPECT_TRUE(Whole(p));
    EXPECT_TRUE(p.pieces[1]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(p.hit->isDie);  // the come-back flash
    EXPECT_EQ(explosions, 1);
    EXPECT_TRUE(AllInvincible(p));  // 1.5 s from the hit
    // 0.85 + 0.7 = 1.55 s since the hit, just past the 1.5 s of protection.
    Advance(0.7f);
    EXPECT_FALSE(AllInvincible(p));
}

TEST_F(DestroyPlanetTest, WithNoLifeARelayPlanetTakesOverAtOnce) {
    MakeWith<StageMgr>("StageMgr");
    auto* relay = MakeWith<RelayGroup_UI>("Relay");
    relay->isInit = true;
    // Two items allow a single takeover: the first hole brings RemainRelay down to 1, and the
    // second hole finds only that last one and kills the planet.
    for (const char* skin : {"Skin_1", "Skin_2"}) {
        auto* item = MakeWith<RelayItem_UI>(skin);
        item->isInit = true;
        item->info = std::make_shared<ShooterInfo>(skin, "Skin", 0, Info(-1, -1, 20, -1, 2));
        relay->relayItems.push_back(item);
    }
    TestPlanet p = Planet("AllyDestructible");
    ringWhole = TestPieces::MakePiece({.size = 64, .paint = TestPieces::DiscOf(64)});
    p.death->relay = relay;
    Advance(0.2f);
    HoleCore(p);
    EXPECT_TRUE(Whole(p));
    EXPECT_TRUE(AllInvincible(p));
    EXPECT_EQ(relay->RemainRelay(), 1);
    EXPECT_FALSE(p.death->isDestroy);
    // Also needed for the second hole below, which would be blocked while the takeover's
    // protection lasts.
    Advance(1.1f);
    EXPECT_FALSE(AllInvincible(p));  // 1 s from the hit
    EXPECT_EQ(explosions, 0);        // no destroy sequence
    EXPECT_TRUE(p.pieces[1]->gameObject()->activeInHierarchy());

    // The last relay planet does not take over: the planet dies.
    HoleCore(p);
    EXPECT_TRUE(p.death->isDestroy);
}

TEST_F(DestroyPlanetTest, WithNothingLeftThePlanetDiesFailsTheStageAndComesBackOnAContinue) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    TestPlanet p = Planet("AllyDestructible");
    int died = 0;
    p.death->AllyPlanetDieEvent.Add([&] { ++died; });
    Advance(0.2f);
    HoleCore(p);
    EXPECT_TRUE(p.death->isDestroy);
    EXPECT_EQ(died, 1);
    // The count is static, not kept per planet, so the 1 holds only if it stands at 0 when the
    // test begins.
    EXPECT_EQ(DestroyPlanet::GetDieNum(), 1);
    EXPECT_TRUE(stage->endStage);  // failed before the explosion plays
    EXPECT_EQ(explosions, 0);
    Advance(0.9f);
    EXPECT_EQ(explosions, 1);
    GameObject* skin = p.pieces[0]->gameObject();
    EXPECT_FALSE(skin->activeSelf());
    // Asked in the hierarchy, because a piece's own active flag can stay set while an inactive
    // parent hides it.
    EXPECT_FALSE(p.pieces[1]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(p.death->isDestroy);  // cleared by the deactivation

    // Continuing must undo the whole death: the pieces show again, the die state is lifted and the
    // hole in the core is filled.
    stage->ContinueStage();
    EXPECT_TRUE(p.pieces[1]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(p.hit->isDie);
    EXPECT_EQ(SolidCount(*p.pieces[1]), 32 * 32);
}

// --- Hit feedback ------------------------------------------------------------------------------------------

TEST_F(DestroyPlanetTest, AHitFlashesOnceAtATimeAndNeverDuringTheDieFade) {
    TestPlanet p = Planet("EnemyDestructible");
    Material* ring = p.pieces[0]->sr->material();
    // A flash still running would make StartHitEffect refuse, so the appearing flash has to finish
    // first.
    Advance(0.6f);  // the appearing flash is over
    ASSERT_FALSE(p.hit->isExcute);
    EXPECT_EQ(ring->GetColor("_Color"), Color::clear());

    p.hit->StartHitEffect();
    EXPECT_TRUE(p.hit->isExcute);
    // A single short frame lands inside the flash, when the tint has left clear but the routine
    // has not ended.
    Step(0.02f);
    Color mid = ring->GetColor("_Color");
    EXPECT_GT(mid.r, 0.f);
    p.hit->StartHitEffect();  // refused while the flash runs
    Time::SetTimeScale(0.f);  // the flash runs in real time
    Advance(0.3f);
    EXPECT_FALSE(p.hit->isExcute);
    EXPECT_NEAR(ring->GetColor("_Color").r, 0.f, 1e-4f);
    Time::SetTimeScale(1.f);

    // Unlike the hit flash, the die fade does not return to clear: red stays at 1 and isDie keeps
    // refusing hits until ContinueEffect lifts it.
    p.hit->DieEffect();
    Advance(0.8f);
    EXPECT_NEAR(ring->GetColor("_Color").r, 1.f, 1e-4f);
    p.hit->StartHitEffect();
    EXPECT_FALSE(p.hit->isExcute);
    p.hit->ContinueEffect();
    EXPECT_FALSE(p.hit->isDie);
}

TEST_F(DestroyPlanetTest, ThePlayersHitTintsTheHitPanel) {
    TestPlanet p = Planet("AllyDestructible");
    auto* panel = MakeObject("HitPanel")->AddComponent<UI::Image>();
    // Starts clear, so the red and the alpha measured below can only come from the hit.
    panel->color = Color::clear();
    p.hit->hitPanelImage = panel;
    Advance(0.6f);
    p.hit->StartHitEffect();
    // At 0.1 s the panel is at full red and half alpha; by 0.35 s it has faded out again.
    Advance(0.1f);
    EXPECT_NEAR(panel->color.r, 1.f, 1e-3f);
    EXPECT_NEAR(panel->color.a, 0.5f, 1e-3f);
    Advance(0.25f);
    EXPECT_NEAR(panel->color.a, 0.f, 1e-3f);
}

}  // namespace
