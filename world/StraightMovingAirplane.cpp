#include "world/StraightMovingAirplane.h"

// Placeholder definitions; filled in with their behaviour.
void StraightMovingAirplane::Move() {}
