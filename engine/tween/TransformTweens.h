// Transform tweens: the ready-made kinds that move, scale, rotate, punch and shake a Transform. Each returns
// a new tween (see Tween.h for options, timing and lifetime) whose target is the transform, so it dies with
// its object and Tween::Kill(transform) finds it. A null transform gives a dead tween and a warning.
//
// Units: world units, degrees (counter-clockwise about z, not wrapped: tweening the rotation from 0 to 370
// turns a full turn and 10 degrees), seconds. "Local" kinds work in the parent's space; the others in world
// space. Relative moves (SetRelative) take the end as an offset; speed-based moves (SetSpeedBased) take the
// duration as a speed in units (or degrees) per second.
//
// Punches and shakes oscillate about the value the transform has when they start and end exactly on it; they
// are Linear by default and work on local values:
// - punch: swings out by `punch` and back, `vibrato` swings per second, fading to nothing; `elasticity`
//   (0..1) is how far each swing goes past the start on the other side.
// - shake: jumps between random offsets in the xy plane, `vibrato` per second, up to `strength` on each axis;
//   each direction turns from the opposite of the last one by up to `randomness` degrees; with `fadeOut` the
//   offsets shrink to nothing; `snapping` rounds the position to whole units. Directions come from the game's
//   Random stream when the shake starts, so seeded runs repeat.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class Transform;

Tween* DOMove(Transform* t, Vector3 end, float duration);
Tween* DOMoveX(Transform* t, float x, float duration);
Tween* DOMoveY(Transform* t, float y, float duration);
Tween* DOLocalMove(Transform* t, Vector3 end, float duration);
Tween* DOLocalMoveX(Transform* t, float x, float duration);
Tween* DOLocalMoveY(Transform* t, float y, float duration);

// Local scale.
Tween* DOScale(Transform* t, Vector3 end, float duration);
Tween* DOScale(Transform* t, float end, float duration);  // the same on all three axes
Tween* DOScaleX(Transform* t, float x, float duration);
Tween* DOScaleY(Transform* t, float y, float duration);

Tween* DORotate(Transform* t, float degrees, float duration);
Tween* DOLocalRotate(Transform* t, float degrees, float duration);

Tween* DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween* DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween* DOPunchRotation(Transform* t, float punch, float duration, int vibrato = 10, float elasticity = 1.f);

Tween* DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90.f, bool snapping = false, bool fadeOut = true);
Tween* DOShakePosition(Transform* t, float duration, float strength = 1.f, int vibrato = 10,
                       float randomness = 90.f, bool snapping = false, bool fadeOut = true);
Tween* DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f,
                    bool fadeOut = true);
Tween* DOShakeScale(Transform* t, float duration, float strength = 1.f, int vibrato = 10,
                    float randomness = 90.f, bool fadeOut = true);
