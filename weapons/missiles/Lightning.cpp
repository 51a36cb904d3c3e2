/*
 * Fades a pooled line from white to nothing on each activation, then returns its object to the
 * pool. Awake caches the renderer the other methods share, and OnEnable starts Fade, which ends by
 * calling Init. SetLightning touches only the points, so shape and colour are set independently.
 */
#include "weapons/missiles/Lightning.h"

#include <algorithm>

#include "core/framework/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

void Lightning::Awake() {
    lineRenderer = GetComponent<LineRenderer>();
}

void Lightning::OnEnable() {
    if (lineRenderer) lineRenderer->SetColor(Color::white());
    StartRoutine(Fade());
}

Routine Lightning::Fade() {
    for (float t = 0.f; t < kFadeTime;) {
        co_await NextFrame();
        t += Time::deltaTime();
        // The clamp makes an overshooting last frame end at exactly 0: t = 0.1 gives 0.75, t =
        // 0.45 gives 0.
        const float k = 1.f - std::min(t / kFadeTime, 1.f);
        if (lineRenderer) lineRenderer->SetColor(Color{k, k, k, k});
    }
    Init();
}

void Lightning::Init() {
    gameObject()->SetActive(false);
    if (objectPool) objectPool->Push(gameObject());
}

void Lightning::SetLightning(const std::vector<Ref<GameObject>>& objects) {
    if (!lineRenderer) return;
    lineRenderer->useWorldSpace = true;
    std::vector<Vector3> points;
    // Null entries are skipped and the line joins their neighbours: {A, null, C} gives the points
    // A, C.
    for (const Ref<GameObject>& go : objects)
        if (go) points.push_back(go->transform()->position());
    if (points.size() == 1) points.push_back(points.front());
    lineRenderer->SetPositions(points);
}
