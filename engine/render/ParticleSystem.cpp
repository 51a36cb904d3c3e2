/*
 * Runs a particle simulation whose step is driven by LateUpdate or by a direct call to Simulate.
 * Simulate ages, moves and then emits, while EmitOne turns draws from the private random stream
 * into one new particle. Positions stay in simulation space, and SimToWorld maps them to world
 * space for bounds and Draw. Play resets the clock and the fractional emission carry that Simulate
 * advances.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kGravity = 9.81f;

uint64_t SplitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}  // namespace

float ParticleSystem::Draw01() {
    // Zero marks an unseeded stream and is also the one state the shifts below can never leave, so
    // the seed is forced odd.
    if (rng_ == 0) rng_ = SplitMix(randomSeed ? randomSeed : creationIndex()) | 1u;
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>((rng_ * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1 << 24);
}

void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    time_ = 0.f;
    emitCarry_ = 0.0;
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap the particle is dropped before any random draw, so the stream does not advance.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    // Angle 0 points up. With shapeAngle 90, a draw of 0 gives -45 degrees and a draw of 0.5 gives
    // 0. The order of draws here fixes what a given seed produces.
    const float angle = (Draw01() - 0.5f) * shapeAngle * Mathf::Deg2Rad;
    const Vector2 dir{-std::sin(angle), std::cos(angle)};
    // The square root spreads points evenly over the disc: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const float r = shapeRadius * std::sqrt(Draw01()), theta = Draw01() * 2.f * Mathf::PI;
    Vector3 at{r * std::cos(theta), r * std::sin(theta), 0.f};
    const float speed = DrawRange(startSpeed);
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform()->TransformPoint(at);
        p.velocity = Vector3(transform()->TransformDirection(dir) * speed);
    } else {
        p.position = at;
        p.velocity = Vector3(dir * speed);
    }
    // The floor keeps the age division in Draw away from zero.
    p.startLifetime = std::max(1e-4f, DrawRange(startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startSize = DrawRange(startSize);
    p.startColor = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN step is rejected too.
    if (!(dt > 0.f)) return;
    std::erase_if(particles_, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0.f;
    });
    Vector3 g{0.f, -kGravity * gravityModifier, 0.f};
    // Local velocities need world-down turned into the system's own axes, or gravity would tilt
    // with the object.
    if (simulationSpace == SimulationSpace::Local && gravityModifier != 0.f)
        g = Vector3(transform()->InverseTransformDirection({0.f, g.y}));
    for (Particle& p : particles_) {
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    if (!emitting_) return;

    // A duration of zero or less would keep the wrapping loop below from ending.
    const float span = std::max(duration, 1e-3f);
    auto fire = [&](float from, float to) {
        for (const Burst& b : bursts)
            if (b.time >= from && b.time < to) Emit(b.count);
    };
    float emitTime = dt;
    float now = time_ + dt;
    if (looping) {
        float from = time_;
        // With span 5, time_ 4.9 and dt 0.3, this fires [4.9, 5), then [0, 0.2) after the loop,
        // leaving time_ at 0.2. A long step can wrap several times.
        while (now >= span) {
            fire(from, span);
            now -= span;
            from = 0.f;
        }
        fire(from, now);
        time_ = now;
    } else {
        float end = std::min(now, span);
        // Only the part of the step before the end emits: from 4.9 with span 5 and dt 0.3, that is
        // 0.1 seconds.
        emitTime = std::max(0.f, end - time_);
        fire(time_, end);
        time_ = end;
        if (now >= span) emitting_ = false;
    }
    // The fraction carries over so low rates still emit: at 0.16 particles a step, the seventh
    // step reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += static_cast<double>(rateOverTime) * emitTime;
    const int n = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= n;
    Emit(n);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<size_t>(count));
    n = std::min(n, static_cast<size_t>(std::max(0, maxParticles)));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (!playOnAwake) return;
    Clear();
    // Play returns early while emitting, so the flag is dropped first to make the clock restart.
    emitting_ = false;
    Play();
}

void ParticleSystem::LateUpdate() {
    Simulate(Time::deltaTime());
}

Matrix2D ParticleSystem::SimToWorld() const {
    return simulationSpace == SimulationSpace::Local ? transform()->localToWorldMatrix() : Matrix2D{};
}

Bounds ParticleSystem::bounds() const {
    Vector3 origin = transform()->position();
    if (particles_.empty()) return {origin, {}};
    Matrix2D m = SimToWorld();
    Vector2 lo = m.MultiplyPoint(particles_[0].position), hi = lo;
    float pad = 0.f;
    for (const Particle& p : particles_) {
        Vector2 w = m.MultiplyPoint(p.position);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        pad = std::max(pad, p.startSize * 0.5f);
    }
    return Bounds::FromMinMax({lo.x - pad, lo.y - pad, origin.z}, {hi.x + pad, hi.y + pad, origin.z});
}

void ParticleSystem::Draw(DrawContext& ctx) const {
    if (particles_.empty()) return;
    const Matrix2D m = SimToWorld();
    const Material& mat = *sharedMaterial();
    ScreenQuad q;
    float aspect = 1.f;
    if (sprite) {
        q.texture = sprite->texture().get();
        q.source = sprite->rect();
        q.offset = mat.mainTextureOffset;
        aspect = sprite->rect().height / sprite->rect().width;
    }
    for (const Particle& p : particles_) {
        Color c = p.startColor;
        if (colorOverLifetime.enabled) {
            float age = 1.f - p.remainingLifetime / p.startLifetime;
            c = c * Color::Lerp(colorOverLifetime.from, colorOverLifetime.to, age);
        }
        DrawColors dc = Colors(c);
        q.tint = q.tintEnd = dc.tint;
        q.flash = dc.flash;
        Vector2 w = m.MultiplyPoint(p.position);
        float hx = p.startSize * 0.5f, hy = hx * aspect;
        // Corners are laid out in world axes around the mapped centre, so the object's rotation
        // and scale move particles but do not turn or resize them.
        Vector2 corners[4] = {
            {w.x - hx, w.y - hy}, {w.x + hx, w.y - hy}, {w.x + hx, w.y + hy}, {w.x - hx, w.y + hy}};
        ctx.DrawWorldQuad(Matrix2D{}, corners, q);
    }
}
