// The pets: which pet a destroyed plane brings, when a pet fires and dies, where its volleys go, and what a
// pet missile deals: its own share of what it hits, untouched by other missiles' contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/framework/MyExtension.h"
#include "core/stage/StageMgr.h"
#include "tests/weapons/fixtures/ReleaseFixture.h"
#include "weapons/abilities/Pet.h"
#include "weapons/abilities/PetCtrl.h"
#include "weapons/missiles/PetMissile.h"

namespace {

// The two times belong together: 2 s of life at one volley per 0.5 s leaves three volleys, because
// the fourth would fall on the end of the life. Changing either one changes the count the tests
// expect.
constexpr float kShootTime = 0.5f;
constexpr float kLife = 2.f;

// Builds a pet in two parts: a root with the Pet view, and a body below it that carries the
// collider, the gun and the controller. Ctrl selects which of the three pets it is. The missile
// template is captured by value, so the builder does not depend on the caller's argument.
template <class Ctrl>
Template PetTemplate(const std::string& name, const Template& missile) {
    return Template{.name = name, .build = [missile](GameObject& root) {
                        auto* view = root.AddComponent<Pet>();
                        GameObject* body = GameObject::Create("Body", root.transform());
                        auto* rb = body->AddComponent<Rigidbody2D>();
                        rb->bodyType = RigidbodyType2D::Kinematic;
                        auto* collider = body->AddComponent<CircleCollider2D>();
                        collider->isTrigger = true;
                        collider->radius = 0.1f;
                        auto* gun = body->AddComponent<Shooter>();
                        gun->Setting(PetMissile::Record(PetMissile::kBaseSolidity), false);
                        auto* ctrl = body->AddComponent<Ctrl>();
                        ctrl->shooter = gun;
                        ctrl->destroyTime = kLife;
                        ctrl->shootTime = kShootTime;
                        // Deliberately different from the 500 expected of Pet_2's burst, so that
                        // test would fail if the burst used this value.
                        ctrl->power = 300.f;
                        ctrl->missilePref = missile;
                        ctrl->pet = view;
                        view->pet = body;
                        // The body starts hidden and is shown by the view when the pet is spawned.
                        // LivePets relies on this to tell a pet in play from one waiting in its
                        // pool.
                        body->SetActive(false);
                    }};
}

// The registry stands between the parts: tests put abilities into it with Pick and call its
// SpawnPet, which chooses the template, takes a pet from its pool and places it at the plane.
class PetTest : public ReleaseFixture {
  protected:
    void SetUp() override {
        ReleaseFixture::SetUp();
        stage = MakeWith<StageMgr>("StageMgr");
        // Static because the registry keeps pointers to these templates, which must outlast SetUp
        // and the test body.
        static const Template missile = Kind<PetMissile>("TestPetMissile");
        static const Template pets[3] = {PetTemplate<PetCtrl>("Pet1", missile),
                                         PetTemplate<PetCtrl2>("Pet2", missile),
                                         PetTemplate<PetCtrl3>("Pet3", missile)};
        registry->pet_1 = &pets[0];
        registry->pet_2 = &pets[1];
        registry->pet_3 = &pets[2];
        at = MakeObject("Plane");
        at->transform()->SetPosition({1.f, 2.f});
    }

    // Controllers of pooled pets may still exist in the scene, so those under an inactive object
    // are left out. Pet_2 and Pet_3 are found too, through the shared PetCtrl base.
    static std::vector<PetCtrl*> LivePets() {
        std::vector<PetCtrl*> out;
        for (PetCtrl* c : GameObject::FindObjectsOfType<PetCtrl>())
            if (c->gameObject()->activeInHierarchy()) out.push_back(c);
        return out;
    }

    StageMgr* stage = nullptr;
    GameObject* at = nullptr;
};

// First means the lowest pet number, not the earliest pick: in the third case Pet_3 is picked
// before Pet_1 and Pet_1 still comes.
TEST_F(PetTest, ADestroyedPlaneBringsTheFirstHeldPet) {
    struct Case {
        std::vector<AbilityFileName> held;
        AbilityFileName brought;
    };
    using A = AbilityFileName;
    const Case cases[] = {{{A::Pet_3}, A::Pet_3},
                          {{A::Pet_2, A::Pet_3}, A::Pet_2},
                          {{A::Pet_3, A::Pet_1}, A::Pet_1},
                          {{A::Pet_1, A::Pet_2, A::Pet_3}, A::Pet_1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(AbilityFileNameText(c.brought));
        registry->held.clear();
        for (A a : c.held) registry->Pick(a, 30.f);
        EXPECT_TRUE(registry->isStartSpawnPet);
        registry->SpawnPet(at->transform());
        std::vector<PetCtrl*> pets = LivePets();
        ASSERT_EQ(pets.size(), 1u) << "its body shows at once without a spawn effect";
        EXPECT_EQ(pets[0]->Ability(), c.brought);
        EXPECT_EQ(Vector2(pets[0]->transform()->position()), Vector2(1.f, 2.f));
        pets[0]->Destroy();
        // Destroy starts a death of 1 s. Waiting it out keeps the old pet from being counted along
        // with the next case's.
        Advance(1.1f, 0.05f);
        EXPECT_TRUE(LivePets().empty());
    }
    registry->held.clear();
    registry->SpawnPet(at->transform());
    EXPECT_TRUE(LivePets().empty()) << "no pet held: none";
}

TEST_F(PetTest, APetFiresEveryShootTimeAndGoesBackToItsPoolOneSecondAfterItsLifeEnds) {
    registry->Pick(AbilityFileName::Pet_2, 30.f);
    registry->SpawnPet(at->transform());
    PetCtrl* pet = LivePets().at(0);
    // Fetched while the pet is in play, so its return can be checked without going through the pet
    // again.
    ObjectPool* pool = pet->petPool.get();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->UsingPoolCnt(), 1);
    std::vector<float> volleys;
    // Covers the 2 s of life, the 1 s the pet takes to go and 0.2 s to spare. The variable t
    // counts just the loop's own steps.
    for (float t = 0.f; t < kLife + 1.2f; t += 0.01f) {
        std::vector<PetMissile*> out = Flying<PetMissile>();
        if (!out.empty()) {
            volleys.push_back(t);
            // Speed and directions are checked on the first volley alone. The additional 0.02 s
            // step inside is not added to t, so the later volleys are noted about 0.02 s early,
            // which the 0.05 s tolerance below absorbs.
            if (volleys.size() == 1) {
                // A five-way burst 72° apart from the pet's up direction, whatever its power.
                Step(0.02f);
                std::vector<float> angles;
                for (PetMissile* m : out) {
                    // Expects 500 × 0.02 = 10 units per second, although the pet's power is set to
                    // 300.
                    EXPECT_NEAR(VelocityOf(m).magnitude(), 500.f * 0.02f, 1e-2f);
                    // The angle is taken from the origin to the velocity, so it is the flight
                    // direction and not the position. Rounding to whole degrees allows an exact
                    // comparison of the lists.
                    angles.push_back(std::round(Extension::MyExtension::GetAngle({0.f, 0.f}, VelocityOf(m))));
                    EXPECT_EQ(m->abilityInfo, registry->held[AbilityFileName::Pet_2]);
                }
                // Sorted because the order in which the missiles are found says nothing about the
                // order in which they were fired.
                std::sort(angles.begin(), angles.end());
                EXPECT_EQ(angles, (std::vector<float>{0.f, 72.f, 144.f, 216.f, 288.f}));
            }
            // Takes the volley out of flight at once. Otherwise the next pass would find the same
            // missiles and count them as a new volley.
            for (PetMissile* m : out) m->OutOfScreenInit();
        }
        Step(0.01f);
    }
    // Volleys at 0.5, 1.0 and 1.5 s; the life ends at 2 s (no volley from then on).
    ASSERT_EQ(volleys.size(), 3u);
    // The index starts at 0, so volley i is due at 0.5 × (i + 1): 0.5, 1.0 and 1.5 s.
    for (size_t i = 0; i < volleys.size(); ++i) EXPECT_NEAR(volleys[i], kShootTime * (i + 1), 0.05f);
    EXPECT_EQ(pool->UsingPoolCnt(), 0) << "back in its pool by 3 s";
}

TEST_F(PetTest, ADeathStartsOnceAndPlaysEndStopsThePet) {
    registry->Pick(AbilityFileName::Pet_1, 30.f);
    registry->SpawnPet(at->transform());
    PetCtrl* pet = LivePets().at(0);
    ObjectPool* pool = pet->petPool.get();
    // Shorter than the shoot time of 0.5 s, so the death begins before the first volley.
    Advance(0.3f, 0.01f);
    pet->Destroy();
    Advance(0.5f, 0.01f);
    pet->Destroy();  // a second trigger during the sequence changes nothing
    // Now 0.95 s after the first trigger, and the pet is still out. The next 0.1 s crosses the 1 s
    // mark. Had the second call restarted the sequence, the pet would stay until 1.5 s.
    Advance(0.45f, 0.01f);
    EXPECT_EQ(pool->UsingPoolCnt(), 1);
    Advance(0.1f, 0.01f);
    EXPECT_EQ(pool->UsingPoolCnt(), 0) << "1 s after the first trigger";

    // The end of play: the pet dies at once and fires no more while dying.
    GameObject* target = MakeObject("EnemyPlaneNear");
    // An enemy two units above the pet, so that the lack of a target cannot be the reason why
    // nothing is fired.
    target->tag = "Enemy";
    target->AddComponent<CircleCollider2D>()->radius = 0.1f;
    target->transform()->SetPosition({1.f, 4.f});
    registry->SpawnPet(at->transform());
    stage->StageClearEvent.Raise();
    // Two full shoot times, in which a pet that was still shooting would have fired.
    Advance(kShootTime * 2.f, 0.01f);
    EXPECT_TRUE(Flying<PetMissile>().empty());
    Advance(0.2f, 0.01f);
    EXPECT_TRUE(LivePets().empty());
}

TEST_F(PetTest, APetMissileDealsItsOwnShareOfWhatItHits) {
    struct Case {
        float percent;
        float pieceSolidity;
        float expected;
    };
    // The rows fit a base of 10 plus the percentage of the piece's solidity: 10 + 30% of 200 = 70,
    // 10 + 30% of 10 = 13, 10 + 100% of 50 = 60.
    const Case cases[] = {{30.f, 200.f, 70.f}, {30.f, 10.f, 13.f}, {100.f, 50.f, 60.f}};
    auto record =
        std::make_shared<AbilityInfo>("Pet_1", "", "", 10, 0, false, false, 30.f, 0.f, 0.f, 1.f, Price{});
    for (const Case& c : cases) {
        // The same record is changed between calls, so the percentage has to be read from it each
        // time.
        record->defaultValue = c.percent;
        EXPECT_FLOAT_EQ(PetMissile::SolidityAgainst(record.get(), c.pieceSolidity), c.expected);
    }
    EXPECT_FLOAT_EQ(PetMissile::SolidityAgainst(nullptr, 200.f), PetMissile::kBaseSolidity)
        << "no record: the base damage";

    // Two missiles of one pet: one strikes a hard piece; the other still deals its own.
    registry->Pick(AbilityFileName::Pet_1, 30.f);
    Shooter* gun = MakeShooter(PetMissile::Record(PetMissile::kBaseSolidity), false, {.counting = false});
    Ref<ObjectPool> pool;
    Shooter::MakeMissilePool(Kind<PetMissile>("PetShots"), pool, 2);
    // Does by hand what firing would do: the shooter, the pool and the ability record are filled
    // in before the missile is activated, so it never runs without them.
    auto launch = [&](Vector2 p) {
        GameObject* go = pool->Pop();
        auto* m = go->GetComponent<PetMissile>();
        m->shooter = gun;
        m->missilePool = pool;
        m->abilityInfo = registry->held[AbilityFileName::Pet_1];
        go->SetActive(true);
        go->transform()->SetPosition(p);
        return m;
    };
    PetMissile* striking = launch({5.f, 5.f});
    // Far from the first missile and from the piece, so nothing but shared state could change it.
    PetMissile* other = launch({-5.f, -5.f});
    Destructible* piece = TestPieces::MakePiece({.solidity = 200.f}, {5.f, 5.f});
    // Calls the contact directly instead of flying the missile. It should store 10 + 30% of 200 =
    // 70 in this missile alone.
    striking->MissileCollisionEnter(piece);
    EXPECT_FLOAT_EQ(striking->solidity, 70.f);
    EXPECT_FLOAT_EQ(other->GetSolidity(), PetMissile::kBaseSolidity) << "untouched by the other's contact";
    // Both missiles read this one record. If the contact wrote its 70 here, the other missile
    // would take it over.
    EXPECT_EQ(gun->info->info.solidity, PetMissile::kBaseSolidity)
        << "the shared shooter record is not rewritten";
}

}  // namespace
