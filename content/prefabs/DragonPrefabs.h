// DragonPrefabs: the dragon's fire missile, registered as "Prefabs/Missiles/DragonMissile", and the
// dragon's flight and breath flip-book.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Resources.h"

class Sprite;

namespace Prefabs {

Template DragonMissilePref();
// Frames of the dragon: group 0 the breath (mouth open, wings beating), group 1 the flight.
std::vector<std::shared_ptr<Sprite>> DragonFrames();

}  // namespace Prefabs
