/*
 * Keeps the parent and child links of the object tree and converts between local and world space.
 * Just local position, rotation and scale are stored; world values are worked out by walking up
 * the parents on each call, so a moved parent needs no update of its children, but deep chains
 * cost more. World setters convert back through the current parent_, which is why SetParent
 * relinks first and restores the world pose afterwards. Depth (z) is a plain sum along the chain,
 * apart from the 2D matrix.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// World rotation is the sum of rotations up the chain (scale does not bend it); positions go through the
// full matrix, so mirrored parents mirror their children's placement.

namespace {
Matrix2D LocalMatrix(const Transform& t) {
    return Matrix2D::TRS(t.localPosition(), t.localRotation(), t.localScale());
}
Matrix2D WorldMatrix(const Transform* t) {
    Matrix2D m = LocalMatrix(*t);
    // Ancestors multiply from the left, so a point goes through its own local matrix first and the
    // root's last.
    for (const Transform* p = t->parent(); p; p = p->parent()) m = LocalMatrix(*p) * m;
    return m;
}
float WorldZ(const Transform* t) {
    float z = 0;
    for (; t; t = t->parent()) z += t->localPosition().z;
    return z;
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Besides a no-op move, this refuses a parent that is this transform or lies below it; the
    // resulting cycle would make the upward walks endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Destruction has already listed the dying subtree: moving in or out of it would free a live object
    // or leave one with a freed parent.
    if (gameObject()->destroyRequested() || (parent && parent->gameObject()->destroyRequested())) {
        Log::Warning("Refused to move " + gameObject()->name + " under " +
                     (parent ? parent->gameObject()->name : std::string("the scene root")) +
                     ": one of them is being destroyed");
        return;
    }
    // World values must be read while the old parent is still linked; after the relink they would
    // describe the new place.
    Vector3 pos = position();
    float rot = rotation();
    Vector3 scale = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    GameObject* go = gameObject();
    // Read before the relink, so that an object moved to the root keeps the scene it was in. A
    // child gets a null scene_ of its own.
    Scene* oldScene = go->scene();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        go->scene_ = nullptr;
    } else {
        go->scene_ = oldScene;
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // World scale 6 under a parent of scale 2 gives local scale 3. On an axis where the
        // parent's scale is 0 the division is skipped and the world value is stored as the local
        // one.
        Vector3 ps = parent ? parent->lossyScale() : Vector3{1, 1, 1};
        localScale_ = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z};
    }
    Engine::Current().world().Refresh(go);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// Each part is matched against direct children, and the first in sibling order wins without
// backtracking. "Arm/Gun" looks for Arm here, then Gun under it; "Arm/" gives Arm. An empty path
// gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts places after this one is taken out: with A, B, C, moving A to 2 gives B, C, A,
// and so does any larger index. Roots are left alone.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// A transform counts as a child of itself; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Vector3 Transform::position() const {
    Vector2 p = WorldMatrix(this).MultiplyPoint({0, 0});
    return {p.x, p.y, WorldZ(this)};
}

void Transform::SetPosition(Vector3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    Vector2 local = WorldMatrix(parent_).Inverse().MultiplyPoint(p);
    localPosition_ = {local.x, local.y, p.z - WorldZ(parent_)};
}

float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent_) r += t->localRotation_;
    return r;
}

// Angles are not wrapped: 90 degrees under a parent at 270 stores -180.
void Transform::SetRotation(float degrees) {
    localRotation_ = degrees - (parent_ ? parent_->rotation() : 0.f);
}

// Multiplies the scales axis by axis and ignores rotation, so it is an approximation when a
// rotated child has an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

Vector2 Transform::right() const {
    float r = rotation() * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}
Vector2 Transform::up() const {
    float r = rotation() * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}
void Transform::SetUp(Vector2 dir) {
    // A near-zero vector has no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    // up() is (-sin, cos), hence the swapped arguments: direction (1, 0) gives atan2(-1, 0), which
    // is -90 degrees.
    SetRotation(std::atan2(-dir.x, dir.y) * Mathf::Rad2Deg);
}
void Transform::SetRight(Vector2 dir) {
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(std::atan2(dir.y, dir.x) * Mathf::Rad2Deg);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + delta);
    } else {
        // The delta is rotated but not scaled: 2 along local x moves 2 world units whatever the
        // scale. Its z is added as it is.
        Vector2 d = TransformDirection(delta);
        SetPosition(position() + Vector3{d.x, d.y, delta.z});
    }
}

Matrix2D Transform::localToWorldMatrix() const {
    return WorldMatrix(this);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 p = WorldMatrix(this).MultiplyPoint(local);
    // Unlike x and y, local z is added unscaled; InverseTransformPoint subtracts in the same way,
    // so the two agree.
    return {p.x, p.y, WorldZ(this) + local.z};
}
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 p = WorldMatrix(this).Inverse().MultiplyPoint(world);
    return {p.x, p.y, world.z - WorldZ(this)};
}
// Applies rotation alone, so length is kept and a mirrored parent does not flip the result.
Vector2 Transform::TransformDirection(Vector2 local) const {
    float r = rotation() * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * local.x - s * local.y, s * local.x + c * local.y};
}
Vector2 Transform::InverseTransformDirection(Vector2 world) const {
    // The negated angle undoes TransformDirection.
    float r = -rotation() * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * world.x - s * world.y, s * world.x + c * world.y};
}
