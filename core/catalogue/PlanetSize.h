// PlanetSize and PlanetProperty: the size class and the movement behaviour of an enemy planet, as the
// stage data names them for each slot and the planet templates declare them. Sizes are ordered: a slot
// may hold a planet of its own size or smaller.
#pragma once

enum class PlanetSize { Small = 0, Middle = 1, Big = 2, Biggest = 3 };

enum class PlanetProperty {
    Default = 0,
    Teleport = 1,
    RandomCenter = 2,
    RotationCenter = 3,
    RotateAround = 4
};
