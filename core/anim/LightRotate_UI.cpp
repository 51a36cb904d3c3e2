/*
 * Turns its object each frame; the default speed takes 12 seconds per turn.
 */
#include "core/anim/LightRotate_UI.h"

#include "engine/core/Time.h"

void LightRotate_UI::Update() {
    transform()->Rotate(lightRotateSpeed * Time::unscaledDeltaTime());
}
