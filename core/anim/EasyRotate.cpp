/*
 * Places each child by its index, using AngleOf for the turn and PlaceOf for the position.
 */
#include "core/anim/EasyRotate.h"

#include <cmath>

// Child 1 of 4 gets 90 degrees, which PlaceOf turns into (-distance, 0), to the left; clockwise
// gives -90 and the right side. Without children the angle is 0, avoiding a division by zero.
float EasyRotate::AngleOf(int k, int n, bool clockWise) {
    if (n <= 0) return 0.f;
    const float a = static_cast<float>(k) * 360.f / static_cast<float>(n);
    return clockWise ? -a : a;
}

Vector2 EasyRotate::PlaceOf(int k, int n, float distance, bool clockWise) {
    const float rad = AngleOf(k, n, clockWise) * Mathf::Deg2Rad;
    // The up vector (0, 1) turned counter-clockwise by the angle.
    return Vector2(-std::sin(rad), std::cos(rad)) * distance;
}

void EasyRotate::Rotate(float distance) {
    Transform* t = transform();
    const int n = t->childCount();
    for (int k = 0; k < n; ++k) {
        Transform* child = t->GetChild(k);
        const Vector2 at = PlaceOf(k, n, distance, isClockWise);
        child->SetLocalPosition({at.x, at.y, 0.f});
        if (isSelf) child->SetLocalRotation(AngleOf(k, n, isClockWise));
    }
}
