// Physics2D: the game's entry to the current engine's physics world (PhysicsWorld): queries and the layer
// collision matrix. Main thread; callable any time a frame runs, contact handlers included.
//
// Queries see every enabled collider (triggers too, body-less or not) whose layer is in `layerMask`.
// Colliders sit where the last physics step left them; colliders enabled since then (or whose body came or
// went) are placed from their transforms when the query runs. SyncTransforms() places and reshapes every
// collider from its transform and values now. Layers and tags are read as they are at the query.
//
// Orders (stable):
//   OverlapCircleAll, OverlapPointAll: nearest first, by the distance from the centre to the collider (0
//     when the centre is inside it), ties in creation order of the colliders.
//   CircleCastAll, RaycastAll: by distance along the cast; ties nearest to the origin first, then creation
//     order. Colliders that overlap the start are hits at distance 0, so a cast of length 0 lists what the
//     start overlaps in OverlapCircleAll's order.
// Casts normalise `direction`; a zero direction or a zero distance is a cast of length 0. A distance of
// Infinity reaches up to kMaxCastDistance. One hit per collider (its nearest).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

class Collider2D;

class Physics2D {
  public:
    static constexpr int AllLayers = LayerMask::Everything;
    static constexpr float kMaxCastDistance = 1e5f;

    // (0, -9.81) unless changed on the world.
    static Vector2 gravity();

    // Layer collision matrix (symmetric, everything collides by default). Contacts between colliders of
    // two layers that do not collide end at the next step.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static void SetLayerCollision(int layerA, int layerB, bool collide) {
        IgnoreLayerCollision(layerA, layerB, !collide);
    }
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = Mathf::Infinity, int layerMask = AllLayers);
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = Mathf::Infinity, int layerMask = AllLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = Mathf::Infinity,
                                                   int layerMask = AllLayers);

    static void SyncTransforms();
};
