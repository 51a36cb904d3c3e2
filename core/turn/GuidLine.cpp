/*
 * An aim direction and a drag strength become a row of dots along the predicted flight.
 * InitShootPos must come first, since SetGuidLine does nothing until a muzzle and power are known.
 * Each update settles which dots are on, then fades and places just those.
 */
#include "core/turn/GuidLine.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

void GuidLine::Awake() {
    // Dots assigned beforehand win; otherwise the children of dotRoot are taken, and their order
    // becomes the order along the path.
    if (!dots.empty() || !dotRoot) return;
    for (Transform* child : dotRoot->children()) dots.push_back(child->gameObject());
}

void GuidLine::InitShootPos(Transform* origin, float launchPower) {
    shootTr = origin;
    isInit = true;
    power = launchPower / 100.f;
    SetActive(false);
}

void GuidLine::SetActive(bool acitveState) {
    if (dotRoot) dotRoot->gameObject()->SetActive(acitveState);
}

Vector2 GuidLine::DotPosition(int index, Vector2 diff, float dragPower) const {
    float t = dotSeparation * static_cast<float>(index) + dotShift;
    float h = Time::fixedDeltaTime();
    Vector3 origin = shootTr ? shootTr->position() : Vector3{};
    if (power == 0.f) {
        Vector2 v = diff * kStraightSpeed;
        return {origin.x + v.x * h * t, origin.y + v.y * h * t};
    }
    // power is the launch force / 100: the force acts over one step on the missile's mass.
    float g = Physics2D::gravity().y * missileGravityScale;
    // With P = 1000, h = 0.02 and mass 2, power is 10 and speed is 10 × 100 × 0.02 / 2 = 10. The
    // mass test prevents a division by zero.
    float speed = missileMass > 0.f ? power * 100.f * h / missileMass : power;
    Vector2 v = diff * (speed * dragPower);
    return {origin.x + v.x * h * t, origin.y + v.y * h * t + 0.5f * g * h * h * t * t};
}

void GuidLine::SetGuidLine(Vector2 diff, float dragPower, bool acitveSkinEffect) {
    if (!isInit) return;
    for (size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i]) continue;
        if (acitveSkinEffect)
            dots[i]->SetActive(true);
        else if (static_cast<int>(i) >= defaultGuideDotsNum)
            dots[i]->SetActive(false);
    }
    // Positions use the index in this list, not in dots, so a dot that is off leaves no gap in the
    // line.
    std::vector<GameObject*> visible;
    for (const Ref<GameObject>& dot : dots)
        if (dot && dot->activeSelf()) visible.push_back(dot.get());
    GuideLineColor(visible);
    for (size_t i = 0; i < visible.size(); ++i) {
        Transform* tr = visible[i]->transform();
        Vector2 p = DotPosition(static_cast<int>(i), diff, dragPower);
        tr->SetPosition({p.x, p.y, tr->position().z});
    }
}

// Six dots get alpha 1, 0.83, 0.67, 0.5, 0.33 and 0.17, so the last stays faintly visible. An
// empty list skips the loop and its division.
void GuidLine::GuideLineColor(const std::vector<GameObject*>& visibleDots) {
    float n = static_cast<float>(visibleDots.size());
    for (size_t i = 0; i < visibleDots.size(); ++i)
        if (auto* sr = visibleDots[i]->GetComponent<SpriteRenderer>())
            sr->color = Color(1.f, 1.f, 1.f, 1.f - static_cast<float>(i) / n);
}
