// SaveMgr: a component of the persistent root (GameMgr) that holds no state and does nothing; progress is
// kept in the settings store by the managers that own it.
#pragma once

#include "engine/core/Component.h"

class SaveMgr : public Component {};
