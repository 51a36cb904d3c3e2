// The pet controllers, on the body of a pet (Pet::pet): PetCtrl (Pet_1, an aimed shot at the nearest enemy
// plane or enemy planet piece within 20 units), PetCtrl2 (Pet_2, a five-way burst at 72° steps, force 500)
// and PetCtrl3 (Pet_3, one shot in a random whole-degree direction). A pet stands where it appeared, fires a
// volley every `shootTime` from one frame after its body shows, and dies `destroyTime` later, or at once
// when an enemy planet piece, an enemy plane or an enemy missile touches it (the missile finishes; pet 1
// also hits the plane). Death: the flash, 0.5 s, the death effect, 0.5 s, back to `petPool`; a second
// death trigger is ignored. Play's end starts the death at once, and a dying pet fires and hits nothing,
// so nothing a pet does after the stage ends kills or pays.
//
// Pet missiles come from the pool "PetMissile" + the missile template's name (shared by pets with the same
// template; the first creator sets its size), armed with `shooter` and the pet's ability record, read when
// the controller first starts. Times: scaled seconds. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/AbilityInfo.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "weapons/abilities/AbilityFileName.h"

class Collider2D;
class Pet;
class PetMissile;
class Shooter;

class PetCtrl : public Component {
  public:
    static constexpr float kDeathStep = 0.5f;
    static constexpr float kSearchRadius = 20.f;

    Ref<Shooter> shooter;
    float destroyTime = 6.f;
    Template missilePref;
    float power = 500.f;
    Ref<ObjectPool> missilePool;
    float shootTime = 0.8f;
    Ref<Pet> pet;
    std::shared_ptr<AbilityInfo> abilityInfo;
    Ref<ObjectPool> petPool;
    bool isDestroyStart = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    // The death sequence (once per life).
    void Destroy();
    // One volley now.
    void Fire();
    // The directions of one volley (unit vectors); empty when there is nothing to shoot at.
    virtual std::vector<Vector2> VolleyDirections();
    virtual float VolleyForce() const { return power; }

    virtual AbilityFileName Ability() const { return AbilityFileName::Pet_1; }
    virtual int MissilePoolSize() const { return 30; }
    // Whether the pet hits an enemy plane that touches it before it dies.
    virtual bool HitsPlanes() const { return true; }

  protected:
    Vector2 Up() const;

  private:
    void Prepare();
    Routine Shooting();
    Routine DelayDestroy();
    Routine DestroyRoutine();
    PetMissile* Launch(Vector2 direction, float force);

    bool prepared_ = false;
    ScopedConnection clearConnection_;
};

class PetCtrl2 : public PetCtrl {
  public:
    static constexpr int kRays = 5;
    static constexpr float kRayStep = 72.f;
    static constexpr float kBurstForce = 500.f;
    std::vector<Vector2> VolleyDirections() override;
    float VolleyForce() const override { return kBurstForce; }
    AbilityFileName Ability() const override { return AbilityFileName::Pet_2; }
    int MissilePoolSize() const override { return 20; }
    bool HitsPlanes() const override { return false; }
};

class PetCtrl3 : public PetCtrl {
  public:
    std::vector<Vector2> VolleyDirections() override;
    AbilityFileName Ability() const override { return AbilityFileName::Pet_3; }
    int MissilePoolSize() const override { return 20; }
    bool HitsPlanes() const override { return false; }
};
