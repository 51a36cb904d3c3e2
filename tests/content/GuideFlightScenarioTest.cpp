// The guide line of "Main" shows where the main shooter's missile goes: during the player's turn a drag
// places the dots, the release fires the real shooter with the drag's strength, and every dot the missile's
// flight reaches lies on that flight (sampled every physics step), within a small tolerance. Two aims and
// strengths, one with every dot shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hud/CoolTime_UI.h"
#include "core/turn/CannonAim.h"
#include "core/turn/GuidLine.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/Time.h"
#include "lobby/skins/SkinEffect.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/PathDistance.h"
#include "tests/support/ScriptedPointer.h"
#include "tests/support/UiClick.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planes/Enemy.h"

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame, so every step of the flight is sampled
constexpr float kTolerance = 0.05f;

class GuideFlightScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step();
        guide = GuidLine::Instance();
        gauge = GameObject::FindObjectOfType<CoolTime_UI>(true);
        ASSERT_TRUE(guide && gauge && CannonAim::Instance());
    }
    // The shooter whose muzzle the guide starts from: the main shooter of the first loadout.
    Shooter* MainShooter() const {
        for (Shooter* s : GameObject::FindObjectsOfType<Shooter>())
            if (guide->shootTr && (s->shootPoint.get() == guide->shootTr.get())) return s;
        return nullptr;
    }
    Missile* FlyingFrom(const Shooter* shooter) const {
        for (Missile* m : GameObject::FindObjectsOfType<Missile>())
            if (m->shooter.get() == shooter && !m->isBonusMissile && m->gameObject()->activeInHierarchy())
                return m;
        return nullptr;
    }

    // The enemies are put away so that none cuts the flight short: only the flight is looked at here.
    static void ClearTheSky() {
        for (EnemyPlanet* planet : GameObject::FindObjectsOfType<EnemyPlanet>())
            planet->gameObject()->SetActive(false);
        for (Enemy* plane : GameObject::FindObjectsOfType<Enemy>()) plane->gameObject()->SetActive(false);
        for (Missile* m : GameObject::FindObjectsOfType<Missile>())
            if (m->isEnemy) m->gameObject()->SetActive(false);
    }

    GuidLine* guide = nullptr;
    CoolTime_UI* gauge = nullptr;
};

TEST_F(GuideFlightScenarioTest, TheDotsLieOnTheFlightOfTheMissileTheReleaseFires) {
    struct Case {
        Vector2 drag;  // world units from the press: the missile flies the other way
        bool allDots;  // the guide skin effect shows every dot
    } cases[] = {
        {{-0.35f, -1.2f}, false},  // full strength, steeply up and right
        {{0.3f, -0.5f}, true},     // weaker, up and left
    };
    // The starting loadout, as the hangar mounts it.
    ASSERT_NE(StartingLoadout(), nullptr);
    ClickUi(*engine, GameObject::Find("Canvas/StageSelect/StartButton"));
    Shooter* shooter = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << ", " << c.drag.y);
        ASSERT_TRUE(StepUntil([&] { return gauge->isMyTurn; }, 20.f));
        shooter = MainShooter();
        ASSERT_NE(shooter, nullptr);
        ASSERT_FALSE(shooter->IsReload());
        if (SkinEffect* effect = SkinEffect::Instance()) effect->isGuide = c.allDots;

        const Vector2 press{0.f, 0.5f};
        ScriptedPointer pointer(*engine);
        pointer.DownAt(press);
        Step(kStep);
        pointer.MoveTo(press + c.drag);
        Step(kStep);
        Step(kStep);  // held still: the planet has turned to the aim and the dots follow its muzzle
        ASSERT_TRUE(guide->dotRoot->gameObject()->activeSelf()) << "the guide shows while dragging";
        std::vector<Vector2> dots;
        for (const Ref<GameObject>& dot : guide->dots)
            if (dot && dot->activeSelf()) dots.push_back(Vector2(dot->transform()->position()));
        ASSERT_EQ(dots.size(),
                  c.allDots ? guide->dots.size() : static_cast<size_t>(guide->defaultGuideDotsNum));

        ClearTheSky();
        pointer.UpAt(press + c.drag);
        Step(kStep);
        Missile* missile = FlyingFrom(shooter);
        ASSERT_NE(missile, nullptr) << "the release fired the main shooter";
        Ref<Missile> flying = missile;
        std::vector<Vector2> path{Vector2(guide->shootTr->position())};
        for (int i = 0; i < 200 && flying && flying->gameObject()->activeInHierarchy(); ++i) {
            path.push_back(Vector2(flying->transform()->position()));
            ClearTheSky();
            Step(kStep);
        }
        // Dot i stands dotSeparation × i + dotShift physics steps into the flight.
        int compared = 0;
        for (size_t i = 0; i < dots.size(); ++i) {
            const float steps = guide->dotSeparation * static_cast<float>(i) + guide->dotShift;
            if (steps + 1.f >= static_cast<float>(path.size())) break;  // the missile ended before it
            EXPECT_LT(DistanceToPath(dots[i], path), kTolerance) << "dot " << i << " is off the flight";
            ++compared;
        }
        EXPECT_GE(compared, 3) << "the flight reached too few dots to compare";
        if (flying) flying->gameObject()->SetActive(false);
    }
}

}  // namespace
