/*
 * Keeps a local copy of the switch, read once on waking and flipped per click, and redraws the
 * sprite after either.
 */
#include "core/audio/SwitchButton.h"

#include "engine/ui/Image.h"

void SwitchButton::Awake() {
    image = GetComponent<UI::Image>();
    state = StoredState();
    Show();
}

void SwitchButton::OnPointerClick(UI::PointerEventData&) {
    state = !state;
    Show();
}

void SwitchButton::Show() {
    if (image) image->sprite = SpriteFor(state);
}
