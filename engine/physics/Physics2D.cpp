/*
 * Forwards static queries and layer settings to the current engine's PhysicsWorld, looked up
 * afresh on each call, and resolves a hit's object, transform and tag through its collider. A ray
 * is cast as a circle of radius 0. Single-result queries run the full query and take the first
 * entry of its sorted list.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
PhysicsWorld& Active() {
    return PhysicsWorld::Current();
}

template <class T>
T First(std::vector<T> all) {
    // No hit yields a value-initialised T, which for a collider pointer is null.
    return all.empty() ? T{} : all.front();
}
}  // namespace

GameObject* RaycastHit2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}
const std::string& RaycastHit2D::tag() const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    return collider ? collider->tag() : none;
}

Vector2 Physics2D::gravity() {
    return Active().gravity;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    Active().SetLayerCollision(a, b, !ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // LayersCollide is false for a layer outside 0..31, so such a layer reads as ignored here,
    // although IgnoreLayerCollision leaves the matrix unchanged for it.
    return !Active().LayersCollide(a, b);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return Active().OverlapCircleAll(point, radius, layerMask);
}
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // The world gives every collider containing the point distance 0, so the one with the lowest
    // serial comes first.
    return First(OverlapPointAll(point, layerMask));
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return Active().OverlapPointAll(point, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return First(RaycastAll(origin, direction, distance, layerMask));
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    return Active().CastAll(origin, 0.f, direction, distance, layerMask);
}
RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) {
    return First(CircleCastAll(origin, radius, direction, distance, layerMask));
}
std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, int layerMask) {
    return Active().CastAll(origin, radius, direction, distance, layerMask);
}

void Physics2D::SyncTransforms() {
    Active().SyncTransforms();
}
