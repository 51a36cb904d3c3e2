#include "world/Enemy.h"

void Enemy::Hit() {}
