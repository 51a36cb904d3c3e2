// ForceUpdate: the pop-up shown when the back end marks this app's version as one that must update. On a
// phone it sends the player to the store page; on the desktop, where no store page can open, it says so
// and can be closed. It never locks the game where the player cannot act on it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UI {
class Text;
}

namespace Zorvan::View {

class ForceUpdate : public Component {
  public:
    // The visible layer (backdrop and frame): shown only while an update is due, so that the waiting
    // pop-up never takes a tap meant for the lobby.
    Ref<GameObject> window;
    Ref<UI::Text> message;
    Ref<GameObject> updateButton;
    Ref<GameObject> closeButton;
    bool isForceUpdate = false;

    void CheckForceUpdate(bool isSuccess);
    void OpenUpdateURL();
    void Close();
};

}  // namespace Zorvan::View
