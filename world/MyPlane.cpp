#include "world/MyPlane.h"

// Placeholder definitions; filled in with their behaviour.
void MyPlane::Hit() {}
void MyPlane::Destroy() {}
void MyPlane::SetPool(ObjectPool*, ObjectPool*, ObjectPool*) {}
