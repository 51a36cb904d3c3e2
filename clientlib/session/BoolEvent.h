// BoolEvent: a multicast event with one bool (the shop keeps one per product).
#pragma once

#include "engine/core/Event.h"

namespace Zorvan {

using BoolEvent = ::Event<bool>;

}  // namespace Zorvan
