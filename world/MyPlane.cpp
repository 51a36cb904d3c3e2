#include "world/MyPlane.h"

void MyPlane::Hit() {}
