/*
 * Fills an empty extra mount from the main one when enabled; a mount already set is left alone, so
 * showing the object again does not equip or reload it twice.
 */
#include "weapons/abilities/ExtraShooterMount.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"

void ExtraShooterMount::OnEnable() {
    if (!mount || mount->isSet) return;
    if (!source || !source->isSet || !source->settingInfo) {
        Log::Warning("ExtraShooterMount " + name() + ": nothing on the main mount to copy");
        return;
    }
    mount->Equip(source->settingInfo);
    if (Shooter* shooter = mount->shooter.get()) {
        shooter->Init();
        shooter->Reload();
    }
}
