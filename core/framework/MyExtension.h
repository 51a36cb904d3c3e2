// Extension::MyExtension: small static helpers shared across the game. Angles in degrees.
//
// - GetRandomIndex(weights): weighted pick with the game's Random stream. The draw lies in [0, total), so
//   every table with a positive total yields an index; an empty table, or one whose weights are all 0,
//   yields none. Negative (and NaN) weights count as 0.
// - GetAngle(start, end): direction of end - start measured clockwise from +y, in [0, 360).
// - Rotate(v, angle): v turned counter-clockwise (y up) by angle.
// - RotationFromDir(dir): the z rotation, in degrees, that points the +x axis along dir.
// - FlightFacing(velocity, direction): the z rotation that points the +y axis (a missile's or stone's
//   nose) along its flight: atan(direction.y / direction.x), minus 90 when velocity.x >= 0, else plus 90
//   (atan's limits where direction.x is 0, so straight up faces 0 and straight down -180).
// - Round(v, places): each component rounded to `places` decimals, ties to the even neighbour.
// - StartRay(camera): the object whose 2D collider lies under the pointer (the pointer's world point through
//   `camera`, a ray of length 0 there), or null (also without a camera).
// - RotatePixel(pixel, angle, texture): the pixel turned about the texture centre (width / 2, height / 2 in
//   whole numbers) by `angle`, each coordinate truncated towards zero.
#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

class Camera;
class GameObject;
class Texture;
struct Vector2Int;

namespace Extension {

class MyExtension {
  public:
    static std::optional<int> GetRandomIndex(std::span<const float> weights);
    static float GetAngle(Vector2 start, Vector2 end);
    static Vector2 Rotate(Vector2 v, float angle);
    static float RotationFromDir(Vector3 dir);
    static float FlightFacing(Vector2 velocity, Vector2 direction);
    static Vector3 Round(Vector3 v, int decimalPlaces);
    static Vector2 Round(Vector2 v, int decimalPlaces);
    static GameObject* StartRay(const Camera* camera);
    static Vector2Int RotatePixel(Vector2Int pixel, float angle, const Texture& texture);
};

}  // namespace Extension
