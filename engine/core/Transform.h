// Transform: position, rotation and scale of an object, and its place in the hierarchy.
// Units: world units; rotation in degrees about z (counter-clockwise); children keep their order.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Transform : public Component {
  public:
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a "A/B/C" path below this transform; null when missing.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform* other) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotation() const;  // world degrees
    void SetRotation(float degrees);
    Vector3 lossyScale() const;

    Vector2 right() const;  // the local x axis in world space
    Vector2 up() const;     // the local y axis in world space
    void SetUp(Vector2 direction);
    void SetRight(Vector2 direction);

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(float degrees) { localRotation_ += degrees; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformDirection(Vector2 local) const;
    Vector2 InverseTransformDirection(Vector2 world) const;

    const std::vector<Transform*>& children() const { return children_; }
    Matrix2D localToWorldMatrix() const;

  private:
    friend class GameObject;
    friend class World;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    float localRotation_ = 0.f;
    Vector3 localScale_{1, 1, 1};
};
