#include "engine/render/Screen.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace {
// Reading the size never creates the render system: it may be asked from another system's hook.
const RenderSystem* Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindSystem<RenderSystem>() : nullptr;
}
}  // namespace

int Screen::width() {
    const RenderSystem* rs = Find();
    return rs ? rs->width() : RenderSystem::kDefaultWidth;
}

int Screen::height() {
    const RenderSystem* rs = Find();
    return rs ? rs->height() : RenderSystem::kDefaultHeight;
}
