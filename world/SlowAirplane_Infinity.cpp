#include "world/SlowAirplane_Infinity.h"

// Placeholder definitions; filled in with their behaviour.
void SlowAirplane_Infinity::OnTriggerEnter2D(Collider2D*) {}
