/*
 * Exercises the desktop device: vibration, the stable identifier, locale data and opening
 * addresses. Most checks read the captured log, since a headless run has no other visible effect.
 * Two tests turn launching on and point the device at an opener of their own, one a small script
 * that records its arguments and one a path that does not exist. Openers run as separate
 * processes, so their output may be read only after WaitForOpeners.
 */
#include "platform/DesktopDevice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/DataFiles.h"
#include "engine/storage/SettingsStore.h"
#include "platform/DesktopAndroid.h"
#include "platform/Platform.h"
#include "platform/StoredId.h"
#include "tests/support/HeadlessFixture.h"

namespace {

namespace fs = std::filesystem;

class DesktopDeviceTest : public HeadlessFixture {};

TEST_F(DesktopDeviceTest, VibrationsAreCountedAndLogged) {
    auto& device = Platform::Use<DesktopDevice>();
    struct Case {
        int asked, felt;
    };
    int counted = 0;
    // 60000 is cut down to kMaxVibrationMs and still counts, while 0 and -5 are only logged. The
    // count therefore goes 1, 2, 3 and stays at 3.
    for (Case c :
         {Case{400, 400}, Case{1, 1}, Case{60000, DesktopDevice::kMaxVibrationMs}, Case{0, 0}, Case{-5, 0}}) {
        SCOPED_TRACE(c.asked);
        device.Vibrate(c.asked);
        if (c.felt > 0) {
            ++counted;
            EXPECT_EQ(device.lastVibrationMs(), c.felt);
            EXPECT_TRUE(Logged("Vibrate " + std::to_string(c.felt) + " ms"));
        } else {
            EXPECT_TRUE(Logged("Vibrate: ignoring a duration of " + std::to_string(c.asked) + " ms"));
        }
        EXPECT_EQ(device.vibrationCount(), counted);
    }
    Platform::Device().Vibrate();
    EXPECT_EQ(device.lastVibrationMs(), IDevice::kDefaultVibrationMs);
}

TEST_F(DesktopDeviceTest, UniqueIdentifierIsStablePerInstallAndNotTheAdvertisingId) {
    std::string id = Platform::Device().DeviceUniqueIdentifier();
    EXPECT_TRUE(StoredId::WellFormed(id, StoredId::Kind::Hex32)) << id;
    EXPECT_EQ(Platform::Device().DeviceUniqueIdentifier(), id);
    SettingsStore::Reset();
    EXPECT_EQ(DesktopDevice().DeviceUniqueIdentifier(), id);
    // The first eight characters of a UUID come before its first dash, so this also catches a
    // device id made from the advertising id with the dashes taken out.
    EXPECT_EQ(id.find(DesktopAndroid().CurrentAdvertisingId().id.substr(0, 8)), std::string::npos);
}

TEST_F(DesktopDeviceTest, CountryAndCurrencyComeFromTheLocale) {
    DesktopDeviceSettings settings;
    // Given through the settings, so the result does not depend on the locale of the machine that
    // runs the test.
    settings.locale = Locale::Parse("de_DE.UTF-8");
    DesktopDevice device(settings);
    EXPECT_EQ(device.CountryCode(), "DE");
    EXPECT_EQ(device.CurrencyCode(), "EUR");
}

TEST_F(DesktopDeviceTest, HeadlessOpenUrlOnlyLogs) {
    auto& device = Platform::Use<DesktopDevice>();
    // The call reports success although nothing is started, so calling code behaves the same in a
    // headless run.
    EXPECT_TRUE(device.OpenURL("https://example.com/credits"));
    EXPECT_EQ(device.runningOpeners(), 0u);
    EXPECT_TRUE(Logged("OpenURL https://example.com/credits (not opened"));
}

TEST_F(DesktopDeviceTest, RefusedAddressesAreNeverHandedOnNorEchoed) {
    auto& device = Platform::Use<DesktopDevice>();
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://example.com/a b",
                            "https://x\n/y", "-https://example.com"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(device.OpenURL(url));
        EXPECT_TRUE(Logged("OpenURL refused: "));
        // The whole capture is searched, so a refusal message that quoted the address would fail
        // here whatever its wording.
        for (const LogLine& line : log().lines())
            EXPECT_EQ(line.text.find(url), std::string::npos) << line.text;
    }
    EXPECT_EQ(device.runningOpeners(), 0u);
}

// The opener gets the address as its one and only argument, shell metacharacters and all, and nothing
// in it runs.
TEST_F(DesktopDeviceTest, TheOpenerGetsTheAddressAsOneArgument) {
    const fs::path opener = fs::path(dataDir()) / "opener.sh";
    // The script writes the number of its arguments and a newline, then the first argument with no
    // newline after it, to argv.txt in its own folder.
    ASSERT_TRUE(DataFiles::WriteText(opener.string(),
                                     "#!/bin/sh\n"
                                     "out=\"$(dirname \"$0\")/argv.txt\"\n"
                                     "printf '%s\\n' \"$#\" > \"$out\"\n"
                                     "printf '%s' \"$1\" >> \"$out\"\n"));
    // The script is run by its path, so it needs the execute bit.
    fs::permissions(opener, fs::perms::owner_all);
    const std::string marker = dataDir() + "/pwned";

    DesktopDeviceSettings settings;
    // Makes the device start the opener even under the headless fixture, where by default it only
    // logs.
    settings.launchUrls = true;
    settings.rumble = false;
    settings.urlOpener = opener.string();
    DesktopDevice device(settings);
    // ${IFS} takes the place of spaces, which OpenURL refuses. A shell that interpreted any of the
    // three touch commands would create the marker file.
    const std::string url = "https://example.com/a;touch${IFS}" + marker + "|b&c`touch${IFS}" + marker +
                            "`$(touch${IFS}" + marker + ")'\"";
    ASSERT_TRUE(device.OpenURL(url));
    // argv.txt is complete only once the script has ended.
    device.WaitForOpeners();
    EXPECT_EQ(device.runningOpeners(), 0u);

    EXPECT_EQ(DataFiles::ReadText(dataDir() + "/argv.txt"), "1\n" + url);
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(DesktopDeviceTest, AMissingOpenerIsLoggedNotFatal) {
    DesktopDeviceSettings settings;
    settings.launchUrls = true;
    settings.rumble = false;
    settings.urlOpener = dataDir() + "/no-such-opener";
    DesktopDevice device(settings);
    EXPECT_FALSE(device.OpenURL("https://example.com"));
    EXPECT_TRUE(Logged("OpenURL: cannot run"));
}

}  // namespace
