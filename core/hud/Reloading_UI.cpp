/*
 * Puts the display back to its idle look, passing over unset entries in either list.
 */
#include "core/hud/Reloading_UI.h"

#include "engine/ui/Image.h"

void Reloading_UI::ResetReloadingImage() {
    for (const Ref<UI::Image>& mask : maskImages)
        if (mask) mask->fillAmount = 0.f;
    for (const Ref<UI::Image>& image : reloadImages)
        if (image) image->gameObject()->SetActive(false);
}
