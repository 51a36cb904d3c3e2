/*
 * Opens a stored web address on a button's click, with the address copied in Awake before the
 * listener is attached.
 */
#include "lobby/services/LinkButton_UI.h"

#include "engine/ui/Button.h"
#include "lobby/services/WebLink.h"

void LinkButton_UI::Awake() {
    url = url_AOS;
    if (!button) button = GetComponent<UI::Button>();
    if (button) Listen(button->onClick, [this] { OnClick(); });
}

void LinkButton_UI::OnClick() {
    WebLink::Open(url);
}
