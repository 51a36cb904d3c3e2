/*
 * Opens a system settings screen from a button's click; the click listener drops the result, which
 * is there for direct callers of openSettingsPage.
 */
#include "lobby/services/RedirectToSettings.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"

void RedirectToSettings::Awake() {
    if (!button) button = GetComponent<UI::Button>();
    if (button) Listen(button->onClick, [this] { openSettingsPage(); });
}

bool RedirectToSettings::openSettingsPage() {
    if (Platform::Android().StartIntent(IAndroidBridge::kActionAdsPrivacySettings)) return true;
    Log::Warning("RedirectToSettings: the ads-privacy settings screen cannot be opened");
    return false;
}
