// ChangeColor: copies its sprite renderer's colour into "_OriginColor" of the renderer's own material on
// every activation, so that tints authored on the renderer survive materials whose "_OriginColor" replaces
// the renderer colour (the enemy planets' colour tweens work on that property). Main thread only.
#pragma once

#include "engine/core/Component.h"

class SpriteRenderer;

class ChangeColor : public Component {
  public:
    static constexpr const char* kOriginColor = "_OriginColor";

    Ref<SpriteRenderer> spriteRenderer;

    void Awake() override;
    void OnEnable() override;
    void apply();
};
