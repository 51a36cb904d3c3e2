/*
 * Rescales positions by the ratio of two camera sizes found by linear search in spawnPoints,
 * falling back to a factor of 1 when that ratio can't be formed.
 */
#include "world/spawn/PlanetSpawnPoint.h"

#include <string>

#include "core/endless/InfinityModeMgr.h"
#include "engine/core/Log.h"

const PlanetSpawnPointSetting* PlanetSpawnPoint::Find(CameraMode cameraMode) const {
    for (const PlanetSpawnPointSetting& setting : spawnPoints)
        if (setting.cameraMode == cameraMode) return &setting;
    return nullptr;
}

float PlanetSpawnPoint::Ratio(CameraMode cameraMode) const {
    const PlanetSpawnPointSetting* mode = Find(cameraMode);
    const PlanetSpawnPointSetting* base = Find(CameraMode::Default);
    // With sizes 8 and 5 the ratio is 1.6, so (2, 1) becomes (3.2, 1.6). The size check prevents
    // division by zero.
    if (mode && base && base->cameraSize > 0.f) return mode->cameraSize / base->cameraSize;
    // One bit per mode, so enum values must stay below the bit width of unsigned.
    unsigned bit = 1u << static_cast<unsigned>(cameraMode);
    if (!(reportedModes_ & bit)) {
        reportedModes_ |= bit;
        Log::Error("PlanetSpawnPoint: no camera setting for camera mode " +
                   std::to_string(static_cast<int>(cameraMode)) +
                   " (or for the default); positions unscaled");
    }
    return 1.f;
}

Vector2 PlanetSpawnPoint::GetPoint(CameraMode cameraMode, Vector2 position) const {
    return position * Ratio(cameraMode);
}

Vector2 PlanetSpawnPoint::GetMyPlanetPoint(CameraMode cameraMode) const {
    // Returns before Ratio, so the endless mode needs no framing record here and logs nothing.
    if (InfinityModeMgr::IsInfinityMode()) return Vector2::zero();
    return myPlanetPos * Ratio(cameraMode);
}
