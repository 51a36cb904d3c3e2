#include "lobby/passives/PassiveContentsButton_UI.h"

#include "engine/ui/Image.h"

void PassiveContentsButton_UI::SetDisalbe() {
    if (maskImage) maskImage->fillAmount = 1.f;
    interactalbe = false;
}
