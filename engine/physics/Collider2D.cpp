/*
 * Computes the collider's world geometry on demand: LocalShapes gives the pieces, WorldShapes
 * moves them by the current transform, and the queries work on that fresh copy. No shape is cached
 * here, so a query costs a rebuild but never lags behind the transform.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() {
    Engine::Current().System<PhysicsWorld>().Add(this);
}

void Collider2D::OnDisable() {
    // The world is looked up from the proxy and not from Engine::Current(), so leaving does not
    // depend on which engine is current now.
    if (PhysicsWorld* w = PhysicsWorld::Of(proxy_)) w->Remove(this);
}

std::vector<ConvexShape> Collider2D::WorldShapes() const {
    std::vector<ConvexShape> local;
    LocalShapes(local);
    Matrix2D m = transform()->localToWorldMatrix();
    for (auto& s : local) s = s.Transformed(m);
    return local;
}

Bounds Collider2D::bounds() const {
    auto shapes = WorldShapes();
    // With no pieces the result is a zero-size box at the object's position.
    if (shapes.empty()) {
        Vector3 p = transform()->position();
        return {{p.x, p.y, 0.f}, {}};
    }
    Vector2 lo, hi;
    // The box grows from the first piece; growing it from zero would pull the world origin in.
    shapes[0].Extent(lo, hi);
    for (size_t i = 1; i < shapes.size(); ++i) {
        Vector2 a, b;
        shapes[i].Extent(a, b);
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
    }
    return Bounds::FromMinMax({lo.x, lo.y, 0.f}, {hi.x, hi.y, 0.f});
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent())
        for (Rigidbody2D* rb : t->gameObject()->GetComponents<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    auto shapes = WorldShapes();
    return std::any_of(shapes.begin(), shapes.end(), [&](const ConvexShape& s) { return s.Contains(point); });
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    Vector2 best = point;
    // A finite distance beats infinity, so the first piece sets best; with no pieces the point
    // itself is returned.
    float bestDist = Mathf::Infinity;
    for (const auto& s : WorldShapes()) {
        Vector2 q = s.ClosestPoint(point);
        float d = (q - point).sqrMagnitude();
        if (d < bestDist) {
            bestDist = d;
            best = q;
        }
    }
    return best;
}

int Collider2D::shapeCount() const {
    std::vector<ConvexShape> local;
    LocalShapes(local);
    return static_cast<int>(local.size());
}
