/*
 * Multiplies the current scale by kPop on activation, then tweens it to 1.
 */
#include "core/anim/ResultInfoAnim_UI.h"

#include "engine/tween/TransformTweens.h"

void ResultInfoAnim_UI::OnEnable() {
    transform()->SetLocalScale(transform()->localScale() * kPop);
    DOScale(transform(), 1.f, kTime)->SetEase(Ease::Linear);
}
