// EasyRotate: an authoring tool that lays the children of its object out on a circle: child k of n sits
// at the up vector turned by k × 360 / n degrees (negated when isClockWise), times `distance`; with isSelf
// each child is also turned to its angle. Child 0 sits straight above the centre. Run by hand while a scene
// is built, never by play. Units: world units, degrees.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class EasyRotate : public Component {
  public:
    bool isClockWise = false;
    bool isSelf = false;

    // The angle and place of child k of n.
    static float AngleOf(int k, int n, bool clockWise);
    static Vector2 PlaceOf(int k, int n, float distance, bool clockWise);

    void Rotate(float distance);
};
