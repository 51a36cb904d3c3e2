#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactGrid.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

// How Box2D serves here. Its dynamic AABB tree files every convex piece of every enabled collider; its
// shapes, distance (GJK), shape cast and ray cast routines test them. Its world and solver are not used:
//  - b2World pairs no two static or kinematic bodies, finds sensor overlaps before it moves the bodies
//    (so they come a step late), and its solver caps a body's travel at 2 units per step (100 units/s at
//    0.02 s) and the speed it reports;
//  - the engine needs neither collision response nor joints, only where triggers touch.
// So bodies are moved here and each step asks the trees, for every piece that rides on a Rigidbody2D, which
// pieces lie near; touching is then tested exactly (polygons without Box2D's skin). A pair therefore needs
// a body on one side, whatever its type.
// Two trees: one files every piece that rides on a body, one files each body-less collider whole (the box
// around its pieces). A turning planet's collider is split into many overlapping pieces; filed one by one
// they made every query near a planet walk all of them, and every turn re-file them. The pieces of a
// collider found in the second tree are then sorted out by their own tight boxes; what counts as touching
// is decided by the exact tests alone, so the filing changes no result. The step's own search lays the same
// boxes out on a grid (ContactGrid) once per step instead of walking a tree for every moving piece.

using Pose = PhysicsWorld::Pose;

namespace physics_detail {
struct ColliderProxy;

// One convex piece of a collider, in its owner's frame, filed in the tree.
struct ShapeProxy {
    ColliderProxy* cp = nullptr;
    bool isCircle = true;
    b2CircleShape circle;
    b2PolygonShape polygon;
    int32 id = b2_nullNode;
    b2AABB box{};  // tight, in the world, at the owner's pose
    // Filed in the body tree when the owner is a body; a body-less collider is filed whole (ColliderProxy).
    const b2Shape& shape() const {
        return isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(polygon);
    }
};

// The frame colliders ride on: a Rigidbody2D, or the transform of one body-less collider.
struct BodyProxy {
    PhysicsWorld* world = nullptr;
    Rigidbody2D* rb = nullptr;                     // null for a body-less collider's frame
    Pose pose{};                                   // the body's own pose (not rounded through the transform)
    Pose start{};                                  // pose before this step's move
    Pose seen{};                                   // the transform as last read or written
    b2Transform xf{b2Vec2(0.f, 0.f), b2Rot(0.f)};  // pose, for Box2D
    float z = 0.f;  // world z of the transform, kept when the pose is written back
    bool fresh = true;
    bool warnedPose = false;
    float minExtent = 0.f;  // smallest side of a piece's box; moves beyond half of it are swept
    std::vector<ColliderProxy*> colliders;
};

struct ColliderProxy {
    PhysicsWorld* world = nullptr;
    Collider2D* collider = nullptr;
    uint32_t serial = 0;
    BodyProxy* owner = nullptr;
    std::unique_ptr<BodyProxy> own;  // the frame of a body-less collider
    std::vector<std::unique_ptr<ShapeProxy>> shapes;
    int32 leaf = b2_nullNode;  // the whole collider in the frame tree, when it rides on no body
    b2AABB box{};              // around its pieces' tight boxes, while filed whole
    // What the shapes were built from, and the filter values of the last step.
    Matrix2D relative{};
    std::array<float, 3> key{};
    Vector2 offset{};
    bool isTrigger = false;
    int layer = 0;
    size_t signature = 0;  // of the transform chain, to notice re-parenting
    bool dirty = true;
    bool built = false;
    bool warnedShape = false;
    bool warnedLayer = false;
    // Query scratch.
    uint64_t queryStamp = 0;
    size_t queryIndex = 0;
    std::vector<uint64_t> pairKeys;  // the keys of its pairs, in no order
};

}  // namespace physics_detail

using physics_detail::BodyProxy;
using physics_detail::ColliderProxy;
using physics_detail::ShapeProxy;

namespace {

constexpr float kTouch = 10.f * b2_epsilon;
constexpr float kDeg = Mathf::Deg2Rad;

b2Vec2 V(Vector2 v) {
    return {v.x, v.y};
}
Vector2 V(b2Vec2 v) {
    return {v.x, v.y};
}
b2Transform XF(const Pose& p) {
    return b2Transform(V(p.position), b2Rot(p.rotation * kDeg));
}
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(const Pose& p) {
    return Finite(p.position) && std::isfinite(p.rotation);
}

const b2Transform& XfOf(const ShapeProxy& s) {
    return s.cp->owner->xf;
}

std::string NameOf(const Component* c) {
    return c && c->gameObject() ? "\"" + c->gameObject()->name + "\"" : std::string("an object");
}

// The world frame of a transform, computed as Transform does, with a fingerprint of its parent chain.
struct Frame {
    Matrix2D m;
    float rotation = 0.f;
    float z = 0.f;
    size_t signature = 0;
    Pose pose() const { return {{m.tx, m.ty}, rotation}; }
};

Frame Walk(const Transform* t) {
    Frame f;
    f.m = Matrix2D::TRS(t->localPosition(), t->localRotation(), t->localScale());
    f.rotation = t->localRotation();
    f.z = t->localPosition().z;
    f.signature = std::hash<const void*>{}(t);
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        f.m = Matrix2D::TRS(p->localPosition(), p->localRotation(), p->localScale()) * f.m;
        f.rotation += p->localRotation();
        f.z += p->localPosition().z;
        f.signature = f.signature * 1000003u ^ std::hash<const void*>{}(p);
    }
    return f;
}

bool Near(const Matrix2D& a, const Matrix2D& b) {
    const float x[6] = {a.a, a.b, a.c, a.d, a.tx, a.ty};
    const float y[6] = {b.a, b.b, b.c, b.d, b.tx, b.ty};
    for (int i = 0; i < 6; ++i)
        if (!(std::fabs(x[i] - y[i]) <= 1e-5f * (1.f + std::fabs(y[i])))) return false;
    return true;
}

// Box2D gives polygons a skin; the engine's shapes have none.
b2DistanceProxy CoreProxy(const ShapeProxy& s) {
    b2DistanceProxy p;
    p.Set(&s.shape(), 0);
    p.m_radius = s.isCircle ? s.circle.m_radius : 0.f;
    return p;
}

// Distance between the surfaces (0 when they overlap) and the nearest points.
b2DistanceOutput Distance(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b,
                          const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA = a;
    in.proxyB = b;
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out;
}

b2Transform Identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

// Distance from a world point to a piece, with the piece's nearest point.
float PointDistance(const ShapeProxy& s, Vector2 p, Vector2* nearest = nullptr) {
    b2Vec2 v = V(p);
    b2DistanceProxy point;
    point.Set(&v, 1, 0.f);
    b2DistanceOutput out = Distance(CoreProxy(s), XfOf(s), point, Identity());
    if (nearest) *nearest = out.distance > 0.f ? V(out.pointA) : p;
    return out.distance;
}

// Where a quick look settles whether two shapes touch; GJK answers the rest.
enum class Quick { Apart, Touching, Unsure };

// Far above the touching distance and the rounding of either way of measuring: the quick look decides
// only where GJK could not answer otherwise.
constexpr float kSure = 1e-3f;

// Points rounded by `radius` (a disc, or a swept disc) against a polygon: apart when all of them lie beyond
// one edge's line by more than the radius and the margins (the polygon lies on the inner side of every edge
// line, so nothing beyond one is nearer than that). A single point inside every edge line by the margin is
// inside the polygon: touching.
Quick QuickAgainstPolygon(const b2Vec2* points, int count, float radius, const b2PolygonShape& polygon,
                          const b2Transform& xf) {
    b2Vec2 local[2 * b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i) local[i] = b2MulT(xf, points[i]);
    float deepest = -b2_maxFloat;  // the greatest height of a single point over the edge lines
    for (int e = 0; e < polygon.m_count; ++e) {
        float nearest = b2_maxFloat;
        for (int i = 0; i < count; ++i)
            nearest = std::min(nearest, b2Dot(polygon.m_normals[e], local[i] - polygon.m_vertices[e]));
        if (nearest > radius + kTouch + kSure) return Quick::Apart;
        deepest = std::max(deepest, nearest);
    }
    return count == 1 && deepest < -kSure ? Quick::Touching : Quick::Unsure;
}

Quick QuickLook(const ShapeProxy& a, const ShapeProxy& b) {
    if (a.isCircle && b.isCircle) {
        float reach = a.circle.m_radius + b.circle.m_radius;
        float d = b2Distance(b2Mul(XfOf(a), a.circle.m_p), b2Mul(XfOf(b), b.circle.m_p));
        if (d > reach + kTouch + kSure) return Quick::Apart;
        return d < reach - kSure ? Quick::Touching : Quick::Unsure;
    }
    if (a.isCircle || b.isCircle) {
        const ShapeProxy& disc = a.isCircle ? a : b;
        const ShapeProxy& poly = a.isCircle ? b : a;
        b2Vec2 centre = b2Mul(XfOf(disc), disc.circle.m_p);
        return QuickAgainstPolygon(&centre, 1, disc.circle.m_radius, poly.polygon, XfOf(poly));
    }
    return Quick::Unsure;
}

// Distance from p to the segment from a to b.
float SegmentDistance(b2Vec2 a, b2Vec2 b, b2Vec2 p) {
    const b2Vec2 ab = b - a;
    const float len2 = b2Dot(ab, ab);
    const float t = len2 > 0.f ? b2Clamp(b2Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return b2Distance(a + t * ab, p);
}

bool Touching(const ShapeProxy& a, const ShapeProxy& b) {
    Quick q = QuickLook(a, b);
    if (q != Quick::Unsure) return q == Quick::Touching;
    return Distance(CoreProxy(a), XfOf(a), CoreProxy(b), XfOf(b)).distance <= kTouch;
}

// Time of impact in [0, 1] of shape b moving by `translation` against a fixed shape a. b2ShapeCast keeps at
// least a skin of b2_polygonRadius on both shapes and aims for their radii minus one skin; b's radius is
// padded so that the aimed distance is the sum of the true radii (exact for a circle against anything).
bool ShapeCast(const b2DistanceProxy& a, const b2Transform& xa, b2DistanceProxy b, const b2Transform& xb,
               Vector2 translation, float& lambda) {
    if (a.m_radius > 0.f) b.m_radius += b2_polygonRadius;
    b2ShapeCastInput in;
    in.proxyA = a;
    in.proxyB = b;
    in.transformA = xa;
    in.transformB = xb;
    in.translationB = V(translation);
    b2ShapeCastOutput out;
    if (!b2ShapeCast(&out, &in) || !(out.lambda >= 0.f && out.lambda <= 1.f)) return false;
    lambda = out.lambda;
    return true;
}

// Box2D asserts on polygons it cannot hull; keep only corners it would keep, and only real areas.
int UsablePolygon(const ConvexShape& s, b2Vec2 (&out)[b2_maxPolygonVertices]) {
    const float weld = 0.5f * b2_linearSlop * 1.05f;
    int n = 0;
    for (int i = 0; i < s.count && n < b2_maxPolygonVertices; ++i) {
        b2Vec2 v = V(s.vertices[i]);
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return 0;
        bool unique = true;
        for (int j = 0; j < n; ++j)
            if (b2DistanceSquared(v, out[j]) < weld * weld) unique = false;
        if (unique) out[n++] = v;
    }
    if (n < 3) return 0;
    float twice = 0.f;
    for (int i = 0; i < n; ++i) twice += b2Cross(out[i], out[(i + 1) % n]);
    return twice * 0.5f > 1e-6f ? n : 0;
}

// Calls fn(*T) for every entry of the tree whose filed box overlaps `box`.
template <class T, class F>
void QueryTree(const b2DynamicTree& tree, const b2AABB& box, F& fn) {
    struct Callback {
        const b2DynamicTree* tree;
        F* fn;
        bool QueryCallback(int32 id) {
            (*fn)(*static_cast<T*>(tree->GetUserData(id)));
            return true;
        }
    } cb{&tree, &fn};
    tree.Query(&cb, box);
}

b2AABB Union(const b2AABB& a, const b2AABB& b) {
    b2AABB u;
    u.Combine(a, b);
    return u;
}

struct PairRecord {
    ColliderProxy* a = nullptr;  // the older collider
    ColliderProxy* b = nullptr;
    uint64_t touchStep = 0;  // the last step at whose end the pair touched
    float toi = 1.f;         // when it began within this step, for new pairs
    bool enteredA = false;   // a's object was told of the enter
    bool enteredB = false;
    bool passThrough = false;  // began and ended within this step
    bool entered() const { return enteredA || enteredB; }
};

// A pair that ended, kept as colliders so that it outlives the records.
struct EndedPair {
    Collider2D* a;
    Collider2D* b;
    bool toA, toB;
};

enum class ContactEvent { Enter, Stay, Exit };

void Deliver(ContactEvent kind, Collider2D* self, Collider2D* other) {
    GameObject* go = self->gameObject();
    if (!self->alive() || !go || go->destroyRequested()) return;
    // The components there when the event began; one added by a handler waits for the next event.
    const auto& list = go->components();
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Component* c = list[i].get();
        if (!c->alive() || c->destroyRequested()) continue;
        switch (kind) {
            case ContactEvent::Enter:
                c->OnTriggerEnter2D(other);
                break;
            case ContactEvent::Stay:
                c->OnTriggerStay2D(other);
                break;
            case ContactEvent::Exit:
                c->OnTriggerExit2D(other);
                break;
        }
    }
}

void DeliverExit(const EndedPair& p) {
    if (p.toA) Deliver(ContactEvent::Exit, p.a, p.b);
    if (p.toB) Deliver(ContactEvent::Exit, p.b, p.a);
}

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner) : self(owner) { matrix.fill(~uint32_t{0}); }
    ~Impl() {
        for (auto& c : colliders) c->collider->proxy_ = nullptr;
        for (auto& b : bodies) b->rb->proxy_ = nullptr;
    }

    PhysicsWorld& self;
    b2DynamicTree bodyTree;   // pieces riding on a body
    b2DynamicTree frameTree;  // body-less colliders, whole
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;  // one per Rigidbody2D
    std::unordered_map<uint64_t, PairRecord> pairs;
    std::array<uint32_t, LayerMask::kLayerCount> matrix{};
    uint32_t nextSerial = 1;
    uint64_t stepNo = 0;
    uint64_t queryNo = 0;
    Stats stats;
    struct SweepHit {
        uint64_t key;
        ColliderProxy *a, *b;
        float toi;
    };
    std::vector<SweepHit> sweepHits;

    // Calls fn for every piece whose box may overlap `box`: a superset of those whose tight box does. The
    // pieces of a whole-filed collider are kept when their tight box lies within the tree's margin of it,
    // as their own filed boxes would have been.
    template <class F>
    void QueryPieces(const b2AABB& box, F&& fn) {
        QueryTree<ShapeProxy>(bodyTree, box, fn);
        b2AABB near = box;
        near.lowerBound -= b2Vec2(b2_aabbExtension, b2_aabbExtension);
        near.upperBound += b2Vec2(b2_aabbExtension, b2_aabbExtension);
        auto pieces = [&](const ColliderProxy& cp) {
            for (auto& s : cp.shapes)
                if (b2TestOverlap(s->box, near)) fn(*s);
        };
        QueryTree<ColliderProxy>(frameTree, box, pieces);
    }

    static uint64_t Key(const ColliderProxy* a, const ColliderProxy* b) {
        uint64_t lo = std::min(a->serial, b->serial), hi = std::max(a->serial, b->serial);
        return lo << 32 | hi;
    }

    // Whether two colliders on different frames may make a contact.
    bool Allowed(const ColliderProxy& a, const ColliderProxy& b) const {
        return a.owner != b.owner && (a.owner->rb || b.owner->rb) && (a.isTrigger || b.isTrigger) &&
               (matrix[a.layer] >> b.layer & 1u);
    }

    // --- frames and shapes ---------------------------------------------------------------------------

    // Puts a frame at its pose; `move` is this step's travel, which the tree stretches the boxes along.
    void Place(BodyProxy& bp, Vector2 move = {}) {
        if (!Finite(bp.pose)) {
            if (!bp.warnedPose)
                Log::Warning("Physics: " + NameOf(bp.rb) + " has a non-finite pose; it was not moved");
            bp.warnedPose = true;
            return;
        }
        bp.xf = XF(bp.pose);
        // The trees file fattened boxes: a piece (or whole collider) still inside its box stays where it is
        // filed (the trees only ever answer candidates; the tight boxes decide).
        for (ColliderProxy* cp : bp.colliders) {
            for (auto& s : cp->shapes) {
                s->shape().ComputeAABB(&s->box, bp.xf, 0);
                if (s->id == b2_nullNode || bodyTree.GetFatAABB(s->id).Contains(s->box)) continue;
                bodyTree.MoveProxy(s->id, s->box, V(move));
            }
            if (cp->leaf == b2_nullNode) continue;
            cp->box = WholeBox(*cp);
            if (!frameTree.GetFatAABB(cp->leaf).Contains(cp->box))
                frameTree.MoveProxy(cp->leaf, cp->box, V(move));
        }
    }

    static b2AABB WholeBox(const ColliderProxy& cp) {
        b2AABB box = cp.shapes.front()->box;
        for (auto& s : cp.shapes) box = Union(box, s->box);
        return box;
    }

    // Files a collider's pieces, built at its owner's pose.
    void File(ColliderProxy& cp) {
        if (cp.shapes.empty()) return;
        if (cp.owner->rb) {
            for (auto& s : cp.shapes) s->id = bodyTree.CreateProxy(s->box, s.get());
            return;
        }
        cp.box = WholeBox(cp);
        cp.leaf = frameTree.CreateProxy(cp.box, &cp);
    }

    void UpdateExtent(BodyProxy& bp) {
        float extent = Mathf::Infinity;
        for (ColliderProxy* cp : bp.colliders)
            for (auto& s : cp->shapes) {
                b2AABB box;
                s->shape().ComputeAABB(&box, Identity(), 0);
                b2Vec2 size = box.upperBound - box.lowerBound;
                extent = std::min({extent, size.x, size.y});
            }
        bp.minExtent = std::isfinite(extent) ? extent : 0.f;
    }

    void DestroyShapes(ColliderProxy& cp) {
        for (auto& s : cp.shapes)
            if (s->id != b2_nullNode) bodyTree.DestroyProxy(s->id);
        if (cp.leaf != b2_nullNode) frameTree.DestroyProxy(cp.leaf);
        cp.leaf = b2_nullNode;
        cp.shapes.clear();
        cp.built = false;
    }

    void Detach(ColliderProxy& cp) {
        if (!cp.owner) return;
        DestroyShapes(cp);
        auto& list = cp.owner->colliders;
        list.erase(std::remove(list.begin(), list.end(), &cp), list.end());
        UpdateExtent(*cp.owner);
        cp.owner = nullptr;
    }

    void DropOwnFrame(ColliderProxy& cp) {
        if (!cp.own) return;
        if (cp.owner == cp.own.get()) Detach(cp);
        cp.own.reset();
    }

    void Rebuild(ColliderProxy& cp, const Matrix2D& relative) {
        Collider2D& c = *cp.collider;
        DestroyShapes(cp);
        cp.relative = relative;
        std::vector<ConvexShape> local;
        c.LocalShapes(local);
        bool leftOut = false;
        for (const ConvexShape& piece : local) {
            ConvexShape s = piece.Transformed(relative);
            auto sp = std::make_unique<ShapeProxy>();
            sp->cp = &cp;
            sp->isCircle = s.isCircle();
            if (s.isCircle()) {
                if (!Finite(s.center) || !(s.radius >= 0.f && std::isfinite(s.radius))) {
                    leftOut = true;
                    continue;
                }
                sp->circle.m_p = V(s.center);
                sp->circle.m_radius = s.radius;
            } else {
                b2Vec2 corners[b2_maxPolygonVertices];
                int n = UsablePolygon(s, corners);
                if (n == 0) {
                    leftOut = true;
                    continue;
                }
                sp->polygon.Set(corners, n);
            }
            sp->shape().ComputeAABB(&sp->box, cp.owner->xf, 0);
            cp.shapes.push_back(std::move(sp));
        }
        File(cp);
        if (leftOut && !cp.warnedShape)
            Log::Warning("Physics: a collider piece on " + NameOf(&c) +
                         " is too small or not finite; it collides with nothing");
        cp.warnedShape = cp.warnedShape || leftOut;
        cp.built = true;
        UpdateExtent(*cp.owner);
    }

    int LayerOf(ColliderProxy& cp) {
        int layer = cp.collider->gameObject()->layer;
        if (LayerMask::IsValidLayer(layer)) return layer;
        if (!cp.warnedLayer)
            Log::Warning("Physics: " + NameOf(cp.collider) + " has layer " + std::to_string(layer) +
                         ", outside 0..31; it counts as layer 0");
        cp.warnedLayer = true;
        return 0;
    }

    // A body starts from its transform when the transform was moved since the pose was last written.
    void SyncBody(BodyProxy& bp) {
        Frame f = Walk(bp.rb->transform());
        bp.z = f.z;
        Pose now = f.pose();
        if (!bp.fresh && now == bp.seen) return;
        bp.fresh = false;
        bp.pose = bp.seen = now;
        Place(bp);
    }

    void WriteBack(BodyProxy& bp) {
        Transform* t = bp.rb->transform();
        t->SetPosition({bp.pose.position.x, bp.pose.position.y, bp.z});
        t->SetRotation(bp.pose.rotation);
        bp.seen = Walk(t).pose();
    }

    void SyncCollider(ColliderProxy& cp) {
        Collider2D& c = *cp.collider;
        Frame f = Walk(c.transform());
        if (cp.dirty || f.signature != cp.signature || !cp.owner) {
            Rigidbody2D* rb = c.attachedRigidbody();
            BodyProxy* want = rb && rb->proxy_ ? rb->proxy_ : nullptr;
            if (want) DropOwnFrame(cp);
            if (!want) {
                if (!cp.own) {
                    cp.own = std::make_unique<BodyProxy>();
                    cp.own->world = &self;
                }
                want = cp.own.get();
            }
            if (want != cp.owner) {
                Detach(cp);
                cp.owner = want;
                want->colliders.push_back(&cp);
            }
            cp.signature = f.signature;
        }
        if (cp.owner == cp.own.get()) {
            Pose now = f.pose();
            if (cp.own->fresh || !(now == cp.own->pose)) {
                cp.own->fresh = false;
                cp.own->pose = now;
                Place(*cp.own);
            }
        }
        Matrix2D relative =
            Matrix2D::TRS(cp.owner->pose.position, cp.owner->pose.rotation, {1, 1}).Inverse() * f.m;
        bool reshaped =
            !cp.built || c.ShapeKey() != cp.key || !(c.offset == cp.offset) || !Near(relative, cp.relative);
        cp.key = c.ShapeKey();
        cp.offset = c.offset;
        cp.isTrigger = c.isTrigger;
        cp.layer = LayerOf(cp);
        if (reshaped) Rebuild(cp, relative);
        cp.dirty = false;
    }

    // Every frame and collider (a step, SyncTransforms) or only those added or flagged since (queries).
    void Sync(bool everything) {
        for (auto& bp : bodies)
            if (everything || bp->fresh) SyncBody(*bp);
        for (auto& cp : colliders)
            if (everything || cp->dirty) SyncCollider(*cp);
    }

    // --- the step ------------------------------------------------------------------------------------

    void Integrate(float dt) {
        for (auto& bpp : bodies) {
            BodyProxy& bp = *bpp;
            Rigidbody2D& rb = *bp.rb;
            bp.start = bp.pose;
            if (!rb.isKinematic())
                rb.velocity += (self.gravity * rb.gravityScale + rb.force_ / UsableMass(rb)) * dt;
            rb.force_ = {};
            Pose next{bp.pose.position + rb.velocity * dt, bp.pose.rotation + rb.angularVelocity * dt};
            if (rb.movePosition_) next.position = *rb.movePosition_;
            if (rb.moveRotation_) next.rotation = *rb.moveRotation_;
            rb.movePosition_.reset();
            rb.moveRotation_.reset();
            if (!Finite(next)) {
                if (!bp.warnedPose)
                    Log::Warning("Physics: " + NameOf(&rb) + " has a non-finite motion; it was stopped");
                bp.warnedPose = true;
                rb.velocity = {};
                rb.angularVelocity = 0.f;
                continue;
            }
            if (next == bp.pose) continue;
            bp.pose = next;
            Place(bp, next.position - bp.start.position);
            WriteBack(bp);
        }
    }

    PairRecord& RecordFor(ColliderProxy* x, ColliderProxy* y, uint64_t key) {
        auto it = pairs.find(key);
        if (it == pairs.end()) {
            PairRecord r;
            r.a = x->serial < y->serial ? x : y;
            r.b = x->serial < y->serial ? y : x;
            it = pairs.emplace(key, r).first;
            x->pairKeys.push_back(key);
            y->pairKeys.push_back(key);
        }
        return it->second;
    }

    void ErasePair(std::unordered_map<uint64_t, PairRecord>::iterator it) {
        for (ColliderProxy* cp : {it->second.a, it->second.b}) {
            auto& keys = cp->pairKeys;
            auto k = std::find(keys.begin(), keys.end(), it->first);
            *k = keys.back();
            keys.pop_back();
        }
        pairs.erase(it);
    }

    // Every touching pair has a piece on a body: the tree is asked once around each such piece, around its
    // whole travel for a body that moved further than half its smallest piece. Such a body is swept: the
    // pieces its travel touched are noted with the time they were reached and settled once every touching
    // pair is known (a new contact is timed, a piece passed through becomes a pair that began and ended).
    // The step's search lays every filed box out on a grid: the pieces on bodies with the boxes the body
    // tree files them under (so the same pairs of bodies are candidates), the body-less colliders whole,
    // widened by the tree's margin as QueryPieces widens them.
    enum GridKind { kPiece, kWhole };
    ContactGrid grid;

    void BuildGrid() {
        grid.Clear();
        for (auto& bp : bodies)
            for (ColliderProxy* cp : bp->colliders)
                for (auto& s : cp->shapes)
                    if (s->id != b2_nullNode) grid.Add(bodyTree.GetFatAABB(s->id), s.get(), kPiece);
        const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
        for (auto& cp : colliders)
            if (cp->leaf != b2_nullNode)
                grid.Add(b2AABB{cp->box.lowerBound - margin, cp->box.upperBound + margin}, cp.get(), kWhole);
        grid.Build();
    }

    // QueryPieces over the step's grid.
    template <class F>
    void GridPieces(const b2AABB& box, F&& fn) {
        b2AABB near = box;
        near.lowerBound -= b2Vec2(b2_aabbExtension, b2_aabbExtension);
        near.upperBound += b2Vec2(b2_aabbExtension, b2_aabbExtension);
        grid.Query(box, [&](const ContactGrid::Item& item) {
            if (item.kind == kPiece) {
                fn(*static_cast<const ShapeProxy*>(item.data));
                return;
            }
            for (auto& s : static_cast<const ColliderProxy*>(item.data)->shapes)
                if (b2TestOverlap(s->box, near)) fn(*s);
        });
    }

    void FindContacts() {
        sweepHits.clear();
        if (bodies.empty()) return;  // nothing to search for
        BuildGrid();
        for (auto& bpp : bodies) {
            BodyProxy& bp = *bpp;
            Vector2 move = bp.pose.position - bp.start.position;
            bool swept = bp.minExtent > 0.f && move.magnitude() > 0.5f * bp.minExtent;
            stats.sweptBodies += swept ? 1 : 0;
            b2Transform from = XF(bp.start);
            for (ColliderProxy* cp : bp.colliders)
                for (auto& s : cp->shapes) {
                    b2AABB box = s->box;
                    if (swept) {
                        b2AABB before;
                        s->shape().ComputeAABB(&before, from, 0);
                        box.Combine(before);
                    }
                    GridPieces(box, [&](const ShapeProxy& o) {
                        if (!Allowed(*cp, *o.cp)) return;
                        uint64_t key = Key(cp, o.cp);
                        auto it = pairs.find(key);
                        PairRecord* known = it != pairs.end() ? &it->second : nullptr;
                        // A record the touching test makes is new, so the sweep needs no second look.
                        TestTouching(*s, o, key, known);
                        if (swept && !(known && known->entered())) TestSweep(*s, from, move, o, key);
                    });
                }
        }
        for (const SweepHit& h : sweepHits) {
            auto it = pairs.find(h.key);
            bool touching = it != pairs.end() && it->second.touchStep == stepNo;
            if (it != pairs.end() && it->second.entered()) continue;  // staying or leaving: nothing new
            PairRecord& r = RecordFor(h.a, h.b, h.key);
            if (!touching && !r.passThrough) {
                r.passThrough = true;
                r.toi = 1.f;
            }
            r.toi = std::min(r.toi, h.toi);
        }
    }

    // `known` is the pair's record, if it has one.
    void TestTouching(const ShapeProxy& s, const ShapeProxy& o, uint64_t key, PairRecord* known) {
        // A pair of two bodies is tested from the side of its older collider.
        if (o.cp->owner->rb && o.cp->serial < s.cp->serial) return;
        if (!b2TestOverlap(s.box, o.box)) return;
        if (known && known->touchStep == stepNo) return;
        if (!Touching(s, o)) return;
        PairRecord& r = known ? *known : RecordFor(s.cp, o.cp, key);
        r.touchStep = stepNo;
        r.toi = 1.f;
    }

    // Only for a pair not yet told of an enter.
    void TestSweep(const ShapeProxy& s, const b2Transform& from, Vector2 move, const ShapeProxy& o,
                   uint64_t key) {
        BodyProxy& ob = *o.cp->owner;
        b2Transform otherFrom = ob.rb ? XF(ob.start) : ob.xf;
        Vector2 relative = move - (ob.rb ? ob.pose.position - ob.start.position : Vector2{});
        b2DistanceProxy mine = CoreProxy(s), theirs = CoreProxy(o);
        // The swept piece (its corners at both ends) against the other: most candidates miss it.
        b2Vec2 cloud[2 * b2_maxPolygonVertices];
        for (int i = 0; i < mine.m_count; ++i) {
            cloud[2 * i] = b2Mul(from, mine.m_vertices[i]);
            cloud[2 * i + 1] = cloud[2 * i] + V(relative);
        }
        if (!ob.rb) {
            // A body-less other stands where its box is: a sweep whose box misses it, with a margin far
            // above the touching distance and any rounding, is no nearer than that.
            constexpr float kMargin = 1e-3f;
            b2AABB box{cloud[0], cloud[0]};
            for (int i = 1; i < 2 * mine.m_count; ++i) {
                box.lowerBound = b2Min(box.lowerBound, cloud[i]);
                box.upperBound = b2Max(box.upperBound, cloud[i]);
            }
            const b2Vec2 pad(mine.m_radius + kMargin, mine.m_radius + kMargin);
            box.lowerBound -= pad;
            box.upperBound += pad;
            if (!b2TestOverlap(box, o.box)) return;
        }
        // A disc swept along a segment against a disc, or anything against a polygon's edge lines.
        if (o.isCircle && mine.m_count == 1) {
            const float reach = mine.m_radius + o.circle.m_radius + kTouch + kSure;
            if (SegmentDistance(cloud[0], cloud[1], b2Mul(otherFrom, o.circle.m_p)) > reach) return;
        }
        if (!o.isCircle &&
            QuickAgainstPolygon(cloud, 2 * mine.m_count, mine.m_radius, o.polygon, otherFrom) == Quick::Apart)
            return;
        b2DistanceProxy swept;
        swept.Set(cloud, 2 * mine.m_count, mine.m_radius);
        if (Distance(swept, Identity(), theirs, otherFrom).distance > kTouch) return;
        float lambda = 0.f;
        ShapeCast(theirs, otherFrom, mine, from, relative, lambda);
        sweepHits.push_back({key, s.cp, o.cp, lambda});
    }

    void Step(float dt) {
        ++stepNo;
        stats = {};
        Sync(true);
        Integrate(dt);
        FindContacts();
        Dispatch();
        stats.bodies = static_cast<int>(bodies.size());
        stats.colliders = static_cast<int>(colliders.size());
        for (auto& [key, r] : pairs) stats.touchingPairs += r.touchStep == stepNo ? 1 : 0;
    }

    // --- contact callbacks ---------------------------------------------------------------------------

    struct Pending {
        uint64_t key;
        float toi;
    };

    // Reused from step to step.
    std::vector<Pending> exits, enters, stays;
    std::vector<uint64_t> stale;

    void Dispatch() {
        exits.clear();
        enters.clear();
        stays.clear();
        stale.clear();
        for (auto& [key, r] : pairs) {
            bool touching = r.touchStep == stepNo;
            if (touching && r.entered())
                stays.push_back({key, 0.f});
            else if (r.entered())
                exits.push_back({key, 0.f});
            else if (touching || r.passThrough)
                enters.push_back({key, r.toi});
            else
                stale.push_back(key);
        }
        for (uint64_t key : stale) ErasePair(pairs.find(key));
        auto byKey = [](const Pending& x, const Pending& y) { return x.key < y.key; };
        std::sort(exits.begin(), exits.end(), byKey);
        std::sort(stays.begin(), stays.end(), byKey);
        std::sort(enters.begin(), enters.end(), [](const Pending& x, const Pending& y) {
            return x.toi < y.toi || (x.toi == y.toi && x.key < y.key);
        });

        for (const Pending& e : exits) EndPair(e.key);
        for (const Pending& e : enters) {
            if (!Tell(e.key, ContactEvent::Enter)) continue;
            auto it = pairs.find(e.key);
            if (it != pairs.end() && it->second.passThrough) EndPair(e.key);
        }
        for (const Pending& e : stays) Tell(e.key, ContactEvent::Stay);
    }

    // Tells both sides of a live pair, checking between them that the pair still stands. False when the pair
    // had already gone.
    bool Tell(uint64_t key, ContactEvent kind) {
        for (int side = 0; side < 2; ++side) {
            auto it = pairs.find(key);
            if (it == pairs.end()) return side > 0;
            if (side == 0) ++stats.callbacks;
            PairRecord& r = it->second;
            bool& told = side == 0 ? r.enteredA : r.enteredB;
            if (kind == ContactEvent::Enter) told = true;
            if (!told) continue;
            Collider2D* me = (side == 0 ? r.a : r.b)->collider;
            Collider2D* other = (side == 0 ? r.b : r.a)->collider;
            Deliver(kind, me, other);
        }
        return true;
    }

    void EndPair(uint64_t key) {
        auto it = pairs.find(key);
        if (it == pairs.end()) return;
        EndedPair p{it->second.a->collider, it->second.b->collider, it->second.enteredA, it->second.enteredB};
        ErasePair(it);
        ++stats.callbacks;
        DeliverExit(p);
    }

    // Takes every pair of a collider that is leaving, oldest pair first.
    std::vector<EndedPair> TakePairsOf(const ColliderProxy* cp) {
        std::vector<uint64_t> keys = cp->pairKeys;
        std::sort(keys.begin(), keys.end());
        std::vector<EndedPair> out;
        for (uint64_t key : keys) {
            auto it = pairs.find(key);
            const PairRecord& r = it->second;
            if (r.entered()) out.push_back({r.a->collider, r.b->collider, r.enteredA, r.enteredB});
            ErasePair(it);
        }
        return out;
    }

    // --- queries -------------------------------------------------------------------------------------

    struct Found {
        ColliderProxy* cp;
        RaycastHit2D hit;
        float originDistance;
    };

    bool InMask(ColliderProxy& cp, int mask) { return LayerMask::Contains(mask, LayerOf(cp)); }

    // Keeps the nearest hit per collider.
    void Keep(std::vector<Found>& found, ColliderProxy& cp, const RaycastHit2D& hit, float originDistance) {
        if (cp.queryStamp != queryNo) {
            cp.queryStamp = queryNo;
            cp.queryIndex = found.size();
            found.push_back({&cp, hit, originDistance});
            return;
        }
        Found& f = found[cp.queryIndex];
        if (hit.distance < f.hit.distance ||
            (hit.distance == f.hit.distance && originDistance < f.originDistance))
            f = {&cp, hit, originDistance};
    }

    static void Order(std::vector<Found>& found) {
        std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
            if (x.hit.distance != y.hit.distance) return x.hit.distance < y.hit.distance;
            if (x.originDistance != y.originDistance) return x.originDistance < y.originDistance;
            return x.cp->serial < y.cp->serial;
        });
    }

    static std::vector<Collider2D*> Colliders(const std::vector<Found>& found) {
        std::vector<Collider2D*> out;
        out.reserve(found.size());
        for (const Found& f : found) out.push_back(f.cp->collider);
        return out;
    }

    void BeginQuery() {
        Sync(false);
        ++queryNo;
    }

    std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, int mask) {
        BeginQuery();
        radius = std::max(radius, 0.f);
        std::vector<Found> found;
        b2AABB box{V(center - Vector2{radius, radius}), V(center + Vector2{radius, radius})};
        QueryPieces(box, [&](const ShapeProxy& s) {
            ColliderProxy& cp = *s.cp;
            if (!InMask(cp, mask)) return;
            float d = PointDistance(s, center);
            if (d > radius + kTouch) return;
            RaycastHit2D hit;
            hit.collider = cp.collider;
            Keep(found, cp, hit, d);
        });
        Order(found);
        return Colliders(found);
    }

    std::vector<Collider2D*> OverlapPoint(Vector2 point, int mask) {
        BeginQuery();
        std::vector<Found> found;
        QueryPieces(b2AABB{V(point), V(point)}, [&](const ShapeProxy& s) {
            ColliderProxy& cp = *s.cp;
            if (!InMask(cp, mask) || !s.shape().TestPoint(XfOf(s), V(point))) return;
            RaycastHit2D hit;
            hit.collider = cp.collider;
            Keep(found, cp, hit, 0.f);
        });
        Order(found);
        return Colliders(found);
    }

    // One piece against a cast of a circle (a ray when radius is 0) from origin along unit dir for length.
    bool CastPiece(const ShapeProxy& s, Vector2 origin, float radius, Vector2 dir, float length,
                   RaycastHit2D& hit, float& originDistance) {
        Vector2 nearest;
        originDistance = PointDistance(s, origin, &nearest);
        if (originDistance <= radius + kTouch) {
            hit.distance = 0.f;
            hit.point = nearest;
            hit.centroid = origin;
            Vector2 away = origin - nearest;
            hit.normal = away.sqrMagnitude() > 0.f ? away.normalized() : -dir;
            return true;
        }
        if (length <= 0.f) return false;
        // Where the cast enters and leaves the piece's box: the cast is made over that stretch only, from
        // close by, so that far casts keep their precision (Box2D works in floats relative to the origin).
        float enter = 0.f, leave = length;
        for (int axis = 0; axis < 2; ++axis) {
            float o = axis == 0 ? origin.x : origin.y, d = axis == 0 ? dir.x : dir.y;
            float lo = (axis == 0 ? s.box.lowerBound.x : s.box.lowerBound.y) - radius;
            float hi = (axis == 0 ? s.box.upperBound.x : s.box.upperBound.y) + radius;
            if (std::fabs(d) < 1e-12f) {
                if (o < lo || o > hi) return false;
                continue;
            }
            float t1 = (lo - o) / d, t2 = (hi - o) / d;
            enter = std::max(enter, std::min(t1, t2));
            leave = std::min(leave, std::max(t1, t2));
        }
        if (enter > leave) return false;
        float skip = std::max(0.f, enter - 1.f);
        Vector2 from = origin + dir * skip;
        float span = leave - skip;
        float t = 0.f;  // along the stretch
        if (radius <= 0.f) {
            b2RayCastInput in;
            in.p1 = V(from);
            in.p2 = V(from + dir * span);
            in.maxFraction = 1.f;
            b2RayCastOutput out;
            if (!s.shape().RayCast(&out, in, XfOf(s), 0)) return false;
            t = out.fraction * span;
            hit.point = from + dir * t;
            hit.normal = V(out.normal);
        } else {
            b2Vec2 centre(0.f, 0.f);
            b2DistanceProxy circle;
            circle.Set(&centre, 1, radius);
            float lambda = 0.f;
            if (!ShapeCast(CoreProxy(s), XfOf(s), circle, b2Transform(V(from), b2Rot(0.f)), dir * span,
                           lambda))
                return false;
            // b2ShapeCast stops within a quarter of Box2D's slop of the surface; close the gap by Newton
            // steps, which never overshoot (the distance to a convex shape is convex along a line).
            t = lambda * span;
            Vector2 at = from + dir * t;
            for (int i = 0; i < 4; ++i) {
                float gap = PointDistance(s, at, &hit.point) - radius;
                float closing = -Vector2::Dot(dir, (at - hit.point).normalized());
                if (gap <= 1e-6f || closing <= 1e-3f) break;
                t = std::min(t + gap / closing, span);
                at = from + dir * t;
            }
            PointDistance(s, at, &hit.point);
            Vector2 away = at - hit.point;
            hit.normal = away.sqrMagnitude() > 0.f ? away.normalized() : -dir;
        }
        hit.distance = skip + t;
        if (hit.distance > length) return false;
        hit.centroid = from + dir * t;
        return true;
    }

    std::vector<RaycastHit2D> Cast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int mask) {
        BeginQuery();
        radius = std::max(radius, 0.f);
        Vector2 dir = direction.normalized();
        float length = dir == Vector2{} ? 0.f : std::clamp(distance, 0.f, Physics2D::kMaxCastDistance);
        Vector2 end = origin + dir * length;
        b2AABB box{V(Vector2{std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius}),
                   V(Vector2{std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius})};
        std::vector<Found> found;
        QueryPieces(box, [&](const ShapeProxy& s) {
            ColliderProxy& cp = *s.cp;
            if (!InMask(cp, mask)) return;
            RaycastHit2D hit;
            float originDistance = 0.f;
            if (!CastPiece(s, origin, radius, dir, length, hit, originDistance)) return;
            hit.collider = cp.collider;
            hit.fraction = length > 0.f ? hit.distance / length : 0.f;
            Keep(found, cp, hit, originDistance);
        });
        Order(found);
        std::vector<RaycastHit2D> out;
        out.reserve(found.size());
        for (const Found& f : found) out.push_back(f.hit);
        return out;
    }
};

// --- PhysicsWorld ------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().System<PhysicsWorld>();
}

void PhysicsWorld::OnPhysicsStep(float dt) {
    impl_->Step(dt);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!LayerMask::IsValidLayer(a) || !LayerMask::IsValidLayer(b)) {
        Log::Warning("Physics: layer collision " + std::to_string(a) + "/" + std::to_string(b) +
                     " ignored; layers are 0..31");
        return;
    }
    auto& m = impl_->matrix;
    uint32_t bitA = uint32_t{1} << a, bitB = uint32_t{1} << b;
    m[a] = collide ? (m[a] | bitB) : (m[a] & ~bitB);
    m[b] = collide ? (m[b] | bitA) : (m[b] & ~bitA);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (!LayerMask::IsValidLayer(a) || !LayerMask::IsValidLayer(b)) return false;
    return impl_->matrix[a] >> b & 1u;
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync(true);
}

namespace {
// Queries with values that are not numbers hit nothing; an infinite radius or distance reaches far.
bool Usable(const char* what, std::initializer_list<float> finite, std::initializer_list<float> notNaN) {
    bool ok = std::all_of(finite.begin(), finite.end(), [](float v) { return std::isfinite(v); }) &&
              std::none_of(notNaN.begin(), notNaN.end(), [](float v) { return std::isnan(v); });
    if (!ok)
        Log::Warning(std::string("Physics2D.") + what +
                     ": a position or direction is not finite; nothing was hit");
    return ok;
}
float Reach(float v) {
    return std::isfinite(v) ? v : Physics2D::kMaxCastDistance;
}
}  // namespace

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    if (!Usable("OverlapCircleAll", {center.x, center.y}, {radius})) return {};
    return impl_->OverlapCircle(center, Reach(radius), layerMask);
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, int layerMask) {
    if (!Usable("OverlapPoint", {point.x, point.y}, {})) return {};
    return impl_->OverlapPoint(point, layerMask);
}

std::vector<RaycastHit2D> PhysicsWorld::CastAll(Vector2 origin, float radius, Vector2 direction,
                                                float distance, int layerMask) {
    if (!Usable("Cast", {origin.x, origin.y, direction.x, direction.y}, {radius, distance})) return {};
    return impl_->Cast(origin, Reach(radius), direction, Reach(distance), layerMask);
}

const PhysicsWorld::Stats& PhysicsWorld::stats() const {
    return impl_->stats;
}

void PhysicsWorld::Add(Collider2D* c) {
    if (c->proxy_) return;
    auto cp = std::make_unique<ColliderProxy>();
    cp->world = this;
    cp->collider = c;
    if (c->serial_ == 0) c->serial_ = impl_->nextSerial++;
    cp->serial = c->serial_;
    c->proxy_ = cp.get();
    impl_->colliders.push_back(std::move(cp));
}

void PhysicsWorld::Remove(Collider2D* c) {
    ColliderProxy* cp = c->proxy_;
    if (!cp) return;
    // Leave the world consistent before any exit handler runs: handlers may add or remove colliders.
    std::vector<EndedPair> ended = impl_->TakePairsOf(cp);
    impl_->Detach(*cp);
    impl_->DropOwnFrame(*cp);
    auto& list = impl_->colliders;
    list.erase(std::find_if(list.begin(), list.end(), [cp](auto& p) { return p.get() == cp; }));
    c->proxy_ = nullptr;
    for (const EndedPair& p : ended) DeliverExit(p);
}

void PhysicsWorld::Add(Rigidbody2D* rb) {
    if (rb->proxy_) return;
    auto bp = std::make_unique<BodyProxy>();
    bp->world = this;
    bp->rb = rb;
    rb->proxy_ = bp.get();
    impl_->SyncBody(*bp);
    impl_->bodies.push_back(std::move(bp));
    // Colliders at or below it ride on it from now on.
    for (Collider2D* c : rb->gameObject()->GetComponentsInChildren<Collider2D>())
        if (c->proxy_) c->proxy_->dirty = true;
}

void PhysicsWorld::Remove(Rigidbody2D* rb) {
    BodyProxy* bp = rb->proxy_;
    if (!bp) return;
    std::vector<ColliderProxy*> riders = bp->colliders;
    for (ColliderProxy* cp : riders) {
        impl_->Detach(*cp);
        cp->dirty = true;  // becomes body-less, or rides on a body further up, at the next step or query
    }
    auto& list = impl_->bodies;
    list.erase(std::find_if(list.begin(), list.end(), [bp](auto& p) { return p.get() == bp; }));
    rb->proxy_ = nullptr;
}

void PhysicsWorld::Teleport(Rigidbody2D* rb, std::optional<Vector2> position, std::optional<float> rotation) {
    BodyProxy& bp = *rb->proxy_;
    impl_->SyncBody(bp);  // takes up a transform moved since the step, and keeps its z current
    if (position) bp.pose.position = *position;
    if (rotation) bp.pose.rotation = *rotation;
    impl_->Place(bp);
    impl_->WriteBack(bp);
}

PhysicsWorld* PhysicsWorld::Of(const ColliderProxy* p) {
    return p ? p->world : nullptr;
}
PhysicsWorld* PhysicsWorld::Of(const BodyProxy* p) {
    return p ? p->world : nullptr;
}
PhysicsWorld::Pose PhysicsWorld::PoseOf(const BodyProxy* p) {
    return p->pose;
}

float PhysicsWorld::UsableMass(Rigidbody2D& rb) {
    if (rb.mass > 0.f && std::isfinite(rb.mass)) return rb.mass;
    if (!rb.warnedMass_)
        Log::Warning("Physics: Rigidbody2D on " + NameOf(&rb) + " has mass " + std::to_string(rb.mass) +
                     "; it counts as 1");
    rb.warnedMass_ = true;
    return 1.f;
}
