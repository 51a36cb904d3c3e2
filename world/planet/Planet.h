// Planet: the data holder on the root object of every planet (the player's is a plain Planet; enemy planets
// derive from it). Missiles read planetSize for the penetration table; weapons and effects reach the pieces
// through `destructibles` (every piece, the outer layer first, the cores included) and `centerPlanet` (the
// core pieces; entry 0 carries the death-nova callback). All fields are set by the planet's template or
// scene builder. No behaviour; main thread only.
#pragma once

#include <vector>

#include "core/catalogue/PlanetSize.h"
#include "engine/core/Component.h"

class Destructible;
class DestroyPlanet;

class Planet : public Component {
  public:
    PlanetSize planetSize = PlanetSize::Small;
    PlanetProperty planetProperty = PlanetProperty::Default;
    std::vector<Ref<Destructible>> centerPlanet;
    std::vector<Ref<Destructible>> destructibles;
    Ref<Transform> centerTr;
    Ref<DestroyPlanet> destroyPlanet;
};
