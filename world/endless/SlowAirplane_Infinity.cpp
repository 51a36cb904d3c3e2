#include "world/endless/SlowAirplane_Infinity.h"

#include "engine/physics/Collider2D.h"
#include "world/endless/PlanetMove_Infinity.h"

void SlowAirplane_Infinity::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("AllyDestructible")) return;
    // The pieces sit under the planet's root, which carries the mover.
    if (auto* mover = other->transform()->root()->GetComponent<PlanetMove_Infinity>()) mover->Slow();
}
