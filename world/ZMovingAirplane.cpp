#include "world/ZMovingAirplane.h"

// Placeholder definitions; filled in with their behaviour.
void ZMovingAirplane::OnEnable() {}
void ZMovingAirplane::Move() {}
