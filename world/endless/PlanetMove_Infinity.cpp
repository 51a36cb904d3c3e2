#include "world/endless/PlanetMove_Infinity.h"

void PlanetMove_Infinity::Slow() {}
