/*
 * Ends a missile's visible flight on contact by deactivating its object, without destroying it.
 */
#include "core/scenes/IntroMissile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void IntroMissile::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->gameObject()->CompareTag(kHomeTag)) gameObject()->SetActive(false);
}
