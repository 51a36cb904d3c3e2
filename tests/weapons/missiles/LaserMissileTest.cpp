// The beam on a stand-alone muzzle: it burns only pieces of the side it fires at, every cnt-th hit in the
// numbered stages and every hit in the endless mode, not while thin, nothing for an enemy beam in the
// try-out; it stops at an opposing missile and ends it; an object without a circle collider orders at
// its own position; a lost muzzle ends it.
#include "weapons/missiles/LaserMissile.h"

#include <gtest/gtest.h>

#include "core/endless/InfinityModeMgr.h"
#include "engine/render/LineRenderer.h"
#include "lobby/hangar/PreviewMgr.h"
#include "tests/weapons/fixtures/WeaponFixture.h"
#include "world/planet/Destructible.h"

namespace {

Template BeamTemplate(int cnt) {
    return Template{.name = "TestBeam" + std::to_string(cnt), .build = [cnt](GameObject& go) {
                        go.tag = "Missile";
                        go.AddComponent<LineRenderer>();
                        auto* beam = go.AddComponent<LaserMissile>();
                        beam->cnt = cnt;
                        beam->detectOffset = 0.02f;
                    }};
}

int SolidCount(const Destructible& piece) {
    int n = 0;
    for (const Color32& c : piece.colorArr) n += c.IsClear() ? 0 : 1;
    return n;
}

class LaserMissileTest : public WeaponFixture {
  protected:
    // A beam shooter at the origin firing up, its beam fired and grown to full width.
    LaserMissile* Fire(bool isEnemy = false, int cnt = 1, float width = 0.3f) {
        shooter = MakeShooter(Item(10.f, 0), isEnemy);
        shooter->missilePref = BeamTemplate(cnt);
        shooter->missilePool = nullptr;
        shooter->Init();
        GameObject* go = shooter->missilePool->Pop();
        auto* beam = go->GetComponent<LaserMissile>();
        beam->shooter = shooter;
        beam->missilePool = shooter->missilePool;
        beam->isEnemy = isEnemy;
        beam->SetLaser(shooter->shootPoint.get(), 6.f, width);
        go->SetActive(true);
        return beam;
    }
    SingleMissileShooter* shooter = nullptr;
};

TEST_F(LaserMissileTest, ABeamBurnsOnlyTheSideItFiresAtAndNotWhileThin) {
    Destructible* enemyPiece = TestPieces::MakePiece({.size = 60, .solidity = 1.f}, {0.f, 2.f, 0.f});
    // The player's own piece overlaps the burn area: a player beam leaves it whole.
    Destructible* ownPiece =
        TestPieces::MakePiece({.size = 60, .solidity = 1.f}, {0.f, 1.4f, 0.f}, "AllyDestructible");
    const int enemyWhole = SolidCount(*enemyPiece), ownWhole = SolidCount(*ownPiece);
    LaserMissile* beam = Fire();
    // Growing: while 0.1 wide or thinner it burns nothing.
    ASSERT_TRUE(StepUntil([&] { return beam->Width() > 0.f; }, 1.f));
    while (beam->Width() <= 0.1f) {
        EXPECT_EQ(SolidCount(*enemyPiece), enemyWhole);
        Step();
    }
    EXPECT_NEAR(beam->currentLength, 1.7f - 0.3f, 0.1f) << "it stops on the first solid point";
    Advance(1.2f);
    EXPECT_LT(SolidCount(*enemyPiece), enemyWhole);
    EXPECT_EQ(SolidCount(*ownPiece), ownWhole);
    Advance(3.f);
    EXPECT_FALSE(beam->IsFlying()) << "it lives 3.5 s";
    EXPECT_EQ(shooter->missilePool->UsingPoolCnt(), 0);
}

TEST_F(LaserMissileTest, AnEnemyBeamBurnsNothingDuringTheTryOut) {
    auto* preview = MakeWith<PreviewMgr>("PreviewMgr");
    preview->isPreview = true;
    Destructible* target = TestPieces::MakePiece({.size = 60}, {0.f, 2.f, 0.f}, "AllyDestructible");
    const int whole = SolidCount(*target);
    Fire(true);
    Advance(1.5f);
    EXPECT_EQ(SolidCount(*target), whole);
}

TEST_F(LaserMissileTest, EveryCntthHitBurnsInTheStagesAndEveryHitInTheEndlessMode) {
    auto* mode = MakeWith<InfinityModeMgr>("InfinityModeMgr");
    for (bool endless : {true, false}) {
        SCOPED_TRACE(endless ? "endless" : "stage");
        mode->isInfinityMode = endless;
        Destructible* piece = TestPieces::MakePiece({.size = 60, .solidity = 1.f}, {0.f, 2.f, 0.f});
        LaserMissile* beam = Fire(false, 1000);
        const int whole = SolidCount(*piece);
        Advance(1.2f);
        if (endless) {
            EXPECT_LT(SolidCount(*piece), whole);
            EXPECT_EQ(beam->currentCnt, 0);
        } else {
            EXPECT_EQ(SolidCount(*piece), whole) << "fewer than 1000 hits so far";
            EXPECT_GT(beam->currentCnt, 10);
        }
        beam->InitMissile();
        piece->gameObject()->SetActive(false);
        Step();
    }
}

TEST_F(LaserMissileTest, ABeamEndsAnOpposingMissileAndStopsThere) {
    SingleMissileShooter* enemy = MakeShooter(Item(10.f, 0), true, {}, "EnemyShot");
    Missile* shot = Launch(enemy, {0.f, 3.f}, {});
    LaserMissile* beam = Fire();
    ASSERT_TRUE(StepUntil([&] { return !shot->IsFlying(); }, 1.f));
    EXPECT_NEAR(beam->currentLength, 2.7f, 0.05f) << "up to the missile's centre";
}

TEST_F(LaserMissileTest, ALostMuzzleEndsTheBeam) {
    LaserMissile* beam = Fire();
    Step();
    Destroy(shooter->shootPoint->gameObject());
    Step();
    Step();
    EXPECT_FALSE(beam->IsFlying());
}

}  // namespace
