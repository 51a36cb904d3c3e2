// ParticleSystem: emits, moves and draws small particles, and lets game code read and write the live ones.
//
// Time: the system steps in its own LateUpdate with the scaled frame time (Time::deltaTime), so it freezes
// while the time scale is 0 and sees every change Update made in the same frame. Simulate(dt) steps it by
// hand. One step, in order: particles age and those at or past their lifetime leave; gravity accelerates the
// rest (gravityModifier × 9.81 world units/s² downward in world space); they move; then new particles are
// emitted (rate over time, bursts at their times, Emit calls) at the emitter with their start values.
//
// Space: with SimulationSpace::Local (default) particle positions and velocities are in the system's local
// space (they move with the object); with World they are world positions. Sizes are world units.
// Emission: while emitting, rateOverTime particles per second and each burst `count` at `time` seconds
// after Play (bursts repeat every `duration` when looping); a non-looping system stops emitting after
// `duration`. Direction: within shapeAngle degrees around the local up axis (360: every direction), from a
// random point within shapeRadius of the origin. Colour over life multiplies startColor from `from` at birth
// to `to` at death. playOnAwake plays on every activation, clearing what was left.
// Stop() ends emission; live particles finish their lives. Random draws use the system's own stream
// (seeded by randomSeed), so particles never disturb the game's Random.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

struct Particle {
    Vector3 position;
    Vector3 velocity;               // world units per second
    float startLifetime = 1.f;      // seconds
    float remainingLifetime = 1.f;  // seconds; the particle leaves at 0
    float startSize = 0.1f;         // world units, the side of its square
    Color startColor = Color::white();
};

class ParticleSystem : public Renderer {
  public:
    enum class SimulationSpace { Local, World };
    struct Range {
        float min = 0, max = 0;
    };
    struct Burst {
        float time = 0;  // seconds after Play
        int count = 0;
    };
    struct ColorOverLifetime {
        bool enabled = false;
        Color from = Color::white();
        Color to = Color::white();
    };

    float duration = 5.f;
    bool looping = true;
    bool playOnAwake = true;
    Range startLifetime{1.f, 1.f};
    Range startSpeed{1.f, 1.f};
    Range startSize{0.1f, 0.1f};
    Color startColor = Color::white();
    float gravityModifier = 0.f;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float rateOverTime = 10.f;
    std::vector<Burst> bursts;
    float shapeAngle = 360.f;
    float shapeRadius = 0.f;
    ColorOverLifetime colorOverLifetime;
    std::shared_ptr<Sprite> sprite;  // drawn per particle; none: a solid square
    uint32_t randomSeed = 0;         // 0: a seed from the system's creation order

    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    void Simulate(float dt);

    bool isEmitting() const { return emitting_; }
    // Emitting or holding live particles.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds since Play (wraps with the loop).
    float time() const { return time_; }

    // Copies the live particles into `out` (resized to fit); returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `count` of `in` (all when negative), capped at maxParticles.
    void SetParticles(const std::vector<Particle>& in, int count = -1);

    Bounds bounds() const override;
    void Draw(DrawContext& ctx) const override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    float Draw01();
    float DrawRange(Range r) { return r.min + (r.max - r.min) * Draw01(); }
    void EmitOne();
    Matrix2D SimToWorld() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0.f;
    double emitCarry_ = 0.0;
    uint64_t rng_ = 0;
};
