/*
 * Finds the renderer in Awake, before OnEnable first copies its colour; a later colour change
 * needs another apply().
 */
#include "core/anim/ChangeColor.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

void ChangeColor::Awake() {
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void ChangeColor::OnEnable() {
    apply();
}

void ChangeColor::apply() {
    if (spriteRenderer) spriteRenderer->material()->SetColor(kOriginColor, spriteRenderer->color);
}
