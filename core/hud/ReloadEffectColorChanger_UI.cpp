/*
 * Writes the whole colour, alpha included, and does nothing without an image.
 */
#include "core/hud/ReloadEffectColorChanger_UI.h"

#include "engine/ui/Image.h"

void ReloadEffectColorChanger_UI::SetColor(Color color) {
    if (image) image->color = color;
}
