// EndlessObstacles: the obstacles of the endless obstacle table, small enemy planets of the stages with a
// turret or three of their own, a trigger circle tagged "Obstacle" over the whole planet and a kinematic
// body, so that the player's planet drifting into one makes it ram:
//   "Prefabs/Endless/Obstacle"         spins and sprays three turrets round
//   "Prefabs/Endless/AimObstacle"      faces the player's planet and fires its one turret at it
//   "Prefabs/Endless/MissileObstacle"  spins and fires bursts of ten volleys from two turrets
#pragma once

#include <array>

namespace Prefabs {

inline constexpr std::array<const char*, 3> kEndlessObstaclePaths = {
    "Prefabs/Endless/Obstacle", "Prefabs/Endless/AimObstacle", "Prefabs/Endless/MissileObstacle"};

void RegisterEndlessObstacles();

}  // namespace Prefabs
