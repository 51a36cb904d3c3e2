#include "core/tutorial/Tutorial.h"

#include "engine/storage/SecurePrefs.h"

bool Tutorial::IsTutorialFirst() {
    return SecurePrefs::Default().GetBool("IsTutorialFirst", true);
}

void Tutorial::ClearTutorial() {
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetBool("IsTutorialFirst", false);
    prefs.Save();
}
