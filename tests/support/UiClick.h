// UiClick: taps a UI element in a headless test: a press and a release at the centre of its RectTransform,
// one frame each, through the scripted pointer.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ScriptedPointer.h"

inline void ClickUi(Engine& engine, GameObject* element) {
    Vector3 corners[4];
    static_cast<UI::RectTransform*>(element->transform())->GetWorldCorners(corners);
    Vector2 at{(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
    ScriptedPointer pointer(engine);
    pointer.Down(at);
    engine.Step(1.f / 60.f);
    pointer.Up(at);
    engine.Step(1.f / 60.f);
}
