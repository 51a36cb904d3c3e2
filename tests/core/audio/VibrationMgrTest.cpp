/*
 * Counts the vibrations that reach a recording device to check that each call gives one while the
 * switch is on and none while it is off. The switch is held in the preferences but not saved by
 * its setter, so it lasts through a store reset only if something else saves first.
 */
#include "core/audio/VibrationMgr.h"

#include <gtest/gtest.h>

#include "engine/storage/SecurePrefs.h"
#include "engine/storage/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingDevice.h"
#include "tests/core/fixtures/SoundFixture.h"

namespace {
class VibrationMgrTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // The recording device replaces the platform's current one; the fixture keeps a pointer to
        // it only to read its record.
        device = &Platform::Use<RecordingDevice>();
    }
    VibrationMgr& vibration() { return *root->vibrationMgr; }
    RecordingDevice* device = nullptr;
};
}  // namespace

TEST_F(VibrationMgrTest, OneDeviceVibrationPerCallWhileSwitchedOn) {
    EXPECT_TRUE(vibration().GetVibrationState());
    vibration().Vibrate();
    vibration().Vibrate();
    EXPECT_EQ(device->vibrations.size(), 2u);

    vibration().SetVibrationState(false);
    vibration().Vibrate();
    EXPECT_EQ(device->vibrations.size(), 2u);
    EXPECT_FALSE(vibration().GetVibrationState());
}

TEST_F(VibrationMgrTest, SwitchIsStoredWithoutASave) {
    vibration().SetVibrationState(false);
    EXPECT_FALSE(SecurePrefs::Default().GetBool("Vibration", true));
    SettingsStore::Reset();  // a crash before anything else saved
    // The unsaved false is gone after the reset, so the default of on is back.
    EXPECT_TRUE(vibration().GetVibrationState());

    vibration().SetVibrationState(false);
    SecurePrefs::Default().Save();  // the next save of anything keeps it
    SettingsStore::Reset();
    EXPECT_FALSE(vibration().GetVibrationState());
}
