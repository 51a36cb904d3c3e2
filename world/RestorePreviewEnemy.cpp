#include "world/RestorePreviewEnemy.h"

// Placeholder definitions; filled in with their behaviour.
void RestorePreviewEnemy::RestoreEnemy() {}
