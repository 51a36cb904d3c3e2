/*
 * Zeroes the scale before starting the tween, so each activation replays the pop instead of
 * starting from the size left behind.
 */
#include "world/endless/ItemAnim_Infinity.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

void ItemAnim_Infinity::OnEnable() {
    transform()->SetLocalScale({0.f, 0.f, 0.f});
    DOScale(transform(), Vector3{1.f, 1.f, 1.f}, kPopTime)->SetEase(Ease::OutBack);
}
