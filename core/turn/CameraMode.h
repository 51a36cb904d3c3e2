// CameraMode: how far the play field is framed in a stage. Each stage names one; the camera focus and the
// spawners turn it into a camera size and positions. InfinityMode is the endless run's framing.
#pragma once

enum class CameraMode { Default = 0, Far = 1, VeryFar = 2, InfinityMode = 3 };
