// Cost of one physics step under a heavy stage: 400 missiles (kinematic bodies with circle triggers)
// flying among 40 turning planets of 6 polygon pieces each, with a contact handler on every missile.
// Beside it, a plain b2World stepping the same scene: the missiles as dynamic bodies without gravity (Box2D
// reports no contact between two kinematic bodies) with circle sensors, the planets as turning kinematic
// bodies whose pieces are split into convex quads, a listener counting begun contacts and a walk of the
// contact list counting touching ones, as the stays are told.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <random>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace {
constexpr float kStep = 0.02f;
constexpr Vector2 kFieldMin{-4, -4}, kFieldMax{46, 28};

// Keeps a missile inside the field by bouncing it off the edges.
struct Bouncer : Component {
    Rigidbody2D* rb = nullptr;
    int contacts = 0;
    void Awake() override { rb = GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override {
        Vector2 p = rb->position();
        if ((p.x < kFieldMin.x && rb->velocity.x < 0) || (p.x > kFieldMax.x && rb->velocity.x > 0))
            rb->velocity.x *= -1;
        if ((p.y < kFieldMin.y && rb->velocity.y < 0) || (p.y > kFieldMax.y && rb->velocity.y > 0))
            rb->velocity.y *= -1;
    }
    void OnTriggerEnter2D(Collider2D*) override { ++contacts; }
    void OnTriggerStay2D(Collider2D*) override { ++contacts; }
};

// Turns a planet through its transform, as the game turns planets.
struct Turner : Component {
    void FixedUpdate() override { transform()->Rotate(30.f * Time::deltaTime()); }
};

// One sixth of a ring of pieces, as an outline with arcs of `steps` segments.
std::vector<Vector2> Slice(int index, float inner, float outer, int steps) {
    std::vector<Vector2> out;
    float from = 60.f * index, to = from + 60.f;
    for (int i = 0; i <= steps; ++i) {
        float a = (from + (to - from) * i / steps) * Mathf::Deg2Rad;
        out.push_back({outer * std::cos(a), outer * std::sin(a)});
    }
    for (int i = steps; i >= 0; --i) {
        float a = (from + (to - from) * i / steps) * Mathf::Deg2Rad;
        out.push_back({inner * std::cos(a), inner * std::sin(a)});
    }
    return out;
}

void BuildStage() {
    for (int p = 0; p < 40; ++p) {
        GameObject* planet = GameObject::Create("Planet");
        planet->transform()->SetPosition(
            {static_cast<float>(p % 8) * 6.f, static_cast<float>(p / 8) * 6.f, 0});
        planet->AddComponent<Turner>();
        for (int i = 0; i < 6; ++i) {
            GameObject* piece = GameObject::Create("Piece", planet->transform());
            piece->tag = "EnemyDestructible";
            auto* poly = piece->AddComponent<PolygonCollider2D>();
            poly->isTrigger = true;
            poly->SetPoints(Slice(i, 0.6f, 2.f, 6));
        }
    }
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> x(kFieldMin.x, kFieldMax.x), y(kFieldMin.y, kFieldMax.y),
        angle(0.f, 2 * Mathf::PI), speed(8.f, 20.f);
    for (int m = 0; m < 400; ++m) {
        GameObject* missile = GameObject::Create("Missile");
        missile->tag = "Missile";
        missile->transform()->SetPosition({x(rng), y(rng), 0});
        auto* rb = missile->AddComponent<Rigidbody2D>();
        rb->bodyType = RigidbodyType2D::Kinematic;
        float a = angle(rng), s = speed(rng);
        rb->velocity = {s * std::cos(a), s * std::sin(a)};
        auto* c = missile->AddComponent<CircleCollider2D>();
        c->radius = 0.12f;
        c->isTrigger = true;
        missile->AddComponent<Bouncer>();
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    BuildStage();
    for (int i = 0; i < 50; ++i) engine.Step(kStep);  // settle: every contact begun
    PhysicsWorld& world = engine.System<PhysicsWorld>();
    double contacts = 0, swept = 0;
    for (auto _ : state) {
        engine.Step(kStep);
        contacts += world.stats().touchingPairs;
        swept += world.stats().sweptBodies;
    }
    state.counters["touching_pairs"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
    state.counters["swept_bodies"] = benchmark::Counter(swept, benchmark::Counter::kAvgIterations);
    state.counters["time_per_contact"] =
        benchmark::Counter(contacts, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["colliders"] = world.stats().colliders;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

struct CountBegins : b2ContactListener {
    int begins = 0;
    void BeginContact(b2Contact*) override { ++begins; }
};

void BM_PlainB2World(benchmark::State& state) {
    b2World world(b2Vec2(0.f, -9.81f));
    CountBegins listener;
    world.SetContactListener(&listener);
    for (int p = 0; p < 40; ++p) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position.Set(static_cast<float>(p % 8) * 6.f, static_cast<float>(p / 8) * 6.f);
        def.angularVelocity = 30.f * Mathf::Deg2Rad;
        b2Body* planet = world.CreateBody(&def);
        for (int i = 0; i < 6; ++i) {
            std::vector<Vector2> outline = Slice(i, 0.6f, 2.f, 6);
            const int steps = static_cast<int>(outline.size()) / 2 - 1;
            for (int k = 0; k < steps; ++k) {
                const Vector2 q[4] = {outline[k], outline[k + 1], outline[outline.size() - 2 - k],
                                      outline[outline.size() - 1 - k]};
                b2Vec2 v[4];
                for (int j = 0; j < 4; ++j) v[j].Set(q[j].x, q[j].y);
                b2PolygonShape shape;
                shape.Set(v, 4);
                b2FixtureDef fd;
                fd.shape = &shape;
                fd.isSensor = true;
                planet->CreateFixture(&fd);
            }
        }
    }
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> x(kFieldMin.x, kFieldMax.x), y(kFieldMin.y, kFieldMax.y),
        angle(0.f, 2 * Mathf::PI), speed(8.f, 20.f);
    std::vector<b2Body*> missiles;
    for (int m = 0; m < 400; ++m) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.gravityScale = 0.f;
        def.bullet = true;
        def.position.Set(x(rng), y(rng));
        float a = angle(rng), s = speed(rng);
        def.linearVelocity.Set(s * std::cos(a), s * std::sin(a));
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.12f;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        fd.density = 1.f;
        body->CreateFixture(&fd);
        missiles.push_back(body);
    }
    auto step = [&] {
        for (b2Body* b : missiles) {  // the bounce of the missiles' FixedUpdate
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if ((p.x < kFieldMin.x && v.x < 0) || (p.x > kFieldMax.x && v.x > 0)) v.x *= -1;
            if ((p.y < kFieldMin.y && v.y < 0) || (p.y > kFieldMax.y && v.y > 0)) v.y *= -1;
            b->SetLinearVelocity(v);
        }
        world.Step(kStep, 8, 3);
        int touching = 0;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
        return touching;
    };
    for (int i = 0; i < 50; ++i) step();
    double contacts = 0;
    for (auto _ : state) contacts += step();
    state.counters["touching_pairs"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(listener.begins);
}
BENCHMARK(BM_PlainB2World)->Unit(benchmark::kMicrosecond);
}  // namespace
BENCHMARK_MAIN();
