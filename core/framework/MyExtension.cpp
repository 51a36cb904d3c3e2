/*
 * Collects stateless helpers for weighted picks, 2D angles and rotation, decimal rounding and
 * pointer picking. Angles are in degrees, but their zero direction and sense of rotation differ
 * between functions.
 */
#include "core/framework/MyExtension.h"

#include <cmath>

#include "core/stage/PlanetStageGroup.h"  // Vector2Int
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Extension {

namespace {
// Negative weights count as zero, so they can neither be picked nor shrink the total.
float Weight(float w) {
    return w > 0.f ? w : 0.f;
}  // false for NaN too

// Scales in double to limit error; under the default rounding mode halves go to the even
// neighbour, so 1.25 at one decimal gives 1.2.
float RoundComponent(float v, double scale) {
    return static_cast<float>(std::nearbyint(v * scale) / scale);
}
}  // namespace

// Walks the running sum until it passes the draw. With weights 1, 0, 3 a draw of 0.5 picks index 0
// and a draw of 1 picks index 2. An empty list or one without a positive weight gives nullopt.
std::optional<int> MyExtension::GetRandomIndex(std::span<const float> weights) {
    float total = 0.f;
    for (float w : weights) total += Weight(w);
    if (!(total > 0.f)) return std::nullopt;
    // Random's float range includes its maximum; a draw of exactly the total would select nothing.
    float r = Random::Range(0.f, total);
    if (r >= total) r = std::nextafter(total, 0.f);
    float running = 0.f;
    int last = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (Weight(weights[i]) == 0.f) continue;
        running += Weight(weights[i]);
        last = static_cast<int>(i);
        if (r < running) return last;
    }
    return last;  // the running sum repeats the total exactly, so only rounding could bring us here
}

// Swapping the atan2 arguments measures clockwise from up: a target to the right gives 90, to the
// left 270. Coinciding points give 0.
float MyExtension::GetAngle(Vector2 start, Vector2 end) {
    Vector2 d = end - start;
    float angle = std::atan2(d.x, d.y) * 57.29578f;
    if (angle < 0.f) angle += 360.f;
    return angle >= 360.f ? 0.f : angle;  // a tiny negative angle plus 360 can round up to 360
}

// Counter-clockwise for positive angles: (1, 0) turned by 90 becomes (0, 1), within rounding.
Vector2 MyExtension::Rotate(Vector2 v, float angle) {
    float rad = angle * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float MyExtension::RotationFromDir(Vector3 dir) {
    return std::atan2(dir.y, dir.x) * Mathf::Rad2Deg;
}

// atan cannot tell a direction from its opposite, so the sign of velocity.x picks the half.
// Direction (1, 1) moving right gives 45 - 90 = -45; the zero-x branch avoids a division by zero.
float MyExtension::FlightFacing(Vector2 velocity, Vector2 direction) {
    float angle = direction.x != 0.f ? std::atan(direction.y / direction.x) * 57.29578f
                                     : (direction.y >= 0.f ? 90.f : -90.f);
    return angle + (velocity.x >= 0.f ? -90.f : 90.f);
}

Vector3 MyExtension::Round(Vector3 v, int decimalPlaces) {
    double scale = std::pow(10.0, decimalPlaces);
    return {RoundComponent(v.x, scale), RoundComponent(v.y, scale), RoundComponent(v.z, scale)};
}

Vector2 MyExtension::Round(Vector2 v, int decimalPlaces) {
    return Round(Vector3(v), decimalPlaces);
}

GameObject* MyExtension::StartRay(const Camera* camera) {
    if (!camera) return nullptr;
    Vector2 pointer = Input::pointerPosition();
    Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.f});
    // A zero direction makes the ray a test of the point under the pointer.
    RaycastHit2D hit = Physics2D::Raycast({world.x, world.y}, Vector2::zero());
    return hit ? hit.gameObject() : nullptr;
}

// Turns the opposite way to Rotate, about the texture's whole-number centre. The casts truncate
// toward zero, and the result is not clamped to the texture, so callers must check bounds.
Vector2Int MyExtension::RotatePixel(Vector2Int pixel, float angle, const Texture& texture) {
    int cx = texture.width() / 2, cy = texture.height() / 2;
    float a = angle * Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    float dx = static_cast<float>(pixel.x - cx), dy = static_cast<float>(pixel.y - cy);
    return {static_cast<int>(c * dx + s * dy + static_cast<float>(cx)),
            static_cast<int>(c * dy - s * dx + static_cast<float>(cy))};
}

}  // namespace Extension
