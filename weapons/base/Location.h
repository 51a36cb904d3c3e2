// Location: the side of a mount point. A Right mount mirrors the shooter it carries; Center is the main
// mount.
#pragma once

enum class Location { Left = 0, Right = 1, Center = 2 };
