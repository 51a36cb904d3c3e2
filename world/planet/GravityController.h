// GravityController: a marker component that scene objects may carry; it has no fields and does nothing.
#pragma once

#include "engine/core/Component.h"

class GravityController : public Component {};
