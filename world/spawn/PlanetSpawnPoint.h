// PlanetSpawnPoint: the framing records of "Main" and the conversion of positions laid out for the default
// framing to the framing of a stage. Each PlanetSpawnPointSetting pairs a CameraMode with the camera's
// orthographic size (world units, half the view height) in that framing; `myPlanetPos` is the player's
// planet position in the default framing. The camera focus, the joystick and the spawners read them.
//
// A framing without a record (or a default record without a size) is an authoring fault: it is logged
// once per mode and positions are left unscaled. Main thread only.
#pragma once

#include <vector>

#include "core/turn/CameraMode.h"
#include "engine/core/Component.h"

struct PlanetSpawnPointSetting {
    CameraMode cameraMode = CameraMode::Default;
    float cameraSize = 5.f;
};

class PlanetSpawnPoint : public Component {
  public:
    std::vector<PlanetSpawnPointSetting> spawnPoints;
    Vector2 myPlanetPos{0.f, 0.f};

    // The first record of `cameraMode`, or null.
    const PlanetSpawnPointSetting* Find(CameraMode cameraMode) const;
    // position × cameraSize(cameraMode) / cameraSize(Default).
    Vector2 GetPoint(CameraMode cameraMode, Vector2 position) const;
    // The origin in the endless mode, else myPlanetPos in the given framing.
    Vector2 GetMyPlanetPoint(CameraMode cameraMode) const;

  private:
    float Ratio(CameraMode cameraMode) const;
    mutable unsigned reportedModes_ = 0;
};
