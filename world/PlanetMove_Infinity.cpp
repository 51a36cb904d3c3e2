/*
 * Supplies an empty Slow(), so calling it changes nothing.
 */
#include "world/PlanetMove_Infinity.h"

void PlanetMove_Infinity::Slow() {}
