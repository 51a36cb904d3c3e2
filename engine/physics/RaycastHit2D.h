// RaycastHit2D: one hit of a ray or circle cast. Reads as false when nothing was hit. The collider pointer
// is good for the current frame only (keep a Ref<Collider2D> across frames).
// Units: world units; `fraction` is distance over the cast length (0 for a cast of length 0).
#pragma once

#include <string>

#include "engine/core/Math.h"

class Collider2D;
class GameObject;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};     // where the cast first touches the collider; for a cast that starts overlapping it,
                         // the collider's point nearest the origin (the origin itself when inside)
    Vector2 normal{};    // the collider's surface normal there, pointing back at the cast
    Vector2 centroid{};  // the cast's centre when it touches
    float distance = 0.f;
    float fraction = 0.f;

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
    Transform* transform() const;
    // The tag of the hit object ("" for no hit).
    const std::string& tag() const;
};
