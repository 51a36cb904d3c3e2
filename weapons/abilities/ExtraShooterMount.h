// ExtraShooterMount: the fifth and sixth shooters of the Shooter_Num5 and Shooter_Num6 abilities. The mount
// object stays hidden until its ability is picked; when it is shown it mounts a copy of the item on
// `source` (the loadout's main mount) and gets it ready, so that from the next turn it fires with the rest.
// An empty source leaves it empty (logged). Main thread only.
#pragma once

#include "engine/core/Component.h"

class ShooterEquipment;

class ExtraShooterMount : public Component {
  public:
    Ref<ShooterEquipment> mount;
    Ref<ShooterEquipment> source;

    void OnEnable() override;
};
