// PhysicsWorld: the engine's 2D physics system (an EngineSystem: Engine::Current().System<PhysicsWorld>(),
// created on first use, destroyed with the engine after every object). Box2D 2.4 files the colliders'
// pieces in its AABB tree and tests them; the motion of bodies is integrated here. Game code talks to it
// through Rigidbody2D, the colliders and Physics2D. Main thread only; the world is never changed while a
// step iterates it (callbacks run after the step, see below).
//
// One physics step (OnPhysicsStep, once per 0.02 s of scaled time, after FixedUpdate):
//   1. bodies and colliders are placed from their transforms (moved, added, resized, re-layered ones);
//   2. bodies move (see Rigidbody2D.h) and their transforms are set;
//   3. touching pairs are found at the new poses. A pair touches when the shapes overlap or meet exactly.
//      A body that moved further than half its smallest collider extent is swept along its move (rotation
//      aside), so a fast body that passes through a collider within one step still touches it;
//   4. the contact callbacks are dispatched (below).
//
// Contacts: a pair is reported when at least one of its colliders is a trigger, their layers collide, they
// are not on the same body, and at least one of them rides on a Rigidbody2D (dynamic or kinematic alike).
// There is no collision response: solid colliders pass through each other without callbacks.
// Dispatch order after a step:
//   1. OnTriggerExit2D for pairs that stopped touching;
//   2. OnTriggerEnter2D for pairs that began, earliest in the step first (swept bodies know when they
//      touched; others count as touching at the end); a pair that began and ended within the step (a
//      sweep through) gets its OnTriggerExit2D right after its OnTriggerEnter2D;
//   3. OnTriggerStay2D for pairs that touched at the end of this step and of the last one.
// Within a group, pairs go in creation order of their colliders (by the older collider of each pair, then
// the younger). Each pair calls every component of the older collider's object (with the other collider),
// enabled or not, then every component of the other's; objects being destroyed are skipped.
// A side that was told of an enter is told of the exit: when a collider is disabled or its object is
// deactivated or destroyed, its pairs end at once with OnTriggerExit2D. Handlers may deactivate, destroy,
// move or create objects: an event whose collider has left is dropped; changes take effect at the next
// step or query.
#pragma once

#include <optional>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

class Collider2D;
class Rigidbody2D;
namespace physics_detail {
struct BodyProxy;
struct ColliderProxy;
}  // namespace physics_detail

class PhysicsWorld final : public EngineSystem {
  public:
    struct Pose {
        Vector2 position{};
        float rotation = 0.f;  // degrees
        bool operator==(const Pose&) const = default;
    };
    // What the last step did.
    struct Stats {
        int bodies = 0;
        int colliders = 0;
        int touchingPairs = 0;  // pairs touching at the end of the step
        int sweptBodies = 0;
        int callbacks = 0;  // pair events dispatched (enter, stay or exit; each reaches both sides)
    };

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current engine's world, created on first use.
    static PhysicsWorld& Current();

    void OnPhysicsStep(float dt) override;

    Vector2 gravity{0.f, -9.81f};

    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // Places every body and collider from its transform now.
    void SyncTransforms();

    // Queries, as Physics2D documents them.
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask);
    // A ray when radius is 0.
    std::vector<RaycastHit2D> CastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                      int layerMask);

    const Stats& stats() const;

  private:
    friend class Collider2D;
    friend class Rigidbody2D;
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    // Places the body at once; a part left empty keeps its current value (the transform's, when the
    // transform was moved since the last step).
    void Teleport(Rigidbody2D* body, std::optional<Vector2> position, std::optional<float> rotation);
    static PhysicsWorld* Of(const physics_detail::ColliderProxy* proxy);
    static PhysicsWorld* Of(const physics_detail::BodyProxy* proxy);
    static Pose PoseOf(const physics_detail::BodyProxy* proxy);
    static float UsableMass(Rigidbody2D& body);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};
