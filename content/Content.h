// Content: the one entry point that registers everything content/ authors: the synthesised sounds, the
// scenes (Scenes.h) and the templates. The game and the tests call RegisterContent() once before the first
// scene loads; calling it again (after Resources::Clear(), say) registers everything afresh.
#pragma once

void RegisterContent();
