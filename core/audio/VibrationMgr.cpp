/*
 * Keeps no copy of the switch: reads and writes go straight to the preferences, so Vibrate()
 * follows the value stored at the moment of the call.
 */
#include "core/audio/VibrationMgr.h"

#include "engine/storage/SecurePrefs.h"
#include "platform/Platform.h"

namespace {
constexpr const char* kStateKey = "Vibration";
}

bool VibrationMgr::GetVibrationState() const {
    return SecurePrefs::Default().GetBool(kStateKey, true);
}

void VibrationMgr::SetVibrationState(bool state) {
    SecurePrefs::Default().SetBool(kStateKey, state);
}

void VibrationMgr::Vibrate() {
    if (GetVibrationState()) Platform::Device().Vibrate();
}
