#include "content/Content.h"

#include "content/art/AbilityIcons.h"
#include "content/art/ShooterIcons.h"
#include "content/art/SkinArt.h"
#include "content/audio/GeneratedAudio.h"
#include "content/prefabs/Prefabs.h"
#include "content/scenes/Scenes.h"

void RegisterContent() {
    GeneratedAudio::Register();
    Prefabs::Register();
    ShooterIcons::Register();
    AbilityIcons::Register();
    SkinArt::Register();
    Scenes::Register();
}
