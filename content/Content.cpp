#include "content/Content.h"

#include "content/art/AbilityIcons.h"
#include "content/art/PackageIcons.h"
#include "content/art/ShooterIcons.h"
#include "content/art/SkinArt.h"
#include "content/audio/GeneratedAudio.h"
#include "content/prefabs/Prefabs.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

void RegisterContent() {
    GeneratedAudio::Register();
    Prefabs::Register();
    ShooterIcons::Register();
    AbilityIcons::Register();
    PackageIcons::Register();
    SkinArt::Register();
    Scenes::Register();
    // A window that is not of the canvas's shape shows the canvas letterboxed, never what lies beside it.
    if (Engine* engine = Engine::TryCurrent()) engine->System<RenderSystem>().SetLetterbox(1080, 1920);
}
