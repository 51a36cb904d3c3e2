/*
 * Hides an object shortly after creation, leaving time for its other start-up code.
 */
#include "core/framework/InitActiveState.h"

#include "engine/core/GameObject.h"

void InitActiveState::Awake() {
    Invoke("ChangeActiveState", 0.1f, [this] { ChangeActiveState(); });
}

void InitActiveState::ChangeActiveState() {
    if (!isActive) gameObject()->SetActive(false);
}
