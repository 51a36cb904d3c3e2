// MineMissile: the mine that sticks to a planet and lies installed (`isInstallation`). A blast of a missile
// of its own side sets off an installed mine through its InitMissile.
//
// Only the class is declared so far (it behaves as the missile base); installing and going off join it
// later.
#pragma once

#include "weapons/base/Missile.h"

class MineMissile : public Missile {};
